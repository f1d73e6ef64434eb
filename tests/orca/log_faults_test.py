#!/usr/bin/python3
"""The tests by ear read the screen reader's speech from its debug log: a log that could not be written
(a full disk) or an Orca that fails on every event must fail them with that reason, not as silence.
Each case is a small log run through by_ear's reader in a process of its own; the full disk is the
real one of Orca's own debug module writing through own_orca.py's file, under a limit on the size of
the files the writer may make (which fails its writes as a full disk does).

Usage: log_faults_test.py (VALIMBO_GOLDEN_JSON set, as ctest sets it)
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SPEECH = "12:00:00.000000 - SPEECH OUTPUT: 'Something said.'{'established': False}\n"
EXCEPTION = "12:00:00.000000 - ERROR: Exception evaluating event: object:state-changed:showing\n"
DROPPED = "12:00:00.000000 - ERROR: Event is from potentially-defunct source\n"

# Waits for a step with anything said, as a test by ear waits for what a key should bring.
READER = """
import by_ear
by_ear.wait("the step", 0, lambda heard: heard or None, "anything", seconds=0.3)
print("heard:", by_ear.heard)
"""

# Writes through own_orca.py's file with Orca's own debug module until its writes fail, as under a
# full disk: a limit on the size of the files it makes, once the log and its record are open.
FULL_DISK_WRITER = """
import builtins, resource, signal, sys
import own_orca
from orca import debug
log = sys.argv[1]
signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
debug.debugFile = own_orca.line_buffered_opener(log, builtins.open)(log, "w")
debug.debugLevel = debug.LEVEL_ALL
debug.println(debug.LEVEL_INFO, %r.rstrip())
resource.setrlimit(resource.RLIMIT_FSIZE, (300, 300))
try:
    for _ in range(100):
        debug.println(debug.LEVEL_INFO, %r.rstrip())
except OSError:
    pass  # the second failed write of a line, which Orca lets through to the event it handles
""" % (SPEECH, SPEECH)

CASES = [
    # (name, the log's lines, whether its writer is the full disk's, what the reader says, its status)
    ("a healthy log is heard", [SPEECH], False, "heard: ['Something said']", 0),
    ("a write that Orca failed to make", [SPEECH, "Exception when trying to write text\n"], False,
     "FAIL: Orca could not write its log (a full disk?): Exception when trying to write text", 1),
    ("an exception storm", [EXCEPTION] * 10 + [SPEECH], False, "FAIL: Orca reports exceptions, 10 so far", 1),
    ("a few exceptions and silence", [EXCEPTION] * 2, False,
     "FAIL: after the step never heard 'anything'; heard []; Orca reported 2 exceptions, the last: ", 1),
    ("events dropped and silence", [DROPPED] * 3, False,
     "FAIL: after the step never heard 'anything'; heard []; Orca dropped 3 events, the last: ", 1),
    ("a full disk under Orca's own writes", [], True,
     "FAIL: Orca's log is cut short: the debug file could not be written: OSError(27, 'File too large')", 1),
]

# The modules beside this script, by_ear's and own_orca's.
ENVIRONMENT = dict(os.environ, PYTHONPATH=HERE)
failures = 0
for name, lines, full_disk, expected, status in CASES:
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "orca.log")
        if full_disk:
            subprocess.run(["/usr/bin/python3", "-c", FULL_DISK_WRITER, log], check=True, env=ENVIRONMENT)
        else:
            with open(log, "w", encoding="utf-8") as out:
                out.writelines(lines)
        read = subprocess.run(["/usr/bin/python3", "-c", READER, log, os.path.join(work, "transcript")],
                              capture_output=True, text=True, env=ENVIRONMENT)
        said = (read.stdout + read.stderr).strip()
        if read.returncode != status or expected not in said:
            failures += 1
            print("FAIL: %s: status %d, said %r; expected status %d with %r"
                  % (name, read.returncode, said, status, expected), file=sys.stderr)
        else:
            print("ok: %s: %s" % (name, said.splitlines()[-1]))
sys.exit(1 if failures else 0)

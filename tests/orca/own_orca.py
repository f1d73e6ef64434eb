#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca unchanged as a test's own screen reader, beside any other Orca of this user,
with its debug file written line by line.

Usage: own_orca.py [--process-name=NAME] DEBUG-FILE ORCA-ARGUMENTS...

Orca refuses to start while another process of this user is named "orca" (pgrep -u UID -x orca), and
with --replace or --setup it kills every such process: a person's own screen reader, speaking while the
tests run, among them. Here that lookup finds no other Orca, so this one starts beside theirs and can
kill none of them. Orca names its process "orca"; here it takes NAME instead ("orca-under-test" unless
told), so that the person's Orca, started again while the tests run, does not see the test's either.

Orca opens the file given to --debug-file with full buffering, so that what it spoke reaches the file
only much later; here the open of that one file is made line-buffered.
"""
import builtins
import sys

ORCA = "/usr/bin/orca"

process_name = "orca-under-test"
if sys.argv[1].startswith("--process-name="):
    process_name = sys.argv.pop(1).partition("=")[2]
debug_file = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = [ORCA, "--debug", "--debug-file=" + debug_file] + sys.argv[2:]
# The launcher's own functions, defined but not run: under any name but "__main__" it does not start.
with real_open(ORCA, encoding="utf-8") as source:
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(compile(source.read(), ORCA, "exec"), launcher)
name_process = launcher["setProcessName"]
launcher["setProcessName"] = lambda _name: name_process(process_name)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())

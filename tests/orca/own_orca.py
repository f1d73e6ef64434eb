#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca unchanged as a test's own screen reader, beside any other Orca of this user,
with its debug file written line by line, and a write to it that fails recorded where it can be read.

Usage: own_orca.py [--process-name=NAME] DEBUG-FILE ORCA-ARGUMENTS...

Orca refuses to start while another process of this user is named "orca" (pgrep -u UID -x orca), and
with --replace or --setup it kills every such process: a person's own screen reader, speaking while the
tests run, among them. Here that lookup finds no other Orca, so this one starts beside theirs and can
kill none of them. Orca names its process "orca"; here it takes NAME instead ("orca-under-test" unless
told), so that the person's Orca, started again while the tests run, does not see the test's either.

Orca opens the file given to --debug-file with full buffering, so that what it spoke reaches the file
only much later; here the open of that one file is made line-buffered. Orca takes a failed write of it
(a full disk) as one more line to write, and the tests, which read its speech there, would read silence:
the first failure is written over the start of DEBUG-FILE.failures (failures_path), a file made at the
start with room for it, so that recording it needs no more room on the disk.
"""
import builtins
import os
import sys

ORCA = "/usr/bin/orca"
FAILURE_ROOM = 4096  # bytes kept for the record of a failed write


def failures_path(debug_file):
    return debug_file + ".failures"


class RecordedFailures:
    """The debug file as Orca writes it, its first failed write recorded in the room kept for it."""

    def __init__(self, file, debug_file):
        self._file = file
        self._record = os.open(failures_path(debug_file), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        # Allocated now, with room to spare; the record then overwrites bytes the file already has.
        os.posix_fallocate(self._record, 0, FAILURE_ROOM)
        self._recorded = False

    def _guarded(self, write, *args):
        try:
            return write(*args)
        except Exception as error:
            if not self._recorded:
                self._recorded = True
                line = ("the debug file could not be written: %r\n" % error).encode()
                os.pwrite(self._record, line[: FAILURE_ROOM - 1], 0)
            raise

    def write(self, text):
        return self._guarded(self._file.write, text)

    def writelines(self, lines):
        return self._guarded(self._file.writelines, lines)

    def flush(self):
        return self._guarded(self._file.flush)

    def __getattr__(self, name):
        return getattr(self._file, name)


def line_buffered_opener(debug_file, real_open):
    """builtins.open, with the debug file opened for writing line-buffered, its failures recorded."""

    def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
        if file != debug_file or "w" not in mode:
            return real_open(file, mode, buffering, *args, **kwargs)
        return RecordedFailures(real_open(file, mode, 1, *args, **kwargs), debug_file)

    return line_buffered_open


def main():
    process_name = "orca-under-test"
    if sys.argv[1].startswith("--process-name="):
        process_name = sys.argv.pop(1).partition("=")[2]
    debug_file = sys.argv[1]
    real_open = builtins.open
    builtins.open = line_buffered_opener(debug_file, real_open)
    sys.argv = [ORCA, "--debug", "--debug-file=" + debug_file] + sys.argv[2:]
    # The launcher's own functions, defined but not run: under any name but "__main__" it does not start.
    with real_open(ORCA, encoding="utf-8") as source:
        launcher = {"__name__": "orca_launcher", "__file__": ORCA}
        exec(compile(source.read(), ORCA, "exec"), launcher)
    name_process = launcher["setProcessName"]
    launcher["setProcessName"] = lambda _name: name_process(process_name)
    launcher["otherOrcas"] = lambda: []
    sys.exit(launcher["main"]())


if __name__ == "__main__":
    main()

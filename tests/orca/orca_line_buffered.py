#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca unchanged, with its debug file written line by line.

Usage: orca_line_buffered.py DEBUG-FILE ORCA-ARGUMENTS...  Orca opens the file given to --debug-file
with full buffering, so that what it spoke reaches the file only much later; here the open of that one
file is made line-buffered.
"""
import builtins
import runpy
import sys

debug_file = sys.argv[1]
real_open = builtins.open


def line_buffered_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca", "--debug", "--debug-file=" + debug_file] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")

#!/usr/bin/env python3
"""Runs two commands in turn and prints the medians of their times, for bench/speed_table.sh.

    side_by_side.py RUNS "COMMAND A" "COMMAND B"

Prints "wall_a cpu_a peak_kb_a wall_b cpu_b peak_kb_b": seconds of wall-clock time, seconds of
processor time (user + system, to the microsecond, where /usr/bin/time gives hundredths) and
the peak resident memory, each the median over RUNS runs. Taking the commands in turn makes a
change in the machine's load fall on both alike. Standard output of the commands is discarded.
"""
import os
import resource
import shlex
import statistics
import sys
import tempfile
import time


def run(argv):
    # The peak memory comes from /usr/bin/time, whose own is small: the peak of a process
    # started from this interpreter would count the interpreter's. Its processor time is in
    # the figure, a millisecond or so.
    with tempfile.NamedTemporaryFile("r") as peak:
        start = time.monotonic()
        pid = os.posix_spawnp("/usr/bin/time", ["/usr/bin/time", "-f", "%M", "-o", peak.name] + argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.monotonic() - start
        if os.waitstatus_to_exitcode(status) not in (0, 1):
            sys.exit("%s failed" % argv[0])
        return wall, usage.ru_utime + usage.ru_stime, int(peak.read().split()[-1])


runs = int(sys.argv[1])
commands = [shlex.split(c) for c in sys.argv[2:4]]
figures = [[], []]
for _ in range(runs):
    for side, argv in enumerate(commands):
        figures[side].append(run(argv))
print(" ".join("%.4f %.4f %d" % tuple(statistics.median(f[i] for f in side) for i in range(3)) for side in figures))

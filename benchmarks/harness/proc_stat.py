"""CPU time and memory of a running process, as the kernel accounts them under /proc."""

import glob
import os

TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")


def cpu_ms(pid):
    """utime + stime of the whole process (all its threads, live and ended), in ms.

    The kernel counts them in clock ticks, so the figure moves in steps of TICK_MS."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) * TICK_MS


def run_ms(pid):
    """Time on a CPU summed over the process's live threads, in ms, to the nanosecond
    (first field of each /proc/PID/task/TID/schedstat)."""
    total_ns = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as schedstat:
                total_ns += int(schedstat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended between the listing and the read
    return total_ns / 1e6


def memory_kb(pid):
    """(VmRSS, VmHWM) in kB."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values["VmRSS"], values["VmHWM"]

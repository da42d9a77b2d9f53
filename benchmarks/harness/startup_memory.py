"""Start-up time and memory, one short run of each program after the other, repeated.

startup-watch listens to the X server, starts the program, and stamps on one monotonic clock
the moment just before the spawn, the MapNotify of the 265 x 496 window and the first DAMAGE
report on it after that (the first frame drawn into the mapped window). At 2 s after the
spawn it reads VmRSS and VmHWM from /proc/PID/status and Private_Dirty from
/proc/PID/smaps_rollup, then ends the program."""

import subprocess

from stats import Spread
from subjects import HEIGHT, WIDTH

SAMPLE_MS = 2000
FIELDS = ("mapped_ms", "first_frame_ms", "rss_kb", "hwm_kb", "private_dirty_kb")


def _one_run(watcher, subject, env):
    result = subprocess.run(
        [watcher, str(WIDTH), str(HEIGHT), str(SAMPLE_MS), "--", subject.path],
        env=env,
        capture_output=True,
        text=True,
        timeout=60,
    )
    if result.returncode != 0:
        raise RuntimeError(f"startup-watch failed on {subject.name}: {result.stderr.strip()}")
    values = dict(item.split("=") for item in result.stdout.split())
    return {field: float(values[field]) for field in FIELDS}


def measure(watcher, subjects, env, repeats, log):
    """Returns {subject name: {field: Spread}}; the programs take turns, run by run."""
    runs = {subject.name: [] for subject in subjects}
    for repeat in range(repeats):
        for subject in subjects:
            run = _one_run(watcher, subject, env)
            runs[subject.name].append(run)
            log(f"start-up {repeat + 1}/{repeats} {subject.name}: {run}")
    return {
        name: {field: Spread.of(run[field] for run in measured) for field in FIELDS}
        for name, measured in runs.items()
    }

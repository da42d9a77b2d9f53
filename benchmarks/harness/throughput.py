"""ui-script throughput: a virtual day of both modes waiting, in wall-clock seconds.

The script starts a countdown of 9999 minutes (more than a day) and a clock-time wait for
24:00:00, a text the clock box never shows, so neither mode ends; then lets 86 400 000 ms of
virtual time pass in one command. The wall clock covers the whole ui-script process, from
spawn to exit."""

import subprocess
import time

from stats import Spread

DAY_MS = 86_400_000
SCRIPT = f"""start
click 编辑框EX1
type 9999
click 超级按钮EX1
click 编辑框EX2
type 24
click 超级按钮EX3
wait {DAY_MS}
get 标签EX2 8
get 编辑框EX5 8
get 编辑框EX6 8
key Escape
"""
# 9999 minutes are 599 940 s; one tick a second for a day leaves 513 540. The virtual clock
# starts at 12:00:00, so a day later the clock box reads 12:00:00 again.
EXPECTED = [
    '标签EX2 8 = "513540"',
    '编辑框EX5 8 = "24:00:00"',
    '编辑框EX6 8 = "12:00:00"',
    "exit 0",
]


def _one_run(ui_script, env):
    env = dict(env, QT_QPA_PLATFORM="offscreen")
    started = time.perf_counter()
    result = subprocess.run([ui_script], input=SCRIPT, env=env, capture_output=True, text=True,
                            timeout=3600)
    elapsed = time.perf_counter() - started
    lines = result.stdout.splitlines()
    if result.returncode != 0 or lines != EXPECTED:
        raise RuntimeError(f"ui-script did not run the virtual day as expected:\n{result.stdout}"
                           f"{result.stderr}")
    return elapsed


def measure(ui_script, env, repeats, log):
    seconds = []
    for repeat in range(repeats):
        seconds.append(_one_run(ui_script, env))
        log(f"ui-script day {repeat + 1}/{repeats}: {seconds[-1]:.3f} s")
    return Spread.of(seconds)

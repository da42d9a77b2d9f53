"""Idle cost: CPU time over a fixed wait with the clock running and both modes waiting.

Each program runs on its own Xvfb, at the same time as the other. Once its window is up, the
same real input (XTEST, through xdotool) goes to both, at the program's control centres,
window-relative: the minutes box is clicked and 9999 typed, the countdown's start button is
clicked; the hour box is clicked and an hour twelve hours away typed, and the clock-time start
button is clicked; then the pointer leaves the window. The anchor has no such controls and
takes the same input for nothing. After a settling pause the CPU time is read, and read again
after the wait."""

import datetime
import shutil
import subprocess
import time

import proc_stat
from stats import Spread

SETTLE_S = 2.0
COUNTDOWN_MINUTES = "9999"
MINUTES_BOX, START_BUTTON = (78, 350), (69, 419)
HOUR_BOX, CLOCK_TIME_START = (32, 272), (60, 312)


def _xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True, timeout=30)


def _window_of(pid, env, timeout_s=20.0):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
            env=env, capture_output=True, text=True,
        )
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.05)
    raise RuntimeError(f"no visible window of process {pid} within {timeout_s} s")


def _click(env, window, point):
    _xdotool(env, "mousemove", "--sync", "--window", window, str(point[0]), str(point[1]),
             "click", "1")


def start_both_modes(env, window):
    """The input that starts a long countdown and a clock-time wait far away."""
    target_hour = f"{(datetime.datetime.now().hour + 12) % 24:02d}"
    _click(env, window, MINUTES_BOX)
    _xdotool(env, "type", COUNTDOWN_MINUTES)
    _click(env, window, START_BUTTON)
    _click(env, window, HOUR_BOX)
    _xdotool(env, "type", target_hour)
    _click(env, window, CLOCK_TIME_START)
    _xdotool(env, "mousemove", "--sync", "0", "0")


class _Run:
    def __init__(self, subject, env):
        self.subject, self.env = subject, env
        self.process = subprocess.Popen([subject.path], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = _window_of(self.process.pid, env)

    def sample(self):
        pid = self.process.pid
        return time.monotonic(), proc_stat.cpu_ms(pid), proc_stat.run_ms(pid)

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def measure(subjects, envs, wait_s, repeats, shots_dir, log):
    """Returns {name: {"cpu_ms", "run_ms", "rss_kb", "hwm_kb", "wait_s": Spread}}.

    `envs` gives each subject the environment of its own display."""
    results = {s.name: {k: [] for k in ("cpu_ms", "run_ms", "rss_kb", "hwm_kb", "wait_s")}
               for s in subjects}
    for repeat in range(repeats):
        runs = [_Run(subject, env) for subject, env in zip(subjects, envs)]
        try:
            for run in runs:
                start_both_modes(run.env, run.window)
            time.sleep(SETTLE_S)
            before = [run.sample() for run in runs]
            time.sleep(wait_s)
            after = [run.sample() for run in runs]
            for run, b, a in zip(runs, before, after):
                rss, hwm = proc_stat.memory_kb(run.process.pid)
                measured = results[run.subject.name]
                measured["wait_s"].append(a[0] - b[0])
                measured["cpu_ms"].append(a[1] - b[1])
                measured["run_ms"].append(a[2] - b[2])
                measured["rss_kb"].append(rss)
                measured["hwm_kb"].append(hwm)
                log(f"idle {repeat + 1}/{repeats} {run.subject.name}: {a[0] - b[0]:.3f} s, "
                    f"utime+stime {a[1] - b[1]:.0f} ms, on-CPU {a[2] - b[2]:.3f} ms, "
                    f"VmRSS {rss} kB, VmHWM {hwm} kB")
                if shots_dir and shutil.which("import"):
                    shot = f"{shots_dir}/idle-{run.subject.name}-{repeat + 1}.png"
                    subprocess.run(["import", "-window", run.window, shot], env=run.env,
                                   capture_output=True, timeout=30)
        finally:
            for run in runs:
                run.end()
    return {name: {k: Spread.of(v) for k, v in measured.items()}
            for name, measured in results.items()}

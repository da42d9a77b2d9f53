"""Timing on the wall clock: the clock box's seconds and the one-minute countdown's accuracy.

bench-timing-probe runs the real program (handlers, runtime, window on Xvfb) on the system's
time source, wrapped so that every timer tick is stamped, with a recording shut-down operation
that stamps every request. After each tick of the clock's timer it reads the clock box. The
countdowns are started by real input (a click into the minutes box, the key "1", a click on
the start button), one after the other; the start is stamped just before the start click."""

import subprocess

from stats import Spread

NS_PER_MS = 1_000_000
COUNTDOWN_MS = 60_000


def run_probe(probe, env, seconds):
    result = subprocess.run([probe, str(seconds)], env=env, capture_output=True, text=True,
                            timeout=seconds + 120)
    if result.returncode != 0:
        raise RuntimeError(f"bench-timing-probe failed: {result.stderr.strip()}")
    return [line.split() for line in result.stdout.splitlines()]


def _seconds_of_day(text):
    hour, minute, second = (int(part) for part in text.split(":"))
    if len(text) != 8 or not (hour < 24 and minute < 60 and second < 60):
        raise ValueError(text)
    return hour * 3600 + minute * 60 + second


def clock_box(records):
    """Seconds skipped and shown twice, from one clock box text to the next."""
    shown = [(int(r[1]), int(r[2]), r[3] if len(r) > 3 else "") for r in records
             if r[0] == "clock"]
    skipped = twice = malformed = 0
    for (_, _, before), (_, _, after) in zip(shown, shown[1:]):
        try:
            step = (_seconds_of_day(after) - _seconds_of_day(before)) % 86_400
        except ValueError:
            malformed += 1
            continue
        if step == 0:
            twice += 1
        elif step > 1:
            skipped += step - 1
    # Where in its wall-clock second each tick fell, and how far each period strayed from 1 s.
    phases = [(real % 1_000_000_000) / NS_PER_MS for _, real, _ in shown]
    periods = [(b[0] - a[0]) / NS_PER_MS - 1000.0 for a, b in zip(shown, shown[1:])]
    return {
        "writes": len(shown),
        "skipped": skipped,
        "twice": twice,
        "malformed": malformed,
        "phase_ms": Spread.of(phases),
        "period_error_ms": Spread.of(periods),
    }


def countdowns(records):
    """For each start click that an action followed: the action's moment minus 60 000 ms.

    An action counts only when it came from a tick of the timer that the start click started,
    so that a request of the clock-time wait could not pass for the countdown's."""
    errors, foreign = [], 0
    start_ns, countdown_timer = None, None
    for record in records:
        kind = record[0]
        if kind == "countdown-start":
            start_ns, countdown_timer = int(record[1]), None
        elif kind == "timer-start" and start_ns is not None and countdown_timer is None:
            countdown_timer = record[3]
        elif kind == "action":
            if start_ns is None or record[-1] != countdown_timer:
                foreign += 1
                continue
            errors.append((int(record[1]) - start_ns) / NS_PER_MS - COUNTDOWN_MS)
            start_ns = None
    return {"error_ms": Spread.of(errors) if errors else None, "foreign_actions": foreign}


def measure(probe, env, seconds, log):
    records = run_probe(probe, env, seconds)
    clock = clock_box(records)
    countdown = countdowns(records)
    log(f"timing over {seconds} s: clock {clock}, countdown {countdown}")
    return {"seconds": seconds, "clock": clock, "countdown": countdown}

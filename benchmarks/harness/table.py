"""The one table: each figure as median (min–max, runs) for the two anchors and the program, the
program's over each anchor's, and the goal, which names the anchor it is set against."""

from stats import ratio

# The goals: the highest ratio allowed, and the anchor it is taken over.
BARE, TEXTS = "anchor", "anchor_texts"
TIMETABLE = "anchor_timers"  # the bare window with the program's timers, idle run only
ANCHOR_NAMES = {BARE: "bare", TEXTS: "texts"}


def _ratio_text(program, anchor):
    r = ratio(program, anchor)
    return "—" if r is None else f"{r:.2f}×"


def _row(figure, measured, unit, digits, goal=None):
    """A row over {subject: Spread}; `goal` is (limit, anchor name) or None. A subject that was
    not measured for this figure shows a dash."""
    cells = [measured[name].format(digits, unit) if name in measured else "—"
             for name in (BARE, TEXTS, "program")]
    program = measured["program"]
    over = [_ratio_text(program, measured[name]) if name in measured else "—"
            for name in (BARE, TEXTS)]
    goal_text, met = "—", "—"
    if goal is not None:
        limit, against = goal
        goal_text = f"≤ {limit:g}× {ANCHOR_NAMES[against]}"
        r = ratio(program, measured[against])
        met = "—" if r is None else ("met" if r <= limit else "missed")
    return f"| {figure} | {' | '.join(cells)} | {' | '.join(over)} | {goal_text} | {met} |"


def _program_row(figure, text, goal, met):
    return f"| {figure} | — | — | {text} | — | — | {goal} | {met} |"


def _field(results, field):
    return {name: figures[field] for name, figures in results.items()}


def render(mode, machine, startup, idle, idle_s, day, timing):
    clock, countdown = timing["clock"], timing["countdown"]
    seconds = timing["seconds"]
    lines = [
        f"Mode: **{mode}**. {machine}",
        "",
        "| Figure | Bare anchor | Anchor with the texts | Program | ÷ bare | ÷ texts | Goal | Met? |",
        "|---|---|---|---|---|---|---|---|",
        _row("Start-up: spawn → first frame drawn in the mapped window",
             _field(startup, "first_frame_ms"), "ms", 1, (1.15, TEXTS)),
        _row("Start-up: spawn → window mapped (for reference)", _field(startup, "mapped_ms"),
             "ms", 1),
        _row("Memory: VmRSS 2 s after spawn", _field(startup, "rss_kb"), "kB", 0, (1.10, TEXTS)),
        _row("Memory: private dirty (smaps_rollup) 2 s after spawn",
             _field(startup, "private_dirty_kb"), "kB", 0, (1.3, TEXTS)),
        _row("Memory: peak, VmHWM 2 s after spawn", _field(startup, "hwm_kb"), "kB", 0),
        _row(f"Idle CPU: utime+stime over {idle_s:g} s, both modes waiting",
             _field(idle, "cpu_ms"), "ms", 0, (1.4, BARE)),
        _row(f"Idle CPU: the same, to the ns: on-CPU time of all threads over {idle_s:g} s "
             "(schedstat)", _field(idle, "run_ms"), "ms", 1, (1.4, BARE)),
        _row("Memory: peak, VmHWM after the idle run", _field(idle, "hwm_kb"), "kB", 0),
    ]
    clock_ok = clock["skipped"] == 0 and clock["twice"] == 0 and clock["malformed"] == 0
    lines.append(_program_row(
        f"Clock box over {seconds} s of real time: seconds skipped / shown twice "
        f"({clock['writes']} writes)",
        f"{clock['skipped']} / {clock['twice']}"
        + (f", {clock['malformed']} not a time" if clock["malformed"] else ""),
        "0 / 0", "met" if clock_ok else "missed"))
    lines.append(_program_row(
        "Clock ticks: ms after the wall-clock second turned",
        clock["phase_ms"].format(1, "ms"), "—", "—"))
    lines.append(_program_row(
        "Clock ticks: period − 1000 ms", clock["period_error_ms"].format(2, "ms"), "—", "—"))
    error = countdown["error_ms"]
    if error is None:
        lines.append(_program_row("One-minute countdown: request − 60.000 s", "no countdown ended",
                                  "within ±50 ms", "missed"))
    else:
        worst = max(abs(error.low), abs(error.high))
        lines.append(_program_row(
            "One-minute countdown: request − 60.000 s after the start click"
            + (f" ({countdown['foreign_actions']} other requests)"
               if countdown["foreign_actions"] else ""),
            error.format(1, "ms"), "within ±50 ms",
            "met" if worst <= 50 and not countdown["foreign_actions"] else "missed"))
    lines.append(_program_row(
        "ui-script: a virtual day (86 400 s) of both modes waiting, wall clock",
        day.format(3, "s"), "—", "—"))
    lines += ["", _timetable_note(idle, idle_s)]
    return "\n".join(lines) + "\n"


def _timetable_note(idle, idle_s):
    """The idle cost of the program's timetable alone, against which the idle goal can be read."""
    run = _field(idle, "run_ms")
    timers = run[TIMETABLE]
    return (f"The bare window with the program's three one-second timers ({TIMETABLE}: two of "
            f"them rewrite a label, each wakes the process on its own) spends "
            f"{timers.format(1, 'ms')} on the CPU over {idle_s:g} s: "
            f"{_ratio_text(timers, run[BARE])} the bare anchor. The program spends "
            f"{_ratio_text(run['program'], timers)} what that timetable alone costs.")

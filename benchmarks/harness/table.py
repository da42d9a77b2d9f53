"""The one table: each figure as median (min–max, runs), and the program's over the anchor's."""

from stats import ratio


def _row(figure, anchor, program, unit, digits, goal=None, limit=None):
    """A row comparing two Spreads; `limit` is the highest ratio the goal allows."""
    r = ratio(program, anchor)
    ratio_text = "—" if r is None else f"{r:.2f}×"
    met = "—" if limit is None or r is None else ("met" if r <= limit else "missed")
    return (f"| {figure} | {anchor.format(digits, unit)} | {program.format(digits, unit)} | "
            f"{ratio_text} | {goal or '—'} | {met} |")


def _program_row(figure, text, goal, met):
    return f"| {figure} | — | {text} | — | {goal} | {met} |"


def render(mode, machine, startup, idle, idle_s, day, timing):
    a, p = startup["anchor"], startup["program"]
    ia, ip = idle["anchor"], idle["program"]
    clock, countdown = timing["clock"], timing["countdown"]
    seconds = timing["seconds"]
    lines = [
        f"Mode: **{mode}**. {machine}",
        "",
        "| Figure | Anchor (bare Qt window) | Program | Program ÷ anchor | Goal | Met? |",
        "|---|---|---|---|---|---|",
        _row("Start-up: spawn → first frame drawn in the mapped window", a["first_frame_ms"],
             p["first_frame_ms"], "ms", 1, "≤ 1.3×", 1.3),
        _row("Start-up: spawn → window mapped (for reference)", a["mapped_ms"], p["mapped_ms"],
             "ms", 1),
        _row("Memory: VmRSS 2 s after spawn", a["rss_kb"], p["rss_kb"], "kB", 0, "≤ 1.3×", 1.3),
        _row("Memory: peak, VmHWM 2 s after spawn", a["hwm_kb"], p["hwm_kb"], "kB", 0, "≤ 1.3×",
             1.3),
        _row(f"Idle CPU: utime+stime over {idle_s:g} s, both modes waiting", ia["cpu_ms"],
             ip["cpu_ms"], "ms", 0, "≤ 2×", 2.0),
        _row(f"Idle CPU: the same, to the ns: on-CPU time of all threads over {idle_s:g} s "
             "(schedstat)", ia["run_ms"], ip["run_ms"], "ms", 1, "≤ 2×", 2.0),
        _row(f"Memory: peak, VmHWM after the idle run", ia["hwm_kb"], ip["hwm_kb"], "kB", 0),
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
    return "\n".join(lines) + "\n"

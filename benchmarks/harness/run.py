"""Runs every measurement of ./bench and prints the one table. See benchmarks/RESULTS.md."""

import argparse
import datetime
import os
import sys
import tempfile

import idle_cpu
import startup_memory
import table
import throughput
import timing
from session_bus import session_bus
from subjects import desktop_env, subjects, timetable_anchor
from xvfb import xvfb

MODES = {
    # repeats of start-up/memory, idle wait (s), idle repeats, ui-script repeats, timing run (s)
    "full": dict(startups=10, idle_s=60, idles=3, days=5, timing_s=600),
    "quick": dict(startups=3, idle_s=10, idles=1, days=1, timing_s=70),
}


def load_average():
    """The 1-, 5- and 15-minute load averages: other work on the machine skews every figure."""
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def machine(load_at_start):
    with open("/proc/cpuinfo") as cpuinfo:
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo
                      if line.startswith("model name")), "unknown CPU")
    return (f"{datetime.datetime.now().strftime('%Y-%m-%d %H:%M')}, nproc "
            f"{len(os.sched_getaffinity(0))}, {model}; load average at the start "
            f"{load_at_start}, at the end {load_average()}.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the benchmark's build folder")
    parser.add_argument("--quick", action="store_true", help="shorter runs, fewer repeats")
    parser.add_argument("--out", help="also write the table here")
    args = parser.parse_args()
    mode = "quick" if args.quick else "full"
    plan = MODES[mode]
    build = os.path.abspath(args.build)
    shots = os.path.join(build, "bench-screenshots")
    os.makedirs(shots, exist_ok=True)

    def log(message):
        print(f"[{datetime.datetime.now().strftime('%H:%M:%S')}] {message}", file=sys.stderr,
              flush=True)

    programs = subjects(build)
    load_at_start = load_average()
    with tempfile.TemporaryDirectory(prefix="bench-xdg-") as runtime_dir, session_bus() as bus, \
            xvfb() as first, xvfb(int(first[1:]) + 1) as second, \
            xvfb(int(second[1:]) + 1) as third, xvfb(int(third[1:]) + 1) as fourth:
        envs = [desktop_env(runtime_dir, bus, display)
                for display in (first, second, third, fourth)]
        log(f"load average {load_average()}; start-up and memory on {first}, "
            f"{plan['startups']} runs each")
        startup = startup_memory.measure(os.path.join(build, "startup-watch"), programs, envs[0],
                                         plan["startups"], log)
        log(f"load average {load_average()}; idle cost on {first}, {second}, {third} and "
            f"{fourth}, {plan['idles']} runs of {plan['idle_s']} s")
        idle = idle_cpu.measure(programs + [timetable_anchor(build)], envs, plan["idle_s"],
                                plan["idles"], shots, log)
        log(f"load average {load_average()}; ui-script, {plan['days']} virtual days")
        day = throughput.measure(os.path.join(build, "ui-script"), desktop_env(runtime_dir, bus),
                                 plan["days"], log)
        log(f"load average {load_average()}; timing probe on {first} for {plan['timing_s']} s")
        timed = timing.measure(os.path.join(build, "bench-timing-probe"), envs[0],
                               plan["timing_s"], log)

    text = table.render(mode, machine(load_at_start), startup, idle, plan["idle_s"], day, timed)
    print(text)
    if args.out:
        with open(args.out, "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()

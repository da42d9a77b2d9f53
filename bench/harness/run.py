"""Runs every measurement of ./bench and prints the one table. See bench/RESULTS.md."""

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
from subjects import gui_env, subjects
from xvfb import xvfb

MODES = {
    # repeats of start-up/memory, idle wait (s), idle repeats, ui-script repeats, timing run (s)
    "full": dict(startups=10, idle_s=60, idles=3, days=5, timing_s=600),
    "quick": dict(startups=3, idle_s=10, idles=1, days=1, timing_s=70),
}


def machine():
    with open("/proc/cpuinfo") as cpuinfo:
        model = next((line.split(":", 1)[1].strip() for line in cpuinfo
                      if line.startswith("model name")), "unknown CPU")
    with open("/proc/loadavg") as loadavg:
        load = " ".join(loadavg.read().split()[:3])
    return (f"{datetime.datetime.now().strftime('%Y-%m-%d %H:%M')}, {os.cpu_count()} CPUs "
            f"(nproc {len(os.sched_getaffinity(0))}), {model}, load average at the end {load}.")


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
    with tempfile.TemporaryDirectory(prefix="bench-xdg-") as runtime_dir, \
            xvfb() as first, xvfb(int(first[1:]) + 1) as second:
        envs = [gui_env(first, runtime_dir), gui_env(second, runtime_dir)]
        log(f"start-up and memory on {first}, {plan['startups']} runs each")
        startup = startup_memory.measure(os.path.join(build, "startup-watch"), programs, envs[0],
                                         plan["startups"], log)
        log(f"idle cost on {first} and {second}, {plan['idles']} runs of {plan['idle_s']} s")
        idle = idle_cpu.measure(programs, envs, plan["idle_s"], plan["idles"], shots, log)
        log(f"ui-script, {plan['days']} virtual days")
        day = throughput.measure(os.path.join(build, "ui-script"), runtime_dir, plan["days"], log)
        log(f"timing probe on {first} for {plan['timing_s']} s")
        timed = timing.measure(os.path.join(build, "bench-timing-probe"), envs[0],
                               plan["timing_s"], log)

    text = table.render(mode, machine(), startup, idle, plan["idle_s"], day, timed)
    print(text)
    if args.out:
        with open(args.out, "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()

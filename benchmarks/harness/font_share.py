"""How much of the program's start-up and memory over the bare window the Chinese texts cost.

Measures, the same way as the table does, the anchor, the anchor showing the program's Chinese
captions (bench-anchor-cjk) and the program, taking turns run by run, and prints their
medians. Run after ./bench has built everything:

    python3 benchmarks/harness/font_share.py --build build-bench [--runs 10]
"""

import argparse
import os
import tempfile

import startup_memory
from session_bus import session_bus
from subjects import Subject, desktop_env
from xvfb import xvfb


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = [Subject(name, os.path.join(build, binary)) for name, binary in (
        ("anchor", "bench-anchor"), ("anchor with CJK texts", "bench-anchor-cjk"),
        ("program", "shutdown-timer"))]
    with tempfile.TemporaryDirectory(prefix="bench-xdg-") as runtime_dir, session_bus() as bus, \
            xvfb() as display:
        measured = startup_memory.measure(os.path.join(build, "startup-watch"), programs,
                                          desktop_env(runtime_dir, bus, display), args.runs,
                                          lambda message: None)
    print("| Window | Spawn → first frame | VmRSS 2 s after spawn |")
    print("|---|---|---|")
    for subject in programs:
        figures = measured[subject.name]
        print(f"| {subject.name} | {figures['first_frame_ms'].format(1, 'ms')} | "
              f"{figures['rss_kb'].format(0, 'kB')} |")


if __name__ == "__main__":
    main()

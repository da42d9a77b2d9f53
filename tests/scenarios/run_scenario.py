#!/usr/bin/env python3
"""Runs one scenario file through ui-script and compares what it prints.

A scenario is ui-script's own input, with the expected output written in it: every line
that starts with "> " is a line ui-script must print, in that order; every other line goes
to ui-script as it stands. A line "#! status N" sets the runner's expected exit status
(default 0). The scenario runs in its own folder, so `template FILE` names files beside it.
"""
import difflib
import os
import subprocess
import sys


def main() -> int:
    runner, scenario = sys.argv[1], sys.argv[2]
    commands, expected, status = [], [], 0
    with open(scenario, encoding="utf-8") as source:
        for line in source.read().splitlines():
            if line.startswith("> "):
                expected.append(line[2:])
            elif line.startswith("#! status "):
                status = int(line.split()[2])
            else:
                commands.append(line)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(
        [runner], input="\n".join(commands) + "\n", capture_output=True, text=True,
        cwd=os.path.dirname(os.path.abspath(scenario)), env=env, timeout=120)
    actual = result.stdout.splitlines()
    ok = actual == expected and result.returncode == status
    if not ok:
        print(f"{scenario}: exit status {result.returncode} (expected {status})")
        sys.stdout.writelines(
            line + "\n" for line in difflib.unified_diff(expected, actual, "expected", "actual", lineterm=""))
        if result.stderr:
            print("stderr:\n" + result.stderr)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

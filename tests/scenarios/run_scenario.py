#!/usr/bin/env python3
"""Runs one scenario file through ui-script and compares what it prints.

A scenario is ui-script's own input, with the expected output written in it: every line
that starts with "> " is a line ui-script must print, in that order; every other line goes
to ui-script as it stands. A line "#! status N" sets the runner's expected exit status
(default 0). The scenario runs in its own folder, so `template FILE` names files beside it.

Besides, the runner reads these lines itself:

  block NAME PARAM...     lines up to "end" are a block: "{PARAM}" in them (in the expected
  ...                     output too) stands for a row's cell
  end
  table NAME              each row up to "end" puts the block NAME in its place, once per row;
    CELL CELL ...         cells are split as a shell splits words, so quote one that holds
  end                     spaces ("   5"); "#" lines between rows are comments
  runs NAME               as table, but each row is a run of its own (a fresh program); a file
    CELL CELL ...         with runs holds nothing else to run
  end
  patch NAME KEY JSON     (before start) runs the program on the app's own window template with
                          KEY of the window or control named NAME set to the JSON value
"""
import difflib
import json
import os
import shlex
import subprocess
import sys
import tempfile

APP_TEMPLATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                            "app", "template", "main_window.json")


class ScenarioError(Exception):
    pass


class Run:
    """One run of ui-script: its input, the expected output and exit status."""

    def __init__(self, name):
        self.name = name
        self.commands, self.expected, self.origins = [], [], []
        self.status = 0
        self.patches = []

    def add(self, line, origin):
        if line.startswith("> "):
            self.expected.append(line[2:])
            self.origins.append(origin)
        elif line.startswith("#! status "):
            self.status = int(line.split()[2])
        elif line.startswith("patch "):
            words = line.split(maxsplit=3)
            if len(words) != 4:
                raise ScenarioError(f"{origin}: patch wants NAME KEY JSON")
            if not self.patches:
                self.commands.append(None)  # the patched template's `template` line goes here
            self.patches.append((words[1], words[2], json.loads(words[3]), origin))
        else:
            self.commands.append(line)


def parse(lines):
    """Reads a scenario's lines into its runs."""
    blocks, runs, main = {}, [], Run("")
    position = 0

    def take_until_end(opening):
        nonlocal position
        body = []
        while position < len(lines):
            line = lines[position]
            position += 1
            if line.strip() == "end":
                return body
            body.append((position, line))
        raise ScenarioError(f"line {opening}: no \"end\" for this block or table")

    def rows_of(name, opening):
        if name not in blocks:
            raise ScenarioError(f"line {opening}: no block named {name}")
        params, body = blocks[name]
        for number, row in take_until_end(opening):
            if not row.strip() or row.strip().startswith("#"):
                continue
            cells = shlex.split(row)
            if len(cells) != len(params):
                raise ScenarioError(f"line {number}: {len(cells)} cells for {len(params)} "
                                    f"parameters of {name}")
            lines_of_row = []
            for line in body:
                for param, cell in zip(params, cells):
                    line = line.replace("{" + param + "}", cell)
                lines_of_row.append(line)
            yield f"line {number} ({row.strip()})", lines_of_row

    while position < len(lines):
        line = lines[position]
        position += 1
        words = line.split()
        keyword = words[0] if words else ""
        if keyword == "block" and len(words) >= 2:
            blocks[words[1]] = (words[2:], [text for _, text in take_until_end(position)])
        elif keyword == "table" and len(words) == 2:
            for origin, expanded in rows_of(words[1], position):
                for text in expanded:
                    main.add(text, origin)
        elif keyword == "runs" and len(words) == 2:
            for origin, expanded in rows_of(words[1], position):
                run = Run(origin)
                for text in expanded:
                    run.add(text, origin)
                runs.append(run)
        else:
            main.add(line, f"line {position}")
    if runs:
        if [c for c in main.commands if c and c.strip() and not c.lstrip().startswith("#")] \
                or main.expected:
            raise ScenarioError("a file with runs holds nothing else to run")
        return runs
    return [main]


def patched_template(patches, folder):
    """The app's window template with the patches applied, written into `folder`."""
    with open(APP_TEMPLATE, encoding="utf-8") as source:
        data = json.load(source)
    for name, key, value, origin in patches:
        named = [item for window in data["windows"]
                 for item in [window] + window.get("controls", []) if item.get("name") == name]
        if len(named) != 1:
            raise ScenarioError(f"{origin}: the app's template has no one window or control {name}")
        named[0][key] = value
    path = os.path.join(folder, "patched_template.json")
    with open(path, "w", encoding="utf-8") as target:
        json.dump(data, target, ensure_ascii=False)
    return path


def execute(runner, scenario, run):
    """Runs ui-script once; returns the lines to print when it did not do as expected."""
    with tempfile.TemporaryDirectory() as folder:
        commands = run.commands
        if run.patches:
            template = "template " + patched_template(run.patches, folder)
            commands = [template if c is None else c for c in commands]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        result = subprocess.run(
            [runner], input="\n".join(commands) + "\n", capture_output=True, text=True,
            cwd=os.path.dirname(os.path.abspath(scenario)), env=env, timeout=120)
    actual = result.stdout.splitlines()
    if actual == run.expected and result.returncode == run.status:
        return []
    report = [f"{scenario}{' ' + run.name if run.name else ''}: exit status {result.returncode} (expected {run.status})"]
    first = next((i for i, (a, e) in enumerate(zip(actual, run.expected)) if a != e),
                 min(len(actual), len(run.expected)))
    if first < len(run.origins):
        report.append(f"first difference at the output of {run.origins[first]}")
    report += difflib.unified_diff(run.expected, actual, "expected", "actual", lineterm="")
    if result.stderr:
        report.append("stderr:\n" + result.stderr)
    return report


def main() -> int:
    runner, scenario = sys.argv[1], sys.argv[2]
    with open(scenario, encoding="utf-8") as source:
        lines = source.read().splitlines()
    try:
        runs = parse(lines)
        reports = [execute(runner, scenario, run) for run in runs]
    except (ScenarioError, json.JSONDecodeError) as problem:
        print(f"{scenario}: {problem}")
        return 1
    for report in reports:
        sys.stdout.writelines(line + "\n" for line in report)
    return 0 if not any(reports) else 1


if __name__ == "__main__":
    sys.exit(main())

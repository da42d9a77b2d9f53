"""The two programs measured side by side, and the environment they run in."""

import os
from dataclasses import dataclass

WIDTH, HEIGHT = 265, 496  # both windows' outer size, by which the start-up watcher finds them


@dataclass
class Subject:
    name: str
    path: str


def subjects(build_dir):
    return [
        Subject("anchor", os.path.join(build_dir, "bench-anchor")),
        Subject("program", os.path.join(build_dir, "shutdown-timer")),
    ]


def gui_env(display, runtime_dir):
    """The desktop as the programs see it here: a private X server and a private runtime folder."""
    env = dict(os.environ)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime_dir)
    return env

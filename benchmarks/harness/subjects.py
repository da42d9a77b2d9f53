"""The programs measured side by side, and the environment they run in."""

import os
from dataclasses import dataclass

from session_bus import NO_SYSTEM_BUS

WIDTH, HEIGHT = 265, 496  # both windows' outer size, by which the start-up watcher finds them


@dataclass
class Subject:
    name: str
    path: str


def subjects(build_dir):
    """The bare anchor, the anchor showing the program's start-up texts, and the program."""
    return [
        Subject("anchor", os.path.join(build_dir, "bench-anchor")),
        Subject("anchor_texts", os.path.join(build_dir, "bench-anchor-cjk")),
        Subject("program", os.path.join(build_dir, "shutdown-timer")),
    ]


def timetable_anchor(build_dir):
    """The bare window with the program's three timers: measured in the idle run only."""
    return Subject("anchor_timers", os.path.join(build_dir, "bench-anchor-timers"))


def desktop_env(runtime_dir, session_bus, display=None):
    """The desktop as the programs see it here: a private runtime folder and session bus, no
    system bus, and, for a window, a private X server."""
    env = dict(os.environ)
    env.update(XDG_RUNTIME_DIR=runtime_dir, DBUS_SESSION_BUS_ADDRESS=session_bus,
               DBUS_SYSTEM_BUS_ADDRESS=NO_SYSTEM_BUS)
    if display is not None:
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    return env

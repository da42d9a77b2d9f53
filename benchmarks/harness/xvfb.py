"""A private X server for the measurements: Xvfb on a display of its own, started and stopped
here."""

import os
import subprocess
import time
from contextlib import contextmanager

FIRST_DISPLAY = 57
SCREEN = "1280x1024x24"


def _free_display(start):
    number = start
    while os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
        number += 1
    return number


def _wait_until_ready(display, server, timeout_s=10.0):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        if server.poll() is not None:
            raise RuntimeError(f"Xvfb {display} ended at start (status {server.returncode})")
        probe = subprocess.run(["xdpyinfo", "-display", display], capture_output=True)
        if probe.returncode == 0:
            return
        time.sleep(0.05)
    raise RuntimeError(f"Xvfb {display} did not come up within {timeout_s} s")


@contextmanager
def xvfb(start=FIRST_DISPLAY):
    """Yields the display name (":57") of a running Xvfb; ends it afterwards, whatever happened."""
    number = _free_display(start)
    display = f":{number}"
    server = subprocess.Popen(
        ["Xvfb", display, "-screen", "0", SCREEN, "-nolisten", "tcp"],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        _wait_until_ready(display, server)
        yield display
    finally:
        server.terminate()
        try:
            server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()

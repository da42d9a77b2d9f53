"""A private D-Bus session bus, as a desktop session has one.

Without one, Qt's accessibility bridge asks libdbus to autolaunch a bus at every start, which
spawns dbus-launch and costs each program a few milliseconds that no desktop pays. The
programs never need the system bus here; the environment points it at a path that does not
exist, so that nothing measured could ever reach the real login manager."""

import subprocess
from contextlib import contextmanager

NO_SYSTEM_BUS = "unix:path=/nonexistent/bench-has-no-system-bus"


@contextmanager
def session_bus():
    """Yields the address of a fresh session bus; ends its daemon afterwards."""
    daemon = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address=1"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
    )
    try:
        address = daemon.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not give its address")
        yield address
    finally:
        daemon.terminate()
        daemon.wait()

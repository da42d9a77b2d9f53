#!/usr/bin/python3
"""The real window while its request to the login manager hangs on a stalled system bus.

Each case starts the real program in a private Xvfb with DBUS_SYSTEM_BUS_ADDRESS pointing at one
of the stalling stand-in buses of fake_buses.py, runs a countdown of 0.05 minutes to its end,
and once the request has reached the bus checks that the window keeps ticking and taking
clicks, then presses Esc 1.5 s after the request went out: the program must end with status 0
within a second. The program never sees any bus but these stand-ins (and, for FIRST_ANSWERED,
the private bus of tests/power/private_logind.py behind it).

    test_bus_stalls.py PATH/TO/shutdown-timer [unittest options]

Exits with 77 (a skip for CTest) when Xvfb, xdotool or ImageMagick's import is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from typing import Optional, Tuple

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'power'))
import fake_buses  # noqa: E402  pylint: disable=wrong-import-position
import private_logind  # noqa: E402  pylint: disable=wrong-import-position
import test_real_window as real  # noqa: E402  pylint: disable=wrong-import-position

TOOLS = ('Xvfb', 'xdotool', 'import')

# Places and sizes from the window's top-left corner (the window template's).
CLOCK_BOX = ((112, 224), (136, 29))
POWER_OFF_RADIO = ((8, 196), (48, 24))
COUNTDOWN_PAUSE = (208, 419)

# As the fault was reported: Esc 1.5 s after the request went out.
ESC_AFTER_REQUEST = 1.5
# Two looks at the clock box this far apart see two different seconds.
TICK_GAP = 1.2
# A sanitizer build spends longer on its own checks at exit; its limit still ends well before
# the 5 s a request may take, which a close that waited for the request would show.
EXIT_LIMIT = float(os.environ.get('BUS_STALL_EXIT_LIMIT', '1.0'))
REQUEST_LIMIT = real.SHORT_SECONDS + real.LATEST_AFTER_DUE
# The stand-in login manager behind FIRST_ANSWERED answers its request well within this.
ANSWER_LIMIT = 10.0


class StalledRun:
    """The real program against one stalled bus; a context manager."""

    def __init__(self, binary: str, server: real.XServer, folder: str, address: str):
        self.binary = binary
        self.server = server
        self.folder = folder
        self.address = address
        self.process: Optional[subprocess.Popen] = None
        self.window = ''
        self.origin = (0, 0)

    def __enter__(self) -> 'StalledRun':
        environment = {key: value for key, value in os.environ.items()
                       if key not in real.DROPPED_VARIABLES}
        runtime_dir = os.path.join(self.folder, 'runtime')
        os.makedirs(runtime_dir, mode=0o700)
        environment.update(DISPLAY=self.server.display, QT_QPA_PLATFORM='xcb',
                           XDG_RUNTIME_DIR=runtime_dir, DBUS_SESSION_BUS_ADDRESS=real.NO_SESSION_BUS,
                           DBUS_SYSTEM_BUS_ADDRESS=self.address)
        with open(self.path('stdout'), 'wb') as out, open(self.path('stderr'), 'wb') as err:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                [self.binary], env=environment, cwd=self.folder, stdin=subprocess.DEVNULL,
                stdout=out, stderr=err, preexec_fn=real._die_with_parent)  # pylint: disable=protected-access
        try:
            self._find_window()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_exc) -> None:
        private_logind.stop_process(self.process)

    def path(self, name: str) -> str:
        return os.path.join(self.folder, name)

    def stderr(self) -> str:
        with open(self.path('stderr'), encoding='utf-8', errors='replace') as file:
            return file.read()

    def _xdotool(self, *arguments: str, check: bool = True) -> subprocess.CompletedProcess:
        return subprocess.run(['xdotool', *arguments],
                              env=dict(os.environ, DISPLAY=self.server.display),
                              capture_output=True, text=True, check=check, timeout=10)

    def _find_window(self) -> None:
        deadline = time.monotonic() + real.WINDOW_TIMEOUT
        while time.monotonic() < deadline and self.process.poll() is None:
            found = self._xdotool('search', '--onlyvisible', '--pid', str(self.process.pid),
                                  '--name', f'^{real.WINDOW_TITLE}$', check=False).stdout.split()
            if found:
                self.window = found[0]
                geometry = dict(line.split('=', 1) for line in self._xdotool(
                    'getwindowgeometry', '--shell', self.window).stdout.split())
                self.origin = (int(geometry['X']), int(geometry['Y']))
                return
            time.sleep(real.POLL_SECONDS)
        raise AssertionError(f'no window (program status {self.process.poll()}):\n'
                             + self.stderr())

    def click(self, place: Tuple[int, int]) -> None:
        self._xdotool('mousemove', '--sync', str(self.origin[0] + place[0]),
                      str(self.origin[1] + place[1]), 'click', '1')

    def start_short_countdown(self) -> None:
        self.click(real.MINUTES_BOX)  # the release empties it
        self._xdotool('type', '--delay', real.TYPE_DELAY_MS, real.SHORT_MINUTES)
        self.click(real.COUNTDOWN_START)

    def look(self, area: Tuple[Tuple[int, int], Tuple[int, int]]) -> bytes:
        """The pixels of an area of the window as the X server holds them now."""
        (left, top), (width, height) = area
        return subprocess.run(
            ['import', '-silent', '-window', self.window, '-crop',
             f'{width}x{height}+{left}+{top}', 'rgb:-'],
            env=dict(os.environ, DISPLAY=self.server.display), capture_output=True, check=True,
            timeout=10).stdout

    def press_escape(self) -> float:
        """Presses Esc; gives how long the program took to end after it (inf: not within 5 s)."""
        self._xdotool('key', 'Escape')
        pressed = time.monotonic()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            return float('inf')
        return time.monotonic() - pressed


class BusStallTest(unittest.TestCase):
    binary = ''
    folder = ''
    server: Optional[real.XServer] = None

    @classmethod
    def setUpClass(cls) -> None:
        cls.folder = tempfile.mkdtemp(prefix='bus-stall-test-')
        cls.server = real.XServer(cls.folder).__enter__()

    @classmethod
    def tearDownClass(cls) -> None:
        cls.server.__exit__()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def case_folder(self, name: str) -> str:
        folder = os.path.join(self.folder, name)
        os.makedirs(folder)
        return folder

    def assert_window_lives_through_the_hang(self, run: StalledRun, bus: fake_buses.FakeBus,
                                             connection: int) -> None:
        """The connection-th connection to the bus hangs: the window must not."""
        arrived = bus.wait_for_connections(connection, REQUEST_LIMIT)
        self.assertIsNotNone(arrived, f'the request never reached the bus:\n{run.stderr()}')
        first = run.look(CLOCK_BOX)
        time.sleep(TICK_GAP)
        self.assertTrue(run.look(CLOCK_BOX) != first,
                        'the clock box stopped ticking while the request hangs')
        before = run.look(POWER_OFF_RADIO)
        run.click(real.RESTART_RADIO)
        deadline = time.monotonic() + 0.5
        while run.look(POWER_OFF_RADIO) == before and time.monotonic() < deadline:
            time.sleep(real.POLL_SECONDS)
        self.assertTrue(run.look(POWER_OFF_RADIO) != before,
                        'a click on 重启 left 关机 checked while the request hangs')
        time.sleep(max(0.0, arrived + ESC_AFTER_REQUEST - time.monotonic()))
        took = run.press_escape()
        self.assertLessEqual(took, EXIT_LIMIT,
                             f'the program ended {took:.3f} s after Esc, during the hang')
        self.assertEqual(run.process.returncode, 0)
        print(f'{self._testMethodName}: ended {took:.3f} s after Esc', file=sys.stderr)

    def check_stall(self, kind: str) -> None:
        folder = self.case_folder(kind)
        with fake_buses.FakeBus(kind, folder) as bus, \
                StalledRun(self.binary, self.server, folder, bus.address) as run:
            run.start_short_countdown()
            self.assert_window_lives_through_the_hang(run, bus, 1)
            self.assertEqual(bus.connections(), 1, 'the hung request was tried again')

    def test_a_socket_that_never_answers(self) -> None:
        self.check_stall(fake_buses.SILENT)

    def test_a_bus_that_authenticates_but_never_answers_the_hello(self) -> None:
        self.check_stall(fake_buses.AUTH_ONLY)

    def test_a_tcp_address_that_never_answers(self) -> None:
        self.check_stall(fake_buses.TCP_SILENT)

    def test_a_bus_that_answers_once_then_stalls(self) -> None:
        folder = self.case_folder('first_answered')
        with private_logind.PrivateLogind() as logind, \
                fake_buses.FakeBus(fake_buses.FIRST_ANSWERED, folder,
                                   forward_to=real._socket_path(logind.address)) as bus, \
                StalledRun(self.binary, self.server, folder, bus.address) as run:  # pylint: disable=protected-access
            run.start_short_countdown()
            deadline = time.monotonic() + REQUEST_LIMIT + ANSWER_LIMIT
            while not logind.calls()[real.MANAGER] and time.monotonic() < deadline:
                time.sleep(real.POLL_SECONDS)
            self.assertEqual(logind.calls()[real.MANAGER],
                             [('PowerOffWithFlags', [real.SKIP_INHIBITORS])],
                             'the first request goes through to the login manager')
            run.click(COUNTDOWN_PAUSE)  # frees the minutes box and the start button again
            run.start_short_countdown()
            self.assert_window_lives_through_the_hang(run, bus, 2)
            self.assertEqual(bus.connections(), 2, 'one connection per request, none again')

    def test_a_refusal_leaves_one_line_naming_the_error(self) -> None:
        folder = self.case_folder('refusal')
        with private_logind.PrivateLogind(private_logind.Setup(
                failures={'PowerOffWithFlags': private_logind.ACCESS_DENIED,
                          'PowerOff': private_logind.ACCESS_DENIED})) as logind, \
                StalledRun(self.binary, self.server, folder, logind.address) as run:
            run.start_short_countdown()
            deadline = time.monotonic() + REQUEST_LIMIT + ANSWER_LIMIT
            while 'not taken' not in run.stderr() and time.monotonic() < deadline:
                time.sleep(real.POLL_SECONDS)
            self.assertLessEqual(run.press_escape(), EXIT_LIMIT)
            lines = [line for line in run.stderr().splitlines()
                     if line.startswith('shutdown-timer:')]
            self.assertEqual(len(lines), 1, run.stderr())
            self.assertTrue(lines[0].startswith(
                'shutdown-timer: power off not taken: org.freedesktop.DBus.Error.AccessDenied: '),
                lines[0])


def main() -> int:
    status = real.unfit_to_run(__doc__, TOOLS)
    if status is not None:
        return status
    BusStallTest.binary = os.path.abspath(sys.argv[1])
    program = unittest.main(argv=[sys.argv[0], *sys.argv[2:]], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/python3
"""The real program in a real X server, driven by real mouse and key events.

Each case starts its own shutdown-timer process in a private Xvfb display, against the stand-in
login manager of tests/power/private_logind.py on a private system bus, finds the window, clicks
and types into it with xdotool, and reads the stand-in's call log. The program learns where the
system bus is only from DBUS_SYSTEM_BUS_ADDRESS; no case starts it before that variable names the
private bus and that bus has answered as the stand-in, so no request can reach the machine's own
login manager.

    test_real_window.py PATH/TO/shutdown-timer [unittest options, e.g. -v or -k esc]

SHUTDOWN_TIMER_SCREENSHOT=FILE.png also keeps a picture of the window in the middle of a
countdown (taken with ImageMagick's import; without it no picture is taken, and asking for one
fails). Exits with 77 (a skip for CTest) when Xvfb or xdotool is missing.
"""

import contextlib
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from typing import Dict, List, Optional, Tuple

# Importing the harness must not leave compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'power'))
import private_logind  # noqa: E402  pylint: disable=wrong-import-position

import dbus  # noqa: E402  pylint: disable=wrong-import-position

SKIP = 77
TOOLS = ('Xvfb', 'xdotool')
SCREENSHOT_TOOL = 'import'

WINDOW_TITLE = '截图工具'
WINDOW_SIZE = (265, 496)
SCREEN_SIZE = (1024, 768)

# Centres of the controls, from the window's top-left corner.
MINUTES_BOX = (78, 350)
COUNTDOWN_START = (69, 419)
HOUR_BOX = (32, 272)
MINUTE_BOX = (116, 272)
SECOND_BOX = (201, 272)
CLOCK_TIME_START = (60, 312)
RESTART_RADIO = (96, 208)
CLOSE_BUTTON = (247, 15)

MANAGER = private_logind.MANAGER_PATH
SKIP_INHIBITORS = 16  # the flag a forced request carries in the ...WithFlags methods

# 0.05 minutes are 3 seconds: the countdown fires on its third tick, 3 s after the start.
SHORT_MINUTES = '0.05'
SHORT_SECONDS = 3.0
# Early-firing margin for the timer's own jitter, and how long the request may take at most.
EARLY_TOLERANCE = 0.1
LATEST_AFTER_DUE = 10.0
# A stopped timer does not tick again: no second request within this long after the first.
QUIET_AFTER_REQUEST = 1.5
# The clock-time target lies this far ahead of the moment the typing begins; the start must
# come at least START_MARGIN before it, or the attempt is repeated with a new target.
TARGET_AHEAD = 5
START_MARGIN = 1.0
CLOCK_TIME_ATTEMPTS = 2
# The clock box shows a second up to one period late and the mode's timer looks at it up to one
# period later; beyond those two seconds this is slack for a loaded machine.
LATEST_AFTER_TARGET = 6.0

WINDOW_TIMEOUT = 10.0
EXIT_TIMEOUT = 5.0
POLL_SECONDS = 0.05
TYPE_DELAY_MS = '40'

# The machine's own system bus sockets; the program must never be pointed at them.
REAL_SYSTEM_BUS_SOCKETS = ('/var/run/dbus/system_bus_socket', '/run/dbus/system_bus_socket')
# Nothing of the user's desktop session reaches the program under test.
DROPPED_VARIABLES = ('DBUS_SESSION_BUS_ADDRESS', 'SESSION_MANAGER', 'XDG_SESSION_ID',
                     'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XAUTHORITY', 'DISPLAY')
NO_SESSION_BUS = 'unix:path=/nonexistent/desktop-tests/session_bus_socket'

TIMINGS: List[Tuple[str, float]] = []
MEASURED: List[str] = []


class RefusedToRun(RuntimeError):
    """The program would not see the private bus as its system bus."""


def _die_with_parent() -> None:
    """A child ends when the test dies, even when it is killed outright (CTest's timeout)."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _socket_path(address: str) -> Optional[str]:
    match = re.match(r'unix:path=([^,;]+)', address)
    return os.path.realpath(match.group(1)) if match else None


def require_private_bus(environment: Dict[str, str], private_address: str,
                        private_folder: str) -> None:
    """Refuses an environment whose system bus is not the stand-in's private bus."""
    address = environment.get('DBUS_SYSTEM_BUS_ADDRESS', '')
    if not address:
        raise RefusedToRun('DBUS_SYSTEM_BUS_ADDRESS is not set for the program')
    if address != private_address:
        raise RefusedToRun(f'DBUS_SYSTEM_BUS_ADDRESS is {address!r}, '
                           f'not the private bus {private_address!r}')
    path = _socket_path(address)
    real_sockets = {os.path.realpath(socket) for socket in REAL_SYSTEM_BUS_SOCKETS}
    if path is None or path in real_sockets or not path.startswith(
            os.path.realpath(private_folder) + os.sep):
        raise RefusedToRun(f'the system bus {address!r} is not a socket in the private folder '
                           f'{private_folder!r}')


def require_stand_in_answers(address: str) -> None:
    """The bus at address is the private one: its login manager is the mock, which logs calls."""
    connection = dbus.bus.BusConnection(address)
    try:
        dbus.Interface(connection.get_object(private_logind.BUS_NAME, MANAGER),
                       private_logind.MOCK_IFACE).GetCalls()
    except dbus.exceptions.DBusException as error:
        raise RefusedToRun(f'the bus {address!r} does not answer as the stand-in login manager: '
                           f'{error}') from error
    finally:
        connection.close()


def call_stamps(address: str) -> List[Tuple[int, str]]:
    """(whole second of arrival, method) for each request the stand-in's manager logged."""
    connection = dbus.bus.BusConnection(address)
    try:
        calls = dbus.Interface(connection.get_object(private_logind.BUS_NAME, MANAGER),
                               private_logind.MOCK_IFACE).GetCalls()
        return [(int(stamp), str(method)) for stamp, method, _ in calls]
    finally:
        connection.close()


def png_size(path: str) -> Tuple[int, int]:
    with open(path, 'rb') as file:
        header = file.read(24)
    if header[:8] != b'\x89PNG\r\n\x1a\n' or header[12:16] != b'IHDR':
        raise AssertionError(f'{path} is not a PNG picture')
    width, height = struct.unpack('>II', header[16:24])
    return width, height


class XServer:
    """A private Xvfb on a display number that the server picks itself."""

    def __init__(self, folder: str):
        self.display = ''
        self._log_path = os.path.join(folder, 'xvfb.log')
        self._process: Optional[subprocess.Popen] = None

    def __enter__(self) -> 'XServer':
        reading, writing = os.pipe()
        try:
            with open(self._log_path, 'wb') as log:
                self._process = subprocess.Popen(  # pylint: disable=consider-using-with
                    ['Xvfb', '-displayfd', str(writing), '-screen', '0',
                     f'{SCREEN_SIZE[0]}x{SCREEN_SIZE[1]}x24', '-nolisten', 'tcp', '-noreset'],
                    pass_fds=(writing,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                    preexec_fn=_die_with_parent)
            os.close(writing)
            writing = -1
            number = b''
            deadline = time.monotonic() + WINDOW_TIMEOUT
            while not number.endswith(b'\n'):
                ready, _, _ = select.select([reading], [], [], max(0, deadline - time.monotonic()))
                chunk = os.read(reading, 16) if ready else b''
                if not chunk:
                    self.__exit__()
                    raise RuntimeError('Xvfb did not report its display:\n' + self.log())
                number += chunk
            self.display = ':' + number.decode().strip()
        finally:
            os.close(reading)
            if writing >= 0:
                os.close(writing)
        return self

    def __exit__(self, *_exc) -> None:
        private_logind.stop_process(self._process)

    def log(self) -> str:
        return _tail(self._log_path)


def _tail(path: str, size: int = 4000) -> str:
    try:
        with open(path, encoding='utf-8', errors='replace') as file:
            return file.read()[-size:]
    except OSError as error:
        return f'({error})'


class ProgramRun:
    """One run of the real program: its own stand-in login manager, window and input."""

    def __init__(self, binary: str, server: XServer, folder: str, name: str):
        self.binary = binary
        self.server = server
        self.folder = os.path.join(folder, name)
        os.makedirs(self.folder)
        self.logind: Optional[private_logind.PrivateLogind] = None
        self.process: Optional[subprocess.Popen] = None
        self.window = ''
        self.origin = (0, 0)
        self.size = (0, 0)
        self.steps: List[str] = []
        self._started = time.monotonic()

    # -- life cycle ----------------------------------------------------------------------------

    def __enter__(self) -> 'ProgramRun':
        try:
            self._start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, _value, _traceback) -> None:
        try:
            if kind is not None and not issubclass(kind, RefusedToRun):
                self._report()
        finally:
            private_logind.stop_process(self.process)
            if self.logind is not None:
                self.logind.stop()

    def _start(self) -> None:
        self.logind = private_logind.PrivateLogind().__enter__()
        environment = {key: value for key, value in os.environ.items()
                       if key not in DROPPED_VARIABLES}
        runtime_dir = os.path.join(self.folder, 'runtime')
        os.makedirs(runtime_dir, mode=0o700)
        environment.update(DISPLAY=self.server.display, QT_QPA_PLATFORM='xcb',
                           XDG_RUNTIME_DIR=runtime_dir, DBUS_SESSION_BUS_ADDRESS=NO_SESSION_BUS)
        environment = self.logind.environment(environment)
        require_private_bus(environment, self.logind.address, self.logind.folder)
        require_stand_in_answers(environment['DBUS_SYSTEM_BUS_ADDRESS'])
        with open(os.path.join(self.folder, 'stdout'), 'wb') as out, \
                open(os.path.join(self.folder, 'stderr'), 'wb') as err:
            self.process = subprocess.Popen(  # pylint: disable=consider-using-with
                [self.binary], env=environment, cwd=self.folder, stdin=subprocess.DEVNULL,
                stdout=out, stderr=err, preexec_fn=_die_with_parent)
        self._find_window()

    def _find_window(self) -> None:
        deadline = time.monotonic() + WINDOW_TIMEOUT
        windows: List[str] = []
        while not windows:
            if self.process.poll() is not None:
                raise AssertionError(f'the program ended with {self.process.returncode} '
                                     'before its window appeared')
            if time.monotonic() > deadline:
                raise AssertionError(f'no visible window named {WINDOW_TITLE} within '
                                     f'{WINDOW_TIMEOUT} s')
            found = self._xdotool('search', '--onlyvisible', '--pid', str(self.process.pid),
                                  '--name', f'^{WINDOW_TITLE}$', check=False)
            windows = found.stdout.split()
            if not windows:
                time.sleep(POLL_SECONDS)
        if len(windows) != 1:
            raise AssertionError(f'expected one window named {WINDOW_TITLE}, found {windows}')
        self.window = windows[0]
        geometry = dict(line.split('=', 1) for line in self._xdotool(
            'getwindowgeometry', '--shell', self.window).stdout.split())
        self.origin = (int(geometry['X']), int(geometry['Y']))
        self.size = (int(geometry['WIDTH']), int(geometry['HEIGHT']))
        self.note(f'window {self.window} at {self.origin}, size {self.size}')
        # Every place clicked below is measured on a window of this size.
        if self.size != WINDOW_SIZE:
            raise AssertionError(f'the window is {self.size}, expected {WINDOW_SIZE}')

    # -- input ---------------------------------------------------------------------------------

    def _xdotool(self, *arguments: str, check: bool = True) -> subprocess.CompletedProcess:
        return subprocess.run(['xdotool', *arguments], env=dict(os.environ,
                                                                DISPLAY=self.server.display),
                              capture_output=True, text=True, check=check, timeout=10)

    def _move_pointer(self, x: int, y: int) -> None:
        # --sync waits for the pointer to move, so it would wait forever where it already is
        # (the same place clicked by the case before, in a window at the same place).
        where = dict(line.split('=', 1) for line in self._xdotool(
            'getmouselocation', '--shell').stdout.split())
        if (int(where['X']), int(where['Y'])) != (x, y):
            self._xdotool('mousemove', '--sync', str(x), str(y))

    def click(self, place: Tuple[int, int], what: str) -> None:
        x, y = self.origin[0] + place[0], self.origin[1] + place[1]
        self.note(f'click {what} at {place}')
        self._move_pointer(x, y)
        self._xdotool('click', '1')

    def type(self, text: str) -> None:
        self.note(f'type {text!r}')
        self._xdotool('type', '--delay', TYPE_DELAY_MS, text)

    def key(self, name: str) -> None:
        self.note(f'key {name}')
        self._xdotool('key', name)

    def key_burst(self, *names: str) -> None:
        """Keys sent back to back, faster than any handler runs, so they queue up together."""
        self.note(f'keys {" ".join(names)} without delay')
        self._xdotool('key', '--delay', '0', *names)

    def move_pointer_away(self) -> None:
        """Off the window, so that no control shows its hover look."""
        self._move_pointer(0, 0)

    def screenshot(self, path: str) -> None:
        subprocess.run(['import', '-silent', '-window', self.window, 'png:' + path],
                       env=dict(os.environ, DISPLAY=self.server.display), check=True,
                       capture_output=True, timeout=10)
        self.note(f'screenshot {path}')

    # -- what happened -------------------------------------------------------------------------

    def note(self, step: str) -> None:
        self.steps.append(f'{time.monotonic() - self._started:7.3f} s  {step}')

    def calls(self) -> Dict[str, list]:
        return {path: [[name, arguments] for name, arguments in calls]
                for path, calls in self.logind.calls().items()}

    def wait_for_request(self, timeout: float) -> Tuple[Dict[str, list], Optional[float]]:
        """The call log once something arrived (and the monotonic time it was seen), or at
        the timeout with None; also stops early when the program ends."""
        deadline = time.monotonic() + timeout
        while True:
            calls = self.calls()
            if any(calls.values()):
                seen = time.monotonic()
                self.note(f'request seen: {calls}')
                return calls, seen
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.note('no request')
                return calls, None
            time.sleep(POLL_SECONDS)

    def wait_for_exit(self) -> Optional[int]:
        try:
            status = self.process.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.note(f'still running {EXIT_TIMEOUT} s later')
            return None
        self.note(f'exit status {status}')
        return status

    def _report(self) -> None:
        """What a failure needs to be understood, on stderr (CTest shows it)."""
        lines = ['', f'==== {os.path.basename(self.folder)}: what happened', *self.steps]
        if (self.window and self.process is not None and self.process.poll() is None and
                shutil.which(SCREENSHOT_TOOL)):
            shot = os.path.join(self.folder, 'failure.png')
            try:
                self.screenshot(shot)
                lines.append(f'window at the failure: {shot}')
            except (subprocess.SubprocessError, OSError) as error:
                lines.append(f'no screenshot: {error}')
        if self.logind is not None and self.logind.folder:
            try:
                lines.append(f'call log: {self.calls()}')
            except dbus.exceptions.DBusException as error:
                lines.append(f'call log unreadable: {error}')
            lines.append('stand-in login manager log:\n' +
                         _tail(os.path.join(self.logind.folder, 'mock.log')))
        if self.process is not None:
            lines.append(f'program status: {self.process.poll()}')
        lines.append('program stderr:\n' + _tail(os.path.join(self.folder, 'stderr')))
        lines.append('Xvfb log:\n' + self.server.log())
        print('\n'.join(lines), file=sys.stderr, flush=True)


class RealWindowTest(unittest.TestCase):
    """The program as a user meets it: its window, the mouse and the keyboard."""

    binary = ''
    folder = ''
    server: Optional[XServer] = None
    _resources = contextlib.ExitStack()

    @classmethod
    def setUpClass(cls) -> None:
        cls._resources = contextlib.ExitStack()
        try:
            cls.folder = tempfile.mkdtemp(prefix='desktop-test-')
            cls.server = cls._resources.enter_context(XServer(cls.folder))
        except BaseException:
            cls._resources.close()
            raise

    @classmethod
    def tearDownClass(cls) -> None:
        cls._resources.close()

    def setUp(self) -> None:
        self._began = time.monotonic()

    def tearDown(self) -> None:
        TIMINGS.append((self._testMethodName, time.monotonic() - self._began))

    def run_program(self, name: str) -> ProgramRun:
        return ProgramRun(self.binary, self.server, self.folder, name)

    def assert_only_request(self, run: ProgramRun, calls: Dict[str, list], method: str) -> None:
        self.assertEqual(calls[MANAGER], [[method, [SKIP_INHIBITORS]]],
                         'one forced request of the checked action')
        self.assertEqual(calls[run.logind.session_path], [], 'nothing asked of the session')

    def assert_closes_cleanly(self, run: ProgramRun) -> None:
        self.assertEqual(run.wait_for_exit(), 0, 'the program ends with status 0')

    # -- countdown -----------------------------------------------------------------------------

    def run_short_countdown(self, run: ProgramRun, screenshot: Optional[str] = None
                            ) -> Tuple[Dict[str, list], float]:
        """Starts a countdown of SHORT_MINUTES; gives the call log and the seconds from the
        start click to the request."""
        run.click(MINUTES_BOX, 'minutes box')  # the release empties it
        run.type(SHORT_MINUTES)
        before_start = time.monotonic()
        run.click(COUNTDOWN_START, '启动倒计时')
        if screenshot:
            run.move_pointer_away()
            time.sleep(max(0.0, before_start + 1.3 - time.monotonic()))
            run.screenshot(screenshot)
        calls, seen = run.wait_for_request(SHORT_SECONDS + LATEST_AFTER_DUE)
        self.assertIsNotNone(seen, f'no request within {SHORT_SECONDS + LATEST_AFTER_DUE} s '
                                   f'of the start (program status {run.process.poll()})')
        elapsed = seen - before_start
        run.note(f'request {elapsed:.3f} s after the start click')
        MEASURED.append(f'countdown of {SHORT_MINUTES} minutes: request seen {elapsed:.3f} s '
                        f'after the start click')
        self.assertGreaterEqual(elapsed, SHORT_SECONDS - EARLY_TOLERANCE,
                                f'{SHORT_MINUTES} minutes ended after only {elapsed:.3f} s')
        return calls, elapsed

    def test_countdown_ends_in_forced_power_off(self) -> None:
        wanted = os.environ.get('SHUTDOWN_TIMER_SCREENSHOT')
        can_shoot = shutil.which(SCREENSHOT_TOOL) is not None
        if wanted and not can_shoot:
            self.fail('SHUTDOWN_TIMER_SCREENSHOT is set, but ImageMagick\'s import is missing')
        with self.run_program('countdown_power_off') as run:
            shot = os.path.join(run.folder, 'countdown.png') if can_shoot else None
            calls, _ = self.run_short_countdown(run, screenshot=shot)
            if shot:
                self.assertEqual(png_size(shot), WINDOW_SIZE, 'the screenshot shows the window')
                if wanted:
                    os.makedirs(os.path.dirname(os.path.abspath(wanted)), exist_ok=True)
                    shutil.copyfile(shot, wanted)
            self.assert_only_request(run, calls, 'PowerOffWithFlags')
            # The countdown stopped with its request: no further tick asks again.
            time.sleep(QUIET_AFTER_REQUEST)
            self.assert_only_request(run, run.calls(), 'PowerOffWithFlags')
            self.assertIsNone(run.process.poll(), 'the window stays after the request')
            run.key('Escape')
            self.assert_closes_cleanly(run)

    def test_countdown_with_restart_checked_ends_in_forced_reboot(self) -> None:
        with self.run_program('countdown_restart') as run:
            run.click(RESTART_RADIO, '重启')
            calls, _ = self.run_short_countdown(run)
            self.assert_only_request(run, calls, 'RebootWithFlags')
            time.sleep(QUIET_AFTER_REQUEST)
            self.assert_only_request(run, run.calls(), 'RebootWithFlags')
            run.key('Escape')
            self.assert_closes_cleanly(run)

    # -- clock time ----------------------------------------------------------------------------

    def test_clock_time_target_ends_in_forced_power_off(self) -> None:
        for attempt in range(1, CLOCK_TIME_ATTEMPTS + 1):
            with self.run_program(f'clock_time_{attempt}') as run:
                # Every field comes from one moment in whole seconds, so a turn of the minute,
                # the hour or the day between now and the target is typed as the clock will
                # show it.
                target = int(time.time()) + TARGET_AHEAD
                fields = time.localtime(target)
                hour, minute, second = (f'{fields.tm_hour:02d}', f'{fields.tm_min:02d}',
                                        f'{fields.tm_sec:02d}')
                run.note(f'target {hour}:{minute}:{second} (epoch {target})')
                # Empty the minute box first: once the hour box holds two digits it hands the
                # focus on, and the minute digits typed straight after go into the minute box.
                run.click(MINUTE_BOX, 'minute box')
                run.click(HOUR_BOX, 'hour box')
                run.type(hour + minute)
                run.click(SECOND_BOX, 'second box')
                run.type(second)
                run.click(CLOCK_TIME_START, '启动定时')
                started = time.time()
                if started > target - START_MARGIN:
                    # A slow start would race the target itself; try a fresh one.
                    run.note(f'started only {target - started:.3f} s before the target')
                    if attempt < CLOCK_TIME_ATTEMPTS:
                        print(f'clock time: attempt {attempt} started too late, repeating',
                              file=sys.stderr)
                        continue
                    self.fail(f'the start came {target - started:.3f} s before the target '
                              f'in every attempt; the machine is too slow for this test')
                calls, seen = run.wait_for_request(target + LATEST_AFTER_TARGET - time.time())
                self.assertIsNotNone(seen, f'no request by {LATEST_AFTER_TARGET} s after the '
                                           f'target {hour}:{minute}:{second}')
                arrived = time.time() - (time.monotonic() - seen)
                run.note(f'request seen {arrived - target:+.3f} s from the target second')
                MEASURED.append(f'clock time {hour}:{minute}:{second}: request seen '
                                f'{arrived - target:+.3f} s from the start of that second '
                                f'(started {target - started:.3f} s before it)')
                self.assert_only_request(run, calls, 'PowerOffWithFlags')
                stamps = call_stamps(run.logind.address)
                self.assertEqual(len(stamps), 1, stamps)
                self.assertGreaterEqual(
                    stamps[0][0], target,
                    f'the request came in second {stamps[0][0]}, before the target second '
                    f'{target} ({hour}:{minute}:{second})')
                run.key('Escape')
                self.assert_closes_cleanly(run)
                return

    # -- closing -------------------------------------------------------------------------------

    def test_close_button_ends_with_status_0(self) -> None:
        with self.run_program('close_button') as run:
            # Centred on the screen, in whole pixels.
            self.assertEqual(run.origin, ((SCREEN_SIZE[0] - WINDOW_SIZE[0]) // 2,
                                          (SCREEN_SIZE[1] - WINDOW_SIZE[1]) // 2))
            run.click(CLOSE_BUTTON, 'close button')
            self.assert_closes_cleanly(run)
            calls = run.calls()
            self.assertEqual(calls, {MANAGER: [], run.logind.session_path: []},
                             'closing asks nothing of the login manager')

    def test_window_shown_without_image_plugins(self) -> None:
        """The pictures are read by Qt's built-in PNG reader alone: no image plugin (nor the
        library behind it, libjpeg) is loaded to ask whether it reads them."""
        with self.run_program('no_image_plugins') as run:
            with open(f'/proc/{run.process.pid}/maps', encoding='utf-8') as maps:
                mapped = {line.split()[-1] for line in maps if '/' in line}
            self.assertTrue(any('libQt6Gui' in path for path in mapped), 'maps were read')
            self.assertEqual(sorted(p for p in mapped if '/imageformats/' in p or 'libjpeg' in p),
                             [], 'image plugins loaded')
            run.click(CLOSE_BUTTON, 'close button')
            self.assert_closes_cleanly(run)

    def test_esc_while_typing_ends_with_status_0(self) -> None:
        with self.run_program('esc') as run:
            # Esc closes also while an edit box has the focus.
            run.click(MINUTES_BOX, 'minutes box')
            run.type('7')
            run.key('Escape')
            self.assert_closes_cleanly(run)
            calls = run.calls()
            self.assertEqual(calls, {MANAGER: [], run.logind.session_path: []},
                             'closing asks nothing of the login manager')

    def test_keys_queued_behind_esc_are_dropped(self) -> None:
        # The digits reach the program after the window has closed; they must not run the
        # minutes box's change handler against a window that is gone.
        with self.run_program('keys_after_esc') as run:
            run.click(MINUTES_BOX, 'minutes box')
            run.key_burst('Escape', '5', '5', '5', '5')
            self.assert_closes_cleanly(run)

    # -- the guard -----------------------------------------------------------------------------

    def test_refuses_a_system_bus_other_than_the_private_one(self) -> None:
        folder = os.path.join(self.folder, 'private-bus')
        private = f'unix:path={folder}/system_bus_socket,guid=0'
        require_private_bus({'DBUS_SYSTEM_BUS_ADDRESS': private}, private, folder)
        for environment in ({}, {'DBUS_SYSTEM_BUS_ADDRESS': ''},
                            {'DBUS_SYSTEM_BUS_ADDRESS': 'unix:path=/run/dbus/system_bus_socket'},
                            {'DBUS_SYSTEM_BUS_ADDRESS': f'unix:path={folder}/other_socket'}):
            with self.subTest(environment=environment):
                with self.assertRaises(RefusedToRun):
                    require_private_bus(environment, private, folder)
        # Even when handed the machine's bus as "private", the socket gives it away.
        real = 'unix:path=/run/dbus/system_bus_socket'
        with self.assertRaises(RefusedToRun):
            require_private_bus({'DBUS_SYSTEM_BUS_ADDRESS': real}, real, '/run/dbus')


def unfit_to_run(usage: str, tools) -> Optional[int]:
    """The exit status when the tests cannot run: 2 without a program to test (the usage is
    printed), SKIP when one of the tools is not installed; None when they can run."""
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        print(usage, file=sys.stderr)
        return 2
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f'skipped: {", ".join(missing)} not installed', file=sys.stderr)
        return SKIP
    return None


def main() -> int:
    status = unfit_to_run(__doc__, TOOLS)
    if status is not None:
        return status
    RealWindowTest.binary = os.path.abspath(sys.argv[1])
    began = time.monotonic()
    program = unittest.main(argv=[sys.argv[0], *sys.argv[2:]], exit=False)
    for name, seconds in TIMINGS:
        print(f'{seconds:6.2f} s  {name}')
    print(f'{time.monotonic() - began:6.2f} s  in all')
    for line in MEASURED:
        print(line)
    passed = program.result.wasSuccessful()
    if RealWindowTest.folder:
        if passed:
            shutil.rmtree(RealWindowTest.folder, ignore_errors=True)
        else:
            # The screenshots and logs that the failure report names.
            print(f'files of the failed run kept in {RealWindowTest.folder}', file=sys.stderr)
    return 0 if passed else 1


if __name__ == '__main__':
    sys.exit(main())

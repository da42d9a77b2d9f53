#!/usr/bin/python3
"""A private system bus with a stand-in systemd-logind, for tests of the shut-down operation.

It starts its own dbus-daemon (a system-like bus that allows everything, on a socket in a
temporary folder) and python3-dbusmock's logind template on it as the system bus, then adds what
the template lacks: the ...WithFlags power methods, GetSessionByPID, a GetSession that knows only
the caller's session, and that session with its Terminate. The power methods, the lookups and
Terminate check the argument types that really travelled on the wire, as logind does, so a
request with a wrong type is refused with InvalidArgs instead of passing unnoticed.

Failures can be injected: a method answering a D-Bus error (AccessDenied by default), a method
that never answers, the ...WithFlags methods missing or refusing the flags, no session for the
caller's process, a frozen bus. Afterwards the mock's call log tells which methods arrived with
which arguments. Everything is torn down on leaving, also after a failure.

Nothing here ever talks to the machine's own system bus.

As a module:

    with PrivateLogind(Setup(failures={'PowerOff': ACCESS_DENIED})) as logind:
        subprocess.run(command, env=logind.environment())
        logind.calls()   # {object path: [(method, [arguments...]), ...]}

As a command (exit status is the command's; the call log goes to FILE as JSON):

    private_logind.py run [--no-flag-methods] [--reject-flags] [--fail METHODS[=ERROR]]...
                          [--stall METHODS] [--no-session-for-pid] [--session-id ID]
                          [--freeze-bus] [--calls-out FILE] -- COMMAND [ARGUMENT...]
    private_logind.py serve [the options of run]
    private_logind.py no-bus -- COMMAND [ARGUMENT...]

`serve` prints {"address", "session_id", "session_path"} as one JSON line and keeps the bus
and the stand-in until its standard input ends: a test starts the stand-in it needs this way.
METHODS is a comma-separated list of method names and groups (@plain, @with-flags, @power,
@lookups, @actions, @all). The command sees DBUS_SYSTEM_BUS_ADDRESS (the private bus) and
PRIVATE_LOGIND_SESSION_ID / PRIVATE_LOGIND_SESSION_PATH (the caller's session).
"""

import argparse
import ctypes
import dataclasses
import json
import os
import pwd
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from typing import Dict, FrozenSet, List, Mapping, Optional, Tuple

import dbus

PYTHON = '/usr/bin/python3'
BUS_NAME = 'org.freedesktop.login1'
MANAGER_PATH = '/org/freedesktop/login1'
MANAGER_IFACE = 'org.freedesktop.login1.Manager'
SESSION_IFACE = 'org.freedesktop.login1.Session'
MOCK_IFACE = 'org.freedesktop.DBus.Mock'

ACCESS_DENIED = 'org.freedesktop.DBus.Error.AccessDenied'
INVALID_ARGS = 'org.freedesktop.DBus.Error.InvalidArgs'
NO_SESSION_FOR_PID = 'org.freedesktop.login1.NoSessionForPID'
NO_SUCH_SESSION = 'org.freedesktop.login1.NoSuchSession'

PLAIN_METHODS = ('PowerOff', 'Reboot', 'Suspend', 'Hibernate')
WITH_FLAGS_METHODS = tuple(name + 'WithFlags' for name in PLAIN_METHODS)
LOOKUP_METHODS = ('GetSessionByPID', 'GetSession')
GROUPS = {
    'plain': PLAIN_METHODS,
    'with-flags': WITH_FLAGS_METHODS,
    'power': PLAIN_METHODS + WITH_FLAGS_METHODS,
    'lookups': LOOKUP_METHODS,
    'actions': PLAIN_METHODS + WITH_FLAGS_METHODS + ('Terminate',),
    'all': PLAIN_METHODS + WITH_FLAGS_METHODS + LOOKUP_METHODS + ('Terminate',),
}

START_TIMEOUT_SECONDS = 10
STALL_SECONDS = 3600  # "never" for any test; teardown kills the stalled mock
NO_BUS_ADDRESS = 'unix:path=/nonexistent/private-logind/system_bus_socket'

BUS_CONFIG = '''<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
'''

# Runs inside the mock's method handler (dbusmock 0.28 executes a method's code with the raw
# arguments in `m_args`, as dbus-python received them, before converting them to the declared
# signature). Refuses arguments whose wire types differ from the signature, like logind does.
WIRE_TYPE_CHECK = '''
_raw = locals().get('m_args', args)
_codes = {'Boolean': 'b', 'Byte': 'y', 'Int16': 'n', 'UInt16': 'q', 'Int32': 'i', 'UInt32': 'u',
          'Int64': 'x', 'UInt64': 't', 'Double': 'd', 'String': 's', 'ObjectPath': 'o'}
_wire = ''
for _argument in _raw:
    _wire += _codes.get(type(_argument).__name__, '?')
if _wire != in_signature:
    raise dbus.exceptions.DBusException(
        'expected arguments (%s), got (%s)' % (in_signature, _wire),
        name='org.freedesktop.DBus.Error.InvalidArgs')
'''


@dataclasses.dataclass(frozen=True)
class Setup:
    """How the stand-in login manager behaves."""
    flag_methods: bool = True          # offer PowerOffWithFlags and the like (systemd >= 248)
    flags_accepted: bool = True        # accept SD_LOGIND_SKIP_INHIBITORS in them
    failures: Mapping[str, str] = dataclasses.field(default_factory=dict)  # method -> error
    stalled: FrozenSet[str] = frozenset()  # methods that never answer
    session_for_pid: bool = True       # GetSessionByPID finds the caller's session
    session_id: str = 'c1'
    frozen_bus: bool = False           # stop the bus daemon once everything is set up


def expand_methods(listing: str) -> Tuple[str, ...]:
    """'@power,Terminate' -> the method names it stands for."""
    names: List[str] = []
    for item in filter(None, (part.strip() for part in listing.split(','))):
        if item.startswith('@'):
            if item[1:] not in GROUPS:
                raise ValueError(f'unknown method group {item}')
            names.extend(GROUPS[item[1:]])
        elif item in GROUPS['all']:
            names.append(item)
        else:
            raise ValueError(f'no such method in the stand-in login manager: {item}')
    return tuple(names)


def _die_with_parent() -> None:
    """Child processes end when the harness dies, even when it is killed outright."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _plain(value):
    """A D-Bus value as plain JSON-friendly Python."""
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, int):
        return int(value)
    if isinstance(value, str):
        return str(value)
    if isinstance(value, (list, tuple)):
        return [_plain(item) for item in value]
    if isinstance(value, dict):
        return {str(key): _plain(item) for key, item in value.items()}
    return repr(value)


def stop_process(process: Optional[subprocess.Popen]) -> None:
    """Ends a child politely, then firmly; a process already gone is left alone."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class PrivateLogind:
    """A private system bus and stand-in login manager; a context manager."""

    def __init__(self, setup: Setup = Setup()):
        self.setup = setup
        self.address = ''
        self.session_path = ''
        self._folder = ''
        self._daemon: Optional[subprocess.Popen] = None
        self._mock: Optional[subprocess.Popen] = None
        self._bus: Optional[dbus.bus.BusConnection] = None

    # -- life cycle --------------------------------------------------------------------------

    def __enter__(self) -> 'PrivateLogind':
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_exc) -> None:
        self.stop()

    def stop(self) -> None:
        """Ends the mock and the bus and removes the folder; safe to call more than once."""
        if self._bus is not None:
            try:
                self._bus.close()
            except Exception:  # pylint: disable=broad-except
                pass
            self._bus = None
        if self._daemon is not None and self.setup.frozen_bus and self._daemon.poll() is None:
            self._daemon.send_signal(signal.SIGCONT)
        stop_process(self._mock)
        stop_process(self._daemon)
        if self._daemon is not None and self._daemon.stdout:
            self._daemon.stdout.close()
        self._mock = None
        self._daemon = None
        if self._folder:
            shutil.rmtree(self._folder, ignore_errors=True)
            self._folder = ''

    def pids(self) -> List[int]:
        return [process.pid for process in (self._daemon, self._mock) if process]

    @property
    def folder(self) -> str:
        return self._folder

    def _start(self) -> None:
        self._folder = tempfile.mkdtemp(prefix='private-logind-')
        self._start_bus()
        self._start_mock()
        self._configure()
        if self.setup.frozen_bus:
            self._daemon.send_signal(signal.SIGSTOP)

    def _start_bus(self) -> None:
        config = os.path.join(self._folder, 'bus.conf')
        with open(config, 'w', encoding='utf-8') as file:
            file.write(BUS_CONFIG.format(socket=os.path.join(self._folder, 'system_bus_socket')))
        with open(os.path.join(self._folder, 'bus.log'), 'wb') as log:
            self._daemon = subprocess.Popen(  # pylint: disable=consider-using-with
                ['dbus-daemon', '--config-file=' + config, '--nofork', '--nopidfile',
                 '--print-address=1'],
                stdout=subprocess.PIPE, stderr=log, stdin=subprocess.DEVNULL,
                preexec_fn=_die_with_parent)
        ready, _, _ = select.select([self._daemon.stdout], [], [], START_TIMEOUT_SECONDS)
        line = self._daemon.stdout.readline().decode().strip() if ready else ''
        if not line:
            raise RuntimeError('dbus-daemon did not print its address')
        self.address = line

    def _start_mock(self) -> None:
        environment = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        environment.pop('DBUS_SESSION_BUS_ADDRESS', None)
        log = os.path.join(self._folder, 'mock.log')
        with open(os.path.join(self._folder, 'mock.out'), 'wb') as output:
            self._mock = subprocess.Popen(  # pylint: disable=consider-using-with
                [PYTHON, '-m', 'dbusmock', '--template', 'logind', '--system', '--logfile', log],
                env=environment, stdin=subprocess.DEVNULL, stdout=output,
                stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self._bus = dbus.bus.BusConnection(self.address)
        deadline = time.monotonic() + START_TIMEOUT_SECONDS
        while not self._bus.name_has_owner(BUS_NAME):
            if self._mock.poll() is not None or time.monotonic() > deadline:
                with open(output.name, encoding='utf-8', errors='replace') as file:
                    raise RuntimeError('the logind mock did not start:\n' + file.read()[-2000:])
            time.sleep(0.02)

    def _mock_interface(self, path: str) -> dbus.Interface:
        return dbus.Interface(self._bus.get_object(BUS_NAME, path), MOCK_IFACE)

    def _code(self, name: str, answer: str = '') -> str:
        lines = [WIRE_TYPE_CHECK]
        if name in self.setup.stalled:
            lines.append(f'time.sleep({STALL_SECONDS})')
        if name in self.setup.failures:
            error = self.setup.failures[name]
            lines.append(f'raise dbus.exceptions.DBusException({f"injected {error}"!r}, '
                         f'name={error!r})')
        lines.append(answer)
        return '\n'.join(lines)

    def _configure(self) -> None:
        setup = self.setup
        manager = self._mock_interface(MANAGER_PATH)
        user = pwd.getpwuid(os.getuid()).pw_name
        self.session_path = str(manager.AddSession(setup.session_id, 'seat0',
                                                   dbus.UInt32(os.getuid()), user, True))
        session_answer = f'ret = dbus.ObjectPath({self.session_path!r})'

        for name in PLAIN_METHODS:
            manager.AddMethod(MANAGER_IFACE, name, 'b', '', self._code(name))
        if setup.flag_methods:
            refusal = '' if setup.flags_accepted else (
                f'raise dbus.exceptions.DBusException("Invalid flags parameter", '
                f'name={INVALID_ARGS!r})')
            for name in WITH_FLAGS_METHODS:
                manager.AddMethod(MANAGER_IFACE, name, 't', '', self._code(name, refusal))
        by_pid = session_answer if setup.session_for_pid else (
            f'raise dbus.exceptions.DBusException("no session for this process", '
            f'name={NO_SESSION_FOR_PID!r})')
        manager.AddMethod(MANAGER_IFACE, 'GetSessionByPID', 'u', 'o',
                          self._code('GetSessionByPID', by_pid))
        manager.AddMethod(MANAGER_IFACE, 'GetSession', 's', 'o', self._code(
            'GetSession',
            f'if args[0] != {setup.session_id!r}:\n'
            f'    raise dbus.exceptions.DBusException("no such session", '
            f'name={NO_SUCH_SESSION!r})\n' + session_answer))
        self._mock_interface(self.session_path).AddMethod(SESSION_IFACE, 'Terminate', '', '',
                                                          self._code('Terminate'))
        self.clear_calls()

    # -- use ---------------------------------------------------------------------------------

    def environment(self, base: Optional[Mapping[str, str]] = None) -> Dict[str, str]:
        """The environment for a program under test: the private bus as its system bus."""
        environment = dict(os.environ if base is None else base)
        environment.update(DBUS_SYSTEM_BUS_ADDRESS=self.address,
                           PRIVATE_LOGIND_SESSION_ID=self.setup.session_id,
                           PRIVATE_LOGIND_SESSION_PATH=self.session_path)
        return environment

    def paths(self) -> Tuple[str, ...]:
        return (MANAGER_PATH, self.session_path)

    def calls(self) -> Dict[str, List[Tuple[str, list]]]:
        """Every logged method call since the last clear, per object path, in order."""
        return {path: [(str(name), _plain(list(arguments)))
                       for _, name, arguments in self._mock_interface(path).GetCalls()]
                for path in self.paths()}

    def clear_calls(self) -> None:
        for path in self.paths():
            self._mock_interface(path).ClearCalls()


# -- command line --------------------------------------------------------------------------


def _setup_from(arguments: argparse.Namespace) -> Setup:
    failures: Dict[str, str] = {}
    for option in arguments.fail:
        methods, _, error = option.partition('=')
        for name in expand_methods(methods):
            failures[name] = error or ACCESS_DENIED
    stalled = frozenset(name for option in arguments.stall for name in expand_methods(option))
    return Setup(flag_methods=not arguments.no_flag_methods,
                 flags_accepted=not arguments.reject_flags, failures=failures, stalled=stalled,
                 session_for_pid=not arguments.no_session_for_pid,
                 session_id=arguments.session_id, frozen_bus=arguments.freeze_bus)


def _add_setup_options(parser: argparse.ArgumentParser) -> None:
    parser.add_argument('--no-flag-methods', action='store_true')
    parser.add_argument('--reject-flags', action='store_true')
    parser.add_argument('--fail', action='append', default=[], metavar='METHODS[=ERROR]')
    parser.add_argument('--stall', action='append', default=[], metavar='METHODS')
    parser.add_argument('--no-session-for-pid', action='store_true')
    parser.add_argument('--session-id', default='c1')
    parser.add_argument('--freeze-bus', action='store_true')


def _parse(argv: List[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n', maxsplit=1)[0])
    commands = parser.add_subparsers(dest='verb', required=True)
    run = commands.add_parser('run', help='run COMMAND against the stand-in login manager')
    _add_setup_options(run)
    run.add_argument('--calls-out', metavar='FILE')
    run.add_argument('command', nargs=argparse.REMAINDER)
    serve = commands.add_parser('serve', help='print where the stand-in is as one JSON line, '
                                              'and keep it until standard input ends')
    _add_setup_options(serve)
    no_bus = commands.add_parser('no-bus', help='run COMMAND with a system bus that is not there')
    no_bus.add_argument('command', nargs=argparse.REMAINDER)
    arguments = parser.parse_args(argv)
    if arguments.verb == 'serve':
        return arguments
    if arguments.command[:1] == ['--']:
        arguments.command = arguments.command[1:]
    if not arguments.command:
        parser.error('no command given')
    return arguments


def _serve(logind: PrivateLogind) -> int:
    """Announces the stand-in to the test that started it, and keeps it until told to stop."""
    print(json.dumps({'address': logind.address, 'session_id': logind.setup.session_id,
                      'session_path': logind.session_path}), flush=True)
    while sys.stdin.buffer.read(4096):
        pass
    return 0


def _run_command(command: List[str], environment: Mapping[str, str]) -> int:
    child = subprocess.Popen(command, env=environment)  # pylint: disable=consider-using-with
    try:
        return child.wait()
    finally:
        stop_process(child)


def main(argv: List[str]) -> int:
    arguments = _parse(argv)

    def leave(signum, _frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGHUP, leave)

    if arguments.verb == 'no-bus':
        return _run_command(arguments.command,
                            dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=NO_BUS_ADDRESS))

    try:
        setup = _setup_from(arguments)
    except ValueError as error:
        print(f'private_logind.py: {error}', file=sys.stderr)
        return 2
    with PrivateLogind(setup) as logind:
        if arguments.verb == 'serve':
            return _serve(logind)
        status = _run_command(arguments.command, logind.environment())
        if arguments.calls_out:
            if logind.setup.frozen_bus or logind.setup.stalled:
                calls = {}  # the mock cannot answer; asking would hang
            else:
                calls = logind.calls()
            with open(arguments.calls_out, 'w', encoding='utf-8') as file:
                json.dump(calls, file, indent=1)
        return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))

"""Checks of the private login manager harness that the shut-down tests stand on.

Run with /usr/bin/python3 -m unittest test_private_logind (from this folder).
"""

import json
import os
import subprocess
import tempfile
import unittest

import dbus

import private_logind as pl

HARNESS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'private_logind.py')
UNKNOWN_METHOD = 'org.freedesktop.DBus.Error.UnknownMethod'
NO_REPLY = 'org.freedesktop.DBus.Error.NoReply'


def _alive(pid: int) -> bool:
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


class StandInLoginManager(unittest.TestCase):

    def test_logs_the_calls_that_arrive_and_nothing_of_its_own_setup(self):
        with pl.PrivateLogind() as logind:
            bus = dbus.bus.BusConnection(logind.address)
            try:
                bus.call_blocking(pl.BUS_NAME, pl.MANAGER_PATH, pl.MANAGER_IFACE,
                                  'PowerOffWithFlags', 't', [16])
                bus.call_blocking(pl.BUS_NAME, pl.MANAGER_PATH, pl.MANAGER_IFACE, 'Reboot', 'b',
                                  [False])
                session = bus.call_blocking(pl.BUS_NAME, pl.MANAGER_PATH, pl.MANAGER_IFACE,
                                            'GetSessionByPID', 'u', [os.getpid()])
                bus.call_blocking(pl.BUS_NAME, session, pl.SESSION_IFACE, 'Terminate', '', [])
                calls = logind.calls()
            finally:
                bus.close()
        self.assertEqual(session, logind.session_path)
        self.assertEqual(calls, {
            pl.MANAGER_PATH: [('PowerOffWithFlags', [16]), ('Reboot', [False]),
                              ('GetSessionByPID', [os.getpid()])],
            logind.session_path: [('Terminate', [])],
        })

    def test_answers_the_errors_it_is_set_up_for(self):
        cases = [
            ('denied', pl.Setup(failures={'PowerOff': pl.ACCESS_DENIED}),
             pl.MANAGER_PATH, 'PowerOff', 'b', [False], pl.ACCESS_DENIED),
            ('denied terminate', pl.Setup(failures={'Terminate': pl.ACCESS_DENIED}),
             None, 'Terminate', '', [], pl.ACCESS_DENIED),
            ('no flag methods', pl.Setup(flag_methods=False),
             pl.MANAGER_PATH, 'PowerOffWithFlags', 't', [16], UNKNOWN_METHOD),
            ('flags refused', pl.Setup(flags_accepted=False),
             pl.MANAGER_PATH, 'RebootWithFlags', 't', [16], pl.INVALID_ARGS),
            ('flags as u', pl.Setup(),
             pl.MANAGER_PATH, 'SuspendWithFlags', 'u', [16], pl.INVALID_ARGS),
            ('interactive as i', pl.Setup(),
             pl.MANAGER_PATH, 'PowerOff', 'i', [0], pl.INVALID_ARGS),
            ('pid as i', pl.Setup(),
             pl.MANAGER_PATH, 'GetSessionByPID', 'i', [1], pl.INVALID_ARGS),
            ('no session for pid', pl.Setup(session_for_pid=False),
             pl.MANAGER_PATH, 'GetSessionByPID', 'u', [1], pl.NO_SESSION_FOR_PID),
            ('unknown session', pl.Setup(),
             pl.MANAGER_PATH, 'GetSession', 's', ['c2'], pl.NO_SUCH_SESSION),
            ('stalled', pl.Setup(stalled=frozenset({'Hibernate'})),
             pl.MANAGER_PATH, 'Hibernate', 'b', [False], NO_REPLY),
        ]
        for label, setup, path, method, signature, arguments, error in cases:
            with self.subTest(label), pl.PrivateLogind(setup) as logind:
                interface = pl.MANAGER_IFACE if path else pl.SESSION_IFACE
                bus = dbus.bus.BusConnection(logind.address)
                try:
                    with self.assertRaises(dbus.DBusException) as raised:
                        bus.call_blocking(pl.BUS_NAME, path or logind.session_path, interface,
                                          method, signature, arguments, timeout=1)
                finally:
                    bus.close()
                self.assertEqual(raised.exception.get_dbus_name(), error)

    def test_tears_everything_down_even_when_the_test_fails(self):
        stalled = pl.Setup(stalled=frozenset({'PowerOff'}))
        for setup in (pl.Setup(), pl.Setup(frozen_bus=True), stalled):
            with self.subTest(setup=setup):
                with self.assertRaises(RuntimeError):
                    with pl.PrivateLogind(setup) as logind:
                        pids, folder = logind.pids(), logind.folder
                        if setup.stalled:  # leave the mock busy in the stalled method
                            bus = dbus.bus.BusConnection(logind.address)
                            message = dbus.lowlevel.MethodCallMessage(
                                pl.BUS_NAME, pl.MANAGER_PATH, pl.MANAGER_IFACE, 'PowerOff')
                            message.append(False, signature='b')
                            bus.send_message(message)
                            bus.flush()
                            bus.close()
                        raise RuntimeError('the test failed')
                self.assertEqual(len(pids), 2)
                self.assertEqual([pid for pid in pids if _alive(pid)], [])
                self.assertFalse(os.path.exists(folder))


class CommandLine(unittest.TestCase):

    def test_run_gives_the_command_the_private_bus_and_returns_its_status(self):
        script = ('import os, sys, dbus\n'
                  'bus = dbus.bus.BusConnection(os.environ["DBUS_SYSTEM_BUS_ADDRESS"])\n'
                  'bus.call_blocking("org.freedesktop.login1", "/org/freedesktop/login1",\n'
                  '                  "org.freedesktop.login1.Manager", "Suspend", "b", [False])\n'
                  'sys.exit(7 if os.environ["PRIVATE_LOGIND_SESSION_ID"] == "s9" else 1)\n')
        with tempfile.TemporaryDirectory() as folder:
            calls_file = os.path.join(folder, 'calls.json')
            result = subprocess.run(
                [pl.PYTHON, HARNESS, 'run', '--session-id', 's9', '--calls-out', calls_file,
                 '--', pl.PYTHON, '-c', script], check=False, timeout=60)
            self.assertEqual(result.returncode, 7)
            with open(calls_file, encoding='utf-8') as file:
                calls = json.load(file)
        self.assertEqual(calls, {pl.MANAGER_PATH: [['Suspend', [False]]],
                                 '/org/freedesktop/login1/session/s9': []})

    def test_no_bus_points_the_command_at_a_missing_socket(self):
        script = ('import os, sys\n'
                  f'sys.exit(0 if os.environ["DBUS_SYSTEM_BUS_ADDRESS"] == {pl.NO_BUS_ADDRESS!r}'
                  ' else 1)\n')
        result = subprocess.run([pl.PYTHON, HARNESS, 'no-bus', '--', pl.PYTHON, '-c', script],
                                check=False, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertFalse(os.path.exists(pl.NO_BUS_ADDRESS.split('=', 1)[1]))


if __name__ == '__main__':
    unittest.main()

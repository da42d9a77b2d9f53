#!/usr/bin/python3
"""A real countdown through ui-script with `logind on`, against a stand-in login manager on a
private system bus: what the program asks for, and how it takes a refusal.

    ui_script_logind_test.py <ui-script>
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'power'))
from private_logind import ACCESS_DENIED, PrivateLogind, Setup  # noqa: E402

RUNNER = sys.argv.pop(1) if len(sys.argv) > 1 else 'ui-script'
MANAGER = '/org/freedesktop/login1'


def countdown_script(radio: str) -> str:
    """A three-second countdown with `radio` checked, run to its end."""
    return '\n'.join([
        'logind on',
        'start',
        f'click {radio}',
        'click 编辑框EX1',
        'type 0.05',
        'click 超级按钮EX1',
        'wait 3000',
        'get 标签EX3 8',
        'get 时钟1 8',
        'key Escape',
    ]) + '\n'


def run_runner(script: str, environment) -> subprocess.CompletedProcess:
    environment = dict(environment, QT_QPA_PLATFORM='offscreen')
    return subprocess.run([RUNNER], input=script, capture_output=True, text=True,
                          env=environment, timeout=60)


class LogindCountdown(unittest.TestCase):
    def expect_lines(self, result, shutdown_line):
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), [
            shutdown_line,
            '标签EX3 8 = "启动任务……"',
            '时钟1 8 = 0',
            'exit 0',
        ])

    def test_each_action_reaches_the_login_manager_forced(self):
        cases = [
            ('关机', 'shutdown 1 true', 'PowerOffWithFlags'),
            ('重启', 'shutdown 2 true', 'RebootWithFlags'),
            ('休眠', 'shutdown 4 true', 'SuspendWithFlags'),
        ]
        with PrivateLogind() as logind:
            for radio, line, method in cases:
                with self.subTest(radio=radio):
                    logind.clear_calls()
                    result = run_runner(countdown_script(radio), logind.environment())
                    self.expect_lines(result, line + ' -> true')
                    # Skip inhibitors (1 << 4); nothing else asked, not interactive.
                    self.assertEqual(logind.calls()[MANAGER], [(method, [16])])

    def test_log_off_terminates_the_callers_own_session(self):
        with PrivateLogind() as logind:
            result = run_runner(countdown_script('注销'), logind.environment())
            self.expect_lines(result, 'shutdown 3 true -> true')
            calls = logind.calls()
            self.assertEqual([name for name, _ in calls[MANAGER]], ['GetSessionByPID'])
            self.assertEqual(calls[logind.session_path], [('Terminate', [])])

    def test_a_manager_without_the_flag_methods_gets_the_plain_request(self):
        with PrivateLogind(Setup(flag_methods=False)) as logind:
            result = run_runner(countdown_script('关机'), logind.environment())
            self.expect_lines(result, 'shutdown 1 true -> true')
            self.assertEqual(logind.calls()[MANAGER][-1], ('PowerOff', [False]))

    def expect_one_error_line(self, result, beginning):
        lines = [line for line in result.stderr.splitlines() if line.startswith('shutdown-timer:')]
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith(beginning), lines[0])

    def test_a_refusal_is_reported_false_and_leaves_the_window_as_it_was(self):
        denied = {'PowerOffWithFlags': ACCESS_DENIED, 'PowerOff': ACCESS_DENIED}
        with PrivateLogind(Setup(failures=denied)) as logind:
            result = run_runner(countdown_script('关机'), logind.environment())
            self.expect_lines(result, 'shutdown 1 true -> false')
            self.expect_one_error_line(
                result, f'shutdown-timer: power off not taken: {ACCESS_DENIED}: ')

    def test_a_refused_log_off_names_the_error(self):
        with PrivateLogind(Setup(failures={'Terminate': ACCESS_DENIED})) as logind:
            result = run_runner(countdown_script('注销'), logind.environment())
            self.expect_lines(result, 'shutdown 3 true -> false')
            self.expect_one_error_line(
                result, f'shutdown-timer: log off not taken: {ACCESS_DENIED}: ')

    def test_no_bus_at_all_is_reported_false(self):
        environment = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS='unix:path=/nonexistent/system_bus_socket')
        result = run_runner(countdown_script('关机'), environment)
        self.expect_lines(result, 'shutdown 1 true -> false')
        self.expect_one_error_line(
            result, 'shutdown-timer: power off not taken: org.freedesktop.DBus.Error.NoServer: ')

    def test_a_login_manager_that_never_answers_is_given_up_after_five_seconds(self):
        with PrivateLogind(Setup(stalled=frozenset({'PowerOffWithFlags'}))) as logind:
            result = run_runner(countdown_script('关机'), logind.environment())
            self.expect_lines(result, 'shutdown 1 true -> false')
            self.expect_one_error_line(
                result, 'shutdown-timer: power off not taken: org.freedesktop.DBus.Error.Timeout: ')


if __name__ == '__main__':
    unittest.main()

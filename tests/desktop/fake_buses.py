"""Stand-in system buses that stall, for tests of a program that must not wait on its bus.

Each listens on a unix socket in a given folder, or on 127.0.0.1, in threads of the test's own
process, and records when each connection came:

- SILENT: accepts and never sends a byte;
- AUTH_ONLY: answers the authentication lines, then never answers anything (the Hello);
- FIRST_ANSWERED: hands the first connection on to a real bus, and stalls every later one;
- TCP_SILENT: SILENT on a TCP port of 127.0.0.1.
"""

import os
import socket
import threading
import time
from typing import List, Optional

SILENT = 'silent'
AUTH_ONLY = 'auth-only'
FIRST_ANSWERED = 'first-answered'
TCP_SILENT = 'tcp-silent'
KINDS = (SILENT, AUTH_ONLY, FIRST_ANSWERED, TCP_SILENT)

GUID = '0123456789abcdef0123456789abcdef'
POLL_SECONDS = 0.05


class FakeBus:
    """A listener that stalls as its kind says; a context manager."""

    def __init__(self, kind: str, folder: str, forward_to: Optional[str] = None):
        if kind not in KINDS:
            raise ValueError(f'unknown kind {kind}')
        if kind == FIRST_ANSWERED and not forward_to:
            raise ValueError('FIRST_ANSWERED needs the socket path of a real bus')
        self.kind = kind
        self.address = ''
        self._folder = folder
        self._forward_to = forward_to
        self._listener: Optional[socket.socket] = None
        self._sockets: List[socket.socket] = []
        self._threads: List[threading.Thread] = []
        self._arrivals: List[float] = []
        self._lock = threading.Lock()
        self._stop = threading.Event()

    def __enter__(self) -> 'FakeBus':
        if self.kind == TCP_SILENT:
            self._listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            self._listener.bind(('127.0.0.1', 0))
            self.address = f'tcp:host=127.0.0.1,port={self._listener.getsockname()[1]}'
        else:
            path = os.path.join(self._folder, f'{self.kind}_bus_socket')
            self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self._listener.bind(path)
            self.address = f'unix:path={path}'
        self._listener.listen(16)
        self._listener.settimeout(POLL_SECONDS)
        self._start(self._accept)
        return self

    def __exit__(self, *_exc) -> None:
        self._stop.set()
        for thread in self._threads:
            thread.join(timeout=5)
        with self._lock:
            for connection in self._sockets:
                connection.close()
        if self._listener is not None:
            self._listener.close()

    def connections(self) -> int:
        with self._lock:
            return len(self._arrivals)

    def wait_for_connections(self, count: int, timeout: float) -> Optional[float]:
        """The monotonic time the count-th connection came, or None at the timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                if len(self._arrivals) >= count:
                    return self._arrivals[count - 1]
            time.sleep(POLL_SECONDS)
        return None

    # -- inside ------------------------------------------------------------------------------

    def _start(self, target, *arguments) -> None:
        thread = threading.Thread(target=target, args=arguments, daemon=True)
        self._threads.append(thread)
        thread.start()

    def _keep(self, connection: socket.socket) -> None:
        with self._lock:
            self._sockets.append(connection)

    def _accept(self) -> None:
        while not self._stop.is_set():
            try:
                connection, _ = self._listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            with self._lock:
                self._arrivals.append(time.monotonic())
                first = len(self._arrivals) == 1
            self._keep(connection)
            if self.kind == AUTH_ONLY:
                self._start(self._authenticate_then_stall, connection)
            elif self.kind == FIRST_ANSWERED and first:
                self._start(self._forward, connection)
            # Otherwise the connection is kept open and never read or answered.

    def _lines(self, connection: socket.socket):
        connection.settimeout(POLL_SECONDS)
        buffer = b''
        while not self._stop.is_set():
            try:
                chunk = connection.recv(4096)
            except socket.timeout:
                continue
            except OSError:
                return
            if not chunk:
                return
            buffer += chunk
            while b'\r\n' in buffer:
                line, buffer = buffer.split(b'\r\n', 1)
                yield line.lstrip(b'\0').decode('ascii', 'replace')

    def _authenticate_then_stall(self, connection: socket.socket) -> None:
        """Answers as a bus daemon does up to BEGIN; what follows (the Hello) goes unanswered."""
        for line in self._lines(connection):
            words = line.split()
            if words[:2] == ['AUTH', 'EXTERNAL']:
                answer = f'OK {GUID}' if len(words) > 2 else 'DATA'
            elif words[:1] == ['AUTH']:
                answer = 'REJECTED EXTERNAL'
            elif words[:1] == ['DATA']:
                answer = f'OK {GUID}'
            elif words[:1] == ['NEGOTIATE_UNIX_FD']:
                answer = 'AGREE_UNIX_FD'
            elif words[:1] == ['BEGIN']:
                break
            else:
                answer = 'ERROR'
            connection.sendall(answer.encode() + b'\r\n')
        while not self._stop.is_set():
            time.sleep(POLL_SECONDS)  # keep the connection open, say nothing

    def _forward(self, connection: socket.socket) -> None:
        """Passes the bytes both ways between the connection and the real bus."""
        upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        upstream.connect(self._forward_to)
        self._keep(upstream)
        self._start(self._pump, upstream, connection)
        self._pump(connection, upstream)

    def _pump(self, source: socket.socket, sink: socket.socket) -> None:
        source.settimeout(POLL_SECONDS)
        while not self._stop.is_set():
            try:
                chunk = source.recv(65536)
            except socket.timeout:
                continue
            except OSError:
                break
            if not chunk:
                break
            try:
                sink.sendall(chunk)
            except OSError:
                break
        try:
            sink.shutdown(socket.SHUT_WR)
        except OSError:
            pass

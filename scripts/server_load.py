#!/usr/bin/env python3
"""Load on the application's three protocol servers, measured from outside:
what one client that floods a port does to the application's resident
memory, whether the other clients are served meanwhile, and how long 200
clients take to connect. Used by scripts/measure-server-load.sh against a
running copy on loopback in a private network namespace.

  server_load.py PID [MB] [CLIENTS] [WHAT]

WHAT is a comma-separated choice of flood, no-read, udp and accept (default
all).

For each port (text 11881, one-letter 11882, planetarium 10001):
  flood     one client sends MB megabytes of zero bytes, reading and dropping
            whatever comes back, and stays connected; resident memory before
            and after, and the reply time of a second client meanwhile
  no-read   one client sends requests that are answered (MB / 4 megabytes)
            and never reads the answers (not for the planetarium port, which
            answers nothing)
  udp       (text port only) MB megabytes of 1 KB datagrams from one socket
            that never reads the answers
  accept    CLIENTS connections opened one after the other: the time until
            all are connected, how many the server closed at once, and
            whether a new client is served afterwards
"""
import errno
import select
import socket
import sys
import time

HOST = "127.0.0.1"
TEXT, ONE_LETTER, PLANETARIUM = 11881, 11882, 10001
NAMES = {TEXT: "text", ONE_LETTER: "one-letter", PLANETARIUM: "planetarium"}
MB = 1 << 20


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def served(port, timeout=5.0):
    """Seconds a fresh client waits for its answer, or None."""
    start = time.monotonic()
    try:
        s = socket.create_connection((HOST, port), timeout=timeout)
    except OSError:
        return None
    try:
        s.settimeout(timeout)
        if port == TEXT:
            s.sendall(b"ServerVersion")
            want = b"Ok,ServerVersion,2,4,18"
        elif port == ONE_LETTER:
            s.sendall(b"V")
            want = b"\x02\x04\x12#"
        else:
            want = None  # the planetarium server sends a position each second
        got = b""
        need = len(want) if want else 24
        while len(got) < need:
            chunk = s.recv(need - len(got))
            if not chunk:
                return None
            got += chunk
        if want and got != want:
            return None
        return time.monotonic() - start
    except OSError:
        return None
    finally:
        s.close()


def push(port, total, payload, read_back, stall_s=10.0):
    """Sends `total` bytes of repeated `payload`; reads and drops replies when
    read_back. Returns (socket or None, bytes sent, outcome)."""
    s = socket.create_connection((HOST, port), timeout=10)
    s.setblocking(False)
    block = (payload * (65536 // len(payload) + 1))[:65536]
    sent = 0
    last = time.monotonic()
    outcome = "all sent"
    while sent < total:
        r, w, _ = select.select([s] if read_back else [], [s], [], 0.5)
        now = time.monotonic()
        try:
            if r:
                if not s.recv(1 << 20):
                    outcome = "closed by the server"
                    break
                last = now
            if w:
                n = s.send(block[: min(len(block), total - sent)])
                sent += n
                last = now
        except OSError as e:
            if e.errno in (errno.EAGAIN, errno.EWOULDBLOCK):
                continue
            outcome = "dropped by the server (%s)" % errno.errorcode.get(e.errno, e.errno)
            break
        if not r and not w and now - last > stall_s:
            outcome = "server stopped reading"
            break
        if not read_back and not w:
            # Without reading, a closed connection shows only on the next send.
            try:
                if s.recv(1, socket.MSG_PEEK) == b"":
                    outcome = "closed by the server"
                    break
            except OSError as e:
                if e.errno not in (errno.EAGAIN, errno.EWOULDBLOCK):
                    outcome = "dropped by the server (%s)" % errno.errorcode.get(e.errno, e.errno)
                    break
    return s, sent, outcome


def flood(pid, port, megabytes, payload, read_back, label):
    before = rss_mb(pid)
    start = time.monotonic()
    s, sent, outcome = push(port, megabytes * MB, payload, read_back)
    seconds = time.monotonic() - start
    time.sleep(1.0)
    other = served(port)
    after = rss_mb(pid)
    s.close()
    time.sleep(0.5)
    print("  %-8s %6.1f MB sent in %5.1f s (%s); RSS %.1f -> %.1f MB (%+.1f); other client %s"
          % (label, sent / MB, seconds, outcome, before, after, after - before,
             "served in %.3f s" % other if other is not None else "NOT served"))


def udp_flood(pid, port, megabytes):
    before = rss_mb(pid)
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    datagram = b"\0" * 1024
    start = time.monotonic()
    sent = 0
    while sent < megabytes * MB:
        try:
            sent += s.sendto(datagram, (HOST, port))
        except OSError as e:
            if e.errno not in (errno.ENOBUFS, errno.EAGAIN, errno.ECONNREFUSED):
                raise
    seconds = time.monotonic() - start
    time.sleep(1.0)
    after = rss_mb(pid)
    s.close()
    # The same server still answers over TCP and UDP.
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    u.settimeout(5)
    try:
        u.sendto(b"ServerVersion", (HOST, port))
        udp_ok = u.recv(100) == b"Ok,ServerVersion,2,4,18"
    except OSError:
        udp_ok = False
    u.close()
    other = served(port)
    print("  udp      %6.1f MB sent in %5.1f s; RSS %.1f -> %.1f MB (%+.1f); UDP %s, TCP client %s"
          % (sent / MB, seconds, before, after, after - before, "answers" if udp_ok else "does NOT answer",
             "served in %.3f s" % other if other is not None else "NOT served"))


def accept(pid, port, count):
    socks = []
    start = time.monotonic()
    for _ in range(count):
        try:
            socks.append(socket.create_connection((HOST, port), timeout=30))
        except OSError as e:
            print("  accept   connection %d failed: %s" % (len(socks) + 1, e))
            break
    seconds = time.monotonic() - start
    time.sleep(1.0)
    closed = 0
    for s in socks:
        s.setblocking(False)
        try:
            if s.recv(1 << 16, socket.MSG_PEEK) == b"":
                closed += 1
        except OSError as e:
            if e.errno not in (errno.EAGAIN, errno.EWOULDBLOCK):
                closed += 1
    rss = rss_mb(pid)
    for s in socks:
        s.close()
    time.sleep(0.5)
    other = served(port)
    print("  accept   %d connections in %.3f s; %d closed by the server; RSS %.1f MB; new client %s"
          % (len(socks), seconds, closed, rss,
             "served in %.3f s" % other if other is not None else "NOT served"))


def main():
    pid = int(sys.argv[1])
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    clients = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    what = (sys.argv[4] if len(sys.argv) > 4 else "flood,no-read,udp,accept").split(",")
    # Requests that are answered, for the client that never reads.
    answered = {TEXT: b"ServerVersion", ONE_LETTER: b"KA"}
    for port in (TEXT, ONE_LETTER, PLANETARIUM):
        print("%s port %d" % (NAMES[port], port))
        if "flood" in what:
            flood(pid, port, megabytes, b"\0", True, "flood")
        if "no-read" in what and port in answered:
            flood(pid, port, max(1, megabytes // 4), answered[port], False, "no-read")
        if "udp" in what and port == TEXT:
            udp_flood(pid, port, megabytes)
        if "accept" in what:
            accept(pid, port, clients)


if __name__ == "__main__":
    main()

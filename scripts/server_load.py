#!/usr/bin/env python3
"""Load on the application's three protocol servers, measured from outside:
what one client that floods a port does to the application's resident
memory, whether the other clients are served meanwhile, how long 200
clients take to connect, what a slow or an over-large trail-point upload
does, whether idle clients keep others out, and what clients see while the
motor controller pauses or falls silent. Used by
scripts/measure-server-load.sh against a running copy on loopback in a
private network namespace.

  server_load.py PID [MB] [CLIENTS] [WHAT] [CONTROLLER_PID]

WHAT is a comma-separated choice of flood, no-read, udp, accept,
slow-upload, large-upload, idle, pause, pause-order, pause-poll,
pause-uploads, pause-stop and silence (default all but the pause cases and
silence, which need CONTROLLER_PID, the simulated controller the
application is connected to: SIGUSR1 silences it and lets it answer again).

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
  idle      as many idle connections as a server serves (32), then a new
            client, tried again every quarter second: how long until it is
            served, and how many of the idle ones the server closed

Once (text port):
  slow-upload   a trail-point upload sent one byte every half second for
                15 s, then the rest: the slowest answer other clients of
                the text and one-letter servers got meanwhile, and the
                upload's own answer
  large-upload  an upload declaring 4,000,000,000 points a microsecond apart,
                then zero bytes for up to 20 s: resident memory before,
                at most during, and after, and what the client got
  pause         (CONTROLLER_PID) the controller silent for 3 s: when a
                position (text), whether it tracks (text, UDP) and whether
                a Go-To runs (one-letter) are answered, and the slowest
                answer other clients got meanwhile
  pause-stop    (CONTROLLER_PID) a stop during a 5 s pause: a Go-To asked
                2.5 s into it, another client's AbortSlew 0.7 s later; then
                an axis moving at 4 deg/s, its rate 0 asked 2.5 s into a
                pause by a client that hangs up at once: how far and how fast
                the axes move once the controller answers again
  pause-order   (CONTROLLER_PID) three requests sent 0.5 s apart on one
                connection during a 3 s pause: the answers, in order
  pause-poll    (CONTROLLER_PID) a position asked every 0.4 s, then every
                0.25 s, on one connection and by datagram, through a 7.5 s
                pause: how many were answered and whether the connection
                stayed open
  pause-uploads (CONTROLLER_PID) eight uploads of 1,048,576 points, each on
                its own connection, 0.3 s apart from 2 s into a 6 s pause
                (the application has found the controller paused by then):
                resident memory before, at most during and after, and each
                answer
  parked-stop   (CONTROLLER_PID) the mount parked, then a 4.8 s pause: one
                client asks Unpark and MoveAxis,1,4 2.5 s into it, another
                AbortSlew 0.7 s later: the answers, and how fast the axes
                move 5-7 s after the pause
  parked-goto-stop (CONTROLLER_PID) the mount parked; the controller pauses
                and at once a planetarium client asks for a Go-To 90 deg
                away, which the mount starts; another client's AbortSlew
                1 s later: its answer, how far the axes moved 8 s after the
                pause, and whether the mount is still parked
  trail-stop    (CONTROLLER_PID, a controller with the extended command
                set) a trail of 120 points 65 deg away uploaded 3 s into a
                5 s pause, another client's AbortSlew 0.7 s later: the
                upload's answer and how far the axes move
  trail-hand-slew (CONTROLLER_PID, a controller with the extended command
                set) eight times: tracking on, a Go-To 70 deg away, and 1 s
                into it one send of a trail (240 points near where the mount
                pointed) and MoveAxis,0,0.5 behind it, as a script uploads
                and nudges: the answers, and 0.5 s later the trail's status
                and whether the mount tracks
  trail-pulse   (CONTROLLER_PID, a controller with the extended command
                set) five times: tracking on, a Go-To 70 deg away, 1 s into
                it the controller pauses for 0.8 s; 0.2 s into the pause a
                trail (240 points near where the mount pointed) is uploaded,
                which waits behind the Go-To the pause holds, and 0.2 s later
                another client, a guider, asks PulseGuide,2,1000: both
                answers, and 0.5 s after the pause the trail's status and
                whether the mount tracks (a trail that starts before the
                controller answers again fails its first command, and its
                end turns tracking off)
  glued-stop    (CONTROLLER_PID) an axis at 4 deg/s; SlewingGet and its
                rate 0 in one send: the answers, and how fast the axes move
                4-6 s later
  goto-hand-slew (CONTROLLER_PID) during a Go-To 70 deg away a hand slew at
                2 deg/s: how fast the axes move 3-5 s later and SlewingGet
  pulse-twice   (CONTROLLER_PID) PulseGuide,2,3000 and 0.5 s later the same
                again, as a guider correcting again: both answers,
                IsPulseGuidingGet 1.5 s after the second, and for how long
                after the second it reads 1
  silence       (CONTROLLER_PID) during a Go-To the controller falls silent
                until the application finds it lost: the slowest answer
                other clients got meanwhile and what a position request got

  glued-datagrams (CONTROLLER_PID) one datagram of 5,000 ServerVersion and
                one of 7,000 AbortSlew glued together: how many answers
                each brings back; then, with an axis at 4 deg/s, 20
                datagrams of TargetDeclinationSet and a long junk argument
                (65,000 and 32,000 bytes), and another client's
                MoveAxis,0,0 over TCP right after them: when it is answered
  pipelined     (CONTROLLER_PID) the first axis at 4 deg/s; 40 SlewingGet and
                an AbortSlew in one send, as a script writes them without
                waiting: the answers, in order, and how fast the axes move
                4-6 s later; then 100 TargetDeclinationSet (over 2 KB) in
                one send: how many are answered Ok, and the target's
                declination afterwards; then, 2.5 s into a 5 s pause,
                MoveAxis,0,2, 50 (and then 450, more than may wait for their
                answers) SlewingGet and an AbortSlew in one send: the
                answers, and whether the first axis moved (a motion command
                reached the controller: its steps, from its log,
                MZ_CONTROLLER_LOG); last, ServerVersion and a trail-point
                upload in one send, and the same upload alone: the answers;
                then, 2.5 s into a 5 s pause, client B asks MoveAxis,0,1
                and client A writes 450 SlewingGet and MoveAxis,0,0, and
                0.3 s later .5 (its motion cut where the rate begins, as TCP
                may cut a write), and the same with A's motion in one piece:
                A's and B's answers and the first axis's rate after the
                pause (from the controller's steps); and, 2.5 s into a 5 s
                pause, MoveAxis,0,2, 450 SlewingGet, a trail-point upload
                and AbortSlew in one send: the answers, and whether a
                motion command reached the controller
"""
import errno
import os
import select
import signal
import socket
import struct
import sys
import threading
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


def idle(pid, port, count=32):
    socks = [socket.create_connection((HOST, port), timeout=10) for _ in range(count)]
    rss = rss_mb(pid)
    start = time.monotonic()
    took = None
    tries = 0
    while time.monotonic() - start < 60:
        tries += 1
        if served(port, timeout=2.0) is not None:
            took = time.monotonic() - start
            break
        time.sleep(0.25)
    closed = 0
    for s in socks:
        # What the server sent first (positions), then the close, if any.
        s.setblocking(False)
        try:
            while True:
                if s.recv(1 << 16) == b"":
                    closed += 1
                    break
        except OSError as e:
            if e.errno not in (errno.EAGAIN, errno.EWOULDBLOCK):
                closed += 1
        s.close()
    print("  idle     %d idle clients (RSS %.1f MB); a new client %s after %d tries; %d idle ones closed"
          % (count, rss, "served %.2f s later" % took if took is not None else "NOT served within 60 s",
             tries, closed))


def upload_block(count=0, interval_us=1000000):
    """The trail-point block: tag, name, 2024-03-20 12:00:00.500 UTC, the
    interval, the count, kind 0, no extension (the points follow)."""
    name = b"ISS".ljust(128, b"\0")
    return (b"Mirazon1.0\0" + name + struct.pack("<HBBBBBH", 2024, 3, 20, 12, 0, 0, 500)
            + struct.pack("<IIII", interval_us, count, 0, 0))


def read_answer(s, timeout):
    s.setblocking(True)
    s.settimeout(timeout)
    got = b""
    try:
        while True:
            chunk = s.recv(4096)
            if not chunk:
                return got.decode(errors="replace") + " (then closed)"
            got += chunk
            s.settimeout(0.2)
    except socket.timeout:
        return got.decode(errors="replace") if got else "nothing"
    except OSError as e:
        return (got.decode(errors="replace") + " " if got else "") + "(%s)" % errno.errorcode.get(e.errno, e.errno)


class OtherClients:
    """Asks the text server (TCP and UDP) and the one-letter server for
    answers that need no motor controller, one after the other, from a
    thread of its own: the slowest answer, and how many came not at all
    (within 3 s)."""

    ASKS = ((TEXT, b"ServerVersion", b"Ok,ServerVersion,2,4,18"), (ONE_LETTER, b"V", b"\x02\x04\x12#"))

    def __init__(self, with_letters=True):
        self.times = []
        self.missed = 0
        self.with_letters = with_letters
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def ask_tcp(self, port, request, want):
        s = socket.create_connection((HOST, port), timeout=3)
        try:
            s.settimeout(3)
            start = time.monotonic()
            s.sendall(request)
            got = b""
            while len(got) < len(want):
                chunk = s.recv(len(want) - len(got))
                if not chunk:
                    return None
                got += chunk
            return time.monotonic() - start if got == want else None
        finally:
            s.close()

    def ask_udp(self):
        u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        try:
            u.settimeout(3)
            start = time.monotonic()
            u.sendto(b"ServerVersion", (HOST, TEXT))
            return time.monotonic() - start if u.recv(100) == b"Ok,ServerVersion,2,4,18" else None
        finally:
            u.close()

    def run(self):
        while not self.stop.is_set():
            asks = [lambda: self.ask_tcp(TEXT, self.ASKS[0][1], self.ASKS[0][2]), self.ask_udp]
            if self.with_letters:
                asks.append(lambda: self.ask_tcp(ONE_LETTER, self.ASKS[1][1], self.ASKS[1][2]))
            for ask in asks:
                try:
                    took = ask()
                except OSError:
                    took = None
                if took is None:
                    self.missed += 1
                else:
                    self.times.append(took)
            time.sleep(0.05)

    def finish(self):
        self.stop.set()
        self.thread.join()
        times = sorted(self.times) or [float("nan")]
        return "other clients' answers: median %.1f ms, slowest %.0f ms (%d answers, %d not answered)" % (
            times[len(times) // 2] * 1000, times[-1] * 1000, len(self.times), self.missed)


def slow_upload(pid):
    request = b"TrackTrailPoints," + upload_block()
    s = socket.create_connection((HOST, TEXT), timeout=10)
    others = OtherClients()
    s.sendall(request[:30])
    sent = 30
    start = time.monotonic()
    while time.monotonic() - start < 15 and sent < len(request) - 1:
        s.sendall(request[sent:sent + 1])
        sent += 1
        time.sleep(0.5)
    s.sendall(request[sent:])
    answer = read_answer(s, 10)
    s.close()
    print("  slow-upload  %d bytes at one every 0.5 s for %.1f s, then the rest; %s; the upload: %s"
          % (sent - 30, time.monotonic() - start, others.finish(), answer))


def large_upload(pid):
    before = rss_mb(pid)
    s = socket.create_connection((HOST, TEXT), timeout=10)
    s.sendall(b"TrackTrailPoints," + upload_block(count=4000000000, interval_us=1))
    s.setblocking(False)
    zeros = b"\0" * 65536
    sent = 0
    peak = before
    outcome = "20 s of zero bytes sent"
    start = time.monotonic()
    while time.monotonic() - start < 20 and sent < 200 * MB:
        try:
            _, w, _ = select.select([], [s], [], 0.2)
            if w:
                sent += s.send(zeros)
        except OSError as e:
            if e.errno in (errno.EAGAIN, errno.EWOULDBLOCK):
                continue
            outcome = "closed by the server after %.2f s (%s)" % (time.monotonic() - start,
                                                                 errno.errorcode.get(e.errno, e.errno))
            break
        peak = max(peak, rss_mb(pid))
    answer = read_answer(s, 3)
    s.close()
    time.sleep(0.5)
    after = rss_mb(pid)
    print("  large-upload  4e9 points declared at 1 us, %.1f MB of points sent (%s); answered: %s; "
          "RSS %.1f -> at most %.1f -> %.1f MB" % (sent / MB, outcome, answer, before, peak, after))


def signal_controller(controller, what):
    os.kill(controller, signal.SIGUSR1)
    print("    (controller %s at %s)" % (what, time.strftime("%H:%M:%S")))


class Asked:
    """One request on a connection of its own, and when its answer came."""

    def __init__(self, port, request, udp=False):
        self.request = request
        self.sent = time.monotonic()
        self.answer = None
        self.took = None
        self.udp = udp
        if udp:
            self.sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            self.sock.sendto(request, (HOST, port))
        else:
            self.sock = socket.create_connection((HOST, port), timeout=5)
            self.sock.sendall(request)
        self.sock.setblocking(False)

    def poll(self):
        if self.answer is not None:
            return
        try:
            got = self.sock.recv(4096)
        except OSError as e:
            if e.errno in (errno.EAGAIN, errno.EWOULDBLOCK):
                return
            got = b""
        self.answer = got if got else b"(closed)"
        self.took = time.monotonic() - self.sent

    def describe(self):
        name = self.request.decode(errors="replace") + (" (UDP)" if self.udp else "")
        if self.answer is None:
            return "%-34s no answer" % name
        return "%-34s answered after %.2f s: %r" % (name, self.took, self.answer[:48])


def text_request(request):
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.settimeout(5)
    s.sendall(request)
    answer = s.recv(200)
    s.close()
    return answer


def pause(pid, controller):
    others = OtherClients()
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(0.3)
    asked = [Asked(TEXT, b"RightAscensionDeclinationGet"), Asked(TEXT, b"TrackingGet", udp=True),
             Asked(ONE_LETTER, b"L"), Asked(ONE_LETTER, b"E")]
    while time.monotonic() - paused < 3:
        for a in asked:
            a.poll()
        time.sleep(0.01)
    signal_controller(controller, "answering again after 3 s")
    end = time.monotonic() + 10
    while time.monotonic() < end and any(a.answer is None for a in asked):
        for a in asked:
            a.poll()
        time.sleep(0.01)
    print("  pause    the controller silent for 3 s; requests sent 0.3 s into it:")
    for a in asked:
        print("    " + a.describe())
    print("    " + others.finish())


def azalt():
    values = text_request(b"AzimuthAltitudeGet").decode().split(",")
    return float(values[2]), float(values[3])


def separation_deg(a, b):
    import math
    az1, alt1, az2, alt2 = (math.radians(v) for v in (a[0], a[1], b[0], b[1]))
    c = math.sin(alt1) * math.sin(alt2) + math.cos(alt1) * math.cos(alt2) * math.cos(az1 - az2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def controller_answers():
    """Waits until the application has heard the controller again (a request
    that reads it is answered), then a little longer: a pause right after
    another would otherwise add up with it to more than the silence window."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            if text_request(b"SideOfPierGet").startswith(b"Ok,"):
                break
        except OSError:
            pass
    time.sleep(2.0)


def pause_poll(pid, controller):
    """One client polls the position on one connection (and one by datagram)
    through a 7.5 s pause, shorter than the 10 s after which the application
    calls the controller silent: how many of its requests were answered, in
    order, and whether the connection stayed open."""
    for period in (0.4, 0.25):
        controller_answers()
        s = socket.create_connection((HOST, TEXT), timeout=5)
        s.setblocking(False)
        u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        u.setblocking(False)
        request = b"RightAscensionDeclinationGet"
        sent = udp_sent = 0
        got = b""
        udp_got = 0
        closed = None
        signal_controller(controller, "silent")
        paused = time.monotonic()
        resumed = False
        end = paused + 7.5 + 6
        next_ask = paused
        while time.monotonic() < end:
            now = time.monotonic()
            if not resumed and now - paused >= 7.5:
                signal_controller(controller, "answering again after 7.5 s")
                resumed = True
            if now < paused + 7.5 and now >= next_ask and closed is None:
                try:
                    s.sendall(request)
                    sent += 1
                except OSError as e:
                    closed = "on sending request %d (%s)" % (sent + 1, errno.errorcode.get(e.errno, e.errno))
                u.sendto(request, (HOST, TEXT))
                udp_sent += 1
                next_ask += period
            if closed is None:
                try:
                    chunk = s.recv(65536)
                    if not chunk:
                        closed = "by the server after %.1f s" % (now - paused)
                    got += chunk
                except OSError as e:
                    if e.errno not in (errno.EAGAIN, errno.EWOULDBLOCK):
                        closed = "by the server after %.1f s (%s)" % (now - paused,
                                                                       errno.errorcode.get(e.errno, e.errno))
            try:
                while True:
                    if u.recv(4096).startswith(b"Ok,RightAscensionDeclinationGet,"):
                        udp_got += 1
            except OSError:
                pass
            if resumed and got.count(b"Ok,") >= sent and udp_got >= udp_sent:
                break
            time.sleep(0.01)
        s.close()
        u.close()
        answers = got.count(b"Ok,RightAscensionDeclinationGet,")
        whole = got.replace(b"Ok,RightAscensionDeclinationGet,", b"").replace(b".", b"").replace(b",", b"")
        print("  pause-poll  a position every %.2f s through a 7.5 s pause: TCP %d of %d answered%s, connection %s;"
              " UDP %d of %d answered" % (period, answers, sent, "" if not whole.strip(b"0123456789-")
                                         else " (and other bytes)",
                                         "closed " + closed if closed else "open", udp_got, udp_sent))


def pause_uploads(pid, controller):
    """Eight uploads of the most points an upload may declare, each on its
    own connection, 0.3 s apart during a 6 s pause: what each client got and
    the application's resident memory before, at most during and after."""
    count = 1 << 20
    # Starting now, 4 ms apart: a trail the mount could follow.
    block = bytearray(upload_block(count=count, interval_us=4000))
    now = time.gmtime()
    ms = int((time.time() % 1) * 1000)
    block[139:148] = struct.pack("<HBBBBBH", now.tm_year, now.tm_mon, now.tm_mday, now.tm_hour, now.tm_min,
                                 now.tm_sec, ms)
    points = struct.pack("<dd", 0.1, 0.2) * count
    request = b"TrackTrailPoints," + bytes(block) + points
    controller_answers()
    before = rss_mb(pid)
    peak = before
    signal_controller(controller, "silent")
    paused = time.monotonic()
    # A request that reads the controller, so that the application has found
    # it paused (within about 2 s) before the uploads arrive.
    probe = Asked(TEXT, b"SideOfPierGet")
    time.sleep(2.0)
    socks = []
    outcomes = []
    for i in range(8):
        start = time.monotonic()
        s = socket.create_connection((HOST, TEXT), timeout=10)
        try:
            s.sendall(request)
            outcomes.append(None)
        except OSError as e:
            outcomes.append("refused while sending (%s)" % errno.errorcode.get(e.errno, e.errno))
        socks.append(s)
        peak = max(peak, rss_mb(pid))
        time.sleep(max(0.0, 0.3 - (time.monotonic() - start)))
    while time.monotonic() - paused < 6:
        peak = max(peak, rss_mb(pid))
        time.sleep(0.05)
    during = rss_mb(pid)
    signal_controller(controller, "answering again after 6 s")
    resumed = time.monotonic()
    answers = []
    for s, outcome in zip(socks, outcomes):
        answer = read_answer(s, 10)
        answers.append("%s %.2f s after the pause%s" % (answer, time.monotonic() - resumed,
                                                       " [%s]" % outcome if outcome else ""))
        s.close()
    probe.poll()
    text_request(b"StopTrackingTrailPoints")
    time.sleep(1.0)
    after = rss_mb(pid)
    print("  pause-uploads  eight uploads of %d points (%.0f MB each) 0.3 s apart from 2 s into a 6 s pause:"
          % (count, len(points) / MB))
    print("    RSS %.1f -> at most %.1f during the pause (%+.1f) -> %.1f at its end -> %.1f after" %
          (before, peak, peak - before, during, after))
    for i, a in enumerate(answers):
        print("    upload %d: %s" % (i + 1, a[:90]))


def pause_stop(pid, controller):
    text_request(b"AbortSlew")
    time.sleep(1.0)
    before = azalt()
    # Asked once the application has seen the controller pause (its first
    # unanswered exchange, within about 2 s), well inside its silence window.
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(2.5)
    goto = Asked(TEXT, b"SlewToAltAzAsync,%.3f,%.3f" % ((before[0] + 60) % 360, 50.0))
    time.sleep(0.7)
    stop = Asked(TEXT, b"AbortSlew")
    while time.monotonic() - paused < 5:
        stop.poll()
        goto.poll()
        time.sleep(0.01)
    signal_controller(controller, "answering again after 5 s")
    end = time.monotonic() + 5
    while time.monotonic() < end and goto.answer is None:
        goto.poll()
        time.sleep(0.01)
    time.sleep(3)
    after = azalt()
    print("  pause-stop  a Go-To 60 deg away asked 2.5 s into a 5 s pause, another client's stop 0.7 s later:")
    print("    " + goto.describe())
    print("    " + stop.describe())
    print("    the axes moved %.2f deg from before the pause to 3 s after it" % separation_deg(before, after))

    text_request(b"AbortSlew")
    time.sleep(2.0)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.sendall(b"MoveAxis,1,4")
    s.recv(100)
    s.close()
    time.sleep(1.0)
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(2.5)
    hangs_up = socket.create_connection((HOST, TEXT), timeout=5)
    hangs_up.sendall(b"MoveAxis,1,0")
    hangs_up.close()
    while time.monotonic() - paused < 5:
        time.sleep(0.01)
    signal_controller(controller, "answering again after 5 s")
    time.sleep(3)
    first = azalt()
    time.sleep(2)
    second = azalt()
    text_request(b"AbortSlew")
    print("  pause-stop  the second axis at 4 deg/s, rate 0 asked 2.5 s into a 5 s pause by a client that hung up:")
    print("    3-5 s after the pause the axes move at %.3f deg/s" % (separation_deg(first, second) / 2))


def speed_after(seconds):
    """How fast the axes move, degrees per second, over the two seconds
    that begin `seconds` from now."""
    time.sleep(seconds)
    first = azalt()
    time.sleep(2)
    second = azalt()
    return separation_deg(first, second) / 2, second


def answers_of(s, want, timeout):
    got = b""
    end = time.monotonic() + timeout
    s.setblocking(False)
    while time.monotonic() < end and want not in got:
        try:
            chunk = s.recv(4096)
            if not chunk:
                break
            got += chunk
        except OSError:
            time.sleep(0.01)
    return got


def stop_later_and_answer(controller, paused, pause_s, after_s=0.7):
    """Another client's AbortSlew `after_s` from now; the controller answers
    again `pause_s` after `paused`. The stop's request, answered."""
    time.sleep(after_s)
    stop = Asked(TEXT, b"AbortSlew")
    while time.monotonic() - paused < pause_s:
        stop.poll()
        time.sleep(0.01)
    signal_controller(controller, "answering again after %g s" % pause_s)
    return stop


def parked_stop(pid, controller):
    controller_answers()
    park_and_wait()
    before = azalt()
    signal_controller(controller, "silent, the mount parked")
    paused = time.monotonic()
    time.sleep(2.5)
    client = socket.create_connection((HOST, TEXT), timeout=5)
    client.sendall(b"Unpark")
    time.sleep(0.3)
    # The second axis: at the park position (the pole) the first one turns
    # the view about itself.
    client.sendall(b"MoveAxis,1,4")
    stop = stop_later_and_answer(controller, paused, 4.8)
    got = answers_of(client, b"MoveAxis", 5)
    client.close()
    speed, after = speed_after(5 - (time.monotonic() - paused - 4.8))
    print("  parked-stop  parked; during a 4.8 s pause one client asked Unpark then MoveAxis,1,4, another AbortSlew:")
    print("    the first client's answers: %r" % got)
    print("    " + stop.describe())
    print("    5-7 s after the pause the axes move at %.3f deg/s, %.2f deg from where they were parked"
          % (speed, separation_deg(before, after)))
    text_request(b"AbortSlew")


def planetarium_goto(ra_hours, dec_deg):
    """A planetarium client's Go-To (J2000 right ascension and declination);
    its connection, left open."""
    s = socket.create_connection((HOST, PLANETARIUM), timeout=5)
    ra = int(round(ra_hours % 24 / 24.0 * 2 ** 32)) & 0xFFFFFFFF
    dec = int(round(dec_deg / 90.0 * 2 ** 30))
    s.sendall(struct.pack("<HHqIi", 20, 0, int(time.time() * 1e6), ra, dec))
    return s


def park_and_wait():
    text_request(b"AbortSlew")
    text_request(b"Park")
    end = time.monotonic() + 120
    while time.monotonic() < end and text_request(b"AtParkGet") != b"Ok,AtParkGet,1":
        time.sleep(0.5)


def parked_goto_stop(pid, controller):
    controller_answers()
    park_and_wait()
    lst = float(text_request(b"SiderealTimeGet").decode().split(",")[2])
    before = azalt()
    # Parked at the pole: on the equator two hours east is 90 degrees away.
    signal_controller(controller, "silent, the mount parked")
    paused = time.monotonic()
    planetarium = planetarium_goto(lst + 2, 0.0)
    stop = stop_later_and_answer(controller, paused, 4.8, after_s=1.0)
    time.sleep(max(0.0, 8 - (time.monotonic() - paused - 4.8)))
    after = azalt()
    at_park = text_request(b"AtParkGet")
    planetarium.close()
    print("  parked-goto-stop  parked; the controller paused and at once a planetarium Go-To 90 deg away,")
    print("    another client's AbortSlew 1 s later (a 4.8 s pause):")
    print("    " + stop.describe())
    print("    8 s after the pause the axes had moved %.2f deg; %r" % (separation_deg(before, after), at_park))
    text_request(b"AbortSlew")
    text_request(b"Unpark")


def trail_block(ra_rad, dec_rad, count, interval_us):
    """A trail of `count` points from now on, `interval_us` apart, right
    ascension and declination (J2000, radians) stepping in right ascension
    from the given place."""
    now = time.time()
    t = time.gmtime(now)
    head = (b"Mirazon1.0\0" + b"STOPPED".ljust(128, b"\0")
            + struct.pack("<HBBBBBH", t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                          int((now % 1) * 1000))
            + struct.pack("<IIII", interval_us, count, 0, 0))
    points = b"".join(struct.pack("<dd", ra_rad + i * 0.0005, dec_rad) for i in range(count))
    return b"TrackTrailPoints," + head + points


def trail_stop(pid, controller):
    controller_answers()
    import math
    text_request(b"AbortSlew")
    time.sleep(1.0)
    values = text_request(b"RightAscensionDeclinationGet").decode().split(",")
    ra, dec = float(values[2]), float(values[3])
    # 65 degrees west in right ascension, the same declination.
    block = trail_block(math.radians(ra * 15 - 65), math.radians(dec), 120, 500000)
    before = azalt()
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(3)
    uploader = socket.create_connection((HOST, TEXT), timeout=5)
    uploader.sendall(block)
    stop = stop_later_and_answer(controller, paused, 5)
    got = answers_of(uploader, b"TrackTrailPoints", 5)
    uploader.close()
    time.sleep(15)
    after = azalt()
    status = text_request(b"TrackTrailPointsStatusGet")
    print("  trail-stop  a trail of 120 points 65 deg away uploaded 3 s into a 5 s pause, another client's stop 0.7 s later:")
    print("    the upload's answer: %r" % got)
    print("    " + stop.describe())
    print("    the axes moved %.2f deg from before the pause to 15 s after it; the trail's status then: %r"
          % (separation_deg(before, after), status))
    text_request(b"AbortSlew")


def trail_behind_goto():
    """Tracking on, a Go-To 70 deg away started and 1 s on its way: the
    upload of a trail (240 points 0.5 s apart, from now on, near where the
    mount pointed before it)."""
    import math
    controller_answers()
    text_request(b"AbortSlew")
    text_request(b"TrackingSet,1")
    time.sleep(1.5)
    values = text_request(b"RightAscensionDeclinationGet").decode().split(",")
    ra, dec = float(values[2]), float(values[3])
    az, _ = azalt()
    text_request(b"SlewToAltAzAsync,%.3f,50" % ((az + 70) % 360))
    time.sleep(1.0)
    return trail_block(math.radians(ra * 15 - 5), math.radians(dec), 240, 500000)


def trail_hand_slew(pid, controller, runs=8):
    print("  trail-hand-slew  a trail and MoveAxis,0,0.5 in one send 1 s into a Go-To, tracking on;")
    print("    the answers, then 0.5 s later the trail's status and TrackingGet:")
    for _ in range(runs):
        trail = trail_behind_goto()
        s = socket.create_connection((HOST, TEXT), timeout=5)
        s.sendall(trail + b"MoveAxis,0,0.5")
        got = answers_of(s, b"MoveAxis", 5)
        s.close()
        time.sleep(0.5)
        print("    %r; %r, %r" % (got, text_request(b"TrackTrailPointsStatusGet"), text_request(b"TrackingGet")))
        text_request(b"AbortSlew")


def trail_pulse(pid, controller, runs=5):
    print("  trail-pulse  tracking on, a Go-To 70 deg away and 1 s into it a 0.8 s pause; 0.2 s into the pause")
    print("    a trail uploaded, 0.2 s later another client's PulseGuide,2,1000: both answers, then 0.5 s after")
    print("    the pause the trail's status and TrackingGet:")
    for _ in range(runs):
        trail = trail_behind_goto()
        # The Go-To waits in an exchange with the silent controller; the
        # application finds a pause only after 2 s, so the trail and the
        # pulse reach the mount at once.
        signal_controller(controller, "silent")
        paused = time.monotonic()
        time.sleep(0.2)
        uploader = socket.create_connection((HOST, TEXT), timeout=5)
        uploader.sendall(trail)
        uploaded = answers_of(uploader, b"TrackTrailPoints", 0.2)
        guider = Asked(TEXT, b"PulseGuide,2,1000")
        while time.monotonic() - paused < 0.8:
            guider.poll()
            time.sleep(0.01)
        signal_controller(controller, "answering again after 0.8 s")
        end = time.monotonic() + 5
        while time.monotonic() < end and guider.answer is None:
            guider.poll()
            time.sleep(0.01)
        if b"TrackTrailPoints" not in uploaded:
            uploaded += answers_of(uploader, b"TrackTrailPoints", 5)
        uploader.close()
        time.sleep(0.5)
        print("    upload %r; %s" % (uploaded, guider.describe()))
        print("      then %r, %r" % (text_request(b"TrackTrailPointsStatusGet"), text_request(b"TrackingGet")))
        text_request(b"AbortSlew")


def glued_stop(pid, controller):
    controller_answers()
    text_request(b"AbortSlew")
    time.sleep(1.0)
    text_request(b"MoveAxis,1,4")
    time.sleep(1.0)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    # As a script does that asks and stops without waiting for the answer.
    s.sendall(b"SlewingGet" + b"MoveAxis,1,0")
    sent = time.monotonic()
    got = answers_of(s, b"MoveAxis", 3)
    s.close()
    speed, _ = speed_after(max(0.0, 4 - (time.monotonic() - sent)))
    print("  glued-stop  the second axis at 4 deg/s; SlewingGet and MoveAxis,1,0 in one send:")
    print("    answered %r; 4-6 s later the axes move at %.3f deg/s" % (got, speed))
    text_request(b"AbortSlew")


def goto_hand_slew(pid, controller):
    controller_answers()
    text_request(b"AbortSlew")
    time.sleep(1.0)
    az, _ = azalt()
    text_request(b"SlewToAltAzAsync,%.3f,50" % ((az + 70) % 360))
    time.sleep(1.0)
    asked = text_request(b"MoveAxis,1,2")
    speed, _ = speed_after(3)
    slewing = text_request(b"SlewingGet")
    print("  goto-hand-slew  during a Go-To 70 deg away, MoveAxis,1,2 asked 1 s in:")
    print("    answered %r; 3-5 s later the axes move at %.3f deg/s and %r" % (asked, speed, slewing))
    text_request(b"AbortSlew")


def pulse_twice(pid, controller):
    controller_answers()
    text_request(b"Unpark")
    text_request(b"AbortSlew")
    time.sleep(1.0)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.settimeout(5)
    s.sendall(b"PulseGuide,2,3000")
    first = s.recv(100)
    time.sleep(0.5)
    s.sendall(b"PulseGuide,2,3000")
    second = s.recv(100)
    asked = time.monotonic()
    time.sleep(1.5)
    s.sendall(b"IsPulseGuidingGet")
    during = s.recv(100)
    reading = during
    while reading.endswith(b",1") and time.monotonic() - asked < 10:
        time.sleep(0.1)
        s.sendall(b"IsPulseGuidingGet")
        reading = s.recv(100)
    running = time.monotonic() - asked
    s.close()
    print("  pulse-twice  PulseGuide,2,3000 and 0.5 s later the same again:")
    print("    answered %r and %r; 1.5 s after the second IsPulseGuidingGet read %r;" % (first, second, during))
    print("    it read 1 until %.1f s after the second" % running)


def pause_order(pid, controller):
    signal_controller(controller, "silent")
    paused = time.monotonic()
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.setblocking(False)
    sent = []
    for request in (b"RightAscensionDeclinationGet", b"TrackingGet", b"ServerVersion"):
        s.sendall(request)
        sent.append(request.decode())
        time.sleep(0.5)
    while time.monotonic() - paused < 3:
        time.sleep(0.01)
    signal_controller(controller, "answering again after 3 s")
    got = b""
    end = time.monotonic() + 5
    while time.monotonic() < end and b"ServerVersion" not in got:
        try:
            got += s.recv(4096)
        except OSError:
            time.sleep(0.01)
    s.close()
    print("  pause-order  %s sent 0.5 s apart during a 3 s pause; answered: %r" % (", ".join(sent), got))


def silence(pid, controller):
    # Some way round in azimuth, high up: a Go-To of several seconds.
    az = float(text_request(b"AzimuthAltitudeGet").decode().split(",")[2])
    started = text_request(b"SlewToAltAzAsync,%.3f,55" % ((az + 90) % 360))
    time.sleep(1.0)
    others = OtherClients(with_letters=True)
    signal_controller(controller, "silent, mid-Go-To")
    silent = time.monotonic()
    time.sleep(0.3)
    asked = [Asked(TEXT, b"RightAscensionDeclinationGet"), Asked(TEXT, b"ServerVersion", udp=True)]
    # The one-letter and planetarium servers stop with the mount: only the
    # text server is asked from the loss on.
    while time.monotonic() - silent < 16:
        for a in asked:
            a.poll()
        time.sleep(0.05)
    print("  silence  Go-To %r; the controller silent for 16 s (the application gives it up after about 10):"
          % started)
    for a in asked:
        print("    " + a.describe())
    print("    " + others.finish() + " (the one-letter server stops with the mount)")
    signal_controller(controller, "answering again")


# --- glued-datagrams ---------------------------------------------------------

def datagram_answers(payload, quiet_s=1.0):
    """Sends one datagram and counts the datagrams that come back until none
    has come for `quiet_s`: (answers, their bytes)."""
    u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    # Room for thousands of small answers, so that they are counted, not
    # lost in this socket's buffer.
    try:
        u.setsockopt(socket.SOL_SOCKET, 33, 16 * MB)  # SO_RCVBUFFORCE (root)
    except OSError:
        u.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16 * MB)
    u.sendto(payload, (HOST, TEXT))
    count, size = 0, 0
    u.settimeout(quiet_s)
    try:
        while True:
            count += 1
            size += len(u.recv(1 << 16))
    except socket.timeout:
        count -= 1
    u.close()
    return count, size


def stop_during_junk(junk, datagrams=20):
    """An axis at 4 deg/s; `datagrams` datagrams of `junk` sent at once, then
    another client's MoveAxis,0,0 over TCP: seconds until it is answered,
    and the answer."""
    text_request(b"MoveAxis,0,4")
    time.sleep(1.0)
    client = socket.create_connection((HOST, TEXT), timeout=5)
    flood = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for _ in range(datagrams):
        flood.sendto(junk, (HOST, TEXT))
    client.sendall(b"MoveAxis,0,0")
    sent = time.monotonic()
    got = b""
    client.settimeout(5)
    try:
        while b"Ok,MoveAxis" not in got:
            chunk = client.recv(4096)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    took = time.monotonic() - sent
    client.close()
    flood.close()
    text_request(b"AbortSlew")
    time.sleep(0.5)
    return took, got


def glued_datagrams(pid, controller):
    controller_answers()
    text_request(b"AbortSlew")
    time.sleep(1.0)
    print("  glued-datagrams  requests glued together in one datagram:")
    for name, times in ((b"ServerVersion", 5000), (b"AbortSlew", 7000)):
        payload = name * times
        count, size = datagram_answers(payload)
        print("    %d x %s (%d bytes): %d answer datagrams, %d bytes"
              % (times, name.decode(), len(payload), count, size))
    print("    another client's MoveAxis,0,0 over TCP, an axis at 4 deg/s:")
    for length, datagrams in ((0, 0), (65000, 20), (32000, 20)):
        junk = b"TargetDeclinationSet," + b"T" * length
        took, got = stop_during_junk(junk, datagrams)
        what = ("right after 20 datagrams of TargetDeclinationSet and %d junk bytes" % length if datagrams
                else "alone")
        print("      %-70s %s" % (what, "answered after %.1f ms" % (took * 1000) if b"Ok,MoveAxis" in got
                                   else "NOT answered (%r)" % got[:48]))

# --- end of glued-datagrams ----------------------------------------------------

# --- pipelined ------------------------------------------------------------------

STATUS_WORDS = (b"InvalidOperation", b"InvalidValue", b"Unimplemented", b"Unknown", b"Error", b"Ok")


def text_answers(got):
    """The answers in `got`, in order: they come without end marks, each a
    status word, a comma, the name and the values, up to the next status
    word and comma."""
    import re
    starts = [m.start() for m in re.finditer(rb"(?:%s)," % b"|".join(STATUS_WORDS), got)]
    return [got[a:b] for a, b in zip(starts, starts[1:] + [len(got)])]


def answer_names(got):
    """The command each answer in `got` names, in order."""
    return [a.split(b",")[1].decode(errors="replace") for a in text_answers(got)]


def whatever_follows(s, quiet_s):
    """What arrives on `s` until none has come for `quiet_s`."""
    got = b""
    s.setblocking(True)
    s.settimeout(quiet_s)
    try:
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    return got


def answer_heads(got):
    """The status word and command name of each answer in `got`, in order."""
    return [b",".join(a.split(b",")[:2]).decode(errors="replace") for a in text_answers(got)]


def controller_steps(controller):
    """Where the simulated controller's axes stand, in steps, as it writes
    to its log (MZ_CONTROLLER_LOG) when asked by SIGHUP; None without it."""
    log = os.environ.get("MZ_CONTROLLER_LOG")
    if not log:
        return None

    def lines():
        with open(log, "rb") as f:
            return [line for line in f.read().splitlines() if line.startswith(b"axes ")]
    seen = len(lines())
    os.kill(controller, signal.SIGHUP)
    end = time.monotonic() + 3
    while time.monotonic() < end:
        now = lines()
        if len(now) > seen:
            parts = now[-1].split()
            return int(parts[1]), int(parts[2])
        time.sleep(0.02)
    return None


def paused_motion_polls_stop(controller, polls, upload=b""):
    """2.5 s into a 5 s pause, MoveAxis,0,2, `polls` SlewingGet, `upload` (a
    trail-point upload, or nothing) and an AbortSlew in one send: the
    answers, and how far the first axis (both axes, with an upload) moved
    from before the pause to 2 s after it (tracking off: it moves only if
    a motion command reached the controller)."""
    controller_answers()
    text_request(b"AbortSlew")
    tracking = text_request(b"TrackingGet")
    text_request(b"TrackingSet,0")
    time.sleep(1.5)
    before = controller_steps(controller)
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(2.5)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.sendall(b"MoveAxis,0,2" + b"SlewingGet" * polls + upload + b"AbortSlew")
    while time.monotonic() - paused < 5:
        time.sleep(0.01)
    signal_controller(controller, "answering again after 5 s")
    got = answers_of(s, b"AbortSlew", 30)
    got += whatever_follows(s, 0.3)
    s.close()
    time.sleep(2.0)
    after = controller_steps(controller)
    heads = answer_heads(got)
    polled = sum(1 for h in heads if h == "Ok,SlewingGet")
    if before is None or after is None:
        moved = "unknown (no controller log)"
    elif upload:
        moved = "%d and %d steps" % (abs(after[0] - before[0]), abs(after[1] - before[1]))
    else:
        moved = "%d steps" % abs(after[0] - before[0])
    print("    MoveAxis,0,2, %d SlewingGet%s and AbortSlew in one send 2.5 s into a 5 s pause: %d answers: %s, "
          "%d Ok,SlewingGet, then %s; %s moved %s from before the pause to 2 s after it"
          % (polls, ", an upload" if upload else "", len(heads), heads[0] if heads else "none", polled,
             ", ".join(heads[1 + polled:]) or "none", "the axes" if upload else "the first axis", moved))
    if tracking.endswith(b",1"):
        text_request(b"TrackingSet,1")


def request_then_upload():
    """ServerVersion and a trail-point upload (no points) in one send, and
    the same upload alone: the answers."""
    upload = b"TrackTrailPoints," + upload_block()
    answers = []
    for before in (b"ServerVersion", b""):
        s = socket.create_connection((HOST, TEXT), timeout=5)
        s.sendall(before + upload)
        got = answers_of(s, b"TrackTrailPoints", 5)
        got += whatever_follows(s, 0.3)
        s.close()
        answers.append(got)
    text_request(b"AbortSlew")
    print("    ServerVersion and an upload in one send: %r; the upload alone: %r" % (answers[0][:80], answers[1][:80]))


# The fake controller's steps in one turn of an axis.
STEPS_PER_TURN = 4096000


def axis_rate_deg(controller, axis=0, seconds=2.0):
    """How fast the controller's axis turns, degrees per second, over
    `seconds` from now (from its steps); None without its log."""
    first = controller_steps(controller)
    time.sleep(seconds)
    second = controller_steps(controller)
    if first is None or second is None:
        return None
    return abs(second[axis] - first[axis]) * 360.0 / STEPS_PER_TURN / seconds


def cut_motion_behind_polls(controller, cut):
    """2.5 s into a 5 s pause, client B asks MoveAxis,0,1; then client A
    writes 450 SlewingGet and MoveAxis,0,0, and 0.3 s later .5 (`cut`), or
    the motion in one piece: A's and B's answers, and the first axis's rate
    1-3 s after the pause (tracking on: the tracking rate unless a motion
    runs)."""
    controller_answers()
    text_request(b"AbortSlew")
    tracking = text_request(b"TrackingGet")
    text_request(b"TrackingSet,1")
    time.sleep(1.0)
    signal_controller(controller, "silent")
    paused = time.monotonic()
    time.sleep(2.5)
    b = Asked(TEXT, b"MoveAxis,0,1")
    time.sleep(0.2)
    a = socket.create_connection((HOST, TEXT), timeout=5)
    polls = b"SlewingGet" * 450
    if cut:
        a.sendall(polls + b"MoveAxis,0,0")
        time.sleep(0.3)
        a.sendall(b".5")
    else:
        a.sendall(polls + b"MoveAxis,0,0.5")
    while time.monotonic() - paused < 5:
        b.poll()
        time.sleep(0.01)
    signal_controller(controller, "answering again after 5 s")
    got = answers_of(a, b"MoveAxis", 30)
    got += whatever_follows(a, 0.3)
    end = time.monotonic() + 5
    while b.answer is None and time.monotonic() < end:
        b.poll()
        time.sleep(0.01)
    time.sleep(1.0)
    rate = axis_rate_deg(controller)
    a.close()
    heads = answer_heads(got)
    polled = sum(1 for h in heads if h == "Ok,SlewingGet")
    print("    B's MoveAxis,0,1, then A's 450 SlewingGet and %s 2.5 s into a 5 s pause: A got %d answers, "
          "%d Ok,SlewingGet, then %s; B got %r; 1-3 s after the pause the first axis turns at %s"
          % ("MoveAxis,0,0 and 0.3 s later .5" if cut else "MoveAxis,0,0.5 in one piece", len(heads), polled,
             ", ".join(heads[polled:]) if len(heads) > polled else "none", b.answer,
             "unknown (no controller log)" if rate is None else "%.3f deg/s" % rate))
    text_request(b"AbortSlew")
    if not tracking.endswith(b",1"):
        text_request(b"TrackingSet,0")


def away_from_the_pole():
    """A Go-To to 45 deg of altitude (whichever of four directions the Sun
    guard lets it go to), waited for: there the first axis moves the view."""
    for az in (0, 90, 270, 180):
        if text_request(b"SlewToAltAzAsync,%d,45" % az).startswith(b"Ok,"):
            break
    end = time.monotonic() + 120
    time.sleep(1.0)
    while time.monotonic() < end and text_request(b"SlewingGet") != b"Ok,SlewingGet,0":
        time.sleep(0.5)


def pipelined(pid, controller):
    controller_answers()
    text_request(b"AbortSlew")
    time.sleep(1.0)
    away_from_the_pole()
    text_request(b"MoveAxis,0,4")
    time.sleep(1.0)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    # As a script writes them, back to back without waiting for answers.
    s.sendall(b"SlewingGet" * 40 + b"AbortSlew")
    sent = time.monotonic()
    got = answers_of(s, b"AbortSlew", 5)
    got += whatever_follows(s, 0.3)
    s.close()
    names = answer_names(got)
    in_order = names == ["SlewingGet"] * 40 + ["AbortSlew"]
    speed, _ = speed_after(max(0.0, 4 - (time.monotonic() - sent)))
    print("  pipelined  the first axis at 4 deg/s; 40 SlewingGet and an AbortSlew in one send (%d bytes):"
          % (10 * 40 + 9))
    print("    %d answers, %d bytes (%s): %r; 4-6 s later the axes move at %.3f deg/s"
          % (len(names), len(got), "40 SlewingGet, then AbortSlew" if in_order else "NOT 40 SlewingGet then AbortSlew",
             got[:48], speed))
    text_request(b"AbortSlew")
    values = [i - 10 for i in range(100)]
    payload = b"".join(b"TargetDeclinationSet,%d.25" % v for v in values)
    s = socket.create_connection((HOST, TEXT), timeout=5)
    s.sendall(payload)
    got = b""
    end = time.monotonic() + 5
    s.setblocking(False)
    while time.monotonic() < end and got.count(b"Ok,TargetDeclinationSet") < len(values):
        try:
            chunk = s.recv(65536)
            if not chunk:
                break
            got += chunk
        except OSError:
            time.sleep(0.01)
    got += whatever_follows(s, 0.3)
    s.close()
    names = answer_names(got)
    print("    %d TargetDeclinationSet,<n>.25 in one send (%d bytes): %d answers, %d Ok (%r); the target's"
          " declination then: %r" % (len(values), len(payload), len(names), got.count(b"Ok,TargetDeclinationSet"),
                                     got[:48], text_request(b"TargetDeclinationGet")))
    for polls in (50, 450, 900, 5000):
        paused_motion_polls_stop(controller, polls)
    request_then_upload()
    for cut in (True, False):
        cut_motion_behind_polls(controller, cut)
    paused_motion_polls_stop(controller, 450, trail_block(1.0, 0.5, 1, 1000000))

# --- end of pipelined -----------------------------------------------------------


def main():
    pid = int(sys.argv[1])
    megabytes = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    clients = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    what = (sys.argv[4] if len(sys.argv) > 4 else "flood,no-read,udp,accept,slow-upload,large-upload,idle").split(",")
    controller = int(sys.argv[5]) if len(sys.argv) > 5 else 0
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
        if "idle" in what:
            idle(pid, port)
    print("trail-point uploads")
    if "slow-upload" in what:
        slow_upload(pid)
    if "large-upload" in what:
        large_upload(pid)
    # In this order; last, the application gives the mount up.
    cases = (("pause", pause), ("pause-order", pause_order), ("pause-poll", pause_poll),
             ("pause-uploads", pause_uploads), ("pause-stop", pause_stop), ("parked-stop", parked_stop),
             ("parked-goto-stop", parked_goto_stop), ("trail-stop", trail_stop),
             ("trail-hand-slew", trail_hand_slew), ("trail-pulse", trail_pulse), ("glued-stop", glued_stop),
             ("goto-hand-slew", goto_hand_slew), ("pulse-twice", pulse_twice),
             ("glued-datagrams", glued_datagrams), ("pipelined", pipelined), ("silence", silence))
    if controller and any(name in what for name, _ in cases):
        print("the motor controller")
        for name, run in cases:
            if name in what:
                run(pid, controller)


if __name__ == "__main__":
    main()

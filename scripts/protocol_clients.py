#!/usr/bin/env python3
"""Small clients of the application's two telescope protocols, used by
scripts/check-protocol-clients.sh against a running copy on loopback.

  protocol_clients.py align            one-star alignment over the one-letter
                                       protocol (Go-To, then sync there)
  protocol_clients.py position         RA hours and Dec degrees read with "e"
  protocol_clients.py one-letter RA DEC RA2 DEC2
                                       as a client would: reads the
                                       position, slews to RA (hours) DEC
                                       (degrees) and waits for the end, then
                                       slews to RA2 DEC2 and aborts after 3 s
  protocol_clients.py planetarium RA DEC
                                       reads positions, Go-Tos near RA (hours)
                                       and DEC (degrees), a replaced Go-To

Each prints what it saw and exits non-zero when the server's answer is not
what a client of that protocol expects.
"""
import math
import socket
import struct
import sys
import time

HOST = "127.0.0.1"
ONE_LETTER_PORT = 11882
PLANETARIUM_PORT = 10001


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# --- the one-letter protocol ---------------------------------------------
# Angles travel as hex fractions of a full turn: 4 digits ("E"/"R"/"B"/"S")
# or 8 digits ("e"/"r"/"b"/"s"); every answer ends in '#'.

def one_letter_request(sock, data, answer_length):
    sock.sendall(data)
    out = b""
    while len(out) < answer_length:
        chunk = sock.recv(answer_length - len(out))
        if not chunk:
            fail("one-letter server closed the connection after %r" % data)
        out += chunk
    if not out.endswith(b"#"):
        fail("answer to %r does not end in '#': %r" % (data, out))
    return out


def one_letter_connect():
    sock = socket.create_connection((HOST, ONE_LETTER_PORT), timeout=10)
    sock.settimeout(10)
    return sock


def turns(hex_digits):
    return int(hex_digits, 16) / float(16 ** len(hex_digits))


def read_position(sock):
    answer = one_letter_request(sock, b"e", 18).decode()
    ra, dec = answer[:-1].split(",")
    dec_deg = turns(dec) * 360.0
    if dec_deg > 180.0:
        dec_deg -= 360.0
    return turns(ra) * 24.0, dec_deg


def goto_running(sock):
    return one_letter_request(sock, b"L", 2) == b"1#"


def aligned(sock):
    # "J" answers with a byte of value 0 or 1, not a digit.
    return one_letter_request(sock, b"J", 2) == b"\x01#"


def align():
    sock = one_letter_connect()
    if aligned(sock):
        print("already aligned")
        return
    # South at 50 degrees altitude is above the horizon at any site that
    # is not far south, and far from the Sun at night.
    az, alt = 180.0, 50.0
    target = b"%04X,%04X" % (int(az / 360 * 65536), int(alt / 360 * 65536))
    one_letter_request(sock, b"B" + target, 1)
    deadline = time.time() + 120
    while goto_running(sock):
        if time.time() > deadline:
            fail("the aligning Go-To did not end within 120 s")
        time.sleep(0.5)
    here = one_letter_request(sock, b"E", 10)
    one_letter_request(sock, b"S" + here[:9], 1)
    if not aligned(sock):
        fail("a sync did not make the mount report itself aligned")
    print("aligned on %s" % here.decode())


def eight_digits(fraction):
    return b"%08X" % (int(round(fraction * 2 ** 32)) % 2 ** 32)


def one_letter_goto(sock, ra_hours, dec_deg):
    target = eight_digits(ra_hours / 24.0) + b"," + eight_digits(dec_deg / 360.0)
    one_letter_request(sock, b"r" + target, 1)


def degrees_apart(a, b):
    return abs(a - b)


def one_letter_session(ra_hours, dec_deg, ra2_hours, dec2_deg):
    sock = one_letter_connect()
    ra, dec = read_position(sock)
    print("  reads RA %.5f h, Dec %.4f" % (ra, dec))
    one_letter_goto(sock, ra_hours, dec_deg)
    time.sleep(1)
    if not goto_running(sock):
        fail("no Go-To under way after \"r\"")
    deadline = time.time() + 150
    while goto_running(sock):
        if time.time() > deadline:
            fail("the Go-To did not end within 150 s")
        time.sleep(1)
    ra, dec = read_position(sock)
    print("  slew ended: RA %.5f h, Dec %.4f" % (ra, dec))
    if hours_apart(ra, ra_hours) > 0.01 or degrees_apart(dec, dec_deg) > 0.05:
        fail("the Go-To did not arrive at RA %.5f h, Dec %.4f" % (ra_hours, dec_deg))

    one_letter_goto(sock, ra2_hours, dec2_deg)
    time.sleep(3)
    if not goto_running(sock):
        fail("the second Go-To is not under way")
    one_letter_request(sock, b"M", 1)
    time.sleep(1.5)
    if goto_running(sock):
        fail("the Go-To still runs after the abort")
    r1, d1 = read_position(sock)
    time.sleep(2)
    r2, d2 = read_position(sock)
    print("  after the abort: RA %.5f h, Dec %.4f; 2 s later RA %.5f h, Dec %.4f" % (r1, d1, r2, d2))
    if hours_apart(r1, r2) > 0.002 or degrees_apart(d1, d2) > 0.01:
        fail("the mount still moves after the abort")
    if degrees_apart(d1, dec2_deg) < 1:
        fail("the aborted Go-To reached its target")


# --- the planetarium protocol ---------------------------------------------
# Little-endian. Go-To (client to server): length 20, type 0, time (int64,
# not read by the server), RA, Dec. Position (server to client, each second):
# length 24, type 0, time (int64), RA, Dec, status (int32, 0 = ok). Angles
# are 32-bit counts of which 2^32 make a full turn: RA 0xC0000000 is 18 h
# whether read signed or not; Dec 0x40000000 is 90 degrees.

class PlanetariumClient:
    def __init__(self):
        self.sock = socket.create_connection((HOST, PLANETARIUM_PORT), timeout=10)
        self.sock.settimeout(5)
        self.buffer = b""

    def position(self):
        while len(self.buffer) < 24:
            chunk = self.sock.recv(64)
            if not chunk:
                fail("planetarium server closed the connection")
            self.buffer += chunk
        message, self.buffer = self.buffer[:24], self.buffer[24:]
        length, kind, _, ra, dec, status = struct.unpack("<HHqIii", message)
        if length != 24 or kind != 0:
            fail("position message with length %d, type %d" % (length, kind))
        if status != 0:
            fail("position message with status %d" % status)
        return ra / 2.0 ** 32 * 24.0, dec / 2.0 ** 30 * 90.0

    def goto(self, ra_hours, dec_deg):
        ra = int(round(ra_hours % 24.0 / 24.0 * 2 ** 32)) & 0xFFFFFFFF
        dec = int(round(dec_deg / 90.0 * 2 ** 30))
        self.sock.sendall(struct.pack("<HHqIi", 20, 0, int(time.time() * 1e6), ra, dec))


def hours_apart(a, b):
    return abs((a - b + 12.0) % 24.0 - 12.0)


def follow(client, target, seconds):
    """Reads positions until the mount stands at target."""
    ra = dec = None
    for second in range(seconds):
        ra, dec = client.position()
        if hours_apart(ra, target[0]) < 0.01 and abs(dec - target[1]) < 0.05:
            print("  arrived after %d s: RA %.4f h, Dec %.3f" % (second + 1, ra, dec))
            return
    fail("not at RA %.4f h, Dec %.2f after %d s (RA %.4f h, Dec %.3f)" % (target + (seconds, ra, dec)))


def planetarium(ra_hours, dec_deg):
    client = PlanetariumClient()
    first = client.position()
    second = client.position()
    print("planetarium client reads RA %.4f h, Dec %.3f (then RA %.4f h, Dec %.3f)" % (first + second))
    if hours_apart(first[0], second[0]) > 0.01 or abs(first[1] - second[1]) > 0.05:
        fail("a standing mount's positions disagree")

    def near(hours, degrees):
        return ((ra_hours + hours) % 24.0, dec_deg + degrees)

    target = near(-1.0, 5.0)
    print("Go-To RA %.4f h, Dec %.3f" % target)
    client.goto(*target)
    follow(client, target, 120)

    # The protocol has no stop: a client changes its mind by sending the
    # next Go-To, which must take over the running one.
    replaced = near(1.5, -10.0)
    final = near(0.5, 12.0)
    print("Go-To RA %.4f h, Dec %.3f, replaced after 5 s by RA %.4f h, Dec %.3f" % (replaced + final))
    client.goto(*replaced)
    for _ in range(5):
        client.position()
    client.goto(*final)
    follow(client, final, 120)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "align":
        align()
    elif command == "position":
        print("%.5f %.4f" % read_position(one_letter_connect()))
    elif command == "one-letter" and len(sys.argv) == 6:
        one_letter_session(*(float(a) for a in sys.argv[2:6]))
    elif command == "planetarium" and len(sys.argv) == 4:
        planetarium(float(sys.argv[2]), float(sys.argv[3]))
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()

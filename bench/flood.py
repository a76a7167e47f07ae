#!/usr/bin/env python3
"""Floods and stalls: orbitry on an 80 x 25 pseudo-terminal, as a terminal
that a paste, a stuck mouse button or a stalled connection leaves behind.

For each program given (a label and a path, so that two builds are measured
side by side in one run), each case starts the program afresh on the main
menu (TERM=xterm-256color, LC_ALL=C.UTF-8) and:

  presses      types 16 "z" (each leads nowhere and sounds the error tones,
               so the program pauses) and then --megabytes of mouse press
               reports ESC[<0;2;2M as fast as the program reads them; then a
               Down every quarter of a second until one is answered (the
               menu's second item drawn highlighted);
  interleaved  the same with press reports and "z" in turn (--interleaved-mb);
  stalled      stops reading, sends 3,000 Down so the program blocks in a
               write to the terminal, sends SIGTERM, waits for the end and
               then reads what the terminal was sent: the modes and colours
               it shows after all of it (--stall-runs times).

Reported: the seconds the program took to read the flood, the seconds
from the flood's start to the Down answered, the program's processor time (user +
system) and its peak resident memory (VmHWM) at that moment; for the
stalled terminal, how soon SIGTERM ended the program and what the terminal
shows once it reads everything it was sent.

Standard library only.
"""
import argparse
import fcntl
import os
import re
import select
import signal
import struct
import sys
import termios
import time

PRESS = b"\x1b[<0;2;2M"
DOWN = b"\x1b[B"
ANSWER = b"Planetary Tax Utility"
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Child:
    def __init__(self, path):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        env = {"PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LC_ALL": "C.UTF-8"}
        pid = os.fork()
        if pid == 0:
            try:
                os.close(master)
                os.login_tty(slave)
                os.execve(path, [path], env)
            finally:
                os._exit(127)
        os.close(slave)
        self.pid, self.fd = pid, master
        self.out = bytearray()
        os.set_blocking(master, False)

    def read(self, wait):
        ready, _, _ = select.select([self.fd], [], [], max(wait, 0))
        if ready:
            try:
                self.out += os.read(self.fd, 1 << 16)
            except OSError:
                pass

    def read_until(self, text, start=0, cap_s=30):
        end = time.monotonic() + cap_s
        while self.out.find(text, start) < 0:
            if time.monotonic() > end:
                return False
            self.read(0.05)
        return True

    def quiet(self, ms):
        n = -1
        while n != len(self.out):
            n = len(self.out)
            self.read(ms / 1000)

    def flood(self, data):
        """Types data as fast as the program reads it, reading its output meanwhile."""
        done = 0
        while done < len(data):
            _, writable, _ = select.select([self.fd], [self.fd], [], 1)
            if writable:
                try:
                    done += os.write(self.fd, data[done:done + (1 << 16)])
                except BlockingIOError:
                    pass
            self.read(0)

    def proc(self, name):
        try:
            with open(f"/proc/{self.pid}/{name}") as f:
                return f.read()
        except OSError:
            return ""

    def cpu_s(self):
        fields = self.proc("stat").rsplit(")", 1)[-1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS if len(fields) > 12 else float("nan")

    def hwm_kib(self):
        m = re.search(r"VmHWM:\s+(\d+)", self.proc("status"))
        return int(m.group(1)) if m else -1

    def state(self):
        return self.proc("stat").rsplit(")", 1)[-1].split()[0:1] or ["?"]

    def end(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def on_menu(path):
    child = Child(path)
    if not child.read_until(b"Make a selection"):
        raise SystemExit(f"{path}: no main menu")
    child.quiet(300)
    return child


def flood_then_down(path, flood, cap_s):
    child = on_menu(path)
    started = time.monotonic()
    child.flood(flood)
    t0 = time.monotonic()
    start = len(child.out)
    last = 0.0
    answered = None
    while time.monotonic() - started < cap_s:
        if time.monotonic() - last >= 0.25:
            os.write(child.fd, DOWN)
            last = time.monotonic()
        child.read(0.02)
        if child.out.find(ANSWER, start) >= 0:
            answered = time.monotonic() - started
            break
    figures = (t0 - started, answered, child.cpu_s(), child.hwm_kib())
    child.end()
    return figures


def shown_state(data):
    """The modes and colours the bytes leave a terminal in."""
    modes = {}
    for m in re.finditer(rb"\x1b\[\?([0-9]+)([hl])", data):
        modes[int(m.group(1))] = m.group(2) == b"h"
    sgr = [m.group(1).decode() for m in re.finditer(rb"\x1b\[([0-9;]*)m", data)]
    words = ["alternate screen" if modes.get(1049) else "main screen",
             "cursor hidden" if modes.get(25) is False else "cursor shown",
             "autowrap off" if modes.get(7) is False else "autowrap on"]
    on = [str(n) for n in (1000, 1002, 1003, 1006) if modes.get(n)]
    words.append("mouse reporting " + "/".join(on) + " on" if on else "mouse reporting off")
    last = sgr[-1] if sgr else "0"
    words.append("colours reset" if last in ("", "0") else f"colours {last}")
    return ", ".join(words)


RESTORED = "main screen, cursor shown, autowrap on, mouse reporting off, colours reset"


def stalled(path):
    child = on_menu(path)
    # From here nothing reads the terminal.
    os.write(child.fd, DOWN * 3000)
    asleep, end = 0, time.monotonic() + 10
    while asleep < 5 and time.monotonic() < end:
        time.sleep(0.01)
        asleep = asleep + 1 if child.state() == ["S"] else 0
    t0 = time.monotonic()
    os.kill(child.pid, signal.SIGTERM)
    while True:
        pid, status = os.waitpid(child.pid, os.WNOHANG)
        if pid or time.monotonic() - t0 > 10:
            break
        time.sleep(0.001)
    ended_ms = (time.monotonic() - t0) * 1000
    for _ in range(100):  # the terminal reads again
        child.read(0.01)
    how = f"signal {os.WTERMSIG(status)}" if pid and os.WIFSIGNALED(status) else f"status {status}"
    os.close(child.fd)
    return ended_ms, how, shown_state(bytes(child.out))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("programs", nargs="+", metavar="LABEL=PATH")
    ap.add_argument("--megabytes", type=float, default=50)
    ap.add_argument("--interleaved-mb", type=float, default=6.4)
    ap.add_argument("--cap", type=float, default=120, help="seconds to wait for the Down at most")
    ap.add_argument("--stall-runs", type=int, default=10)
    args = ap.parse_args()
    programs = [p.split("=", 1) for p in args.programs]

    presses = b"z" * 16 + PRESS * int(args.megabytes * 1e6 / len(PRESS))
    mixed = PRESS + b"z"
    interleaved = mixed * int(args.interleaved_mb * 1e6 / len(mixed))
    print(f"| case | {' | '.join(label for label, _ in programs)} |")
    print(f"|---|{'---:|' * len(programs)}")
    for name, flood in ((f"16 z, then {args.megabytes:g} MB of presses", presses),
                        (f"{args.interleaved_mb:g} MB of presses and z in turn", interleaved)):
        cells = {"read in (s)": [], "Down answered, from the flood's start (s)": [], "processor time (s)": [],
                 "peak resident (KiB)": []}
        for _, path in programs:
            taken, answered, cpu, hwm = flood_then_down(path, flood, args.cap)
            cells["read in (s)"].append(f"{taken:.2f}")
            cells["Down answered, from the flood's start (s)"].append(f"{answered:.2f}" if answered is not None else f"> {args.cap:g}")
            cells["processor time (s)"].append(f"{cpu:.2f}")
            cells["peak resident (KiB)"].append(str(hwm))
        for what, values in cells.items():
            print(f"| {name}: {what} | {' | '.join(values)} |")
    # The restore's fate depends on how full the terminal's buffer was when
    # the signal came, so the stalled case runs several times.
    ended, restored, otherwise = [], [], []
    for _, path in programs:
        runs = [stalled(path) for _ in range(args.stall_runs)]
        ended.append(f"{max(r[0] for r in runs):.0f} ({', '.join(sorted(set(r[1] for r in runs)))})")
        good = [r for r in runs if r[2] == RESTORED]
        restored.append(f"{len(good)} of {len(runs)}")
        otherwise.append(next((r[2] for r in runs if r[2] != RESTORED), "-"))
    print(f"| stalled, 3000 Down, SIGTERM: ended after, at most (ms) | {' | '.join(ended)} |")
    print(f"| stalled, 3000 Down, SIGTERM: runs the terminal then shows as before | {' | '.join(restored)} |")
    print(f"| stalled, 3000 Down, SIGTERM: what it shows otherwise | {' | '.join(otherwise)} |")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Start-up time of orbitry with its start-up queries against a build without
them, side by side in one run.

Each program is started again and again on an 80 x 25 pseudo-terminal, the
two alternating, and timed from the fork to the first byte of its first
frame (the clear that begins it). The terminal plays three parts:

  silent     TERM=xterm-256color and nothing answered, as a terminal that
             ignores every query: the first frame waits out the deadline;
  answering  the same, with the device attributes answered at once, as
             every common terminal does: the wait ends with the answer;
  COLORTERM  COLORTERM=truecolor: the colours are decided, nothing waits.

Usage: startup.py --orbitry BUILD/orbitry --reference OLD/orbitry [--runs N]
Prints a Markdown table of the medians and the slowest runs, in ms.
"""

import argparse
import os
import select
import signal
import statistics
import struct
import subprocess
import sys
import termios
import fcntl
import time

FIRST_FRAME = b"\x1b[2J"
ASK_ATTRIBUTES = b"\x1b[c"
ATTRIBUTES = b"\x1b[?64;1;2;6;22c"

CASES = {
    "silent": ({"TERM": "xterm-256color"}, False),
    "answering": ({"TERM": "xterm-256color"}, True),
    "COLORTERM": ({"TERM": "xterm-256color", "COLORTERM": "truecolor"}, False),
}


def one_start(program, env_extra, answer, timeout_s=5.0):
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    env.update(env_extra)
    t0 = time.monotonic()
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                             env=env, start_new_session=True, close_fds=True)
    os.close(slave)
    out = b""
    answered = False
    first = None
    deadline = t0 + timeout_s
    while first is None and time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.5)
        if not ready:
            continue
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        now = time.monotonic()
        if not chunk:
            break
        out += chunk
        if answer and not answered and ASK_ATTRIBUTES in out:
            os.write(master, ATTRIBUTES)
            answered = True
        if FIRST_FRAME in out:
            first = now
    child.send_signal(signal.SIGTERM)
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
    # Read what is left so the pty closes cleanly.
    try:
        while select.select([master], [], [], 0)[0] and os.read(master, 65536):
            pass
    except OSError:
        pass
    os.close(master)
    if first is None:
        raise RuntimeError(f"{program}: no first frame within {timeout_s} s")
    return (first - t0) * 1000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--orbitry", required=True, help="the build with the start-up queries")
    parser.add_argument("--reference", required=True, help="a build without them")
    parser.add_argument("--runs", type=int, default=40)
    args = parser.parse_args()

    programs = {"with the queries": args.orbitry, "without (reference)": args.reference}
    times = {(p, c): [] for p in programs for c in CASES}
    for _ in range(args.runs):
        for case, (env, answer) in CASES.items():
            for name, path in programs.items():
                times[(name, case)].append(one_start(path, env, answer))

    print(f"Fork to the first frame's first byte, ms ({args.runs} runs each, alternating):")
    print()
    print("| terminal | " + " | ".join(f"{p}, median | slowest" for p in programs) + " | difference of the medians |")
    print("|---|" + "---:|" * (2 * len(programs) + 1))
    for case in CASES:
        cells = []
        medians = []
        for p in programs:
            t = times[(p, case)]
            medians.append(statistics.median(t))
            cells += [f"{statistics.median(t):.1f}", f"{max(t):.1f}"]
        print(f"| {case} | " + " | ".join(cells) + f" | {medians[0] - medians[1]:+.1f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())

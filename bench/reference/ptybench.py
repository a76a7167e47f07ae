#!/usr/bin/env python3
"""Drive orbitry and the curses reference through an 80 x 25 pseudo-terminal.

Both programs get the same keys and are measured the same way:

  * bytes of the first paint (everything written from start until the
    output has been quiet for --paint-quiet-ms, terminal set-up included);
  * bytes of one Down in the main menu;
  * bytes of the full repaint after a utility returns (orbitry: Enter on
    "About Orbitry", then a key leaves the About screen and the main menu
    repaints; the reference repaints on the Enter itself);
  * CPU time per key: the child's user+sys time over --keys Down keys
    divided by their number;
  * time from a key's last byte to the end of the frame it causes: the
    arrival of the frame's last ESC[?2026l when the program brackets its
    frames in synchronized-output mode, otherwise the arrival of the last
    byte before the output went quiet for --key-quiet-ms;
  * CPU over --idle seconds of waiting with no input, and the times the
    program woke up meanwhile (context switches, from /proc);
  * time from a lone Esc to the end of the frame it causes (the menu
    offered again with its first item highlighted);
  * in a second run: wakeups while a prompt waits, and the bytes of each
    typed digit's echo (orbitry's Tax calculator, the reference's stand-in);
    orbitry once more under TERM=rxvt-unicode-256color, whose blinking
    cells it blinks in software;
  * peak resident memory: VmHWM from /proc/<pid>/status just before Exit
    (wait4's ru_maxrss is no use here: a child forked from this Python
    process starts its count from the Python process's own size);
  * start-up time to the first full frame (the last byte of the first paint).

The runner stands in for an xterm only as far as the keys go: it sends the
cursor keys in their application form (ESC O B) while the program has
switched DECCKM on, and in their normal form (ESC [ B) otherwise.

Standard library only (os, select, termios, fcntl, struct).
"""
import argparse
import fcntl
import os
import select
import signal
import statistics
import struct
import subprocess
import sys
import termios
import time

SYNC_END = b"\x1b[?2026l"
CKM_ON = b"\x1b[?1h"
CKM_OFF = b"\x1b[?1l"
TAIL = 16  # bytes kept from the previous read so markers split across reads are seen
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Burst:
    """The output that one stimulus caused."""

    def __init__(self):
        self.data = bytearray()
        self.t_first = None
        self.t_last = None
        self.t_sync_end = None
        self.chunks = []  # (arrival time, length) of every read

    def frame_sizes(self, gap_ms):
        """Bytes of each frame: reads closer together than gap_ms are one frame."""
        sizes, last = [], None
        for t, n in self.chunks:
            if last is None or (t - last) * 1000.0 > gap_ms:
                sizes.append(0)
            sizes[-1] += n
            last = t
        return sizes

    def end_of_frame(self):
        """(time, how): the last synchronized-output end marker if any came."""
        if self.t_sync_end is not None:
            return self.t_sync_end, "ESC[?2026l"
        return self.t_last, "quiet"


class Child:
    """A program running on the slave side of an 80 x 25 pseudo-terminal."""

    def __init__(self, argv, rows, cols, term="xterm-256color"):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.environ.get("HOME", "/"),
            "TERM": term,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        master, slave = os.openpty()
        set_window_size(slave, rows, cols)
        self.t_start = time.monotonic()
        pid = os.fork()
        if pid == 0:  # the child: the slave becomes its controlling terminal
            try:
                os.close(master)
                login_tty(slave)
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        os.close(slave)
        self.pid = pid
        self.fd = master
        self.tail = b""
        self.transcript = bytearray()  # everything the program wrote, for the screen check
        self.app_cursor = False
        self.eof = False
        self.status = None
        self.rusage = None

    # ------------------------------------------------------------ output
    def _take(self, chunk, t, burst):
        if burst.t_first is None:
            burst.t_first = t
        burst.t_last = t
        burst.data += chunk
        burst.chunks.append((t, len(chunk)))
        self.transcript += chunk
        seen = self.tail + chunk
        if SYNC_END in seen:
            burst.t_sync_end = t
        on, off = seen.rfind(CKM_ON), seen.rfind(CKM_OFF)
        if on != off:
            self.app_cursor = on > off
        self.tail = seen[-TAIL:]

    def read_burst(self, quiet_ms, first_timeout_s=5.0, cap_s=20.0):
        """Read until the output has been quiet for quiet_ms after its first
        byte (or nothing came within first_timeout_s, or cap_s passed)."""
        burst = Burst()
        t0 = time.monotonic()
        while not self.eof:
            now = time.monotonic()
            if burst.t_last is None:
                wait = t0 + first_timeout_s - now
            else:
                wait = min(burst.t_last + quiet_ms / 1000.0, t0 + cap_s) - now
            if wait <= 0:
                break
            self._read_some(wait, burst)
        return burst

    def _read_some(self, wait, burst):
        """Wait at most wait seconds for output and take what came; notes the
        end of the output when the program's side has closed."""
        ready, _, _ = select.select([self.fd], [], [], wait)
        if not ready:
            return
        try:
            chunk = os.read(self.fd, 1 << 16)
        except OSError:  # EIO: the slave side has closed
            chunk = b""
        if not chunk:
            self.eof = True
            return
        self._take(chunk, time.monotonic(), burst)

    def watch(self, seconds):
        """Read whatever comes during a wait of seconds, sending nothing."""
        burst = Burst()
        end = time.monotonic() + seconds
        while not self.eof:
            wait = end - time.monotonic()
            if wait <= 0:
                break
            self._read_some(wait, burst)
        return burst

    # ------------------------------------------------------------ input
    def send(self, data):
        os.write(self.fd, data)
        return time.monotonic()

    def key(self, name):
        if name in ("down", "up"):
            final = b"B" if name == "down" else b"A"
            return (b"\x1bO" if self.app_cursor else b"\x1b[") + final
        return {"enter": b"\r", "space": b" ", "q": b"q", "esc": b"\x1b"}.get(name, name.encode())

    # ------------------------------------------------------------ figures
    def cpu_seconds(self):
        """User+sys time of all the child's threads. Nanosecond run time from
        schedstat where the kernel has it, else clock ticks from stat."""
        total = 0
        try:
            for task in os.listdir(f"/proc/{self.pid}/task"):
                with open(f"/proc/{self.pid}/task/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
            return total / 1e9
        except (OSError, ValueError, IndexError):
            return self.cpu_seconds_stat()

    def cpu_seconds_stat(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime, stime
        except (OSError, ValueError, IndexError):
            return float("nan")

    def wakeups(self):
        """Voluntary context switches of all the child's threads so far:
        each sleep that ends is one."""
        total = 0
        try:
            for task in os.listdir(f"/proc/{self.pid}/task"):
                with open(f"/proc/{self.pid}/task/{task}/status") as f:
                    for line in f:
                        if line.startswith("voluntary_ctxt_switches"):
                            total += int(line.split()[1])
            return total
        except (OSError, ValueError):
            return None

    def vm_hwm_kib(self):
        """Peak resident size; None once the process is gone or a zombie."""
        try:
            with open(f"/proc/{self.pid}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None

    def wait_exit(self, timeout_s):
        end = time.monotonic() + timeout_s
        while time.monotonic() < end:
            pid, status, usage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                self.status, self.rusage = status, usage
                return True
            self.read_burst(20, first_timeout_s=0.02)
        return False

    def kill(self):
        if self.status is None:
            os.kill(self.pid, signal.SIGTERM)
            _, self.status, self.rusage = os.wait4(self.pid, 0)
        os.close(self.fd)


def set_window_size(fd, rows, cols):
    if hasattr(termios, "tcsetwinsize"):
        termios.tcsetwinsize(fd, (rows, cols))
    else:
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


def login_tty(fd):
    if hasattr(os, "login_tty"):
        os.login_tty(fd)
        return
    os.setsid()
    fcntl.ioctl(fd, termios.TIOCSCTTY, 0)
    for target in (0, 1, 2):
        os.dup2(fd, target)
    if fd > 2:
        os.close(fd)


# ---------------------------------------------------------------- one run
ITEMS = 6
ABOUT = 5


def run(label, argv, about_needs_key, args):
    """Drive one program through the whole key sequence and return its figures."""
    warnings = []
    child = Child(argv, args.rows, args.cols)
    try:
        first = child.read_burst(args.paint_quiet_ms, first_timeout_s=args.start_timeout)
        if b"Make a selection" not in first.data:
            warnings.append("first paint does not show the menu title")
        selection = 1

        def press(name, quiet_ms):
            nonlocal selection
            t_sent = child.send(child.key(name))
            burst = child.read_burst(quiet_ms)
            if name == "down":
                selection = selection % ITEMS + 1
            elif name == "up":
                selection = (selection - 2) % ITEMS + 1
            return t_sent, burst

        screens = {"title screen": bytes(child.transcript)}
        _, down = press("down", args.key_quiet_ms)
        screens["after one Down"] = bytes(child.transcript)
        while selection != ABOUT:
            press("down", args.key_quiet_ms)
        _, entered = press("enter", args.paint_quiet_ms)
        if about_needs_key:
            if b"Press any key" not in entered.data:
                warnings.append("Enter on item 5 did not show the About screen")
            _, repaint = press("space", args.paint_quiet_ms)
        else:
            repaint = entered
        if b"Make a selection" not in repaint.data:
            warnings.append("the repaint does not show the menu title")
        screens["after the repaint"] = bytes(child.transcript)

        # CPU and latency over many Downs, each waited out to its frame's end.
        latencies, ends = [], set()
        cpu0, stat0 = child.cpu_seconds(), child.cpu_seconds_stat()
        wall0 = time.monotonic()
        for _ in range(args.keys):
            t_sent, burst = press("down", args.key_quiet_ms)
            t_end, how = burst.end_of_frame()
            if t_end is None:
                warnings.append("a Down caused no output")
                continue
            latencies.append((t_end - t_sent) * 1000.0)
            ends.add(how)
        cpu1, stat1 = child.cpu_seconds(), child.cpu_seconds_stat()
        wall1 = time.monotonic()

        # Idle: no input for a while.
        idle_cpu0, wake0 = child.cpu_seconds(), child.wakeups()
        idle = child.watch(args.idle)
        idle_cpu1, wake1 = child.cpu_seconds(), child.wakeups()

        # A lone Esc: the menu is offered again with item 1 highlighted.
        esc_ms = []
        for _ in range(args.escs):
            if selection == 1:
                press("down", args.key_quiet_ms)
            t_sent, burst = press("esc", max(args.key_quiet_ms, 100))
            selection = 1
            t_end, _ = burst.end_of_frame()
            if t_end is None:
                warnings.append("Esc caused no output")
                continue
            esc_ms.append((t_end - t_sent) * 1000.0)

        # Leave through "Exit"; the peak is read at the last moment the
        # process still exists with its menu on the screen.
        while selection != ITEMS:
            press("down", args.key_quiet_ms)
        hwm = child.vm_hwm_kib()
        child.send(child.key("enter"))
        if not child.wait_exit(5.0):
            warnings.append("Enter on Exit did not end the program (SIGTERM sent)")
    finally:
        child.kill()

    latencies.sort()
    keys = max(len(latencies), 1)
    return {
        "label": label,
        "first_bytes": len(first.data),
        "frames": {"first_bytes": first.frame_sizes(args.frame_gap_ms),
                   "down_bytes": down.frame_sizes(args.frame_gap_ms),
                   "repaint_bytes": repaint.frame_sizes(args.frame_gap_ms)},
        "down_bytes": len(down.data),
        "repaint_bytes": len(repaint.data),
        "cpu_key_us": (cpu1 - cpu0) / args.keys * 1e6,
        "cpu_key_stat_us": (stat1 - stat0) / args.keys * 1e6,
        "keys_wall_s": wall1 - wall0,
        "lat_median": statistics.median(latencies) if latencies else float("nan"),
        "lat_p95": latencies[min(keys - 1, int(0.95 * keys))] if latencies else float("nan"),
        "lat_max": latencies[-1] if latencies else float("nan"),
        "frame_end": " and ".join(sorted(ends)) or "none",
        "idle_pct": (idle_cpu1 - idle_cpu0) / args.idle * 100.0,
        "idle_bytes": len(idle.data),
        "idle_wakeups": (wake1 - wake0) / args.idle if wake0 is not None and wake1 is not None else None,
        "esc_ms": statistics.median(esc_ms) if esc_ms else float("nan"),
        "hwm_kib": hwm,
        "startup_ms": (first.t_last - child.t_start) * 1000.0 if first.t_last else float("nan"),
        "first_byte_ms": (first.t_first - child.t_start) * 1000.0 if first.t_first else float("nan"),
        "exit": describe_status(child.status),
        "warnings": warnings,
        "screens": screens,
    }


def run_prompt(argv, args, term="xterm-256color"):
    """Open the first prompt (Down, Enter), let it wait, then type digits:
    wakeups a second while it waits and the bytes of each digit's echo."""
    child = Child(argv, args.rows, args.cols, term)
    try:
        child.read_burst(args.paint_quiet_ms, first_timeout_s=args.start_timeout)
        child.send(child.key("down"))
        child.read_burst(args.key_quiet_ms)
        child.send(child.key("enter"))
        child.read_burst(args.paint_quiet_ms)
        wake0 = child.wakeups()
        child.watch(args.prompt_idle)
        wake1 = child.wakeups()
        echoes = []
        for digit in "1234":
            child.send(digit.encode())
            echoes.append(len(child.read_burst(args.key_quiet_ms).data))
    finally:
        child.kill()
    return {
        "prompt_wakeups": (wake1 - wake0) / args.prompt_idle if None not in (wake0, wake1) else None,
        "echo_bytes": sum(echoes) / len(echoes),
        "echo_each": echoes,
    }


def describe_status(status):
    if status is None:
        return "?"
    if os.WIFEXITED(status):
        return f"exit {os.WEXITSTATUS(status)}"
    return f"signal {os.WTERMSIG(status)}"


# ---------------------------------------------------------------- report
ROWS = [
    ("Bytes, first paint (terminal set-up included)", "first_bytes", "{:d}"),
    ("Bytes, one Down in the menu", "down_bytes", "{:d}"),
    ("Bytes, full repaint after a utility returns", "repaint_bytes", "{:d}"),
    ("CPU per key, user+sys (µs, schedstat)", "cpu_key_us", "{:.1f}"),
    ("CPU per key, user+sys (µs, /proc stat ticks)", "cpu_key_stat_us", "{:.1f}"),
    ("Key to end of frame, median (ms)", "lat_median", "{:.3f}"),
    ("Key to end of frame, 95th percentile (ms)", "lat_p95", "{:.3f}"),
    ("Key to end of frame, worst (ms)", "lat_max", "{:.3f}"),
    ("End of frame taken from", "frame_end", "{}"),
    ("Idle CPU over {idle:g} s of waiting (%)", "idle_pct", "{:.3f}"),
    ("Bytes written while idle", "idle_bytes", "{:d}"),
    ("Wakeups a second, idle in the menu", "idle_wakeups", "{:.1f}"),
    ("Wakeups a second, idle at a prompt", "prompt_wakeups", "{:.1f}"),
    ("Esc to end of frame, median (ms)", "esc_ms", "{:.1f}"),
    ("Bytes per echoed key at a prompt", "echo_bytes", "{:.1f}"),
    ("Peak resident memory, VmHWM (KiB)", "hwm_kib", "{}"),
    ("Start-up to first byte (ms)", "first_byte_ms", "{:.1f}"),
    ("Start-up to first full frame (ms)", "startup_ms", "{:.1f}"),
    ("How it ended", "exit", "{}"),
]


def table(results, args):
    lines = ["| Measure | " + " | ".join(r["label"] for r in results) + " |",
             "|---|" + "---:|" * len(results)]
    for title, key, fmt in ROWS:
        cells = [fmt.format(r[key]) if r.get(key) is not None else "n/a" for r in results]
        lines.append(f"| {title.format(idle=args.idle)} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def losing(ref, orb):
    """Whether orbitry misses its targets: bytes per change, idle CPU."""
    return (any(orb[k] > ref[k] for k in ("first_bytes", "down_bytes", "repaint_bytes"))
            or orb["idle_pct"] > 1.0)


def verdict(ref, orb, args):
    lines = []
    for title, key in (("first paint", "first_bytes"), ("one Down", "down_bytes"),
                       ("repaint after a utility", "repaint_bytes")):
        a, b = orb[key], ref[key]
        if a <= b:
            lines.append(f"- {title}: orbitry {a} bytes <= reference {b} bytes (ok)")
        else:
            lines.append(f"- {title}: orbitry LOSES: {a} bytes against {b}, "
                         f"{a - b} more ({(a - b) / b * 100:.1f} %); bytes per frame: "
                         f"orbitry {orb['frames'][key]}, reference {ref['frames'][key]}")
    ok = orb["idle_pct"] <= 1.0
    lines.append(f"- idle CPU: orbitry {orb['idle_pct']:.3f} % "
                 f"{'<=' if ok else 'ABOVE'} 1 % ({'ok' if ok else 'FAILS'})")
    return "\n".join(lines)


def screen_cells(tool, stream, args):
    """The cells a terminal shows after stream, through the libvterm helper."""
    out = subprocess.run([tool, str(args.rows), str(args.cols)], input=stream,
                         capture_output=True, check=True).stdout.decode()
    return [[tuple(cell.split(",")) for cell in line.split(" ")] for line in out.splitlines()]


def visible(cell):
    """What a person sees of a cell: a blank's foreground colour is invisible."""
    code, fg, bg = cell[0], cell[1], cell[2]
    blink = len(cell) > 3
    return (code, bg) if code == "32" else (code, fg, bg, blink)


def compare_screens(ref, orb, tool, args):
    lines, same = [], True
    for name in ref["screens"]:
        a = screen_cells(tool, ref["screens"][name], args)
        b = screen_cells(tool, orb["screens"][name], args)
        bad = [(r + 1, c + 1, a[r][c], b[r][c]) for r in range(len(a)) for c in range(len(a[r]))
               if visible(a[r][c]) != visible(b[r][c])]
        same = same and not bad
        lines.append(f"- {name}: " + ("the same cells on both" if not bad
                                       else f"{len(bad)} cells differ"))
        for row, col, x, y in bad[:8]:
            lines.append(f"  - row {row} col {col}: reference {','.join(x)}, orbitry {','.join(y)}")
    return "\n".join(lines), same


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--reference", help="the curses reference (curses_menu)")
    parser.add_argument("--orbitry", help="the orbitry program")
    parser.add_argument("--keys", type=int, default=200, help="Down keys for CPU and latency")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idle waiting")
    parser.add_argument("--prompt-idle", type=float, default=5.0, help="seconds a prompt waits")
    parser.add_argument("--escs", type=int, default=10, help="lone Esc keys timed")
    parser.add_argument("--key-quiet-ms", type=float, default=30.0,
                        help="quiet gap that ends the output of one key")
    parser.add_argument("--paint-quiet-ms", type=float, default=250.0,
                        help="quiet gap that ends a paint (the title box grows in paced steps)")
    parser.add_argument("--frame-gap-ms", type=float, default=3.0,
                        help="a pause this long splits a paint into frames (for the verdict)")
    parser.add_argument("--start-timeout", type=float, default=5.0)
    parser.add_argument("--vterm-cells", help="the libvterm helper (vterm_cells): also check "
                        "that both programs leave the same cells on the screen")
    parser.add_argument("--strict", action="store_true",
                        help="exit 2 when orbitry writes more bytes than the reference for "
                        "any change or idles above 1 %% of a core")
    parser.add_argument("--rows", type=int, default=25)
    parser.add_argument("--cols", type=int, default=80)
    args = parser.parse_args()
    if not args.reference and not args.orbitry:
        parser.error("give --reference, --orbitry or both")

    results = []
    blink = None
    if args.reference:
        argv = [os.path.abspath(args.reference)]
        results.append(run("ncurses reference", argv, False, args))
        results[-1].update(run_prompt(argv, args))
    if args.orbitry:
        argv = [os.path.abspath(args.orbitry)]
        results.append(run("orbitry", argv, True, args))
        results[-1].update(run_prompt(argv, args))
        blink = run_prompt(argv, args, "rxvt-unicode-256color")

    print(f"Pseudo-terminal {args.cols} x {args.rows}, TERM=xterm-256color, "
          f"{args.keys} Down keys, key quiet gap {args.key_quiet_ms:g} ms, "
          f"paint quiet gap {args.paint_quiet_ms:g} ms.\n")
    print(table(results, args))
    for r in results:
        print(f"\nEchoed digits, bytes each ({r['label']}): {r['echo_each']}")
    if blink:
        print(f"orbitry under TERM=rxvt-unicode-256color (blinking cells blinked in software): "
              f"{blink['prompt_wakeups']:.1f} wakeups a second at the prompt")
    if len(results) == 2:
        print("\n" + verdict(results[0], results[1], args))
    failed = False
    if len(results) == 2 and args.vterm_cells:
        text, same = compare_screens(results[0], results[1], args.vterm_cells, args)
        print("\nScreens (replayed through libvterm; code point, foreground, background):\n" + text)
        failed = not same
    for r in results:
        for w in r["warnings"]:
            print(f"warning ({r['label']}): {w}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    if args.strict and len(results) == 2 and losing(results[0], results[1]):
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Splits the peak memory of a plain run of orbek-opt and mlir-opt.

Both tools read the mixed circuit of mixed.py (and its anchor) of the same op
count and print it to /dev/null on one thread. For each tool, the lowest of
--repeat runs gives:

  peak     the peak RSS of the run (getrusage), net of a near-empty input,
           per op of the input
  anon     the anonymous memory at its peak (the heap: IR, uniquers, the
           printer's state), net of the near-empty input, per op
  text     the resident pages of the input file itself, which the framework
           maps whole and keeps until the end of the run, per op
  code     what is left: the library pages that the run touches beyond the
           near-empty input, per op

With --heaptrack (needs heaptrack and heaptrack_print), each tool runs once
more under heaptrack, and the peak heap is split by phase (parse, verify,
printer state, print, other) by MLIR's entry points in the backtraces, which
both tools share, and by the innermost named function of each backtrace that
is not part of an allocator, the largest first. The framework's static
functions carry no symbol; an allocation made in one reads as its nearest
named caller, marked "> (unnamed callee)" (a naming hook of the dialect that
hands a name to the printer, for example, when the printer's table grows).

Usage: bench/memory.py [-n OPS] [--repeat N] [--heaptrack] [--top K]
Environment as compare.sh: BUILD_DIR, ORBEK_OPT, MLIR_OPT, KEEP.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def status(pid):
    """RssAnon and RssFile of a live process, in KiB, or None."""
    try:
        with open(f"/proc/{pid}/status") as f:
            text = f.read()
    except OSError:
        return None
    fields = {}
    for key in ("RssAnon", "RssFile"):
        m = re.search(rf"^{key}:\s+(\d+)", text, re.M)
        fields[key] = int(m.group(1)) if m else 0
    return fields


def mapped_rss(pid, path):
    """The resident KiB of the mappings of `path` in a live process."""
    total, inside = 0, False
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                    inside = line.rstrip().endswith(path)
                elif inside and line.startswith("Rss:"):
                    total += int(line.split()[1])
    except OSError:
        return None
    return total


def run_once(tool, path):
    """Runs `tool` on `path`; returns the largest anonymous and input-file
    resident sizes in KiB, polled from /proc while the run lasts."""
    args = [tool, "--allow-unregistered-dialect", "--mlir-disable-threading",
            path, "-o", os.devnull]
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    anon = text = 0
    polls = 0
    while proc.poll() is None:
        s = status(proc.pid)
        if s:
            anon = max(anon, s["RssAnon"])
        # The text pages only grow while the parser reads; a look now and
        # then is enough.
        if polls % 16 == 0:
            t = mapped_rss(proc.pid, os.path.abspath(path))
            if t:
                text = max(text, t)
        polls += 1
    if proc.returncode != 0:
        sys.exit(f"run failed: {' '.join(args)}: {proc.stderr.read().decode()}")
    return anon, text


def peak_rss(tool, path):
    """The peak RSS in KiB of one run, from wait4."""
    args = [tool, "--allow-unregistered-dialect", "--mlir-disable-threading",
            path, "-o", os.devnull]
    pid = os.fork()
    if pid == 0:
        fd = os.open(os.devnull, os.O_RDWR)
        os.dup2(fd, 1)
        os.dup2(fd, 2)
        try:
            os.execv(tool, args)
        finally:
            os._exit(127)
    _, code, usage = os.wait4(pid, 0)
    if code != 0:
        sys.exit(f"run failed: {' '.join(args)}")
    return usage.ru_maxrss


def measure(tool, path, repeat):
    """(peak, anon, text) in KiB: the lowest peak of `repeat` runs, and the
    largest anonymous and input-file sizes seen in half as many polled
    runs (at least one)."""
    peak = min(peak_rss(tool, path) for _ in range(repeat))
    anon = text = 0
    for _ in range(max(1, repeat // 2)):
        a, t = run_once(tool, path)
        anon, text = max(anon, a), max(text, t)
    return peak, anon, text


ALLOC = re.compile(r"allocate_buffer|operator new|SmallVector|mallocForGrow|"
                   r"grow_pod|BumpPtr|DenseMap|StorageUniquer|_M_realloc|"
                   r"^0x|^\?\?|malloc|calloc|realloc")
PHASES = [("verify", "mlir::verify("), ("parse", "mlir::parseAsmSourceFile"),
          ("printer state", "mlir::AsmState::AsmState"),
          ("print", "mlir::Operation::print")]


def heap_split(tool, path, work, name):
    """Runs `tool` under heaptrack; returns its peak heap as heaptrack
    prints it and the bytes of that peak by phase and by (phase, site)."""
    out = os.path.join(work, f"heaptrack.{name}")
    subprocess.run(["heaptrack", "-o", out, tool, "--allow-unregistered-dialect",
                    "--mlir-disable-threading", path, "-o", os.devnull],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    data = next(os.path.join(work, f) for f in os.listdir(work)
                if f.startswith(f"heaptrack.{name}."))
    stacks = os.path.join(work, f"{name}.stacks")
    summary = subprocess.run(
        ["heaptrack_print", "-f", data, "-p", "0", "-a", "0", "-T", "0", "-l",
         "0", "--flamegraph-cost-type", "peak", "-F", stacks],
        capture_output=True, text=True, check=True).stdout
    phases, sites = collections.Counter(), collections.Counter()
    for line in open(stacks):
        stack, _, count = line.rstrip().rpartition(" ")
        frames = stack.rstrip(";").split(";")
        phase = next((p for p, key in PHASES
                      if any(key in f for f in frames)), "other")
        phases[phase] += int(count)
        index = next((i for i in range(len(frames) - 1, -1, -1)
                      if "::" in frames[i] and not ALLOC.search(frames[i])),
                     None)
        site = "?" if index is None else re.sub(r"\(.*", "", frames[index])
        # A function without a symbol (a static one of the framework) below
        # the named frame did the allocating: the named frame only called it.
        if index is not None and any(f.startswith("0x")
                                     for f in frames[index + 1:]):
            site += " > (unnamed callee)"
        sites[(phase, site)] += int(count)
    peak = re.search(r"peak heap memory consumption: (.*)", summary)
    return peak.group(1) if peak else "?", phases, sites


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=1000000, help="ops")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--heaptrack", action="store_true")
    parser.add_argument("--top", type=int, default=8)
    args = parser.parse_args()

    build = os.environ.get("BUILD_DIR", os.path.join(ROOT, "build"))
    tools = {"orbek": os.environ.get("ORBEK_OPT",
                                     os.path.join(build, "bin", "orbek-opt")),
             "mlir": os.environ.get("MLIR_OPT",
                                    "/usr/lib/llvm-22/bin/mlir-opt")}
    keep = os.environ.get("KEEP")
    work = keep or tempfile.mkdtemp()
    os.makedirs(work, exist_ok=True)

    inputs = {}
    for name, dialect in (("orbek", "firrtl"), ("mlir", "func")):
        path = os.path.join(work, f"mixed-{args.n}.{dialect}.mlir")
        subprocess.run([sys.executable, os.path.join(HERE, "mixed.py"),
                        "--dialect", dialect, "-n", str(args.n), "-o", path],
                       check=True, stderr=subprocess.DEVNULL)
        empty = os.path.join(work, f"empty.{dialect}.mlir")
        with open(empty, "w") as f:
            f.write('firrtl.circuit "M0" {\n  firrtl.module @M0() {\n  }\n}\n'
                    if dialect == "firrtl" else
                    "func.func @M0() {\n  return\n}\n")
        inputs[name] = (path, empty)

    n = args.n
    per_op = lambda kib: kib * 1024 / n
    rows = {}
    print(f"peak memory of a plain run, mixed circuit of {n} ops, one thread;")
    print("bytes per op, net of a near-empty input (raw KiB in brackets)")
    print(f"{'tool':6} {'peak':>7} {'anon':>7} {'text':>7} {'code':>7}   "
          "raw: peak, empty peak, anon, empty anon, text; input bytes")
    for name, tool in tools.items():
        path, empty = inputs[name]
        p1, a1, t1 = measure(tool, path, args.repeat)
        p0, a0, _ = measure(tool, empty, args.repeat)
        net, anon = p1 - p0, a1 - a0
        rows[name] = net
        print(f"{name:6} {per_op(net):7.0f} {per_op(anon):7.0f} "
              f"{per_op(t1):7.0f} {per_op(net - anon - t1):7.0f}   "
              f"{p1} {p0} {a1} {a0} {t1}; {os.path.getsize(path)}")
    print(f"ratio orbek-opt / mlir-opt: {rows['orbek'] / rows['mlir']:.3f}")

    if not args.heaptrack:
        return
    print()
    print("peak heap (heaptrack), MB of 10^6 bytes:")
    for name, tool in tools.items():
        peak, phases, sites = heap_split(tool, inputs[name][0], work, name)
        print(f"{name}: peak {peak}; " + ", ".join(
            f"{p} {phases[p] / 1e6:.1f}" for p, _ in PHASES + [("other", "")]
            if phases[p]))
        for (phase, site), count in sites.most_common(args.top):
            print(f"  {count / 1e6:8.2f}  {phase:13} {site}")


if __name__ == "__main__":
    main()

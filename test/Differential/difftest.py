#!/usr/bin/env python3
"""Differential test of the canonicalizer on random circuits.

    difftest.py --opt PATH --sim PATH (--seeds A:B | --inputs FILE...)
                [--cycles-min 24] [--cycles-max 48] [--size K] [--jobs N]
                [--keep DIR] [--minimize-seconds T]

For each seed in [A, B) a circuit is generated (circuitgen.py), checked to
verify, and simulated for a seed-chosen number of cycles. Each pass pipeline
then runs on the original circuit; its output must verify and, simulated with
the same seed and cycle count, must agree with the original at every output
bit of every cycle: a bit that was 0 or 1 must stay that value, a bit that was
x may become anything. A circuit that the simulator cannot handle counts as
unsupported, unless only the rewritten circuit is unsupported, which fails.

With --inputs the given circuits are checked in place of generated ones, each
simulated with the seed of its position in the list (the first is 0), so that
a saved failure can be checked again. --opt and --sim are command lines.

Every failure is printed with a failing circuit shrunk by deleting lines while
it still verifies and still fails the same way. The last line is
"N passed, M failed".
"""

import argparse
import concurrent.futures
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import circuitgen  # noqa: E402
import mutate  # noqa: E402

PASSES = [
    ('canonicalize', ['--canonicalize']),
    ('canonicalize-bottom-up', ['--canonicalize=top-down=false']),
    ('cse', ['--cse']),
]
TIMEOUT = 60
UNSUPPORTED = 3


def run(cmd):
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=TIMEOUT)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return 'timeout', '', 'timed out after %d s' % TIMEOUT
    except OSError as e:
        return 'not run', '', 'cannot run %s: %s' % (cmd[0], e)


def parse_trace(text):
    """{cycle: {path: bits}} from the simulator's output."""
    trace = {}
    cur = None
    for line in text.splitlines():
        if line.startswith('cycle '):
            cur = trace.setdefault(int(line.split()[1]), {})
        elif cur is not None and ' = ' in line:
            path, _, bits = line.strip().partition(' = ')
            cur[path] = bits.strip()
        elif line.strip().endswith('=') and cur is not None:
            cur[line.strip()[:-1].strip()] = ''
    return trace


def compare(before, after):
    """The first disagreement of two traces, or None."""
    for cycle in sorted(before):
        got = after.get(cycle)
        if got is None:
            return 'cycle %d missing after the pass' % cycle
        for path, bits in sorted(before[cycle].items()):
            new = got.get(path)
            if new is None:
                return 'cycle %d: output %s missing after the pass' % (cycle, path)
            if len(new) != len(bits):
                return 'cycle %d: output %s has %d bits before, %d after' % (
                    cycle, path, len(bits), len(new))
            for b, a in zip(bits, new):
                if b in '01' and a != b:
                    return 'cycle %d: output %s = %s before, %s after' % (cycle, path, bits, new)
    return None


class Checker:
    def __init__(self, args):
        self.opt, self.sim = shlex.split(args.opt), shlex.split(args.sim)
        self.workdir = args.workdir

    def write(self, text, tag):
        fd, path = tempfile.mkstemp(suffix='.mlir', prefix=tag + '-', dir=self.workdir)
        with os.fdopen(fd, 'w') as f:
            f.write(text)
        return path

    def simulate(self, path, cycles, seed):
        return run([*self.sim, path, '--cycles', str(cycles), '--seed', str(seed)])

    def check(self, text, cycles, seed, only=None):
        """(verdict, messages) for one circuit.

        The verdict is 'pass', 'unsupported', 'invalid' (the circuit does not
        verify, or the simulator rejects it before any pass ran) or
        'fail:<pass>' for the first failing pass; every failing pass has one
        message. `only` restricts the check to one pass pipeline."""
        src = self.write(text, 'in')
        try:
            rc, _, err = run([*self.opt, src, '-o', os.devnull])
            if rc != 0:
                return 'invalid', ['the circuit does not verify: ' + first_line(err)]
            rc, out, err = self.simulate(src, cycles, seed)
            if rc == UNSUPPORTED:
                return 'unsupported', [first_line(err)]
            if rc != 0:
                return 'invalid', ['simulating the circuit: %s: %s' % (exit_text(rc), first_line(err))]
            before = parse_trace(out)
            if sorted(before) != list(range(cycles)):
                # A trace that lost its cycles would compare equal to anything.
                return 'invalid', ['the simulator printed cycles %s, not 0 to %d' % (
                    sorted(before), cycles - 1)]
            failures = []
            for name, flags in PASSES:
                if only is None or name == only:
                    msg = self.check_pass(src, name, flags, before, cycles, seed)
                    if msg:
                        failures.append((name, msg))
            if not failures:
                return 'pass', []
            return 'fail:' + failures[0][0], ['%s: %s' % f for f in failures]
        finally:
            os.unlink(src)

    def check_pass(self, src, name, flags, before, cycles, seed):
        """Why the pass output disagrees with `before`, or None."""
        dst = src[:-5] + '.' + name + '.mlir'
        try:
            rc, _, err = run([*self.opt, src, *flags, '-o', dst])
            if rc != 0:
                return 'orbek-opt %s: %s' % (exit_text(rc), crash_site(err) or first_line(err))
            rc, out, err = self.simulate(dst, cycles, seed)
            if rc == UNSUPPORTED:
                return 'simulating the output: ' + first_line(err)
            if rc != 0:
                return 'simulating the output: %s: %s' % (exit_text(rc), first_line(err))
            return compare(before, parse_trace(out))
        finally:
            if os.path.exists(dst):
                os.unlink(dst)


    def check_mutants(self, text, cycles, seed, per_class, limits):
        """{class: [(caught, description or error)]} for the mutants of the
        canonicalized circuit, each compared with the original circuit."""
        src = self.write(text, 'in')
        dst = src[:-5] + '.canonicalize.mlir'
        results = {}
        try:
            rc, out, err = self.simulate(src, cycles, seed)
            if rc != 0:
                return None, 'simulating the circuit: %s: %s' % (exit_text(rc), first_line(err))
            before = parse_trace(out)
            rc, _, err = run([*self.opt, src, '--canonicalize', '-o', dst])
            if rc != 0:
                return None, 'orbek-opt %s: %s' % (exit_text(rc), first_line(err))
            with open(dst) as f:
                passed = f.read()
            for cls, _ in mutate.CLASSES:
                for k in range(per_class):
                    rng = random.Random('%s-%d-%d' % (cls, seed, k))
                    got = mutate.mutate(passed, cls, rng, **limits)
                    if got is None:
                        break
                    mutant, what = got
                    path = self.write(mutant, 'mut')
                    try:
                        rc, out, err = self.simulate(path, cycles, seed)
                    finally:
                        os.unlink(path)
                    if rc != 0:
                        # A mutant the simulator rejects is an error of the
                        # mutator or of the simulator, never a catch.
                        results.setdefault(cls, []).append(
                            (None, '%s: %s: %s' % (what, exit_text(rc), first_line(err))))
                        continue
                    results.setdefault(cls, []).append(
                        (compare(before, parse_trace(out)) is not None, what))
            return results, None
        finally:
            for f in (src, dst):
                if os.path.exists(f):
                    os.unlink(f)


def mutation_mode(args, seeds):
    """Runs the mutants of every seed and prints the catch rate per class."""
    limits = {'max_read': args.max_read_latency, 'max_write': args.max_write_latency}
    totals = {cls: [0, 0, 0] for cls, _ in mutate.CLASSES}  # applied, caught, errors
    skipped = 0
    with tempfile.TemporaryDirectory(prefix='difftest-') as workdir:
        args.workdir = workdir
        checker = Checker(args)

        def one(seed):
            text = circuitgen.generate(seed, args.size, **gen_options(args))
            cycles = cycles_for(seed, args.cycles_min, args.cycles_max)
            return seed, checker.check_mutants(text, cycles, seed, args.mutants, limits)

        with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
            for seed, (results, err) in pool.map(one, seeds):
                if results is None:
                    skipped += 1
                    print('SKIPPED seed %d: %s' % (seed, err))
                    continue
                for cls, rs in results.items():
                    for caught, what in rs:
                        t = totals[cls]
                        t[0] += 1
                        if caught is None:
                            t[2] += 1
                            print('ERROR seed %d %s: %s' % (seed, cls, what))
                        elif caught:
                            t[1] += 1
                        elif args.show_missed:
                            print('missed seed %d %s: %s' % (seed, cls, what))
    print('%-16s %8s %8s %7s %7s' % ('class', 'applied', 'caught', 'rate', 'errors'))
    low = []
    for cls, _ in mutate.CLASSES:
        applied, caught, errors = totals[cls]
        rate = 100.0 * caught / applied if applied else 0.0
        print('%-16s %8d %8d %6.1f%% %7d' % (cls, applied, caught, rate, errors))
        need = args.require.get(cls)
        if need is not None and (not applied or rate < need):
            low.append('%s %.1f%% < %g%%' % (cls, rate, need))
    print('%d seeds, %d skipped' % (len(seeds), skipped))
    for l in low:
        print('BELOW TARGET: ' + l)
    errors = sum(t[2] for t in totals.values())
    return 1 if low or errors or skipped else 0


def parse_require(text):
    """{class: percent} from `CLASS=P,...`; `*` names every class."""
    out = {}
    for item in filter(None, text.split(',')):
        cls, _, rate = item.partition('=')
        names = [c for c, _ in mutate.CLASSES] if cls == '*' else [cls]
        for n in names:
            if n not in dict(mutate.CLASSES):
                raise ValueError('no mutation class %s' % n)
            out[n] = float(rate)
    return out


def gen_options(args):
    return {'features': args.features}


def exit_text(rc):
    if isinstance(rc, int) and rc < 0:
        return 'killed by signal %d' % -rc
    return 'exit %s' % rc


def crash_site(text):
    """The innermost frame of a crash's stack dump that is not in the LLVM,
    MLIR or C libraries, or None."""
    for line in text.splitlines():
        m = re.match(r'\s*#\d+ 0x[0-9a-f]+ (.*)', line)
        if m and not re.search(r'lib(LLVM|MLIR|c)\.so|llvm::sys::', m.group(1)):
            return 'in ' + re.sub(r' \(.*$', '', m.group(1)).strip()
    return None


def first_line(text):
    """The first line of a tool's message, without the temporary file name."""
    lines = [l for l in text.splitlines() if l.strip()]
    if not lines:
        return '(no message)'
    return re.sub(r'\S*difftest-[^/\s]*/[^:\s]*\.mlir:', 'input:', lines[0].strip())


def signature(verdict, msgs):
    """What must stay the same while a failing circuit shrinks: the first
    failing pass and the kind of its failure (a mismatch, or the tool's
    message without its file position)."""
    msg = msgs[0] if msgs else ''
    if ': cycle ' in msg:
        return verdict, 'mismatch'
    msg = re.sub(r'(input|\S+\.mlir):\d+:\d+: ', '', msg)
    return verdict, msg


def minimize(checker, text, cycles, seed, verdict, msgs, seconds):
    """Deletes lines while the circuit keeps failing the same way."""
    name = verdict.split(':', 1)[1]
    want = signature(verdict, msgs)
    lines = text.splitlines()
    deadline = time.monotonic() + seconds

    def still_fails(cand):
        return signature(*checker.check('\n'.join(cand) + '\n', cycles, seed,
                                        only=name)) == want

    chunk = max(1, len(lines) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        i = 0
        changed = False
        while i < len(lines) and time.monotonic() < deadline:
            cand = lines[:i] + lines[i + chunk:]
            if cand and still_fails(cand):
                lines = cand
                changed = True
            else:
                i += chunk
        if not changed:
            chunk //= 2
    return '\n'.join(lines) + '\n'


def cycles_for(seed, lo, hi):
    return random.Random('cycles-%d' % seed).randint(lo, hi)


def one_seed(checker, args, seed):
    if args.inputs:
        with open(args.inputs[seed]) as f:
            text = f.read()
    else:
        text = circuitgen.generate(seed, args.size, **gen_options(args))
    cycles = cycles_for(seed, args.cycles_min, args.cycles_max)
    verdict, msgs = checker.check(text, cycles, seed)
    msg = '; '.join(msgs)
    if verdict in ('pass', 'unsupported'):
        return seed, verdict, msg, None
    small = None
    if verdict.startswith('fail:'):
        small = minimize(checker, text, cycles, seed, verdict, msgs,
                         args.minimize_seconds)
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        with open(os.path.join(args.keep, 'seed-%d.mlir' % seed), 'w') as f:
            f.write('// %s (%d cycles)\n' % (msg, cycles) + text)
        if small:
            with open(os.path.join(args.keep, 'seed-%d.min.mlir' % seed), 'w') as f:
                f.write('// %s (%d cycles, sim seed %d)\n' % (msg, cycles, seed) + small)
    return seed, verdict, '%s (%d cycles)' % (msg, cycles), small or text


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--opt', required=True)
    ap.add_argument('--sim', required=True)
    which = ap.add_mutually_exclusive_group(required=True)
    which.add_argument('--seeds', help='A:B, the half-open range of seeds')
    which.add_argument('--inputs', nargs='+', help='circuits to check in place of generated ones')
    ap.add_argument('--cycles-min', type=int, default=24)
    ap.add_argument('--cycles-max', type=int, default=48)
    ap.add_argument('--size', type=int, default=12)
    ap.add_argument('--features', default=','.join(circuitgen.FEATURES),
                    help='generator features (see circuitgen.py), or none')
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    ap.add_argument('--keep', help='directory for the failing circuits')
    ap.add_argument('--minimize-seconds', type=float, default=60)
    ap.add_argument('--mutate', action='store_true',
                    help='inject wrong rewrites into the canonicalized circuits '
                    'and report the rate at which each class is caught')
    ap.add_argument('--mutants', type=int, default=1,
                    help='mutants per class and circuit (each at a site drawn anew)')
    ap.add_argument('--require', default=[], action='append',
                    help='CLASS=PERCENT,...: fail below these catch rates (* is every class)')
    ap.add_argument('--show-missed', action='store_true',
                    help='print each mutant that no output showed')
    ap.add_argument('--max-read-latency', type=int, default=4)
    ap.add_argument('--max-write-latency', type=int, default=4)
    args = ap.parse_args()
    args.features = circuitgen.parse_features(args.features)
    if args.features is None:
        ap.error('unknown generator feature')
    try:
        args.require = parse_require(','.join(r for r in args.require if r))
    except ValueError as e:
        ap.error(str(e))
    if args.cycles_min > args.cycles_max or args.cycles_min < 1:
        ap.error('the cycle bounds must be ordered and positive')
    if args.inputs:
        seeds = range(len(args.inputs))
    else:
        m = re.fullmatch(r'(\d+):(\d+)', args.seeds)
        if not m:
            ap.error('--seeds takes A:B')
        seeds = range(int(m.group(1)), int(m.group(2)))
    if args.mutate:
        if args.inputs:
            ap.error('--mutate takes --seeds')
        return mutation_mode(args, seeds)

    passed = failed = unsupported = 0
    reasons = {}
    with tempfile.TemporaryDirectory(prefix='difftest-') as workdir:
        args.workdir = workdir
        checker = Checker(args)
        with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
            for seed, verdict, msg, circuit in pool.map(
                    lambda s: one_seed(checker, args, s), seeds):
                if verdict == 'pass':
                    passed += 1
                elif verdict == 'unsupported':
                    unsupported += 1
                    reasons[msg] = reasons.get(msg, 0) + 1
                else:
                    failed += 1
                    print('FAILED %s: %s' % (
                        args.inputs[seed] if args.inputs else 'seed %d' % seed, msg))
                    print(circuit, end='')
                    sys.stdout.flush()
    for msg, n in sorted(reasons.items()):
        print('unsupported (%d): %s' % (n, msg))
    print('%d unsupported' % unsupported)
    print('%d passed, %d failed' % (passed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Compares the outputs of two builds' drivers over the same inputs.

    compare-builds.py OLD_BUILD NEW_BUILD [--seeds N] [--first S] [--size K]
                      [--disable-patterns A,B] [--tests DIR] [--jobs J]
                      [--ignore-stderr] [--keep DIR] [--timeout T]
                      [--verbose]

The inputs are every `// -----` chunk of every .mlir file under DIR (default:
this tree's test/) that holds a RUN: line, and the generated circuits of the
seeds S to S+N-1 (test/Differential/circuitgen.py, default 1000 from 0). Each
input goes to OLD_BUILD/bin/orbek-opt and NEW_BUILD/bin/orbek-opt on stdin in
every mode: the default print, `--mlir-print-op-generic`, `--canonicalize`,
`--canonicalize=top-down=false` and, with --disable-patterns, the
canonicalizer with those patterns disabled; each mode runs once as it is and
once with `--mlir-print-debuginfo`, so that locations are compared too. A
chunk whose file runs the driver with --allow-unregistered-dialect gets that
option in every mode.

Two runs agree when their exit status, stdout and stderr are the same
(stderr up to a crash's stack dump, which names the build; --ignore-stderr
compares exit status and stdout only). Every input with a mode that
disagrees is reported with the modes that disagree and the first lines of
the first one's difference (of every one's with --verbose); --keep writes
the input and both outputs of each difference there. The last line
counts the inputs that differ; the exit status is 1 when any does, 2 when
the comparison could not run.
"""

import argparse
import concurrent.futures
import difflib
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'test', 'Differential'))
import circuitgen  # noqa: E402

SPLIT = re.compile(r'^// -----.*$', re.M)
CRASH = re.compile(r'^(PLEASE submit a bug report|Stack dump:)', re.M)
DIFF_LINES = 12
# The directories that lit's configuration leaves out.
LIT_EXCLUDED = ('Inputs', 'downstream', 'pending')


def lit_chunks(tests):
    """(name, first line, text, extra options) of every chunk, in order."""
    files = []
    for d, dirs, names in os.walk(tests):
        dirs[:] = sorted(x for x in dirs if x not in LIT_EXCLUDED)
        files += [os.path.join(d, n) for n in names if n.endswith('.mlir')]
    chunks = []
    for path in sorted(files):
        with open(path, encoding='utf-8', errors='surrogateescape') as f:
            text = f.read()
        if 'RUN:' not in text:
            continue
        runs = [line for line in text.splitlines() if 'RUN:' in line]
        extra = (['--allow-unregistered-dialect']
                 if any('--allow-unregistered-dialect' in r for r in runs)
                 else [])
        rel = os.path.relpath(path, tests)
        starts = [0] + [m.end() for m in SPLIT.finditer(text)]
        ends = [m.start() for m in SPLIT.finditer(text)] + [len(text)]
        for i, (s, e) in enumerate(zip(starts, ends)):
            piece = text[s:e]
            if not piece.strip():
                continue
            # Blank lines in front keep the diagnostics' and locations' line
            # numbers those of the file; a chunk after a separator starts on
            # the line after it.
            pad = text.count('\n', 0, s)
            first = pad + (2 if s else 1)
            chunks.append(('%s#%d' % (rel, i), first, '\n' * pad + piece,
                           extra))
    return chunks


def modes(disable):
    base = [('default', []),
            ('generic', ['--mlir-print-op-generic']),
            ('canonicalize', ['--canonicalize']),
            ('canonicalize-bottom-up', ['--canonicalize=top-down=false'])]
    if disable:
        base.append(('canonicalize-disabled',
                     ['--canonicalize=disable-patterns=' + disable]))
    out = []
    for name, flags in base:
        out.append((name, flags))
        out.append((name + '+debuginfo', flags + ['--mlir-print-debuginfo']))
    return out


def run(driver, flags, text, timeout):
    try:
        p = subprocess.run([driver] + flags, input=text.encode(
            'utf-8', 'surrogateescape'), capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return ('timeout', b'', b'')
    except OSError as e:
        return ('not run: %s' % e, b'', b'')
    stderr = p.stderr
    m = CRASH.search(stderr.decode('utf-8', 'replace'))
    if m:
        stderr = stderr.decode('utf-8', 'replace')[:m.start()].encode()
    return (p.returncode, p.stdout, stderr)


def first_diff(old, new):
    """A few lines of unified diff between two outputs."""
    a = old.decode('utf-8', 'replace').splitlines()
    b = new.decode('utf-8', 'replace').splitlines()
    lines = list(difflib.unified_diff(a, b, 'old', 'new', n=1, lineterm=''))
    shown = lines[:DIFF_LINES]
    if len(lines) > DIFF_LINES:
        shown.append('... (%d more diff lines)' % (len(lines) - DIFF_LINES))
    return shown


def compare(args, drivers, all_modes, item):
    name, line, text, extra = item
    found = []
    for mode, flags in all_modes:
        old = run(drivers[0], extra + flags, text, args.timeout)
        new = run(drivers[1], extra + flags, text, args.timeout)
        if args.ignore_stderr:
            old, new = old[:2] + (b'',), new[:2] + (b'',)
        if old == new:
            continue
        report = []
        if old[0] != new[0]:
            report.append('exit status %s -> %s' % (old[0], new[0]))
        for label, k in (('stdout', 1), ('stderr', 2)):
            if old[k] != new[k]:
                report.append('%s differs:' % label)
                report += ['    ' + d for d in first_diff(old[k], new[k])]
        found.append((mode, flags, report, old, new))
    return name, line, text, extra, found


def keep(directory, name, text, extra, found):
    base = os.path.join(directory, re.sub(r'[^\w.-]+', '_', name))
    os.makedirs(directory, exist_ok=True)
    with open(base + '.mlir', 'w', encoding='utf-8',
              errors='surrogateescape') as f:
        f.write(text)
    for mode, flags, _, old, new in found:
        for side, result in (('old', old), ('new', new)):
            with open('%s.%s.%s' % (base, mode, side), 'wb') as f:
                f.write(b'# orbek-opt %s\n# exit %s\n' % (
                    ' '.join(extra + flags).encode(), str(result[0]).encode()))
                f.write(result[1])
                f.write(b'# stderr\n')
                f.write(result[2])


def main():
    ap = argparse.ArgumentParser(
        description=__doc__,
        formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('old_build')
    ap.add_argument('new_build')
    ap.add_argument('--seeds', type=int, default=1000,
                    help='generated circuits (default 1000)')
    ap.add_argument('--first', type=int, default=0, help='first seed')
    ap.add_argument('--size', type=int, default=12,
                    help='circuit size (circuitgen.py --size, default 12)')
    ap.add_argument('--disable-patterns', default='',
                    help='A,B: also canonicalize with these patterns disabled')
    ap.add_argument('--tests', default=os.path.join(ROOT, 'test'),
                    help='the lit inputs (default: test/ of this tree)')
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    ap.add_argument('--timeout', type=int, default=60,
                    help='seconds per driver run (default 60)')
    ap.add_argument('--ignore-stderr', action='store_true',
                    help='compare exit status and stdout only')
    ap.add_argument('--keep', help='write each differing input and outputs')
    ap.add_argument('--verbose', action='store_true',
                    help='show the difference of every mode, not the first')
    args = ap.parse_args()

    drivers = [os.path.join(b, 'bin', 'orbek-opt')
               for b in (args.old_build, args.new_build)]
    for d in drivers:
        if not os.access(d, os.X_OK):
            print('missing %s; build it first (scripts/build.sh)' % d,
                  file=sys.stderr)
            return 2
    if args.seeds < 0 or args.jobs < 1:
        ap.error('--seeds must be 0 or more and --jobs 1 or more')

    items = lit_chunks(args.tests)
    num_chunks = len(items)
    for seed in range(args.first, args.first + args.seeds):
        items.append(('circuitgen seed %d size %d' % (seed, args.size), 1,
                      circuitgen.generate(seed, args.size), []))
    all_modes = modes(args.disable_patterns)
    print('old: %s\nnew: %s\n%d lit chunks and %d generated circuits, '
          '%d modes each' % (drivers[0], drivers[1], num_chunks, args.seeds,
                             len(all_modes)), flush=True)

    differing = 0
    broken = False
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(compare, args, drivers, all_modes, item)
                for item in items]
        for job in jobs:
            name, line, text, extra, found = job.result()
            if not found:
                continue
            differing += 1
            print('DIFFERS %s (line %d) in %d of %d modes: %s' % (
                name, line, len(found), len(all_modes),
                ', '.join(f[0] for f in found)))
            for mode, flags, report, old, new in found:
                if any(isinstance(r[0], str) and r[0].startswith('not run')
                       for r in (old, new)):
                    broken = True
            # The first difference in full; the others, which mostly repeat
            # it with locations, only with --verbose.
            for mode, flags, report, old, new in (
                    found if args.verbose else found[:1]):
                print('  %s: orbek-opt %s' % (mode, ' '.join(extra + flags)))
                for r in report:
                    print('    ' + r)
            if args.keep:
                keep(args.keep, name, text, extra, found)
            sys.stdout.flush()

    print('%d inputs: %d same, %d differ' % (
        len(items), len(items) - differing, differing))
    if broken:
        return 2
    return 1 if differing else 0


if __name__ == '__main__':
    sys.exit(main())

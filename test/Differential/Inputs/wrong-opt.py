#!/usr/bin/env python3
"""Stands in for orbek-opt as a wrong pass, to show that difftest catches one.

    wrong-opt.py REAL-OPT MODE FILE [FLAGS...] -o OUT

Without a pass flag it runs REAL-OPT unchanged (the driver's verify step).
With one, MODE 'mutate' edits the input text instead of running the pass:
  constant 3 : uint<4>      becomes 4            (a known bit changes)
  constant 5 : uint<3>      becomes invalid      (a known bit becomes x)
  invalidvalue : uint<2>    becomes constant 1   (an x bit becomes known)
  wire %w : uint<2>         becomes an instance of @Ext (unsupported)
and prints the result through REAL-OPT; MODE 'fail' exits 1 with an error.
"""
import re
import subprocess
import sys

real, mode, src, *rest = sys.argv[1:]
out = rest[rest.index('-o') + 1]
flags = [a for i, a in enumerate(rest) if a != '-o' and (i == 0 or rest[i - 1] != '-o')]
if not flags:
    sys.exit(subprocess.run([real, src, '-o', out]).returncode)
if mode == 'fail':
    sys.stderr.write('error: the pass went wrong\n')
    sys.exit(1)
text = open(src).read()
text = re.sub(r'firrtl\.constant 3 : !firrtl\.uint<4>', 'firrtl.constant 4 : !firrtl.uint<4>', text)
text = re.sub(r'firrtl\.constant 5 : !firrtl\.uint<3>', 'firrtl.invalidvalue : !firrtl.uint<3>', text)
text = re.sub(r'firrtl\.invalidvalue : !firrtl\.uint<2>', 'firrtl.constant 1 : !firrtl.uint<2>', text)
text = text.replace('%w = firrtl.wire : !firrtl.uint<2>',
                    '%w, %w_b = firrtl.instance w @Ext(in a: !firrtl.uint<2>, out b: !firrtl.uint<2>)')
sys.exit(subprocess.run([real, '-', '-o', out], input=text, text=True).returncode)

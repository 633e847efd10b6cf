#!/usr/bin/env python3
"""Writes a module of N wires, each connected from a port field or an earlier wire.

Wire i is driven by field i mod 4 of the input port bundle when i is a
multiple of three, else by an earlier wire (every flow and const check sees a
port field, a wire, or a wire reached through a bundle field of another wire).
Every fourth wire is a two-field bundle whose field is read, so that field
accesses of wires are verified as well. The last wire drives the output port.

Prints the number of ops of the module body to stderr.
"""

import argparse
import sys

FIELDS = 4
U8 = "!firrtl.uint<8>"
PAIR = "!firrtl.bundle<lo: uint<8>, hi: uint<8>>"
IN = "!firrtl.bundle<" + ", ".join(f"f{i}: uint<8>" for i in range(FIELDS)) + ">"


def write(n, out):
    ops = 0
    out.write('firrtl.circuit "Connects" {\n')
    out.write(f"  firrtl.module @Connects(in %in: {IN}, out %out: {U8}) {{\n")
    last = None
    for i in range(n):
        if i % 4 == 3:
            # A bundle wire, driven field by field from the last wire.
            out.write(f"    %w{i} = firrtl.wire : {PAIR}\n")
            out.write(f"    %w{i}_lo = firrtl.subfield %w{i}[lo] : {PAIR}\n")
            out.write(f"    %w{i}_hi = firrtl.subfield %w{i}[hi] : {PAIR}\n")
            out.write(f"    firrtl.matchingconnect %w{i}_lo, {last} : {U8}\n")
            out.write(f"    firrtl.connect %w{i}_hi, {last} : {U8}\n")
            ops += 5
            last = f"%w{i}_hi"
            continue
        out.write(f"    %w{i} = firrtl.wire : {U8}\n")
        ops += 1
        if i % 3 == 0 or last is None:
            out.write(f"    %in_{i} = firrtl.subfield %in[f{i % FIELDS}] : {IN}\n")
            src = f"%in_{i}"
            ops += 1
        else:
            src = last
        op = "firrtl.matchingconnect" if i % 2 else "firrtl.connect"
        out.write(f"    {op} %w{i}, {src} : {U8}\n")
        ops += 1
        last = f"%w{i}"
    if last is not None:
        out.write(f"    firrtl.connect %out, {last} : {U8}\n")
        ops += 1
    out.write("  }\n}\n")
    return ops


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, required=True, help="number of wires")
    parser.add_argument("-o", default="-", help="output file")
    args = parser.parse_args()
    out = sys.stdout if args.o == "-" else open(args.o, "w")
    print(write(args.n, out), file=sys.stderr)


if __name__ == "__main__":
    main()

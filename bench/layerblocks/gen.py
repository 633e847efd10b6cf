#!/usr/bin/env python3
"""Writes a module of N layer blocks, nested and side by side.

The blocks come in towers of DEPTH nested blocks (layer L0, L0::L1, ...);
the towers stand side by side. Each block declares a wire, drives it from a
value outside the block (the port or the wire of the enclosing block), and
drives an outside wire whose bundle type has a flipped field, which the
layer-block check accepts. Every op of a block is visited by that block's
check only.

Prints the number of ops of the module body to stderr.
"""

import argparse
import sys

U8 = "!firrtl.uint<8>"
FLIP = "!firrtl.bundle<a: uint<8>, b flip: uint<8>>"


def write(n, depth, out):
    ops = 0
    out.write('firrtl.circuit "Layers" {\n')
    for d in range(depth):
        out.write("  " * (d + 1) + f"firrtl.layer @L{d} bind {{\n")
    for d in reversed(range(depth)):
        out.write("  " * (d + 1) + "}\n")
    out.write(f"  firrtl.module @Layers(in %x: {U8}) {{\n")
    out.write(f"    %f = firrtl.wire : {FLIP}\n")
    ops += 1
    written = 0
    tower = 0
    while written < n:
        height = min(depth, n - written)
        outer = "%x"
        for d in range(height):
            pad = "    " + "  " * d
            path = "::".join(f"@L{k}" for k in range(d + 1))
            name = f"%w{tower}_{d}"
            out.write(f"{pad}firrtl.layerblock {path} {{\n")
            out.write(f"{pad}  {name} = firrtl.wire : {U8}\n")
            out.write(f"{pad}  firrtl.connect {name}, {outer} : {U8}\n")
            out.write(f"{pad}  %g{tower}_{d} = firrtl.wire : {FLIP}\n")
            out.write(f"{pad}  firrtl.connect %f, %g{tower}_{d} : {FLIP}\n")
            ops += 5
            outer = name
        for d in reversed(range(height)):
            out.write("    " + "  " * d + "}\n")
        written += height
        tower += 1
    out.write("  }\n}\n")
    return ops


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("-n", type=int, default=10000, help="layer blocks")
    parser.add_argument("--depth", type=int, default=8, help="nesting depth")
    parser.add_argument("-o", "--output", default="-")
    args = parser.parse_args()
    out = sys.stdout if args.output == "-" else open(args.output, "w")
    ops = write(args.n, args.depth, out)
    if out is not sys.stdout:
        out.close()
    print(ops, file=sys.stderr)


if __name__ == "__main__":
    main()

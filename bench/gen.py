#!/usr/bin/env python3
"""Writes a large test program for the parse/verify/print benchmark.

One function-like unit holds a chain of N single-result ops over its inputs
and earlier results. The chain repeats a group of eight ops; each group reads
the result of the group before it, so every op stays live. One final op of
an unregistered dialect consumes the last result, so that canonicalization
has to keep the chain (run the tools with --allow-unregistered-dialect).

  --dialect firrtl  a firrtl.circuit with one firrtl.module of primitive ops:
                    add, bits, and, xor, a comparison, mux, cat, bits
  --dialect arith   a builtin module with one func.func of arith ops of the
                    same count and a similar mix: addi, extui, trunci, andi,
                    xori, cmpi, select, ori

With --copies every op of the chain is followed by a copy of it whose result
is never used, so that half of the N ops are duplicates (removed by --cse)
and dead (removed by --canonicalize).
"""

import argparse
import sys

U8, U9, U1 = "!firrtl.uint<8>", "!firrtl.uint<9>", "!firrtl.uint<1>"
FIRRTL_COMPARISONS = ["leq", "lt", "eq", "geq", "gt", "neq"]
ARITH_PREDICATES = ["ule", "ult", "eq", "uge", "ugt", "ne"]


def firrtl_group(prev, v, group):
    """The eight ops of one group: (text, result type); v(i) names result i."""
    cmp = FIRRTL_COMPARISONS[group % len(FIRRTL_COMPARISONS)]
    return [
        (f"firrtl.add {prev}, %b : ({U8}, {U8}) -> {U9}", U9),
        (f"firrtl.bits {v(0)} 7 to 0 : ({U9}) -> {U8}", U8),
        (f"firrtl.and {v(1)}, %c : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.xor {v(2)}, {prev} : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.{cmp} {v(3)}, %d : ({U8}, {U8}) -> {U1}", U1),
        (f"firrtl.mux({v(4)}, {v(3)}, {v(1)}) : ({U1}, {U8}, {U8}) -> {U8}",
         U8),
        (f"firrtl.cat {v(5)}, {v(4)} : ({U8}, {U1}) -> {U9}", U9),
        (f"firrtl.bits {v(6)} 8 to 1 : ({U9}) -> {U8}", U8),
    ]


def arith_group(prev, v, group):
    pred = ARITH_PREDICATES[group % len(ARITH_PREDICATES)]
    return [
        (f"arith.addi {prev}, %b : i8", "i8"),
        (f"arith.extui {v(0)} : i8 to i9", "i9"),
        (f"arith.trunci {v(1)} : i9 to i8", "i8"),
        (f"arith.andi {v(2)}, %c : i8", "i8"),
        (f"arith.xori {v(3)}, {prev} : i8", "i8"),
        (f"arith.cmpi {pred}, {v(4)}, %d : i8", "i1"),
        (f"arith.select {v(5)}, {v(4)}, {v(2)} : i8", "i8"),
        (f"arith.ori {v(6)}, %a : i8", "i8"),
    ]


def chain(n, make_group, indent, out, copies=False):
    """Writes n ops and returns the last result with its type. With `copies`,
    every op is followed by an unused copy, which counts towards n."""
    prev, prev_type, count = "%a", None, 0
    group, index = 0, 0
    while count < n:
        base = index
        ops = make_group(prev, lambda i: f"%v{base + i}", group)
        for text, type_ in ops:
            if count >= n:
                break
            out.write(f"{indent}%v{index} = {text}\n")
            prev, prev_type = f"%v{index}", type_
            count += 1
            if copies and count < n:
                out.write(f"{indent}%d{index} = {text}\n")
                count += 1
            index += 1
        group += 1
    return prev, prev_type


def firrtl(n, out, copies=False):
    out.write('firrtl.circuit "Bench" {\n')
    out.write(f"  firrtl.module @Bench(in %a: {U8}, in %b: {U8}, in %c: {U8}, "
              f"in %d: {U8}) {{\n")
    last, last_type = chain(n, firrtl_group, "    ", out, copies)
    out.write(f'    "bench.sink"({last}) : ({last_type or U8}) -> ()\n')
    out.write("  }\n}\n")


def arith(n, out, copies=False):
    out.write("func.func @bench(%a: i8, %b: i8, %c: i8, %d: i8) {\n")
    last, last_type = chain(n, arith_group, "  ", out, copies)
    out.write(f'  "bench.sink"({last}) : ({last_type or "i8"}) -> ()\n')
    out.write("  return\n}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dialect", choices=["firrtl", "arith"],
                        required=True)
    parser.add_argument("-n", type=int, required=True,
                        help="number of ops in the chain")
    parser.add_argument("--copies", action="store_true",
                        help="follow every op by an unused copy of it")
    parser.add_argument("-o", default="-", help="output file")
    args = parser.parse_args()
    out = sys.stdout if args.o == "-" else open(args.o, "w")
    (firrtl if args.dialect == "firrtl" else arith)(args.n, out, args.copies)


if __name__ == "__main__":
    main()

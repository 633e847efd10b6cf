#!/usr/bin/env python3
"""Writes a large program for the canonicalization benchmark.

Modes (--mode):
  fold   a chain of groups of 16 ops with work for the folder and the
         rewrite rules: a constant chain (3 + 5), an add of zero, a double
         complement, a mux (select) with equal arms, an xor of a value with
         itself, an or with the resulting zero, and bits of bits (a
         truncation of a truncation) of a padded (extended) value.
  noop   a chain of groups of 8 ops on which no fold or rule applies.
  dead   the chain of noop, with nothing that reads its last result: every
         op is dead, and the canonicalizer erases them all.
  decls  (firrtl only) many modules, each with wires, registers, a register
         with reset, a memory and the connects between them.

Each group reads the result of the group before it and, but in mode dead,
one op of an unregistered dialect consumes the last result, so the chain
stays live (run the tools with --allow-unregistered-dialect). --dialect firrtl writes a
firrtl.circuit with one firrtl.module; --dialect arith a func.func of arith
ops with the same op count and the same kinds of identities. The number of
ops written, which counts every op inside the modules or the function, goes
to stderr.
"""

import argparse
import sys

U1, U8, U9 = "!firrtl.uint<1>", "!firrtl.uint<8>", "!firrtl.uint<9>"
U10, U16 = "!firrtl.uint<10>", "!firrtl.uint<16>"


def firrtl_fold(prev, v):
    """The ops of one foldable group as (text, result type); v(i) names the
    result of op i of the group."""
    return [
        (f"firrtl.constant 3 : {U8}", U8),
        (f"firrtl.constant 5 : {U8}", U8),
        (f"firrtl.add {v(0)}, {v(1)} : ({U8}, {U8}) -> {U9}", U9),
        (f"firrtl.constant 0 : {U8}", U8),
        (f"firrtl.add {prev}, {v(3)} : ({U8}, {U8}) -> {U9}", U9),
        (f"firrtl.bits {v(4)} 7 to 0 : ({U9}) -> {U8}", U8),
        (f"firrtl.not {v(5)} : ({U8}) -> {U8}", U8),
        (f"firrtl.not {v(6)} : ({U8}) -> {U8}", U8),
        (f"firrtl.mux(%sel, {v(7)}, {v(7)}) : ({U1}, {U8}, {U8}) -> {U8}", U8),
        (f"firrtl.xor {v(8)}, {v(8)} : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.or {v(8)}, {v(9)} : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.add {v(10)}, {v(2)} : ({U8}, {U9}) -> {U10}", U10),
        (f"firrtl.pad {v(11)}, 16 : ({U10}) -> {U16}", U16),
        (f"firrtl.xor {v(12)}, %e : ({U16}, {U16}) -> {U16}", U16),
        (f"firrtl.bits {v(13)} 9 to 0 : ({U16}) -> {U10}", U10),
        (f"firrtl.bits {v(14)} 7 to 0 : ({U10}) -> {U8}", U8),
    ]


def arith_fold(prev, v):
    return [
        ("arith.constant 3 : i8", "i8"),
        ("arith.constant 5 : i8", "i8"),
        (f"arith.addi {v(0)}, {v(1)} : i8", "i8"),
        ("arith.constant 0 : i8", "i8"),
        (f"arith.addi {prev}, {v(3)} : i8", "i8"),
        ("arith.constant -1 : i8", "i8"),
        (f"arith.xori {v(4)}, {v(5)} : i8", "i8"),
        (f"arith.xori {v(6)}, {v(5)} : i8", "i8"),
        (f"arith.select %sel, {v(7)}, {v(7)} : i8", "i8"),
        (f"arith.xori {v(8)}, {v(8)} : i8", "i8"),
        (f"arith.ori {v(8)}, {v(9)} : i8", "i8"),
        (f"arith.addi {v(10)}, {v(2)} : i8", "i8"),
        (f"arith.extui {v(11)} : i8 to i16", "i16"),
        (f"arith.xori {v(12)}, %e : i16", "i16"),
        (f"arith.trunci {v(13)} : i16 to i10", "i10"),
        (f"arith.trunci {v(14)} : i10 to i8", "i8"),
    ]


def firrtl_noop(prev, v):
    return [
        (f"firrtl.add {prev}, %b : ({U8}, {U8}) -> {U9}", U9),
        (f"firrtl.bits {v(0)} 8 to 1 : ({U9}) -> {U8}", U8),
        (f"firrtl.and {v(1)}, %c : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.xor {v(2)}, {prev} : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.lt {v(3)}, %d : ({U8}, {U8}) -> {U1}", U1),
        (f"firrtl.mux({v(4)}, {v(3)}, {v(1)}) : ({U1}, {U8}, {U8}) -> {U8}",
         U8),
        (f"firrtl.or {v(5)}, {v(2)} : ({U8}, {U8}) -> {U8}", U8),
        (f"firrtl.not {v(6)} : ({U8}) -> {U8}", U8),
    ]


def arith_noop(prev, v):
    return [
        (f"arith.addi {prev}, %b : i8", "i8"),
        (f"arith.muli {v(0)}, %b : i8", "i8"),
        (f"arith.andi {v(1)}, %c : i8", "i8"),
        (f"arith.xori {v(2)}, {prev} : i8", "i8"),
        (f"arith.cmpi ult, {v(3)}, %d : i8", "i1"),
        (f"arith.select {v(4)}, {v(3)}, {v(1)} : i8", "i8"),
        (f"arith.ori {v(5)}, {v(2)} : i8", "i8"),
        (f"arith.subi {v(6)}, %c : i8", "i8"),
    ]


def chain(n, make_group, indent, out):
    """Writes n ops of whole or partial groups; returns the last result and
    its type."""
    prev, prev_type, count, index = "%a", None, 0, 0
    while count < n:
        base = index
        for text, type_ in make_group(prev, lambda i: f"%v{base + i}"):
            if count >= n:
                break
            out.write(f"{indent}%v{index} = {text}\n")
            prev, prev_type = f"%v{index}", type_
            count += 1
            index += 1
    return prev, prev_type, count


def firrtl_chain(n, group, out, sink=True):
    out.write('firrtl.circuit "Bench" {\n')
    out.write(f"  firrtl.module @Bench(in %sel: {U1}, in %a: {U8}, "
              f"in %b: {U8}, in %c: {U8}, in %d: {U8}, in %e: {U16}) {{\n")
    last, last_type, count = chain(n, group, "    ", out)
    if sink:
        out.write(f'    "bench.sink"({last}) : ({last_type or U8}) -> ()\n')
        count += 1
    out.write("  }\n}\n")
    return count


def arith_chain(n, group, out, sink=True):
    out.write("func.func @bench(%sel: i1, %a: i8, %b: i8, %c: i8, %d: i8, "
              "%e: i16) {\n")
    last, last_type, count = chain(n, group, "  ", out)
    if sink:
        out.write(f'  "bench.sink"({last}) : ({last_type or "i8"}) -> ()\n')
        count += 1
    out.write("  return\n}\n")
    return count + 1


MEM_R = (f"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, "
         f"data flip: uint<8>>")
MEM_W = (f"!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, "
         f"data: uint<8>, mask: uint<1>>")


def decls_module(i, out):
    """One module of declarations and connects; returns its op count."""
    ops = [
        f"%w = firrtl.wire : {U8}",
        f"firrtl.matchingconnect %w, %in : {U8}",
        f"%r = firrtl.reg %clock : !firrtl.clock, {U8}",
        f"firrtl.matchingconnect %r, %w : {U8}",
        f"%zero = firrtl.constant 0 : {U8}",
        f"%rr = firrtl.regreset %clock, %reset, %zero : !firrtl.clock, {U1}, "
        f"{U8}, {U8}",
        f"firrtl.matchingconnect %rr, %r : {U8}",
        f'%m_r, %m_w = firrtl.mem Undefined {{depth = 16 : i64, name = "m", '
        f'portNames = ["r", "w"], readLatency = 0 : i32, '
        f'writeLatency = 1 : i32}} : {MEM_R}, {MEM_W}',
        f"%addr = firrtl.bits %in 3 to 0 : ({U8}) -> !firrtl.uint<4>",
        f"%one = firrtl.constant 1 : {U1}",
    ]
    for port, fields in (("r", ["addr", "en", "clk"]),
                         ("w", ["addr", "en", "clk", "data", "mask"])):
        bundle = MEM_R if port == "r" else MEM_W
        source = {"addr": ("%addr", "!firrtl.uint<4>"), "en": ("%one", U1),
                  "clk": ("%clock", "!firrtl.clock"), "data": ("%rr", U8),
                  "mask": ("%one", U1)}
        for field in fields:
            value, type_ = source[field]
            ops.append(f"%m_{port}_{field} = firrtl.subfield "
                       f"%m_{port}[{field}] : {bundle}")
            ops.append(f"firrtl.matchingconnect %m_{port}_{field}, {value} : "
                       f"{type_}")
    ops.append(f"%m_r_data = firrtl.subfield %m_r[data] : {MEM_R}")
    ops.append(f"%w2 = firrtl.wire : {U8}")
    ops.append(f"firrtl.matchingconnect %w2, %m_r_data : {U8}")
    ops.append(f"firrtl.matchingconnect %out, %w2 : {U8}")
    out.write(f"  firrtl.module @M{i}(in %clock: !firrtl.clock, "
              f"in %reset: {U1}, in %in: {U8}, out %out: {U8}) {{\n")
    for op in ops:
        out.write(f"    {op}\n")
    out.write("  }\n")
    return len(ops)


def decls(n, out):
    """Modules of about 30 ops each until n ops are written."""
    out.write('firrtl.circuit "M0" {\n')
    count, i = 0, 0
    while count < n or i == 0:
        count += decls_module(i, out)
        i += 1
    out.write("}\n")
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dialect", choices=["firrtl", "arith"],
                        required=True)
    parser.add_argument("--mode", choices=["fold", "noop", "dead", "decls"],
                        default="fold")
    parser.add_argument("-n", type=int, required=True,
                        help="number of ops to write")
    parser.add_argument("-o", default="-", help="output file")
    args = parser.parse_args()
    out = sys.stdout if args.o == "-" else open(args.o, "w")
    if args.mode == "decls":
        if args.dialect != "firrtl":
            parser.error("--mode decls writes firrtl only")
        count = decls(args.n, out)
    else:
        groups = {("firrtl", "fold"): firrtl_fold,
                  ("arith", "fold"): arith_fold,
                  ("firrtl", "noop"): firrtl_noop,
                  ("arith", "noop"): arith_noop,
                  ("firrtl", "dead"): firrtl_noop,
                  ("arith", "dead"): arith_noop}
        write = firrtl_chain if args.dialect == "firrtl" else arith_chain
        count = write(args.n, groups[(args.dialect, args.mode)], out,
                      sink=args.mode != "dead")
    print(count, file=sys.stderr)


if __name__ == "__main__":
    main()

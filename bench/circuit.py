#!/usr/bin/env python3
"""Writes a many-module circuit for the parse/verify/print benchmark.

M modules of about 100 ops each, as a front end emits them: every module
has a clock, a bundle-typed input with a vector field, a plain input and two
outputs (one of them a bundle); it instantiates up to two modules of higher
index (so the hierarchy is acyclic), reads the fields and elements of its
bundle port and of its instances' outputs, and computes a chain of primitive
ops over them. One op of an unregistered dialect consumes the chain's last
result and the instances' outputs (run the tools with
--allow-unregistered-dialect).

  --dialect firrtl  a firrtl.circuit of firrtl.module ops with
                    firrtl.instance, firrtl.subfield, firrtl.subindex and
                    primitive ops
  --dialect func    the anchor: a builtin module of func.func ops of the same
                    op count, func.call for the instances, llvm.extractvalue
                    on a struct for subfield and on an array for subindex,
                    arith ops for the primitive ops, func.return for the sink

Both files hold the same number of ops (the module and function ops
included), which the generator writes to stderr.
"""

import argparse
import sys

from gen import ARITH_PREDICATES, FIRRTL_COMPARISONS

U8, U9, U1 = "!firrtl.uint<8>", "!firrtl.uint<9>", "!firrtl.uint<1>"
CLOCK = "!firrtl.clock"
IO = "!firrtl.bundle<a: uint<8>, b: uint<8>, v: vector<uint<8>, 4>, ready flip: uint<1>>"
VEC = "!firrtl.vector<uint<8>, 4>"
ST = "!firrtl.bundle<x: uint<8>, y: uint<1>>"

L_IO = "!llvm.struct<(i8, i8, array<4 x i8>, i1)>"
L_VEC = "!llvm.array<4 x i8>"
L_ST = "!llvm.struct<(i8, i1)>"

# Ops per module: the module op, its instances, field accesses, the chain of
# primitive ops and the sink.
OPS_PER_MODULE = 100


def children(k, m):
    """The modules that module k instantiates: its successor and one further
    module chosen by a fixed pseudo-random sequence."""
    if k + 1 >= m:
        return []
    span = m - k - 1
    far = k + 1 + (k * 2654435761 + 12345) % span
    return sorted({k + 1, far})


def firrtl_group(prev, v, group, x, y):
    cmp = FIRRTL_COMPARISONS[group % len(FIRRTL_COMPARISONS)]
    return [
        f"firrtl.add {prev}, {x} : ({U8}, {U8}) -> {U9}",
        f"firrtl.bits {v(0)} 7 to 0 : ({U9}) -> {U8}",
        f"firrtl.and {v(1)}, {y} : ({U8}, {U8}) -> {U8}",
        f"firrtl.xor {v(2)}, {prev} : ({U8}, {U8}) -> {U8}",
        f"firrtl.{cmp} {v(3)}, {x} : ({U8}, {U8}) -> {U1}",
        f"firrtl.mux({v(4)}, {v(3)}, {v(1)}) : ({U1}, {U8}, {U8}) -> {U8}",
        f"firrtl.cat {v(5)}, {v(4)} : ({U8}, {U1}) -> {U9}",
        f"firrtl.bits {v(6)} 8 to 1 : ({U9}) -> {U8}",
    ]


def arith_group(prev, v, group, x, y):
    pred = ARITH_PREDICATES[group % len(ARITH_PREDICATES)]
    return [
        f"arith.addi {prev}, {x} : i8",
        f"arith.extui {v(0)} : i8 to i9",
        f"arith.trunci {v(1)} : i9 to i8",
        f"arith.andi {v(2)}, {y} : i8",
        f"arith.xori {v(3)}, {prev} : i8",
        f"arith.cmpi {pred}, {v(4)}, {x} : i8",
        f"arith.select {v(5)}, {v(4)}, {v(2)} : i8",
        f"arith.ori {v(6)}, {y} : i8",
    ]


FIRRTL_TYPES = [U9, U8, U8, U8, U1, U8, U9, U8]
ARITH_TYPES = ["i8", "i9", "i8", "i8", "i8", "i1", "i8", "i8"]


def chain(n, make_group, inputs, out, types):
    """Writes n ops over `inputs` (at least two values); returns the last
    result with its type, and the last result of 8 bits."""
    prev, count, group = inputs[0], 0, 0
    last, last8 = (inputs[0], types[-1]), inputs[0]
    while count < n:
        base = count
        x = inputs[group % len(inputs)]
        y = inputs[(group + 1) % len(inputs)]
        ops = make_group(prev, lambda i: f"%v{base + i}", group, x, y)
        for i, text in enumerate(ops[: n - count]):
            out.write(f"    %v{count} = {text}\n")
            prev = f"%v{count}"
            last = (prev, types[i])
            if types[i] in (U8, "i8"):
                last8 = prev
            count += 1
        group += 1
    return last, last8


def firrtl_module(k, m, out):
    kids = children(k, m)
    vis = "" if k == 0 else "private "
    out.write(f"  firrtl.module {vis}@M{k}(in %clk: {CLOCK}, in %io: {IO}, "
              f"in %c: {U8}, out %o: {U8}, out %st: {ST}) {{\n")
    ops = 1
    inputs = []
    for j, kid in enumerate(kids):
        out.write(f"    %i{j}_clk, %i{j}_io, %i{j}_c, %i{j}_o, %i{j}_st = "
                  f"firrtl.instance i{j} @M{kid}(in clk: {CLOCK}, in io: {IO}, "
                  f"in c: {U8}, out o: {U8}, out st: {ST})\n")
        out.write(f"    %i{j}_x = firrtl.subfield %i{j}_st[x] : {ST}\n")
        inputs.append(f"%i{j}_x")
        ops += 2
    out.write(f"    %a = firrtl.subfield %io[a] : {IO}\n")
    out.write(f"    %b = firrtl.subfield %io[b] : {IO}\n")
    out.write(f"    %v = firrtl.subfield %io[v] : {IO}\n")
    ops += 3
    for e in range(4):
        out.write(f"    %e{e} = firrtl.subindex %v[{e}] : {VEC}\n")
        inputs.append(f"%e{e}")
        ops += 1
    inputs = ["%a", "%b", "%c"] + inputs
    n = OPS_PER_MODULE - ops - 1
    (last, last_type), _ = chain(n, firrtl_group, inputs, out, FIRRTL_TYPES)
    sunk = [last] + [f"%i{j}_o" for j in range(len(kids))]
    types = [last_type] + [U8] * len(kids)
    out.write(f'    "bench.sink"({", ".join(sunk)}) : '
              f'({", ".join(types)}) -> ()\n')
    out.write("  }\n")
    return ops + n + 1


def func_module(k, m, out):
    kids = children(k, m)
    vis = "" if k == 0 else "private "
    out.write(f"  func.func {vis}@M{k}(%clk: i1, %io: {L_IO}, %c: i8) "
              f"-> (i8, {L_ST}) {{\n")
    ops = 1
    inputs = []
    for j, kid in enumerate(kids):
        out.write(f"    %i{j}_o, %i{j}_st = func.call @M{kid}(%clk, %io, %c) : "
                  f"(i1, {L_IO}, i8) -> (i8, {L_ST})\n")
        out.write(f"    %i{j}_x = llvm.extractvalue %i{j}_st[0] : {L_ST}\n")
        inputs.append(f"%i{j}_x")
        ops += 2
    out.write(f"    %a = llvm.extractvalue %io[0] : {L_IO}\n")
    out.write(f"    %b = llvm.extractvalue %io[1] : {L_IO}\n")
    out.write(f"    %v = llvm.extractvalue %io[2] : {L_IO}\n")
    ops += 3
    for e in range(4):
        out.write(f"    %e{e} = llvm.extractvalue %v[{e}] : {L_VEC}\n")
        inputs.append(f"%e{e}")
        ops += 1
    if not kids:
        # A leaf has no call whose struct it can return: it makes one.
        out.write(f"    %i0_st = llvm.mlir.poison : {L_ST}\n")
        ops += 1
    inputs = ["%a", "%b", "%c"] + inputs
    n = OPS_PER_MODULE - ops - 1
    _, last = chain(n, arith_group, inputs, out, ARITH_TYPES)
    # The return stands for the sink: it consumes the chain's last result and
    # returns a struct as the second output.
    out.write(f"    func.return {last}, %i0_st : i8, {L_ST}\n")
    out.write("  }\n")
    return ops + n + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dialect", choices=["firrtl", "func"], required=True)
    parser.add_argument("-m", type=int, required=True, help="number of modules")
    parser.add_argument("-o", default="-", help="output file")
    args = parser.parse_args()
    out = sys.stdout if args.o == "-" else open(args.o, "w")
    total = 0
    if args.dialect == "firrtl":
        out.write('firrtl.circuit "M0" {\n')
        for k in range(args.m):
            total += firrtl_module(k, args.m, out)
        out.write("}\n")
        total += 1
    else:
        out.write("module {\n")
        for k in range(args.m):
            total += func_module(k, args.m, out)
        out.write("}\n")
        total += 1
    print(total, file=sys.stderr)


if __name__ == "__main__":
    main()

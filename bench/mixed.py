#!/usr/bin/env python3
"""Writes a circuit of mixed declarations for the parse/verify/print benchmark.

Modules of 120 ops each, as a front end emits them: every module takes a
clock, a reset, two plain inputs and a bundle input, and drives a plain and a
bundle output. It instantiates up to two modules of higher index (see
circuit.py) and connects their inputs, declares a wire, a bundle wire, a
register, a register with reset and a memory with a read and a write port
whose fields it connects, computes a chain of primitive ops, and drives the
register under a nested when/else.

  --dialect firrtl  a firrtl.circuit of firrtl.module ops
  --dialect func    the anchor: func.func ops of the same op count, func.call
                    for the instances, llvm.struct values built with
                    llvm.insertvalue and read with llvm.extractvalue for the
                    bundles, memref cells (memref.alloca, memref.store,
                    memref.load) for the wire and the registers, a memref
                    of 16 elements for the memory, scf.if for when/else, and
                    arith ops for the primitive ops

Both files hold the same number of ops, implicit terminators (scf.yield)
included; the generator writes the count to stderr. -n gives the number of
ops to reach (whole modules are written).
"""

import argparse
import sys

from circuit import (ARITH_TYPES, FIRRTL_TYPES, arith_group, chain, children,
                     firrtl_group)

U1, U4, U8 = "!firrtl.uint<1>", "!firrtl.uint<4>", "!firrtl.uint<8>"
CLOCK = "!firrtl.clock"
IO = "!firrtl.bundle<x: uint<8>, y: uint<8>>"
MEM_R = ("!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, "
         "data flip: uint<8>>")
MEM_W = ("!firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock, "
         "data: uint<8>, mask: uint<1>>")
L_IO = "!llvm.struct<(i8, i8)>"

OPS_PER_MODULE = 120
PORTS = [("in", "clk", CLOCK), ("in", "rst", U1), ("in", "a", U8),
         ("in", "b", U8), ("in", "io", IO), ("out", "o", U8),
         ("out", "st", IO)]


def firrtl_module(k, m, out):
    kids = children(k, m)
    vis = "" if k == 0 else "private "
    ports = ", ".join(f"{d} %{n}: {t}" for d, n, t in PORTS)
    out.write(f"  firrtl.module {vis}@M{k}({ports}) {{\n")
    body = []
    inputs = ["%a", "%b"]
    for j, kid in enumerate(kids):
        names = ", ".join(f"%i{j}_{n}" for _, n, _ in PORTS)
        sig = ", ".join(f"{d} {n}: {t}" for d, n, t in PORTS)
        body.append(f"{names} = firrtl.instance i{j} @M{kid}({sig})")
        for d, n, t in PORTS:
            if d == "in":
                body.append(f"firrtl.matchingconnect %i{j}_{n}, %{n} : {t}")
        body.append(f"%i{j}_x = firrtl.subfield %i{j}_st[x] : {IO}")
        inputs += [f"%i{j}_o", f"%i{j}_x"]
    body += [
        f"%io_x = firrtl.subfield %io[x] : {IO}",
        f"%io_y = firrtl.subfield %io[y] : {IO}",
        f"%w = firrtl.wire : {U8}",
        f"firrtl.matchingconnect %w, %a : {U8}",
        f"%bw = firrtl.wire : {IO}",
        f"%bw_x = firrtl.subfield %bw[x] : {IO}",
        f"%bw_y = firrtl.subfield %bw[y] : {IO}",
        f"firrtl.matchingconnect %bw_x, %io_x : {U8}",
        f"firrtl.matchingconnect %bw_y, %b : {U8}",
        f"%r = firrtl.reg %clk : {CLOCK}, {U8}",
        f"%zero = firrtl.constant 0 : {U8}",
        f"%rr = firrtl.regreset %clk, %rst, %zero : {CLOCK}, {U1}, {U8}, {U8}",
        f'%m_r, %m_w = firrtl.mem Undefined {{depth = 16 : i64, name = "m", '
        f'portNames = ["r", "w"], readLatency = 0 : i32, '
        f'writeLatency = 1 : i32}} : {MEM_R}, {MEM_W}',
        f"%addr = firrtl.bits %a 3 to 0 : ({U8}) -> {U4}",
        f"%one = firrtl.constant 1 : {U1}",
    ]
    sources = {"addr": ("%addr", U4), "en": ("%one", U1), "clk": ("%clk", CLOCK),
               "data": ("%r", U8), "mask": ("%one", U1)}
    for port, fields, bundle in (("r", ["addr", "en", "clk"], MEM_R),
                                 ("w", ["addr", "en", "clk", "data", "mask"],
                                  MEM_W)):
        for field in fields:
            value, type_ = sources[field]
            body.append(f"%m_{port}_{field} = firrtl.subfield "
                        f"%m_{port}[{field}] : {bundle}")
            body.append(f"firrtl.matchingconnect %m_{port}_{field}, {value} : "
                        f"{type_}")
    body.append(f"%m_r_data = firrtl.subfield %m_r[data] : {MEM_R}")
    inputs += ["%io_y", "%w", "%bw_x", "%bw_y", "%r", "%rr", "%m_r_data"]
    for line in body:
        out.write(f"    {line}\n")
    # The tail below: two conditions, the when nest (two whens, three
    # connects), the reset register's connect, the outputs (two subfields,
    # three connects).
    tail = 2 + 5 + 1 + 5
    n = OPS_PER_MODULE - 1 - len(body) - tail
    _, last = chain(n, firrtl_group, inputs, out, FIRRTL_TYPES)
    out.write(f"    %c1 = firrtl.lt %a, %b : ({U8}, {U8}) -> {U1}\n"
              f"    %c2 = firrtl.eq %w, {last} : ({U8}, {U8}) -> {U1}\n"
              f"    firrtl.when %c1 : {U1} {{\n"
              f"      firrtl.when %c2 : {U1} {{\n"
              f"        firrtl.matchingconnect %r, {last} : {U8}\n"
              f"      }} else {{\n"
              f"        firrtl.matchingconnect %r, %a : {U8}\n"
              f"      }}\n"
              f"    }} else {{\n"
              f"      firrtl.matchingconnect %r, %b : {U8}\n"
              f"    }}\n"
              f"    firrtl.matchingconnect %rr, {last} : {U8}\n"
              f"    firrtl.matchingconnect %o, {last} : {U8}\n"
              f"    %st_x = firrtl.subfield %st[x] : {IO}\n"
              f"    %st_y = firrtl.subfield %st[y] : {IO}\n"
              f"    firrtl.matchingconnect %st_x, %r : {U8}\n"
              f"    firrtl.matchingconnect %st_y, %rr : {U8}\n")
    out.write("  }\n")
    return 1 + len(body) + n + tail


def func_module(k, m, out):
    kids = children(k, m)
    vis = "" if k == 0 else "private "
    args = "%clk: i1, %rst: i1, %a: i8, %b: i8, %io: " + L_IO
    arg_types = f"i1, i1, i8, i8, {L_IO}"
    out.write(f"  func.func {vis}@M{k}({args}) -> (i8, {L_IO}) {{\n")
    body = []
    inputs = ["%a", "%b"]
    for j, kid in enumerate(kids):
        body.append(f"%i{j}_o, %i{j}_st = func.call @M{kid}(%clk, %rst, %a, "
                    f"%b, %io) : ({arg_types}) -> (i8, {L_IO})")
        body.append(f"%i{j}_x = llvm.extractvalue %i{j}_st[0] : {L_IO}")
        inputs += [f"%i{j}_o", f"%i{j}_x"]
    body += [
        f"%io_x = llvm.extractvalue %io[0] : {L_IO}",
        f"%io_y = llvm.extractvalue %io[1] : {L_IO}",
        "%w = memref.alloca() : memref<i8>",
        "memref.store %a, %w[] : memref<i8>",
        "%wv = memref.load %w[] : memref<i8>",
        f"%bw0 = llvm.mlir.undef : {L_IO}",
        f"%bw1 = llvm.insertvalue %io_x, %bw0[0] : {L_IO}",
        f"%bw = llvm.insertvalue %b, %bw1[1] : {L_IO}",
        f"%bw_x = llvm.extractvalue %bw[0] : {L_IO}",
        f"%bw_y = llvm.extractvalue %bw[1] : {L_IO}",
        "%r = memref.alloca() : memref<i8>",
        "%rv = memref.load %r[] : memref<i8>",
        "%zero = arith.constant 0 : i8",
        "%rr = memref.alloca() : memref<i8>",
        "%rrv = memref.load %rr[] : memref<i8>",
        "%m = memref.alloca() : memref<16xi8>",
        "%addr4 = arith.trunci %a : i8 to i4",
        "%addr = arith.index_castui %addr4 : i4 to index",
        "%md = memref.load %m[%addr] : memref<16xi8>",
        "memref.store %rv, %m[%addr] : memref<16xi8>",
    ]
    inputs += ["%io_y", "%wv", "%bw_x", "%bw_y", "%rv", "%rrv", "%md"]
    for line in body:
        out.write(f"    {line}\n")
    # The tail: two conditions, the scf.if nest (two ifs, three stores, four
    # implicit yields), the reset register's select and store, the outputs
    # (a struct of two fields and the return).
    tail = 2 + 9 + 2 + 4
    n = OPS_PER_MODULE - 1 - len(body) - tail
    _, last = chain(n, arith_group, inputs, out, ARITH_TYPES)
    out.write(f"    %c1 = arith.cmpi ult, %a, %b : i8\n"
              f"    %c2 = arith.cmpi eq, %wv, {last} : i8\n"
              f"    scf.if %c1 {{\n"
              f"      scf.if %c2 {{\n"
              f"        memref.store {last}, %r[] : memref<i8>\n"
              f"      }} else {{\n"
              f"        memref.store %a, %r[] : memref<i8>\n"
              f"      }}\n"
              f"    }} else {{\n"
              f"      memref.store %b, %r[] : memref<i8>\n"
              f"    }}\n"
              f"    %rrn = arith.select %rst, %zero, {last} : i8\n"
              f"    memref.store %rrn, %rr[] : memref<i8>\n"
              f"    %s0 = llvm.mlir.undef : {L_IO}\n"
              f"    %s1 = llvm.insertvalue %rv, %s0[0] : {L_IO}\n"
              f"    %st = llvm.insertvalue %rrv, %s1[1] : {L_IO}\n"
              f"    func.return {last}, %st : i8, {L_IO}\n")
    out.write("  }\n")
    return 1 + len(body) + n + tail


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dialect", choices=["firrtl", "func"], required=True)
    parser.add_argument("-n", type=int, required=True,
                        help="number of ops to reach")
    parser.add_argument("-o", default="-", help="output file")
    args = parser.parse_args()
    out = sys.stdout if args.o == "-" else open(args.o, "w")
    m = max(1, -(-args.n // OPS_PER_MODULE))
    write = firrtl_module if args.dialect == "firrtl" else func_module
    out.write('firrtl.circuit "M0" {\n' if args.dialect == "firrtl"
              else "module {\n")
    total = 1 + sum(write(k, m, out) for k in range(m))
    out.write("}\n")
    print(total, file=sys.stderr)


if __name__ == "__main__":
    main()

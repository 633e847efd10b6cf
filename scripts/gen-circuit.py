#!/usr/bin/env python3
"""Writes a firrtl circuit of many modules for the multithreaded sanitizer run.

Module M<i> takes a clock, an 8-bit value and a bundle with a vector field,
instantiates the two modules before it, an external module (directly or by
an instance choice) and a class, and reads the bundle and the instances'
outputs through subfield/subindex/subaccess and primitive ops,
with repeated constants for canonicalize and cse to merge and fold. An op of
an unregistered dialect consumes the results so they stay live (run the
tools with --allow-unregistered-dialect).

Usage: gen-circuit.py [MODULES] > circuit.mlir   (default 2000)
"""

import sys

BUNDLE = "!firrtl.bundle<x: uint<8>, y: vector<uint<4>, 2>, z flip: uint<1>>"
U1, U4, U8, U9 = ("!firrtl.uint<1>", "!firrtl.uint<4>", "!firrtl.uint<8>",
                  "!firrtl.uint<9>")
PORTS = (f"in clk: !firrtl.clock, in a: {U8}, in b: {BUNDLE}, "
         f"out o: {U9}")


def module(i, out):
    out.write(f"    firrtl.module private @M{i}(in %clk: !firrtl.clock, "
              f"in %a: {U8}, in %b: {BUNDLE}, out %o: {U9}) {{\n")
    w = out.write
    w(f"      %c3 = firrtl.constant 3 : {U8}\n")
    w(f"      %c3_0 = firrtl.constant 3 : {U8}\n")
    w(f"      %d = firrtl.constant {i % 7} : {U4}\n")
    w(f"      %x = firrtl.subfield %b[x] : {BUNDLE}\n")
    w(f"      %y = firrtl.subfield %b[y] : {BUNDLE}\n")
    w(f"      %y1 = firrtl.subindex %y[1] : !firrtl.vector<uint<4>, 2>\n")
    w(f"      %z = firrtl.subfield %b[z] : {BUNDLE}\n")
    w(f"      %yz = firrtl.subaccess %y[%z] : !firrtl.vector<uint<4>, 2>, {U1}\n")
    w(f"      %s = firrtl.add %x, %a : ({U8}, {U8}) -> {U9}\n")
    w(f"      %k = firrtl.add %c3, %c3_0 : ({U8}, {U8}) -> {U9}\n")
    w(f"      %t = firrtl.bits %s 7 to 0 : ({U9}) -> {U8}\n")
    w(f"      %e = firrtl.eq %y1, %yz : ({U4}, {U4}) -> {U1}\n")
    w(f"      %m = firrtl.mux(%e, %t, %c3) : ({U1}, {U8}, {U8}) -> {U8}\n")
    w(f"      %n = firrtl.xor %m, %m : ({U8}, {U8}) -> {U8}\n")
    w(f"      %p = firrtl.pad %d, 8 : ({U4}) -> {U8}\n")
    w(f"      %q = firrtl.and %p, %n : ({U8}, {U8}) -> {U8}\n")
    sinks = ["%s", "%k", "%m", "%q"]
    types = [U9, U9, U8, U8]
    if i % 2:
        w(f"      %x_d, %x_q = firrtl.instance x @Ext(in d: {U8}, "
          f"out q: {U8})\n")
    else:
        w(f"      %x_d, %x_q = firrtl.instance_choice x @Ext alternatives "
          f"@Opt {{ @Fast -> @Ext }} (in d: {U8}, out q: {U8})\n")
    w(f"      %obj = firrtl.object @Info(in width: !firrtl.integer, "
      f"out name: !firrtl.string)\n")
    sinks += ["%x_d", "%x_q", "%obj"]
    types += [U8, U8, "!firrtl.class<@Info(in width: !firrtl.integer, "
              "out name: !firrtl.string)>"]
    for j in (i - 1, i - 2):
        if j < 0:
            continue
        w(f"      %u{j}_clk, %u{j}_a, %u{j}_b, %u{j}_o = firrtl.instance "
          f"u{j} @M{j}({PORTS})\n")
        w(f"      %u{j}_x = firrtl.subfield %u{j}_b[x] : {BUNDLE}\n")
        w(f"      %u{j}_r = firrtl.tail %u{j}_o, 1 : ({U9}) -> {U8}\n")
        w(f"      %u{j}_c = firrtl.cat %u{j}_r, %u{j}_x : ({U8}, {U8}) -> "
          f"!firrtl.uint<16>\n")
        sinks += [f"%u{j}_clk", f"%u{j}_a", f"%u{j}_b", f"%u{j}_c"]
        types += ["!firrtl.clock", U8, BUNDLE, "!firrtl.uint<16>"]
    w(f'      "test.sink"({", ".join(sinks)}) : ({", ".join(types)}) -> ()\n')
    w("    }\n")


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    out = sys.stdout
    out.write('module {\n  firrtl.circuit "Top" {\n')
    out.write("    firrtl.layer @Check bind {}\n")
    out.write("    firrtl.option @Opt {\n      firrtl.option_case @Fast\n"
              "    }\n")
    out.write(f'    firrtl.extmodule private @Ext<WIDTH: i32 = 8>(in d: {U8}, '
              f'out q: {U8}) attributes {{defname = "Ext", '
              f"knownLayers = [@Check]}}\n")
    out.write("    firrtl.class private @Info(in %width: !firrtl.integer, "
              "out %name: !firrtl.string) {}\n")
    for i in range(count):
        module(i, out)
    last = count - 1
    out.write(f"    firrtl.module @Top(in %clk: !firrtl.clock, in %a: {U8}, "
              f"in %b: {BUNDLE}, out %o: {U9}) {{\n")
    out.write(f"      %t_clk, %t_a, %t_b, %t_o = firrtl.instance t "
              f"@M{last}({PORTS})\n")
    out.write(f'      "test.sink"(%t_clk, %t_a, %t_b, %t_o) : (!firrtl.clock, '
              f"{U8}, {BUNDLE}, {U9}) -> ()\n")
    out.write("    }\n  }\n}\n")


if __name__ == "__main__":
    main()

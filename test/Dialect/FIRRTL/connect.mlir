// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s

// Connects that pass every check: equal and different types, flows that may
// be read back, duplex declarations under flips, foreign types, aliases and
// const values outside conditions.

firrtl.circuit "Connects" {
firrtl.module private @Child(in %i: !firrtl.uint<4>, out %o: !firrtl.uint<4>) {
  firrtl.connect %o, %i : !firrtl.uint<4>
}

// CHECK-LABEL: firrtl.module @Connects
firrtl.module @Connects(in %in: !firrtl.bundle<a: uint<4>, b flip: uint<4>>,
                        out %out: !firrtl.bundle<a: uint<8>, b flip: uint<2>>,
                        in %u4: !firrtl.uint<4>, out %u8: !firrtl.uint<8>,
                        in %c: !firrtl.uint<1>, in %cc: !firrtl.const.uint<1>,
                        in %k: !firrtl.const.uint<4>,
                        in %f: i8, out %g: i8,
                        in %al: !firrtl.alias<Nibble, uint<4>>,
                        out %r: !firrtl.reset) {
  // CHECK: firrtl.connect %u8, %u4 : !firrtl.uint<8>, !firrtl.uint<4>
  firrtl.connect %u8, %u4 : !firrtl.uint<8>, !firrtl.uint<4>
  // Equal types are written once.
  // CHECK: firrtl.matchingconnect %w, %u4 : !firrtl.uint<4>{{$}}
  %w = firrtl.wire : !firrtl.uint<4>
  firrtl.matchingconnect %w, %u4 : !firrtl.uint<4>, !firrtl.uint<4>

  // The non-flipped field of an output is a sink, the flipped one of an
  // input too; reading an output port's field back is allowed.
  %out_a = firrtl.subfield %out[a] : !firrtl.bundle<a: uint<8>, b flip: uint<2>>
  %in_a = firrtl.subfield %in[a] : !firrtl.bundle<a: uint<4>, b flip: uint<4>>
  %in_b = firrtl.subfield %in[b] : !firrtl.bundle<a: uint<4>, b flip: uint<4>>
  // CHECK: firrtl.connect %0, %1 : !firrtl.uint<8>, !firrtl.uint<4>
  firrtl.connect %out_a, %in_a : !firrtl.uint<8>, !firrtl.uint<4>
  firrtl.connect %in_b, %u4 : !firrtl.uint<4>
  firrtl.connect %w, %in_b : !firrtl.uint<4>
  %w8 = firrtl.wire : !firrtl.uint<8>
  firrtl.connect %w8, %out_a : !firrtl.uint<8>

  // Whole bundles: the flipped field flows the other way.
  %wb = firrtl.wire : !firrtl.bundle<a: uint<4>, b flip: uint<4>>
  firrtl.connect %wb, %in : !firrtl.bundle<a: uint<4>, b flip: uint<4>>
  %wb_b = firrtl.subfield %wb[b] : !firrtl.bundle<a: uint<4>, b flip: uint<4>>
  firrtl.connect %wb_b, %u4 : !firrtl.uint<4>

  // Instance inputs are sinks and may be read back; outputs are sources.
  // CHECK: %child_i, %child_o = firrtl.instance child @Child
  %child_i, %child_o = firrtl.instance child @Child(in i: !firrtl.uint<4>, out o: !firrtl.uint<4>)
  firrtl.connect %child_i, %u4 : !firrtl.uint<4>
  firrtl.connect %w, %child_o : !firrtl.uint<4>
  firrtl.connect %w, %child_i : !firrtl.uint<4>

  // Equal foreign types pass the type checks.
  // CHECK: firrtl.connect %g, %f : i8{{$}}
  firrtl.connect %g, %f : i8
  // CHECK: firrtl.matchingconnect %g, %f : i8{{$}}
  firrtl.matchingconnect %g, %f : i8

  // Aliases are equivalent to their inner types.
  // CHECK: firrtl.matchingconnect %w, %al : !firrtl.uint<4>, !firrtl.alias<Nibble, uint<4>>
  firrtl.matchingconnect %w, %al : !firrtl.uint<4>, !firrtl.alias<Nibble, uint<4>>
  // A reset destination takes a 1-bit source.
  firrtl.connect %r, %c : !firrtl.reset, !firrtl.uint<1>

  // Const values may be connected outside conditions and under const ones.
  %kw = firrtl.wire : !firrtl.const.uint<4>
  firrtl.connect %kw, %k : !firrtl.const.uint<4>
  // CHECK: firrtl.when %cc : !firrtl.const.uint<1>
  firrtl.when %cc : !firrtl.const.uint<1> {
    firrtl.connect %kw, %k : !firrtl.const.uint<4>
  }
  // Non-const values are connected under any condition.
  firrtl.when %c : !firrtl.uint<1> {
    firrtl.connect %w, %u4 : !firrtl.uint<4>
  } else {
    firrtl.matchingconnect %w, %u4 : !firrtl.uint<4>
  }
  // A source with only non-flipped const fields drives nothing const.
  %cb = firrtl.wire : !firrtl.bundle<a: const.uint<4>>
  %nb = firrtl.wire : !firrtl.bundle<a: uint<4>>
  firrtl.when %c : !firrtl.uint<1> {
    firrtl.connect %nb, %cb : !firrtl.bundle<a: uint<4>>, !firrtl.bundle<a: const.uint<4>>
  }
  // A const index into a const vector gives a const element.
  %cv = firrtl.wire : !firrtl.const.vector<uint<4>, 2>
  %ce = firrtl.subaccess %cv[%k] : !firrtl.const.vector<uint<4>, 2>, !firrtl.const.uint<4>
  firrtl.connect %ce, %k : !firrtl.const.uint<4>
}
}

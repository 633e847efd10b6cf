// Every primitive op in its textual form: printing what was parsed gives the
// same text, through the generic form and through bytecode as well.
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --mlir-print-op-generic --mlir-print-debuginfo | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip -o /dev/null

firrtl.circuit "PrimOps" {
// CHECK-LABEL: firrtl.module @PrimOps
firrtl.module @PrimOps(
    in %u4: !firrtl.uint<4>, in %u3: !firrtl.uint<3>, in %u1: !firrtl.uint<1>,
    in %s4: !firrtl.sint<4>, in %s3: !firrtl.sint<3>, in %uw: !firrtl.uint,
    in %cu2: !firrtl.const.uint<2>, in %au4: !firrtl.alias<A, uint<4>>,
    in %clk: !firrtl.clock, in %rst: !firrtl.reset, in %arst: !firrtl.asyncreset,
    in %an: !firrtl.analog<1>, in %vu: !firrtl.vector<uint<3>, 4>,
    in %vs: !firrtl.vector<sint<2>, 4>,
    in %bun: !firrtl.bundle<a: uint<1>, b: sint<2>>,
    in %bun2: !firrtl.bundle<a: uint<3>, b: sint<1>>) {

  // Two-operand arithmetic and bitwise ops.
  // CHECK-NEXT: firrtl.add %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<5>
  %add = firrtl.add %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<5>
  // CHECK-NEXT: firrtl.sub %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.sint<5>
  %sub = firrtl.sub %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.sint<5>
  // CHECK-NEXT: firrtl.mul %u4, %uw : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  %mul = firrtl.mul %u4, %uw : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint
  // CHECK-NEXT: firrtl.div %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.sint<5>
  %div = firrtl.div %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.sint<5>
  // CHECK-NEXT: firrtl.rem %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<3>
  %rem = firrtl.rem %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<3>
  // CHECK-NEXT: firrtl.and %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.uint<4>
  %and = firrtl.and %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.uint<4>
  // CHECK-NEXT: firrtl.or %au4, %u3 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<3>) -> !firrtl.uint<4>
  %or = firrtl.or %au4, %u3 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<3>) -> !firrtl.uint<4>
  // CHECK-NEXT: firrtl.xor %cu2, %cu2 : (!firrtl.const.uint<2>, !firrtl.const.uint<2>) -> !firrtl.const.uint<2>
  %xor = firrtl.xor %cu2, %cu2 : (!firrtl.const.uint<2>, !firrtl.const.uint<2>) -> !firrtl.const.uint<2>

  // Comparisons.
  // CHECK-NEXT: firrtl.eq %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>
  %eq = firrtl.eq %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.neq %cu2, %cu2 : (!firrtl.const.uint<2>, !firrtl.const.uint<2>) -> !firrtl.const.uint<1>
  %neq = firrtl.neq %cu2, %cu2 : (!firrtl.const.uint<2>, !firrtl.const.uint<2>) -> !firrtl.const.uint<1>
  // CHECK-NEXT: firrtl.lt %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.uint<1>
  %lt = firrtl.lt %s4, %s3 : (!firrtl.sint<4>, !firrtl.sint<3>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.leq %u4, %uw : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint<1>
  %leq = firrtl.leq %u4, %uw : (!firrtl.uint<4>, !firrtl.uint) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.gt %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>
  %gt = firrtl.gt %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.geq %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>
  %geq = firrtl.geq %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<1>

  // Dynamic shifts: the value may be signed, the amount is a uint.
  // CHECK-NEXT: firrtl.dshl %s4, %u3 : (!firrtl.sint<4>, !firrtl.uint<3>) -> !firrtl.sint<11>
  %dshl = firrtl.dshl %s4, %u3 : (!firrtl.sint<4>, !firrtl.uint<3>) -> !firrtl.sint<11>
  // CHECK-NEXT: firrtl.dshlw %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<4>
  %dshlw = firrtl.dshlw %u4, %u3 : (!firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<4>
  // CHECK-NEXT: firrtl.dshr %s4, %u1 : (!firrtl.sint<4>, !firrtl.uint<1>) -> !firrtl.sint<4>
  %dshr = firrtl.dshr %s4, %u1 : (!firrtl.sint<4>, !firrtl.uint<1>) -> !firrtl.sint<4>

  // Elementwise ops.
  // CHECK-NEXT: firrtl.elementwise_and %vs, %vs : (!firrtl.vector<sint<2>, 4>, !firrtl.vector<sint<2>, 4>) -> !firrtl.vector<uint<2>, 4>
  %ewand = firrtl.elementwise_and %vs, %vs : (!firrtl.vector<sint<2>, 4>, !firrtl.vector<sint<2>, 4>) -> !firrtl.vector<uint<2>, 4>
  // CHECK-NEXT: firrtl.elementwise_or %vu, %vu : (!firrtl.vector<uint<3>, 4>, !firrtl.vector<uint<3>, 4>) -> !firrtl.vector<uint<3>, 4>
  %ewor = firrtl.elementwise_or %vu, %vu : (!firrtl.vector<uint<3>, 4>, !firrtl.vector<uint<3>, 4>) -> !firrtl.vector<uint<3>, 4>
  // CHECK-NEXT: firrtl.elementwise_xor %vu, %vu : (!firrtl.vector<uint<3>, 4>, !firrtl.vector<uint<3>, 4>) -> !firrtl.vector<uint<3>, 4>
  %ewxor = firrtl.elementwise_xor %vu, %vu : (!firrtl.vector<uint<3>, 4>, !firrtl.vector<uint<3>, 4>) -> !firrtl.vector<uint<3>, 4>

  // Concatenation of none, one and several inputs.
  // CHECK-NEXT: firrtl.cat  : () -> !firrtl.uint<0>
  %cat0 = firrtl.cat : () -> !firrtl.uint<0>
  // CHECK-NEXT: firrtl.cat %u4 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %cat1 = firrtl.cat %u4 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK-NEXT: firrtl.cat %s4, %s3, %s4 : (!firrtl.sint<4>, !firrtl.sint<3>, !firrtl.sint<4>) -> !firrtl.uint<11>
  %cat3 = firrtl.cat %s4, %s3, %s4 : (!firrtl.sint<4>, !firrtl.sint<3>, !firrtl.sint<4>) -> !firrtl.uint<11>

  // Bit extraction and the constant-amount ops.
  // CHECK-NEXT: firrtl.bits %u4 3 to 1 : (!firrtl.uint<4>) -> !firrtl.uint<3>
  %bits = firrtl.bits %u4 3 to 1 : (!firrtl.uint<4>) -> !firrtl.uint<3>
  // CHECK-NEXT: firrtl.head %s4, 2 : (!firrtl.sint<4>) -> !firrtl.uint<2>
  %head = firrtl.head %s4, 2 : (!firrtl.sint<4>) -> !firrtl.uint<2>
  // CHECK-NEXT: firrtl.tail %u4, 4 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  %tail = firrtl.tail %u4, 4 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  // CHECK-NEXT: firrtl.pad %s3, 8 : (!firrtl.sint<3>) -> !firrtl.sint<8>
  %pad = firrtl.pad %s3, 8 : (!firrtl.sint<3>) -> !firrtl.sint<8>
  // CHECK-NEXT: firrtl.shl %uw, 3 : (!firrtl.uint) -> !firrtl.uint
  %shl = firrtl.shl %uw, 3 : (!firrtl.uint) -> !firrtl.uint
  // CHECK-NEXT: firrtl.shr %s4, 10 : (!firrtl.sint<4>) -> !firrtl.sint<1>
  %shr = firrtl.shr %s4, 10 : (!firrtl.sint<4>) -> !firrtl.sint<1>

  // Reductions, negation and complement.
  // CHECK-NEXT: firrtl.andr %u4 : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %andr = firrtl.andr %u4 : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.orr %cu2 : (!firrtl.const.uint<2>) -> !firrtl.const.uint<1>
  %orr = firrtl.orr %cu2 : (!firrtl.const.uint<2>) -> !firrtl.const.uint<1>
  // CHECK-NEXT: firrtl.xorr %s4 : (!firrtl.sint<4>) -> !firrtl.uint<1>
  %xorr = firrtl.xorr %s4 : (!firrtl.sint<4>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.neg %u4 : (!firrtl.uint<4>) -> !firrtl.sint<5>
  %neg = firrtl.neg %u4 : (!firrtl.uint<4>) -> !firrtl.sint<5>
  // CHECK-NEXT: firrtl.not %s4 : (!firrtl.sint<4>) -> !firrtl.uint<4>
  %not = firrtl.not %s4 : (!firrtl.sint<4>) -> !firrtl.uint<4>

  // Casts.
  // CHECK-NEXT: firrtl.asSInt %clk : (!firrtl.clock) -> !firrtl.sint<1>
  %assint = firrtl.asSInt %clk : (!firrtl.clock) -> !firrtl.sint<1>
  // CHECK-NEXT: firrtl.asUInt %an : (!firrtl.analog<1>) -> !firrtl.uint<1>
  %asuint = firrtl.asUInt %an : (!firrtl.analog<1>) -> !firrtl.uint<1>
  // CHECK-NEXT: firrtl.asAsyncReset %uw : (!firrtl.uint) -> !firrtl.asyncreset
  %asasync = firrtl.asAsyncReset %uw : (!firrtl.uint) -> !firrtl.asyncreset
  // CHECK-NEXT: firrtl.asReset %u1 : (!firrtl.uint<1>) -> !firrtl.reset
  %asreset = firrtl.asReset %u1 : (!firrtl.uint<1>) -> !firrtl.reset
  // CHECK-NEXT: firrtl.asClock %arst : (!firrtl.asyncreset) -> !firrtl.clock
  %asclock = firrtl.asClock %arst : (!firrtl.asyncreset) -> !firrtl.clock
  // CHECK-NEXT: firrtl.cvt %u4 : (!firrtl.uint<4>) -> !firrtl.sint<5>
  %cvt = firrtl.cvt %u4 : (!firrtl.uint<4>) -> !firrtl.sint<5>

  // Mux: integers and aggregates merge.
  // CHECK-NEXT: firrtl.mux(%u1, %u4, %u3) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<4>
  %mux = firrtl.mux(%u1, %u4, %u3) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<3>) -> !firrtl.uint<4>
  // CHECK-NEXT: firrtl.mux(%u1, %bun, %bun2) : (!firrtl.uint<1>, !firrtl.bundle<a: uint<1>, b: sint<2>>, !firrtl.bundle<a: uint<3>, b: sint<1>>) -> !firrtl.bundle<a: uint<3>, b: sint<2>>
  %muxb = firrtl.mux(%u1, %bun, %bun2) : (!firrtl.uint<1>, !firrtl.bundle<a: uint<1>, b: sint<2>>, !firrtl.bundle<a: uint<3>, b: sint<1>>) -> !firrtl.bundle<a: uint<3>, b: sint<2>>
}
}

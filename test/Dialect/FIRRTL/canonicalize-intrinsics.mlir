// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="enable-patterns=none" %s | FileCheck %s --check-prefix=FOLD

// Folds and rules of the intrinsics: sizes of types, isX of constants,
// clock gates with constant enables, the reset history, probes of values
// without bits, and the mux cells.

firrtl.circuit "Sizes" {
// CHECK-LABEL: firrtl.module @Sizes
firrtl.module @Sizes(in %u8: !firrtl.uint<8>, in %v: !firrtl.vector<sint<4>, 3>, in %f: !firrtl.bundle<a: uint<2>, b flip: uint<3>>, in %an: !firrtl.analog<4>, in %uu: !firrtl.uint, in %e: !firrtl.enum<a: uint<3>, b: uint<5>>, in %big: !firrtl.vector<uint<65536>, 65536>) {
  // CHECK-DAG: %[[C8:.+]] = firrtl.constant 8 : !firrtl.uint<32>
  // CHECK-DAG: %[[C12:.+]] = firrtl.constant 12 : !firrtl.uint<32>
  // CHECK-DAG: %[[C6:.+]] = firrtl.constant 6 : !firrtl.uint<32>
  %s8 = firrtl.int.sizeof %u8 : (!firrtl.uint<8>) -> !firrtl.uint<32>
  %sv = firrtl.int.sizeof %v : (!firrtl.vector<sint<4>, 3>) -> !firrtl.uint<32>
  // An enum is its widest payload and a one-bit tag.
  %se = firrtl.int.sizeof %e : (!firrtl.enum<a: uint<3>, b: uint<5>>) -> !firrtl.uint<32>
  // A flipped field, an analog value or an uninferred width: no size.
  // CHECK-DAG: %[[SF:.+]] = firrtl.int.sizeof %f
  // CHECK-DAG: %[[SA:.+]] = firrtl.int.sizeof %an
  // CHECK-DAG: %[[SU:.+]] = firrtl.int.sizeof %uu
  %sf = firrtl.int.sizeof %f : (!firrtl.bundle<a: uint<2>, b flip: uint<3>>) -> !firrtl.uint<32>
  %sa = firrtl.int.sizeof %an : (!firrtl.analog<4>) -> !firrtl.uint<32>
  %su = firrtl.int.sizeof %uu : (!firrtl.uint) -> !firrtl.uint<32>
  // 2^32 bits do not fit the uint<32> result: no size rather than a wrong
  // one.
  // CHECK-DAG: %[[SB:.+]] = firrtl.int.sizeof %big
  %sb = firrtl.int.sizeof %big : (!firrtl.vector<uint<65536>, 65536>) -> !firrtl.uint<32>
  // CHECK: "test.use"(%[[C8]], %[[C12]], %[[C6]], %[[SF]], %[[SA]], %[[SU]], %[[SB]])
  "test.use"(%s8, %sv, %se, %sf, %sa, %su, %sb) : (!firrtl.uint<32>, !firrtl.uint<32>, !firrtl.uint<32>, !firrtl.uint<32>, !firrtl.uint<32>, !firrtl.uint<32>, !firrtl.uint<32>) -> ()
}

// CHECK-LABEL: firrtl.module @IsX
firrtl.module @IsX(in %x: !firrtl.uint<8>) {
  %c = firrtl.constant 3 : !firrtl.uint<8>
  %clk = firrtl.specialconstant 1 : !firrtl.clock
  // CHECK-DAG: %[[F:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  // CHECK-DAG: %[[X:.+]] = firrtl.int.isX %x
  %ic = firrtl.int.isX %c : !firrtl.uint<8>
  %ik = firrtl.int.isX %clk : !firrtl.clock
  %ix = firrtl.int.isX %x : !firrtl.uint<8>
  // CHECK: "test.use"(%[[F]], %[[F]], %[[X]])
  "test.use"(%ic, %ik, %ix) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// CHECK-LABEL: firrtl.module @ClockGates
// FOLD-LABEL: firrtl.module @ClockGates
firrtl.module @ClockGates(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>, in %test: !firrtl.uint<1>, in %cclk: !firrtl.const.clock) {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  %zero = firrtl.constant 0 : !firrtl.uint<1>
  %off = firrtl.specialconstant 0 : !firrtl.clock
  // CHECK-DAG: %[[OFF:.+]] = firrtl.specialconstant 0 : !firrtl.clock
  %on = firrtl.int.clock_gate %clk, %one
  %never = firrtl.int.clock_gate %clk, %zero
  %tested = firrtl.int.clock_gate %clk, %zero, %one
  // An enable of 0 with an unknown test enable does not stop the clock.
  // CHECK-DAG: %[[OPEN:.+]] = firrtl.int.clock_gate %clk, %[[Z:.+]], %test
  %open = firrtl.int.clock_gate %clk, %zero, %test
  // ... but a clock that never ticks stays off.
  %stopped = firrtl.int.clock_gate %off, %en, %test
  // A test enable of 0 is dropped (a rule, not a fold).
  // CHECK-DAG: %[[DROP:.+]] = firrtl.int.clock_gate %clk, %en{{$}}
  // FOLD: firrtl.int.clock_gate %clk, %en, %{{[^ ]+$}}
  %drop = firrtl.int.clock_gate %clk, %en, %zero
  // A const clock does not stand in for a non-const gate.
  // CHECK-DAG: %[[CG:.+]] = firrtl.int.clock_gate(%cclk, %{{.+}}) : (!firrtl.const.clock, !firrtl.uint<1>) -> !firrtl.clock
  %cg = "firrtl.int.clock_gate"(%cclk, %one) : (!firrtl.const.clock, !firrtl.uint<1>) -> !firrtl.clock
  // CHECK: "test.use"(%clk, %[[OFF]], %clk, %[[OPEN]], %[[OFF]], %[[DROP]], %[[CG]])
  "test.use"(%on, %never, %tested, %open, %stopped, %drop, %cg) : (!firrtl.clock, !firrtl.clock, !firrtl.clock, !firrtl.clock, !firrtl.clock, !firrtl.clock, !firrtl.clock) -> ()
}

// CHECK-LABEL: firrtl.module @ResetHistory
firrtl.module @ResetHistory(in %clk: !firrtl.clock, in %r: !firrtl.uint<1>, in %ar: !firrtl.asyncreset) {
  %c0 = firrtl.constant 0 : !firrtl.uint<1>
  %off = firrtl.specialconstant 0 : !firrtl.clock
  // CHECK-DAG: %[[F:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  // CHECK-DAG: %[[AR:.+]] = firrtl.int.has_been_reset %[[OFF:.+]], %ar
  %cr = firrtl.int.has_been_reset %clk, %c0 : !firrtl.uint<1>
  %sync = firrtl.int.has_been_reset %off, %r : !firrtl.uint<1>
  %async = firrtl.int.has_been_reset %off, %ar : !firrtl.asyncreset
  // CHECK: "test.use"(%[[F]], %[[F]], %[[AR]])
  "test.use"(%cr, %sync, %async) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// CHECK-LABEL: firrtl.module @Probes
firrtl.module @Probes(in %clk: !firrtl.clock, in %z: !firrtl.uint<0>, in %zb: !firrtl.bundle<a: uint<0>, b: vector<uint<0>, 2>>, in %eb: !firrtl.bundle<>, in %ev: !firrtl.vector<uint<8>, 0>, in %x: !firrtl.uint<8>) {
  // Probes of values without bits go; a vector of no elements of a wide
  // type stays, as does a probe of bits.
  // CHECK-NEXT: firrtl.int.fpga_probe %clk, %ev
  // CHECK-NEXT: firrtl.int.fpga_probe %clk, %x
  // CHECK-NEXT: }
  firrtl.int.fpga_probe %clk, %z : !firrtl.uint<0>
  firrtl.int.fpga_probe %clk, %zb : !firrtl.bundle<a: uint<0>, b: vector<uint<0>, 2>>
  firrtl.int.fpga_probe %clk, %eb : !firrtl.bundle<>
  firrtl.int.fpga_probe %clk, %ev : !firrtl.vector<uint<8>, 0>
  firrtl.int.fpga_probe %clk, %x : !firrtl.uint<8>
}

// CHECK-LABEL: firrtl.module @MuxCells
// FOLD-LABEL: firrtl.module @MuxCells
firrtl.module @MuxCells(in %c: !firrtl.uint<1>, in %c2: !firrtl.uint<2>, in %z: !firrtl.uint<0>, in %cz: !firrtl.const.uint<0>, in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>, in %ca: !firrtl.const.uint<4>, in %cb: !firrtl.const.uint<4>, in %n: !firrtl.uint<3>) {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  %k5 = firrtl.constant 5 : !firrtl.uint<4>
  // mux2cell folds as mux does: equal arms, a constant selector, equal
  // constants.
  // CHECK-DAG: %[[K5:.+]] = firrtl.constant 5 : !firrtl.uint<4>
  %same = firrtl.int.mux2cell(%c, %a, %a) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %sel = firrtl.int.mux2cell(%one, %a, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %ks = firrtl.int.mux2cell(%c, %k5, %k5) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // A narrower chosen arm does not stand in for the result.
  // CHECK-DAG: %[[NARROW:.+]] = firrtl.int.mux2cell(%{{.+}}, %n, %b) : (!firrtl.uint<1>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %narrow = firrtl.int.mux2cell(%one, %n, %b) : (!firrtl.uint<1>, !firrtl.uint<3>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // A zero-width selector becomes a one-bit zero, const where it was, so the
  // cell keeps its type; the cell then folds to its low arm. A one-bit
  // selector stays.
  // CHECK-DAG: %[[M2C:.+]] = firrtl.int.mux2cell(%c, %a, %b) : (!firrtl.uint<1>
  // FOLD: firrtl.int.mux2cell(%z, %a, %b)
  %m2 = firrtl.int.mux2cell(%z, %a, %b) {name = "m2"} : (!firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %cm2 = firrtl.int.mux2cell(%cz, %ca, %cb) : (!firrtl.const.uint<0>, !firrtl.const.uint<4>, !firrtl.const.uint<4>) -> !firrtl.const.uint<4>
  %m2c = firrtl.int.mux2cell(%c, %a, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // mux4cell never folds; its selector of 0 or 1 bits is padded to 2 bits,
  // a 2-bit one stays.
  // CHECK-DAG: %[[P0:.+]] = firrtl.pad %z, 2 : (!firrtl.uint<0>) -> !firrtl.uint<2>
  // CHECK-DAG: %[[M40:.+]] = firrtl.int.mux4cell(%[[P0]], %a, %a, %a, %a) {name = "m40"}
  // CHECK-DAG: %[[P1:.+]] = firrtl.pad %c, 2 : (!firrtl.uint<1>) -> !firrtl.uint<2>
  // CHECK-DAG: %[[M41:.+]] = firrtl.int.mux4cell(%[[P1]], %a, %b, %a, %b)
  // CHECK-DAG: %[[M42:.+]] = firrtl.int.mux4cell(%c2, %a, %b, %a, %b)
  %m40 = firrtl.int.mux4cell(%z, %a, %a, %a, %a) {name = "m40"} : (!firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %m41 = firrtl.int.mux4cell(%c, %a, %b, %a, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %m42 = firrtl.int.mux4cell(%c2, %a, %b, %a, %b) : (!firrtl.uint<2>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK: "test.use"(%a, %a, %[[K5]], %[[NARROW]], %b, %cb, %[[M2C]], %[[M40]], %[[M41]], %[[M42]])
  "test.use"(%same, %sel, %ks, %narrow, %m2, %cm2, %m2c, %m40, %m41, %m42) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.const.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}
}

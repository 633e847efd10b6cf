// Ops that verify although their declared types are not the inferred ones
// as written: aliases are seen through on operands and results, and the
// edge cases of the type rules that must be accepted.
// RUN: orbek-opt %s | FileCheck %s

firrtl.circuit "Valid" {
// CHECK-LABEL: firrtl.module @Valid
firrtl.module @Valid(
    in %u0: !firrtl.uint<0>, in %u1: !firrtl.uint<1>, in %u2: !firrtl.uint<2>,
    in %u3: !firrtl.uint<3>, in %u4: !firrtl.uint<4>, in %u70: !firrtl.uint<70>,
    in %uw: !firrtl.uint, in %s4: !firrtl.sint<4>, in %sw: !firrtl.sint,
    in %au4: !firrtl.alias<A, uint<4>>, in %as4: !firrtl.alias<S, sint<4>>,
    in %an: !firrtl.analog<1>, in %rst: !firrtl.reset, in %arst: !firrtl.asyncreset,
    in %cc: !firrtl.const.clock, in %vs: !firrtl.vector<sint<4>, 3>,
    in %bun: !firrtl.bundle<a: uint<1>>) {
  // Declared results that are aliases of the inferred type.
  // CHECK: firrtl.add %u2, %u3 : (!firrtl.uint<2>, !firrtl.uint<3>) -> !firrtl.alias<R, uint<4>>
  %0 = firrtl.add %u2, %u3 : (!firrtl.uint<2>, !firrtl.uint<3>) -> !firrtl.alias<R, uint<4>>
  // CHECK: firrtl.or %au4, %u2 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.alias<O, uint<4>>
  %1 = firrtl.or %au4, %u2 : (!firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.alias<O, uint<4>>
  // CHECK: firrtl.orr %u4 : (!firrtl.uint<4>) -> !firrtl.alias<B, uint<1>>
  %2 = firrtl.orr %u4 : (!firrtl.uint<4>) -> !firrtl.alias<B, uint<1>>
  // CHECK: firrtl.eq %as4, %s4 : (!firrtl.alias<S, sint<4>>, !firrtl.sint<4>) -> !firrtl.alias<B, uint<1>>
  %3 = firrtl.eq %as4, %s4 : (!firrtl.alias<S, sint<4>>, !firrtl.sint<4>) -> !firrtl.alias<B, uint<1>>
  // CHECK: firrtl.neg %u4 : (!firrtl.uint<4>) -> !firrtl.alias<N, sint<5>>
  %4 = firrtl.neg %u4 : (!firrtl.uint<4>) -> !firrtl.alias<N, sint<5>>
  // CHECK: firrtl.bits %au4 3 to 2 : (!firrtl.alias<A, uint<4>>) -> !firrtl.alias<T, uint<2>>
  %5 = firrtl.bits %au4 3 to 2 : (!firrtl.alias<A, uint<4>>) -> !firrtl.alias<T, uint<2>>
  // CHECK: firrtl.pad %au4, 6 : (!firrtl.alias<A, uint<4>>) -> !firrtl.alias<P, uint<6>>
  %6 = firrtl.pad %au4, 6 : (!firrtl.alias<A, uint<4>>) -> !firrtl.alias<P, uint<6>>
  // CHECK: firrtl.cat %au4, %au4 : (!firrtl.alias<A, uint<4>>, !firrtl.alias<A, uint<4>>) -> !firrtl.alias<C, uint<8>>
  %7 = firrtl.cat %au4, %au4 : (!firrtl.alias<A, uint<4>>, !firrtl.alias<A, uint<4>>) -> !firrtl.alias<C, uint<8>>
  // CHECK: firrtl.mux(%u1, %au4, %u2) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.uint<4>
  %8 = firrtl.mux(%u1, %au4, %u2) : (!firrtl.uint<1>, !firrtl.alias<A, uint<4>>, !firrtl.uint<2>) -> !firrtl.uint<4>
  // CHECK: firrtl.elementwise_and %vs, %vs : (!firrtl.vector<sint<4>, 3>, !firrtl.vector<sint<4>, 3>) -> !firrtl.alias<V, vector<uint<4>, 3>>
  %9 = firrtl.elementwise_and %vs, %vs : (!firrtl.vector<sint<4>, 3>, !firrtl.vector<sint<4>, 3>) -> !firrtl.alias<V, vector<uint<4>, 3>>
  // cvt returns a signed operand's own type, alias and all; its anonymous
  // form is accepted as well.
  // CHECK: firrtl.cvt %as4 : (!firrtl.alias<S, sint<4>>) -> !firrtl.alias<S, sint<4>>
  %10 = firrtl.cvt %as4 : (!firrtl.alias<S, sint<4>>) -> !firrtl.alias<S, sint<4>>
  // CHECK: firrtl.cvt %as4 : (!firrtl.alias<S, sint<4>>) -> !firrtl.sint<4>
  %11 = firrtl.cvt %as4 : (!firrtl.alias<S, sint<4>>) -> !firrtl.sint<4>

  // Edge cases of the rules that verify.
  // CHECK: firrtl.eq %u3, %u70 : (!firrtl.uint<3>, !firrtl.uint<70>) -> !firrtl.uint<1>
  %12 = firrtl.eq %u3, %u70 : (!firrtl.uint<3>, !firrtl.uint<70>) -> !firrtl.uint<1>
  // CHECK: firrtl.and %s4, %s4 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  %13 = firrtl.and %s4, %s4 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<4>
  // CHECK: firrtl.dshl %s4, %u2 : (!firrtl.sint<4>, !firrtl.uint<2>) -> !firrtl.sint<7>
  %14 = firrtl.dshl %s4, %u2 : (!firrtl.sint<4>, !firrtl.uint<2>) -> !firrtl.sint<7>
  // CHECK: firrtl.andr %u0 : (!firrtl.uint<0>) -> !firrtl.uint<1>
  %15 = firrtl.andr %u0 : (!firrtl.uint<0>) -> !firrtl.uint<1>
  // CHECK: firrtl.andr %sw : (!firrtl.sint) -> !firrtl.uint<1>
  %16 = firrtl.andr %sw : (!firrtl.sint) -> !firrtl.uint<1>
  // CHECK: firrtl.head %u4, 0 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  %17 = firrtl.head %u4, 0 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  // CHECK: firrtl.mux(%u0, %u4, %u4) : (!firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  %18 = firrtl.mux(%u0, %u4, %u4) : (!firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK: firrtl.mux(%uw, %bun, %bun) : (!firrtl.uint, !firrtl.bundle<a: uint<1>>, !firrtl.bundle<a: uint<1>>) -> !firrtl.bundle<a: uint<1>>
  %19 = firrtl.mux(%uw, %bun, %bun) : (!firrtl.uint, !firrtl.bundle<a: uint<1>>, !firrtl.bundle<a: uint<1>>) -> !firrtl.bundle<a: uint<1>>
  // CHECK: firrtl.asAsyncReset %uw : (!firrtl.uint) -> !firrtl.asyncreset
  %20 = firrtl.asAsyncReset %uw : (!firrtl.uint) -> !firrtl.asyncreset
  // CHECK: firrtl.asClock %an : (!firrtl.analog<1>) -> !firrtl.clock
  %21 = firrtl.asClock %an : (!firrtl.analog<1>) -> !firrtl.clock
  // CHECK: firrtl.asClock %rst : (!firrtl.reset) -> !firrtl.clock
  %22 = firrtl.asClock %rst : (!firrtl.reset) -> !firrtl.clock
  // CHECK: firrtl.asUInt %cc : (!firrtl.const.clock) -> !firrtl.const.uint<1>
  %23 = firrtl.asUInt %cc : (!firrtl.const.clock) -> !firrtl.const.uint<1>
  // CHECK: firrtl.cat %u4 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %24 = firrtl.cat %u4 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK: firrtl.dshl %u0, %{{.+}} : (!firrtl.uint<0>, !firrtl.uint<31>) -> !firrtl.uint<2147483647>
  %u31 = firrtl.pad %u0, 31 : (!firrtl.uint<0>) -> !firrtl.uint<31>
  %25 = firrtl.dshl %u0, %u31 : (!firrtl.uint<0>, !firrtl.uint<31>) -> !firrtl.uint<2147483647>
  // CHECK: firrtl.shr %uw, 4 : (!firrtl.uint) -> !firrtl.uint
  %26 = firrtl.shr %uw, 4 : (!firrtl.uint) -> !firrtl.uint
}
}

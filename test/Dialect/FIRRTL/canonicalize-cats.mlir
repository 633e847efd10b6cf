// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s

// Cats and bits of cats: a nested cat is spliced into its user, with the
// sint leaves cast to uint; a cat without a nested cat is left as it is;
// only adjacent constant inputs merge; bits that cover one whole uint input
// are that input, while a part of an input, a sint input or a const input
// goes through an op of its own.

firrtl.circuit "Cats" {
// CHECK-LABEL: firrtl.module @Cats
// CHECK-DAG:     %[[K6:.+]] = firrtl.constant 6 : !firrtl.uint<4>
// CHECK-DAG:     %[[K1:.+]] = firrtl.constant 1 : !firrtl.uint<2>
// CHECK-DAG:     %[[K2:.+]] = firrtl.constant 2 : !firrtl.uint<2>
// CHECK:         %[[U0:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
// CHECK-NEXT:    %[[U1:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
// CHECK-NEXT:    %nested = firrtl.cat %[[U0]], %[[U1]], %a {name = "nested"} : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<12>
// CHECK-NEXT:    %[[FLAT:.+]] = firrtl.cat %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[APART:.+]] = firrtl.cat %[[K1]], %a, %[[K2]] :
// CHECK-NEXT:    %[[MERGED:.+]] = firrtl.cat %a, %[[K6]] : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
// CHECK-NEXT:    %[[PART:.+]] = firrtl.bits %a 2 to 1 : (!firrtl.uint<4>) -> !firrtl.uint<2>
// CHECK-NEXT:    %[[WS:.+]] = firrtl.bits %s 3 to 0 : (!firrtl.sint<4>) -> !firrtl.uint<4>
// CHECK-NEXT:    %[[WK:.+]] = firrtl.constCast %k : (!firrtl.const.uint<4>) -> !firrtl.uint<4>
// CHECK-NEXT:    "test.use"(%nested, %[[FLAT]], %[[APART]], %[[MERGED]], %a, %[[PART]], %[[WS]], %[[WK]])
firrtl.module @Cats(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %k: !firrtl.const.uint<4>) {
  %k1 = firrtl.constant 1 : !firrtl.uint<2>
  %k2 = firrtl.constant 2 : !firrtl.uint<2>
  %inner = firrtl.cat %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<8>
  %nested = firrtl.cat %inner, %a {name = "nested"} : (!firrtl.uint<8>, !firrtl.uint<4>) -> !firrtl.uint<12>
  %flat = firrtl.cat %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<8>
  %apart = firrtl.cat %k1, %a, %k2 : (!firrtl.uint<2>, !firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<8>
  %run = firrtl.cat %a, %k1, %k2 : (!firrtl.uint<4>, !firrtl.uint<2>, !firrtl.uint<2>) -> !firrtl.uint<8>
  %c = firrtl.cat %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  %whole = firrtl.bits %c 7 to 4 {name = "whole"} : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %part = firrtl.bits %c 6 to 5 : (!firrtl.uint<8>) -> !firrtl.uint<2>
  %cs = firrtl.cat %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<8>
  %ws = firrtl.bits %cs 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %ck = firrtl.cat %k, %b : (!firrtl.const.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
  %wk = firrtl.bits %ck 7 to 4 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  "test.use"(%nested, %flat, %apart, %run, %whole, %part, %ws, %wk) : (!firrtl.uint<12>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<8>, !firrtl.uint<4>, !firrtl.uint<2>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}
}

// RUN: orbek-opt --canonicalize %s | FileCheck %s --check-prefixes=COMMON,RULES
// RUN: orbek-opt --canonicalize="top-down=false" %s | FileCheck %s --check-prefixes=COMMON,RULES
// RUN: orbek-opt --canonicalize="disable-patterns=orbek::firrtl::patterns::NotNot,orbek::firrtl::patterns::BitsOfBits,orbek::firrtl::patterns::BitsOfPad" %s | FileCheck %s --check-prefixes=COMMON,NORULES
// RUN: orbek-opt --canonicalize="enable-patterns=none" %s | FileCheck %s --check-prefixes=COMMON,NORULES

// not(not(x)), bits(bits(x)) and bits(pad(x)) are the work of the rules
// NotNot, BitsOfBits and BitsOfPad: the folds of not and bits leave them
// alone, so disabling the rules (or all rules) keeps them. A not of a
// zero-width value is a zero-width zero through the fold, in either
// traversal order and with or without the rules.

firrtl.circuit "Rules" {
// COMMON-LABEL: firrtl.module @Rules(
firrtl.module @Rules(in %s: !firrtl.sint<4>, in %u: !firrtl.uint<4>,
                     in %w: !firrtl.uint<8>, in %z: !firrtl.uint<0>,
                     out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<4>,
                     out %o3: !firrtl.uint<0>, out %o4: !firrtl.uint<2>,
                     out %o5: !firrtl.uint<4>, out %o6: !firrtl.uint<4>) {
  // COMMON-DAG: %[[Z:.+]] = firrtl.constant 0 : !firrtl.uint<0>
  // COMMON-DAG: firrtl.matchingconnect %o3, %[[Z]] : !firrtl.uint<0>
  %nz = firrtl.not %z : (!firrtl.uint<0>) -> !firrtl.uint<0>
  %nnz = firrtl.not %nz : (!firrtl.uint<0>) -> !firrtl.uint<0>
  firrtl.matchingconnect %o3, %nnz : !firrtl.uint<0>

  // RULES-DAG: %[[NN:.+]] = firrtl.asUInt %s {name = "nn"} : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // RULES-DAG: firrtl.matchingconnect %o1, %[[NN]]
  // NORULES-DAG: %[[N1:.+]] = firrtl.not %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // NORULES-DAG: %[[N2:.+]] = firrtl.not %[[N1]] {name = "nn"}
  // NORULES-DAG: firrtl.matchingconnect %o1, %[[N2]]
  %n1 = firrtl.not %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  %n2 = firrtl.not %n1 {name = "nn"} : (!firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o1, %n2 : !firrtl.uint<4>

  // RULES-DAG: firrtl.matchingconnect %o2, %u : !firrtl.uint<4>
  // NORULES-DAG: %[[M1:.+]] = firrtl.not %u : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // NORULES-DAG: %[[M2:.+]] = firrtl.not %[[M1]] : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // NORULES-DAG: firrtl.matchingconnect %o2, %[[M2]]
  %m1 = firrtl.not %u : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %m2 = firrtl.not %m1 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o2, %m2 : !firrtl.uint<4>

  // RULES-DAG: %[[BB:.+]] = firrtl.bits %w 5 to 4 {name = "bb"} : (!firrtl.uint<8>) -> !firrtl.uint<2>
  // RULES-DAG: firrtl.matchingconnect %o4, %[[BB]]
  // NORULES-DAG: %[[B1:.+]] = firrtl.bits %w 6 to 3 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  // NORULES-DAG: %[[B2:.+]] = firrtl.bits %[[B1]] 2 to 1 {name = "bb"}
  // NORULES-DAG: firrtl.matchingconnect %o4, %[[B2]]
  %b1 = firrtl.bits %w 6 to 3 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  %b2 = firrtl.bits %b1 2 to 1 {name = "bb"} : (!firrtl.uint<4>) -> !firrtl.uint<2>
  firrtl.matchingconnect %o4, %b2 : !firrtl.uint<2>

  // RULES-DAG: firrtl.matchingconnect %o5, %u : !firrtl.uint<4>
  // NORULES-DAG: %[[PU:.+]] = firrtl.pad %u, 8
  // NORULES-DAG: %[[BU:.+]] = firrtl.bits %[[PU]] 3 to 0
  // NORULES-DAG: firrtl.matchingconnect %o5, %[[BU]]
  %pu = firrtl.pad %u, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  %bu = firrtl.bits %pu 3 to 0 : (!firrtl.uint<8>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o5, %bu : !firrtl.uint<4>

  // RULES-DAG: %[[AS:.+]] = firrtl.asUInt %s : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // RULES-DAG: firrtl.matchingconnect %o6, %[[AS]]
  // NORULES-DAG: %[[PS:.+]] = firrtl.pad %s, 8
  // NORULES-DAG: %[[BS:.+]] = firrtl.bits %[[PS]] 3 to 0
  // NORULES-DAG: firrtl.matchingconnect %o6, %[[BS]]
  %ps = firrtl.pad %s, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  %bs = firrtl.bits %ps 3 to 0 : (!firrtl.sint<8>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o6, %bs : !firrtl.uint<4>
}
}

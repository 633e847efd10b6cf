// A constant of uninferred width does not keep its value's attribute through
// the custom form. The parser sizes the attribute from the spelling of the
// number (0 gets ui64, 3 gets ui4, 13 gets ui8, 255 gets ui12) and takes a
// negative number for a uint (-3 becomes 13 : ui4); the custom print of
// 13 : ui4 is `13`, which reads back as 13 : ui8.
// Check: orbek-fuzz-replay --split constant-uninferred-width.mlir
firrtl.circuit "M" {
  firrtl.module @M() {
    %0 = firrtl.constant -3 : !firrtl.uint
  }
}
// -----
firrtl.circuit "M" {
  firrtl.module @M() {
    %0 = "firrtl.constant"() <{value = 13 : ui4}> : () -> !firrtl.uint
  }
}
// -----
firrtl.circuit "M" {
  firrtl.module @M() {
    %0 = "firrtl.constant"() <{value = 5 : si84}> : () -> !firrtl.sint
  }
}

// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Ground types across the widths the reader handles specially: the small
// widths it keeps at hand, the first ones past them, zero, a leading zero,
// the largest width, and const forms.

// CHECK: a = !firrtl.uint<254>, b = !firrtl.uint<255>, c = !firrtl.sint<256>
"t.x"() {a = !firrtl.uint<254>, b = !firrtl.uint<255>, c = !firrtl.sint<256>} : () -> ()
// CHECK: a = !firrtl.uint<8>, b = !firrtl.const.analog<0>, c = !firrtl.sint<2147483647>
"t.x"() {a = !firrtl.uint<08>, b = !firrtl.const.analog<0>, c = !firrtl.sint<2147483647>} : () -> ()
// CHECK: a = !firrtl.uint, b = !firrtl.const.sint, c = !firrtl.const.clock, d = !firrtl.asyncreset
"t.x"() {a = !firrtl.uint, b = !firrtl.const.sint, c = !firrtl.const.clock, d = !firrtl.asyncreset} : () -> ()

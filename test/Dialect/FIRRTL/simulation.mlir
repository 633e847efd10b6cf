// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: firrtl.circuit "Top"
firrtl.circuit "Top" {
  firrtl.module @Top(in %clock: !firrtl.clock, in %init: !firrtl.uint<1>,
                     out %done: !firrtl.uint<1>, out %success: !firrtl.uint<1>) {}
  // Const types pass; further ports carry properties, in any direction.
  firrtl.extmodule private @WithProps(in clock: !firrtl.const.clock,
                                      in init: !firrtl.const.uint<1>,
                                      out done: !firrtl.uint<1>,
                                      out success: !firrtl.uint<1>,
                                      in name: !firrtl.string,
                                      out n: !firrtl.integer)

  // CHECK: firrtl.simulation @smokeTest, @Top {}
  // GENERIC: "firrtl.simulation"() <{moduleName = @Top, parameters = {}, sym_name = "smokeTest"}> : () -> ()
  firrtl.simulation @smokeTest, @Top {}
  // CHECK: firrtl.simulation @props, @WithProps {seed = 1 : i64} attributes {tag}
  firrtl.simulation @props, @WithProps {seed = 1 : i64} attributes {tag}
}

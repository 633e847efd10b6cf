// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// CHECK-LABEL: firrtl.circuit "Top"
firrtl.circuit "Top" {
  sv.macro.decl @FPGA_MACRO
  firrtl.module @Top() {}

  // CHECK: firrtl.option @Platform {
  // CHECK-NEXT: firrtl.option_case @FPGA {case_macro = @FPGA_MACRO}
  // CHECK-NEXT: firrtl.option_case @ASIC{{$}}
  // CHECK-NEXT: }
  // GENERIC: "firrtl.option"() <{sym_name = "Platform"}>
  // GENERIC: "firrtl.option_case"() <{case_macro = @FPGA_MACRO, sym_name = "FPGA"}> : () -> ()
  firrtl.option @Platform {
    firrtl.option_case @FPGA {case_macro = @FPGA_MACRO}
    firrtl.option_case @ASIC
  }

  // Case names are unique per option only; other attributes are kept.
  // CHECK: firrtl.option @Other attributes {tag = "t"} {
  // CHECK-NEXT: firrtl.option_case @FPGA {note = 1 : i64}
  firrtl.option @Other attributes {tag = "t"} {
    firrtl.option_case @FPGA {note = 1 : i64}
  }
}

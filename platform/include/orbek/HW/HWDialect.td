#ifndef ORBEK_HW_HWDIALECT_TD
#define ORBEK_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::orbek::hw";
  let summary = "Hardware structure dialect (minimal)";
}

#endif // ORBEK_HW_HWDIALECT_TD

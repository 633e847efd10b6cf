#ifndef ORBEK_SV_SVDIALECT_TD
#define ORBEK_SV_SVDIALECT_TD

include "mlir/IR/OpBase.td"

def SVDialect : Dialect {
  let name = "sv";
  let cppNamespace = "::orbek::sv";
  let summary = "SystemVerilog dialect (minimal)";
}

#endif // ORBEK_SV_SVDIALECT_TD

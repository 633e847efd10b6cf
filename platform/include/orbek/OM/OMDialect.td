#ifndef ORBEK_OM_OMDIALECT_TD
#define ORBEK_OM_OMDIALECT_TD

include "mlir/IR/OpBase.td"

def OMDialect : Dialect {
  let name = "om";
  let cppNamespace = "::orbek::om";
  let summary = "Object model dialect (minimal)";
}

#endif // ORBEK_OM_OMDIALECT_TD

#ifndef ORBEK_HW_HWDIALECT_TD
#define ORBEK_HW_HWDIALECT_TD

include "mlir/IR/OpBase.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::orbek::hw";
  let summary = "Hardware structure dialect (minimal)";
  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
    void registerAttributes();
    void registerTypes();
    void registerOps();
  }];
}

#endif // ORBEK_HW_HWDIALECT_TD

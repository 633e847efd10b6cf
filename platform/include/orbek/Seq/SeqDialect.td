#ifndef ORBEK_SEQ_SEQDIALECT_TD
#define ORBEK_SEQ_SEQDIALECT_TD

include "mlir/IR/OpBase.td"

def SeqDialect : Dialect {
  let name = "seq";
  let cppNamespace = "::orbek::seq";
  let summary = "Sequential logic dialect (minimal)";
  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
    void registerTypes();
  }];
}

#endif // ORBEK_SEQ_SEQDIALECT_TD

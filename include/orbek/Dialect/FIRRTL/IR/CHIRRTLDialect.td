//===- CHIRRTLDialect.td - The chirrtl dialect -------------*- tablegen -*-===//
//
// The front-end form of memories: behavioral memories declared as a whole,
// with ports opened where the design uses them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_TD
#define ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_TD

include "mlir/IR/OpBase.td"

def CHIRRTLDialect : Dialect {
  let name = "chirrtl";
  let cppNamespace = "::orbek::chirrtl";
  let summary = "Behavioral memories and their ports";
  let description = [{
    Memories as front ends emit them before they are lowered to `firrtl.mem`:
    `chirrtl.combmem` and `chirrtl.seqmem` declare a memory, each
    `chirrtl.memoryport` with its `chirrtl.memoryport.access` opens one port,
    and `chirrtl.debugport` probes the whole contents. The ops use the types
    and attributes of the firrtl dialect.
  }];

  let dependentDialects = ["::orbek::firrtl::FIRRTLDialect"];

  let useDefaultTypePrinterParser = 0;

  let extraClassDeclaration = [{
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;

  private:
    void registerTypes();
  public:
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTLDIALECT_TD

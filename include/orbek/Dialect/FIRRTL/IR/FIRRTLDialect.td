#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_TD

include "mlir/IR/OpBase.td"

def FIRRTLDialect : Dialect {
  let name = "firrtl";
  let cppNamespace = "::orbek::firrtl";
  let summary = "Types and operations of FIRRTL hardware circuits";
  let description = [{
    Circuits of modules with typed, directed ports; hardware declarations,
    connections, primitive operations, probes, layers and an object model.
  }];

  // Loaded in this order before any firrtl type is registered; a dialect that
  // is itself in the middle of loading is skipped.
  let dependentDialects = [
    "::orbek::hw::HWDialect",
    "::orbek::om::OMDialect",
    "::orbek::sv::SVDialect",
  ];

  // Folds that answer with an attribute become constant ops through
  // `materializeConstant`.
  let hasConstantMaterializer = 1;

  let useDefaultTypePrinterParser = 0;
  let useDefaultAttributePrinterParser = 0;

  let extraClassDeclaration = [{
    ::mlir::Type parseType(::mlir::DialectAsmParser &parser) const override;
    void printType(::mlir::Type type,
                   ::mlir::DialectAsmPrinter &printer) const override;
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

  private:
    void registerTypes();
    void registerAttributes();
    void registerOperations();
  public:
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDIALECT_TD

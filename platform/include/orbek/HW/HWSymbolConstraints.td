//===- HWSymbolConstraints.td - Symbol-name constraints ----*- tablegen -*-===//
//
// Attribute constraints on symbol names that the ops of several dialects
// share.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_HW_HWSYMBOLCONSTRAINTS_TD
#define ORBEK_HW_HWSYMBOLCONSTRAINTS_TD

include "mlir/IR/CommonAttrConstraints.td"

// The name of a symbol-defining op. The empty string names nothing that a
// symbol reference could spell: it prints as a marker that does not read
// back.
def NonEmptySymbolNameAttr : ConfinedAttr<SymbolNameAttr, [
    AttrConstraint<
        CPred<"!::llvm::cast<::mlir::StringAttr>($_self).getValue().empty()">,
        "that is not empty">]>;

#endif // ORBEK_HW_HWSYMBOLCONSTRAINTS_TD

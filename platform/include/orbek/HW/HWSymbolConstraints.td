//===- HWSymbolConstraints.td - Symbol constraints ---------*- tablegen -*-===//
//
// The constraints on symbol names and visibilities that the symbol ops of
// every dialect of the project share, and the untyped-string predicate they
// and the string-valued op attributes are built on.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_HW_HWSYMBOLCONSTRAINTS_TD
#define ORBEK_HW_HWSYMBOLCONSTRAINTS_TD

include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/SymbolInterfaces.td"

// A string attribute without a type. The custom forms print names, messages,
// format strings and symbols as bare strings, which cannot spell a type such
// as the one of `"w" : i8`; a typed string would not read back the same.
def UntypedStrAttrPred : And<[StrAttrPred,
    CPred<"::llvm::isa<::mlir::NoneType>("
          "::llvm::cast<::mlir::StringAttr>($_self).getType())">]>;

// The name of a symbol-defining op. The empty string names nothing that a
// symbol reference could spell: it prints as a marker that does not read
// back; a typed name prints as `@name` without its type. It stays a
// SymbolNameAttr underneath, which the declarative formats print and parse
// as a symbol.
def NonEmptySymbolNameAttr : ConfinedAttr<SymbolNameAttr, [
    AttrConstraint<
        CPred<"!::llvm::cast<::mlir::StringAttr>($_self).getValue().empty()">,
        "that is not empty">,
    AttrConstraint<UntypedStrAttrPred, "and has no type">]>;

// A symbol's visibility must be an untyped string too: the custom forms
// print it as a bare keyword. Most symbol ops keep `sym_visibility` in their
// attribute dictionary, out of reach of an attribute constraint, so the
// check is a trait (`orbek::hw::verifyUntypedSymbolVisibility`).
def UntypedSymbolVisibility : NativeOpTrait<"UntypedSymbolVisibility"> {
  let cppNamespace = "::orbek::hw";
}

// MLIR's symbol interface with the visibility check: every symbol op of the
// project's dialects declares this in place of `Symbol`, and names its
// `sym_name` with NonEmptySymbolNameAttr.
def UntypedSymbol : TraitList<[Symbol, UntypedSymbolVisibility]>;

#endif // ORBEK_HW_HWSYMBOLCONSTRAINTS_TD

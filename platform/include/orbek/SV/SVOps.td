#ifndef ORBEK_SV_SVOPS_TD
#define ORBEK_SV_SVOPS_TD

include "orbek/SV/SVDialect.td"
include "orbek/HW/HWSymbolConstraints.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"

class SVOp<string mnemonic, list<Trait> traits = []>
    : Op<SVDialect, mnemonic, traits>;

def MacroDeclOp : SVOp<"macro.decl", [UntypedSymbol]> {
  let summary = "Declares a macro name";
  let description = [{
    Declares the macro `sym_name` as a symbol, so that other ops can refer
    to the macro by symbol reference: `sv.macro.decl @SYNTHESIS`.
  }];
  let arguments = (ins NonEmptySymbolNameAttr:$sym_name);
  let assemblyFormat = "$sym_name attr-dict";
}

def IfDefOp : SVOp<"ifdef", [NoTerminator, NoRegionArguments, SingleBlock]> {
  let summary = "Conditional compilation on whether a macro is defined";
  let description = [{
    Holds ops (declarations, instances, statements) that exist only when the
    macro `cond` is defined, and optionally others for when it is not:

      sv.ifdef @SYNTHESIS {
        ...
      } else {
        ...
      }

    The then region always holds one block; the else region holds one block
    or none.
  }];
  let arguments = (ins FlatSymbolRefAttr:$cond);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);
  let hasCustomAssemblyFormat = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::FlatSymbolRefAttr":$cond,
                   CArg<"::llvm::function_ref<void()>", "{}">:$thenCtor,
                   CArg<"::llvm::function_ref<void()>", "{}">:$elseCtor)>,
    OpBuilder<(ins "::llvm::StringRef":$cond,
                   CArg<"::llvm::function_ref<void()>", "{}">:$thenCtor,
                   CArg<"::llvm::function_ref<void()>", "{}">:$elseCtor)>,
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getThenBlock() { return &getThenRegion().front(); }
    bool hasElse() { return !getElseRegion().empty(); }
    /// The else block, or null when there is none.
    ::mlir::Block *getElseBlock() {
      return hasElse() ? &getElseRegion().front() : nullptr;
    }
  }];
}

#endif // ORBEK_SV_SVOPS_TD

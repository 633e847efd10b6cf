#ifndef ORBEK_HW_HWOPS_TD
#define ORBEK_HW_HWOPS_TD

include "orbek/HW/HWDialect.td"
include "orbek/HW/HWSymbolConstraints.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

def HierPathOp : HWOp<"hierpath", [UntypedSymbol]> {
  let summary = "A named hierarchical path through instances";
  let description = [{
    Names a path from a module down through instances: each element of
    `namepath` is a module (`@Module`) or an inner symbol in a module
    (`@Module::@name`, typically an instance):

      hw.hierpath private @nla [@Top::@inst, @Sub::@wire]
  }];
  let arguments = (ins NonEmptySymbolNameAttr:$sym_name, ArrayAttr:$namepath,
                       OptionalAttr<StrAttr>:$sym_visibility);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$sym_name,
                   "::mlir::ArrayAttr":$namepath)>,
  ];
  let extraClassDeclaration = [{
    /// Make the path name `newModule` wherever it names `oldModule`.
    void updateModule(::mlir::StringAttr oldModule,
                      ::mlir::StringAttr newModule);
    /// As `updateModule`, and rename the inner symbols of references into
    /// `oldModule` through `innerSymRenames` (names not in it are kept).
    void updateModuleAndInnerRef(
        ::mlir::StringAttr oldModule, ::mlir::StringAttr newModule,
        const ::llvm::DenseMap<::mlir::StringAttr, ::mlir::StringAttr>
            &innerSymRenames);
  }];
}

#endif // ORBEK_HW_HWOPS_TD

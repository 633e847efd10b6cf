//===- FIRRTLLayerBlock.td - Layer blocks ------------------*- tablegen -*-===//
//
// The statements of a module that belong to one optional layer. The nesting
// and capture rules are checked in FIRRTLLayerBlock.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLLAYERBLOCK_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLLAYERBLOCK_TD

def LayerBlockOp : FIRRTLOp<"layerblock", [SingleBlock, NoTerminator,
    NoRegionArguments,
    ParentOneOf<["FModuleOp", "LayerBlockOp", "WhenOp", "MatchOp"]>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a block of statements of an optional layer";
  let description = [{
    A block of a top-level layer sits in a module, possibly inside when and
    match blocks; a block of a nested layer sits in a block of its parent
    layer. The body may read hardware values from outside, but no property
    values, and drives only what is declared inside it.

      firrtl.layerblock @A::@B {
        ...
      }
  }];

  let arguments = (ins SymbolRefAttr:$layerName);
  let results = (outs);
  let regions = (region SizedRegion<1>:$region);

  let skipDefaultBuilders = 1;
  let builders = attrListBuilders # [
    // The body region is added without a block.
    OpBuilder<(ins "::mlir::SymbolRefAttr":$layerName), [{
      $_state.getOrAddProperties<Properties>().layerName = layerName;
      (void)$_state.addRegion();
    }]>,
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::mlir::SymbolRefAttr":$layerName), [{
      $_state.addTypes(resultTypes);
      $_state.getOrAddProperties<Properties>().layerName = layerName;
      (void)$_state.addRegion();
    }]>
  ];

  let assemblyFormat = "$layerName $region attr-dict";
  let hasVerifier = 1;
  // An empty layer block is erased.
  let hasCanonicalizeMethod = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    ::mlir::Block *getBodyBlock() {
      return getRegion().empty() ? nullptr : &getRegion().front();
    }
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLLAYERBLOCK_TD

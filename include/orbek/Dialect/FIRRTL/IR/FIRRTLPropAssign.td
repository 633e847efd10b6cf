//===- FIRRTLPropAssign.td - Property assignment -----------*- tablegen -*-===//
//
// The statement that drives a property value. A property has one driver at
// most; the check is shared with the other single-driver statements
// (FIRRTLSingleConnect.h).
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLPROPASSIGN_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLPROPASSIGN_TD

def PropAssignOp : FIRRTLOp<"propassign", [
    ParentOneOf<["FModuleOp", "ClassOp", "LayerBlockOp"]>,
    DeclareOpInterfaceMethods<FConnectLike, ["getConnectBehaviorKind"]>,
    SameTypeOperands]> {
  let summary = "drives a property value from another";
  let description = [{
    A property destination is driven by exactly one statement.

      firrtl.propassign %dest, %src : !firrtl.string
  }];

  let arguments = (ins AnyPropertyType:$dest, AnyPropertyType:$src);
  let results = (outs);

  let assemblyFormat = "$dest `,` $src attr-dict `:` qualified(type($dest))";
  let hasVerifier = 1;

  let skipDefaultBuilders = 1;
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Value":$dest, "::mlir::Value":$src), [{
      $_state.addOperands({dest, src});
    }]>
  ];

  let extraClassDefinition = [{
    ::orbek::firrtl::ConnectBehaviorKind $cppClass::getConnectBehaviorKind() {
      return ::orbek::firrtl::ConnectBehaviorKind::StaticSingleConnect;
    }
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLPROPASSIGN_TD

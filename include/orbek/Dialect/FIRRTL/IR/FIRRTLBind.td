//===- FIRRTLBind.td - Bind statements -*- tablegen -*-===//
//
// `firrtl.bind` stands for binding in an instance that is not printed where
// it stands. Its reference is checked when the circuit verifies its inner
// references. Its syntax and that check are in FIRRTLBind.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLBIND_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLBIND_TD

def BindOp : FIRRTLOp<"bind", [
    DeclareOpInterfaceMethods<InnerRefUserOpInterface>]> {
  let summary = "binds in an instance marked doNotPrint";
  let description = [{
      firrtl.bind <@Top::@inst>

    The reference must name a `firrtl.instance` with `doNotPrint`.
  }];

  let arguments = (ins InnerRefAttrConstraint:$instance);
  let results = (outs);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$moduleName,
                   "::mlir::StringAttr":$innerName), [{
      build($_builder, $_state,
            ::orbek::hw::InnerRefAttr::get(moduleName, innerName));
    }]>
  ];

  let hasCustomAssemblyFormat = 1;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLBIND_TD

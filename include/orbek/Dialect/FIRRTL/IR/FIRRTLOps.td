//===- FIRRTLOps.td - Operations of the firrtl dialect -----*- tablegen -*-===//
//
// The root of the dialect's op definitions. Every op family lives in a file
// of its own and is included here, so that one generated declaration/
// definition pair holds all op classes: mlir-tblgen emits them, and the list
// that registers them, in sorted order of their definition names, which are
// the C++ class names.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLOPS_TD

include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.td"
include "orbek/HW/HWOpInterfaces.td"
include "orbek/HW/InnerSymbolTable.td"

include "mlir/IR/BuiltinAttributes.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"

include "orbek/Dialect/FIRRTL/IR/FIRRTLOpBuilders.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLTraitQuery.td"

// The base of every op of the dialect.
class FIRRTLOp<string mnemonic, list<Trait> traits = []>
    : OpWithAttrListBuilders<FIRRTLDialect, mnemonic, traits> {
  let extraClassDeclaration = traitQueryDeclaration;
}

// Op families.
include "orbek/Dialect/FIRRTL/IR/FIRRTLStructure.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLHierarchy.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLExpressions.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLConstantOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLAggregateOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLCastOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLDeclarations.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLMemories.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLStatements.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLConnects.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLPropAssign.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLMatch.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLLayerBlock.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLIntrinsicOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLLTLOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifIntrinsics.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLVerification.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLPrintOps.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLBind.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLProperties.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLDomains.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLProbes.td"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLOPS_TD

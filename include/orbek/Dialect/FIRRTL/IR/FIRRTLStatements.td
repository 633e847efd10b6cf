//===- FIRRTLStatements.td - Statement ops -*- tablegen -*-===//
//
// Structural statements: when blocks, contracts and skip. Their syntax and
// the when builder are hand-written in FIRRTLStatements.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD

include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// When blocks
//===----------------------------------------------------------------------===//

def WhenOp : FIRRTLOp<"when", [
    SingleBlock, NoTerminator, NoRegionArguments]> {
  let summary = "a block of statements under a condition";
  let description = [{
    The statements of the then region take effect when the 1-bit condition
    is 1, those of the else region when it is 0. The else region is optional:
    without a block it is absent.

      firrtl.when %c : !firrtl.uint<1> {
        ...
      } else {
        ...
      }
  }];

  let arguments = (ins UInt1Type:$condition);
  let results = (outs);
  let regions = (region SizedRegion<1>:$thenRegion, AnyRegion:$elseRegion);

  let skipDefaultBuilders = 1;
  let builders = attrListBuilders # [
    // The callables fill the new blocks before the op exists; the builder's
    // insertion point is restored afterwards.
    OpBuilder<(ins "::mlir::Value":$condition, "bool":$withElseRegion,
                   CArg<"std::function<void()>", "{}">:$thenCtor,
                   CArg<"std::function<void()>", "{}">:$elseCtor)>
  ];

  let hasCustomAssemblyFormat = 1;
  let hasCanonicalizeMethod = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    ::mlir::Block &getThenBlock() { return getThenRegion().front(); }
    bool hasElseRegion() { return !getElseRegion().empty(); }
    ::mlir::Block &getElseBlock() { return getElseRegion().front(); }

    /// Adds the empty else block. To be called only while there is none.
    ::mlir::Block *createElseRegion();
  }];
}

//===----------------------------------------------------------------------===//
// Contracts
//===----------------------------------------------------------------------===//

def ContractOp : FIRRTLOp<"contract", [
    SingleBlock, NoTerminator,
    PredOpTrait<"all of {inputs, outputs} have same type",
      CPred<"::llvm::equal($inputs.getTypes(), "
            "$outputs.getTypes())">>]> {
  let summary = "hardware values passed through a block of statements";
  let description = [{
    Each input has a result and a body argument of the same type; the body
    sees the inputs through its arguments and may declare hardware.

      %p, %q = firrtl.contract %a, %b : !firrtl.uint<8>, !firrtl.uint<1> {
      ^bb0(%x: !firrtl.uint<8>, %y: !firrtl.uint<1>):
        ...
      }
  }];

  let arguments = (ins Variadic<PassiveType>:$inputs);
  let results = (outs Variadic<PassiveType>:$outputs);
  let regions = (region SizedRegion<1>:$body);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    ::mlir::Block *getBodyBlock() {
      return getBody().empty() ? nullptr : &getBody().front();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Skip
//===----------------------------------------------------------------------===//

def SkipOp : FIRRTLOp<"skip", [Pure]> {
  let summary = "the empty statement";
  let description = [{
      firrtl.skip
  }];

  let arguments = (ins);
  let results = (outs);
  let assemblyFormat = "attr-dict";
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD

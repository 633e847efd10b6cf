//===- FIRRTLMatch.td - Match blocks -----------------------*- tablegen -*-===//
//
// The statement that branches on the active variant of an enum value. Its
// syntax and verifier are hand-written in FIRRTLMatch.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLMATCH_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLMATCH_TD

include "mlir/Interfaces/SideEffectInterfaces.td"

def MatchOp : FIRRTLOp<"match", [SingleBlock, NoTerminator,
    RecursiveMemoryEffects, RecursivelySpeculatable]> {
  let summary = "a block of statements per variant of an enum value";
  let description = [{
    Region i matches the variant whose index in the enum type is `tags[i]`;
    its one block argument receives the variant's payload. Every variant is
    matched exactly once.

      firrtl.match %e : !firrtl.enum<Some: uint<8>, None: uint<0>> {
        case Some(%payload) {
          ...
        }
        case None(%none) {
        }
      }
  }];

  let arguments = (ins AnyEnumType:$input, I32ArrayAttr:$tags);
  let results = (outs);
  let regions = (region VariadicRegion<SizedRegion<1>>:$regions);

  let skipDefaultBuilders = 1;
  let builders = attrListBuilders # [
    // The op takes the given regions over.
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::ArrayAttr":$tags,
                   "::llvm::MutableArrayRef<std::unique_ptr<::mlir::Region>>":
                       $regions)>
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLMATCH_TD

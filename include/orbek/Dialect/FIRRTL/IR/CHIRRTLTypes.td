//===- CHIRRTLTypes.td - Types of the chirrtl dialect ------*- tablegen -*-===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_TD
#define ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_TD

include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.td"
include "mlir/IR/AttrTypeBase.td"

class CHIRRTLType<string name, string typeMnemonic>
    : TypeDef<CHIRRTLDialect, name> {
  let mnemonic = typeMnemonic;
}

def CMemoryType : CHIRRTLType<"CMemory", "cmemory"> {
  let summary = "a behavioral memory";
  let description = [{
    `numElements` words of the passive type `elementType`:
    `!chirrtl.cmemory<uint<8>, 16>`. The element type is written without
    the `!firrtl.` prefix.
  }];
  let parameters = (ins "::orbek::firrtl::FIRRTLBaseType":$elementType,
                        "uint64_t":$numElements);
  let builders = [
    TypeBuilderWithInferredContext<(ins
        "::orbek::firrtl::FIRRTLBaseType":$elementType,
        "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
}

def CMemoryPortType : CHIRRTLType<"CMemoryPort", "cmemoryport"> {
  let summary = "a behavioral memory port";
  let description = [{
    What `chirrtl.memoryport` yields and `chirrtl.memoryport.access` takes,
    to bind the port to an address and a clock.
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTLTYPES_TD

//===- SeqEnums.td - Enumerations of the seq dialect -------*- tablegen -*-===//

#ifndef ORBEK_SEQ_SEQENUMS_TD
#define ORBEK_SEQ_SEQENUMS_TD

include "mlir/IR/EnumAttr.td"

// What a read of a memory word sees while the same word is being written.
def RUW : I32EnumAttr<"RUW", "read-under-write behavior", [
    I32EnumAttrCase<"Undefined", 0, "undefined">,
    I32EnumAttrCase<"ReadOld", 1, "old">,
    I32EnumAttrCase<"ReadNew", 2, "new">
  ]> {
  let cppNamespace = "::orbek::seq";
  let genSpecializedAttr = 0;
}

#endif // ORBEK_SEQ_SEQENUMS_TD

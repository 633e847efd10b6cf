//===- CHIRRTLMemories.cpp - chirrtl.combmem and chirrtl.seqmem -----------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Support/ResultNaming.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::chirrtl;
using namespace orbek::firrtl;

/// The inner symbol of a builder's optional symbol name.
static hw::InnerSymAttr innerSymOf(StringAttr innerSym) {
  // A null name gives a null attribute rather than an inner symbol without a name, so callers can
  // pass the optional name straight through.
  return innerSym ? hw::InnerSymAttr::get(innerSym) : hw::InnerSymAttr();
}

void CombMemOp::build(OpBuilder &builder, OperationState &result,
                      FIRRTLBaseType elementType, uint64_t numElements,
                      StringRef name, NameKindEnum nameKind,
                      ArrayAttr annotations, StringAttr innerSym,
                      MemoryInitAttr init) {
  // Folds element type and depth into the one result type the forwarded-to overload takes: 16
  // elements become CMemoryType::get(elementType, 16). The closing null StringAttr leaves that
  // last attribute unset.
  build(builder, result, CMemoryType::get(elementType, numElements), name,
        nameKind, annotations, innerSymOf(innerSym), init, StringAttr());
}

void SeqMemOp::build(OpBuilder &builder, OperationState &result,
                     FIRRTLBaseType elementType, uint64_t numElements,
                     RUWBehavior ruw, StringRef name, NameKindEnum nameKind,
                     ArrayAttr annotations, StringAttr innerSym,
                     MemoryInitAttr init) {
  // Same forwarding as for CombMemOp, except that ruw goes between the result type and the name.
  build(builder, result, CMemoryType::get(elementType, numElements), ruw, name,
        nameKind, annotations, innerSymOf(innerSym), init, StringAttr());
}

void CombMemOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // Names set through setNameFn affect only the printed IR, where MLIR makes clashing ones unique,
  // so two memories may share a name.
  setNameFromNameAttr(*this, setNameFn);
}

void SeqMemOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFromNameAttr(*this, setNameFn);
}

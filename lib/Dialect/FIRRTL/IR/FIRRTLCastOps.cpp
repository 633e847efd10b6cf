//===- FIRRTLCastOps.cpp - Casts and verbatim expressions -----------------===//
//
// The type rules of the bit, struct and const casts, and the result name of
// verbatim expressions.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/HWTypes.h"

#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.bitcast
//===----------------------------------------------------------------------===//

LogicalResult BitCastOp::verify() {
  auto inputType = cast<FIRRTLBaseType>(getInput().getType());
  FIRRTLBaseType resultType = getType();

  // Flipped fields of the input are bits like any other.
  std::optional<int64_t> inputWidth = getBitWidth(inputType, true);
  // Each width is tested before the comparison below dereferences it, so a type whose width can't
  // be computed, on either side, gets its own error that names the type.
  if (!inputWidth)
    return emitError("bitwidth cannot be determined for input operand type ")
           << inputType;
  std::optional<int64_t> resultWidth = getBitWidth(resultType, false);
  if (!resultWidth)
    return emitError("bitwidth cannot be determined for result type ")
           << resultType;
  // Only the total number of bits has to agree, not the shape: an 8-bit integer may become a
  // bundle of two 4-bit fields, since 8 equals 4 + 4, but not one of a 4-bit and a 3-bit field.
  if (*inputWidth != *resultWidth)
    return emitError("the bitwidth of input (")
           << *inputWidth << ") and result (" << *resultWidth
           << ") don't match";
  // The two const tests differ on purpose: a const anywhere within the result is enough to demand
  // that the input be const as a whole, because the cast may map any input bit onto the const
  // part.
  if (containsConst(resultType) && !isConst(inputType))
    return emitError("cannot cast non-'const' input type ")
           << inputType << " to 'const' result type " << resultType;
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.hwStructCast
//===----------------------------------------------------------------------===//

LogicalResult HWStructCastOp::verify() {
  Type inputType = getInput().getType();
  Type resultType = getType();

  // The cast works in both directions. Whichever side is the bundle is bound first, and the other
  // side must then be a struct, so everything after this choice is written once, without regard to
  // direction.
  BundleType bundle;
  hw::StructType structType;
  if ((bundle = type_dyn_cast<BundleType>(inputType))) {
    structType = dyn_cast<hw::StructType>(resultType);
    if (!structType)
      return emitError("result type must be a struct");
  } else if ((bundle = type_dyn_cast<BundleType>(resultType))) {
    structType = dyn_cast<hw::StructType>(inputType);
    if (!structType)
      return emitError("operand type must be a struct");
  } else {
    return emitError("either source or result type must be a bundle type");
  }

  auto fields = structType.getElements();
  // This has to come before the loop, because zip stops at the shorter list and would leave
  // surplus fields unchecked.
  if (fields.size() != bundle.getNumElements())
    return emitError("bundle and struct have different number of fields");

  // Fields are matched by position and must then agree by name, so a bundle {a, b} is refused
  // against a struct {b, a} at the first pair.
  for (auto [element, field] : llvm::zip(bundle.getElements(), fields)) {
    if (element.name.getValue() != field.name.getValue())
      return emitError("field names don't match '")
             << element.name.getValue() << "', '" << field.name.getValue()
             << "'";
    // Only widths known on both sides are compared; flips and the kinds of
    // the field types are not.
    int64_t bundleWidth = getBitWidthOrSentinel64(element.type);
    int64_t structWidth = hw::getBitWidth(field.type);
    // A width of zero or less on either side skips the test. Widths 8 and 4 are an error, while a
    // field whose bundle width comes back as a negative sentinel is accepted against a struct
    // field of any width.
    if (bundleWidth > 0 && structWidth > 0 && bundleWidth != structWidth)
      return emitError("size of field '")
             << element.name.getValue() << "' don't match " << bundleWidth
             << ", " << structWidth;
  }
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.constCast
//===----------------------------------------------------------------------===//

LogicalResult ConstCastOp::verify() {
  // The destination type goes first and the source second, the reverse of the order in the
  // message.
  if (!areTypesConstCastable(getType(), getInput().getType(), false))
    return emitOpError() << getInput().getType()
                         << " is not 'const'-castable to " << getType();
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.verbatim.expr
//===----------------------------------------------------------------------===//

void VerbatimExprOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // The identifier the text starts with, after one leading backtick (the
  // mark of a macro name).
  StringRef text = getText();
  // This moves only the local view past the backtick; the op's own text stays as it is.
  text.consume_front("`");
  StringRef name = text.take_while(
      [](char c) { return llvm::isAlnum(c) || c == '_'; });
  // Text such as "`WIDTH + 1" suggests the name WIDTH, whereas "(a + b)" starts with no identifier
  // character, so no name is suggested and the printer picks its default one.
  if (!name.empty())
    setNameFn(getResult(), name);
}

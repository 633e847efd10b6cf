//===- CHIRRTLTypes.cpp - Types of the chirrtl dialect --------------------===//
//
//   !chirrtl.cmemory<uint<8>, 16>     16 words of uint<8>
//   !chirrtl.cmemoryport              the handle of one memory port
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::chirrtl;
using orbek::firrtl::FIRRTLBaseType;

#define GET_TYPEDEF_CLASSES
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.cpp.inc"

// MLIR requires a type to be registered with its dialect before an instance is created in the
// context.
void CHIRRTLDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.cpp.inc"
      >();
}

// Tries the generated parser first. A result without a value means that no type of the dialect has
// this mnemonic, and only that case reaches the message at the end.
Type CHIRRTLDialect::parseType(DialectAsmParser &parser) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Type type;
  OptionalParseResult parsed = generatedTypeParser(parser, &mnemonic, type);
  if (parsed.has_value()) {
    // A known mnemonic whose body failed to parse leaves `type` null; the check after the body is
    // then skipped and the null is returned as the failure.
    if (type && firrtl::checkTypeBodyEnd(parser, "chirrtl"))
      return {};
    return type;
  }
  // Without a keyword there is nothing to name in a message.
  if (mnemonic.empty())
    return {};
  parser.emitError(loc) << "unknown  type `" << mnemonic << "` in dialect `"
                        << getNamespace() << "`";
  return {};
}

void CHIRRTLDialect::printType(Type type, DialectAsmPrinter &printer) const {
  (void)generatedTypePrinter(type, printer);
}

Type CMemoryType::parse(AsmParser &parser) {
  // Diagnostics of the checked construction point at the type's name.
  SMLoc loc = parser.getNameLoc();
  FIRRTLBaseType elementType;
  uint64_t numElements = 0;
  if (parser.parseLess() || firrtl::parseNestedBaseType(elementType, parser) ||
      parser.parseComma() || firrtl::parseTypeCount(parser, numElements) ||
      parser.parseGreater())
    return {};
  // `getChecked` runs `verify` and reports through the callback, returning null on failure, where
  // a plain `get` would assert on bad input from the text.
  return getChecked([&] { return parser.emitError(loc); },
                    parser.getContext(), elementType, numElements);
}

// Must stay the mirror of `parse`, for example `<uint<8>, 16>`, or printed IR no longer reads
// back.
void CMemoryType::print(AsmPrinter &printer) const {
  printer << '<';
  firrtl::printNestedType(getElementType(), printer);
  printer << ", " << getNumElements() << '>';
}

LogicalResult CMemoryType::verify(function_ref<InFlightDiagnostic()> emitError,
                                  FIRRTLBaseType elementType,
                                  uint64_t numElements) {
  // Passive means without flipped fields at any depth. The null test must come first, as the
  // properties are read through the type.
  if (!elementType || !elementType.getRecursiveTypeProperties().isPassive)
    return emitError() << "behavioral memory element type must be passive";
  return success();
}

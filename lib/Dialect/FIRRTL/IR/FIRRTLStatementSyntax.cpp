//===- FIRRTLStatementSyntax.cpp - Pieces of statement syntax -------------===//

#include "FIRRTLStatementSyntax.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"

using namespace mlir;
using namespace orbek::firrtl;

ParseResult orbek::firrtl::parseClockType(OpAsmParser &parser, Type &type) {
  return parseTypeOf(parser, type, TypeClass<ClockTypeOrAlias>{});
}

ParseResult orbek::firrtl::parseUIntType(OpAsmParser &parser, Type &type) {
  return parseTypeOf(parser, type, TypeClass<UIntTypeOrAlias>{});
}

ParseResult orbek::firrtl::parseCheckedVerifAttrs(OpAsmParser &parser,
                                                  OperationState &result) {
  // Taken before the dictionary is consumed, so that a constraint error points at its start and
  // not at the token after it.
  SMLoc loc = parser.getCurrentLocation();
  if (parseVerifAttrs(parser, result.attributes))
    return failure();
  // The callback runs only when an attribute breaks its constraint; the verifier then appends its
  // message to the op-name prefix streamed here.
  return result.name.verifyInherentAttrs(result.attributes, [&] {
    return parser.emitError(loc)
           << "'" << result.name.getStringRef() << "' op ";
  });
}

void orbek::firrtl::printOptionalOperandList(OpAsmPrinter &printer,
                                             OperandRange operands) {
  if (!operands.empty())
    printer << '(' << operands << ')';
}

void orbek::firrtl::printOptionalTypeList(OpAsmPrinter &printer,
                                          OperandRange operands) {
  if (operands.empty())
    return;
  // The separator belongs to the list: operands of types A and B print as ", A, B", and an empty
  // list leaves no dangling comma.
  printer << ", ";
  llvm::interleaveComma(operands.getTypes(), printer);
}

bool orbek::firrtl::hasAttrsForCustomForm(Operation *op,
                                          ArrayRef<StringRef> names) {
  return llvm::all_of(names, [&](StringRef name) {
    // The optional is empty when the op has no inherent attribute of that name, and holds a null
    // attribute when it is unset; both count as absent.
    std::optional<Attribute> attr = op->getInherentAttr(name);
    return attr && *attr;
  });
}

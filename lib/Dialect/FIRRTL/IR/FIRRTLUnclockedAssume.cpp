//===- FIRRTLUnclockedAssume.cpp - Syntax of the unclocked assumption -----===//
//
//   firrtl.int.unclocked_assume %p, %en, "x is %d"(%x)
//       : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8> {name = "a"}
//
// The message is written after the operands and left out of the attribute
// dictionary, as is an empty name. The predicate and enable types are read
// as uints; an op whose predicate or enable has another type (an alias)
// prints in the generic form.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLVerifSyntax.h"

#include "mlir/IR/BuiltinTypes.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

void UnclockedAssumeIntrinsicOp::print(OpAsmPrinter &printer) {
  bool custom = getNumOperands() >= 2 && getMessageAttr() &&
                isa<UIntType>(getOperand(0).getType()) &&
                isa<UIntType>(getOperand(1).getType());
  if (!custom) {
    printer.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  printer << ' ' << getOperand(0) << ", " << getOperand(1) << ", ";
  printer.printAttributeWithoutType(getMessageAttr());
  OperandRange substitutions = getOperands().drop_front(2);
  if (!substitutions.empty()) {
    printer << '(';
    printer.printOperands(substitutions);
    printer << ')';
  }
  printer << " : " << getOperand(0).getType() << ", "
          << getOperand(1).getType();
  if (!substitutions.empty()) {
    printer << ", ";
    llvm::interleaveComma(substitutions.getTypes(), printer);
  }
  printElideEmptyName(printer, *this, (*this)->getAttrDictionary(),
                      {"message"});
}

ParseResult UnclockedAssumeIntrinsicOp::parse(OpAsmParser &parser,
                                              OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand predicate, enable;
    SmallVector<OpAsmParser::UnresolvedOperand> substitutions;
    SmallVector<Type> substitutionTypes;
    StringAttr message;
    UIntType predicateType, enableType;
    SMLoc predicateLoc = parser.getCurrentLocation();
    if (parser.parseOperand(predicate) || parser.parseComma())
      return failure();
    SMLoc enableLoc = parser.getCurrentLocation();
    if (parser.parseOperand(enable) || parser.parseComma() ||
        parser.parseAttribute(message, NoneType::get(parser.getContext())))
      return failure();
    SMLoc substitutionsLoc = parser.getCurrentLocation();
    if (succeeded(parser.parseOptionalLParen()) &&
        (parser.parseOperandList(substitutions) || parser.parseRParen()))
      return failure();
    if (parser.parseColon() || parser.parseType(predicateType) ||
        parser.parseComma() || parser.parseType(enableType))
      return failure();
    if (succeeded(parser.parseOptionalComma()) &&
        parser.parseTypeList(substitutionTypes))
      return failure();
    // A name or message of the wrong kind would be dropped on its way into
    // the properties; report it where it was written.
    SMLoc attrsLoc = parser.getCurrentLocation();
    if (parseVerifAttrs(parser, result.attributes) ||
        failed(result.name.verifyInherentAttrs(result.attributes, [&] {
          return parser.emitError(attrsLoc)
                 << "'" << result.name.getStringRef() << "' op ";
        })))
      return failure();
    result.getOrAddProperties<Properties>().message = message;
    if (parser.resolveOperands(ArrayRef(predicate), TypeRange(predicateType),
                               predicateLoc, result.operands) ||
        parser.resolveOperands(ArrayRef(enable), TypeRange(enableType),
                               enableLoc, result.operands) ||
        parser.resolveOperands(substitutions, substitutionTypes,
                               substitutionsLoc, result.operands))
      return failure();
    return success();
  });
}

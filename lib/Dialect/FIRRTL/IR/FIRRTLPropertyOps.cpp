//===- FIRRTLPropertyOps.cpp - Object-model property ops ------------------===//
//
// The hand-written syntax and checks of the property ops: integer constants
// printed as a bare number, lists typed by their list type, field access on
// objects by name, assertions on constant conditions and the class check of
// unknown values.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.integer
//===----------------------------------------------------------------------===//

ParseResult FIntegerConstantOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    // The reading widens the integer as far as the literal needs.
    APInt value(1, 0);
    // Taken before the literal is read, so the error for a missing number points at the place
    // where it was expected.
    SMLoc loc = parser.getCurrentLocation();
    OptionalParseResult parsed = parser.parseOptionalInteger(value);
    // Two outcomes are kept apart: no integer token at all is reported here, while a token that
    // was found but could not be read has already been reported by the parser and only needs the
    // failure passed on.
    if (!parsed.has_value())
      return parser.emitError(loc, "expected integer value");
    if (failed(*parsed) || parseOptionalCheckedAttrDict(parser, result))
      return failure();

    MLIRContext *context = parser.getContext();
    result.addTypes(FIntegerType::get(context));
    // The type takes its width from the number just read and is signed whatever the literal, which
    // is what `verify` demands. The text therefore carries no type, and the width has to be
    // recoverable from the digits alone.
    auto type = IntegerType::get(context, value.getBitWidth(),
                                 IntegerType::Signed);
    result.getOrAddProperties<Properties>().value =
        IntegerAttr::get(type, value);
    return success();
  });
}

void FIntegerConstantOp::print(OpAsmPrinter &printer) {
  // Without a value (an op that fails verification) there is no number to
  // print; the generic form keeps the op as it is. So does a value whose
  // width differs from the one its decimal spelling reads back with.
  IntegerAttr value = getValueAttr();
  // The tests run in this order because each relies on the one before: a null attribute has no
  // width to ask for, and a zero-width value is turned away before its spelling is measured. A 5
  // held in 64 bits, for instance, prints bare only if the text "5" would read back at 64 bits.
  if (!value || value.getValue().getBitWidth() == 0 ||
      getParsedIntegerWidth(value.getValue(), /*isSigned=*/true) !=
          value.getValue().getBitWidth()) {
    // The operation name has already been printed by the time this hook runs, so the generic form
    // must not repeat it.
    printer.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  printer << ' ';
  printer.printAttributeWithoutType(value);
  // `value` is left out of the dictionary because the bare number already states it.
  printElidedAttrDict(printer, *this, {"value"});
}

LogicalResult FIntegerConstantOp::verify() {
  // Signless and unsigned types are both rejected, so `i8` and `ui8` fail where `si8` passes. The
  // folds build their results with a signed type for the same reason.
  if (!getValueAttr().getType().isSignedInteger())
    return emitOpError("value must be signed");
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.list.create
//===----------------------------------------------------------------------===//

ParseResult ListCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> elements;
  ListType type;
  // Remembered for `resolveOperands`, which runs only after the type has been parsed but should
  // report its errors at the operands.
  SMLoc elementsLoc = parser.getCurrentLocation();
  if (parser.parseOperandList(elements) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(type))
    return failure();
  result.addTypes(type);
  // Operands can be resolved only now, since the trailing list type is the one place that tells
  // their type. An empty operand list is fine: the list type still gives the result type.
  return parser.resolveOperands(elements, type.getElementType(), elementsLoc,
                                result.operands);
}

void ListCreateOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printOperands(getElements());
  printer.printOptionalAttrDict((*this)->getAttrs());
  printer << " : ";
  printer.printType(getType());
}

LogicalResult ListCreateOp::verify() {
  // An empty list has no front element to look at, and its type alone says what it would hold.
  if (getElements().empty())
    return success();
  Type elementType = getElements().front().getType();
  Type listElementType = getType().getElementType();
  if (elementType != listElementType)
    return emitOpError("has elements of type ")
           << elementType << " instead of " << listElementType;
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.property_assert
//===----------------------------------------------------------------------===//

LogicalResult PropertyAssertOp::verify() {
  // Only a condition defined directly by a constant is judged; a block argument or a computed
  // value passes. A `BoolAndOp` of true and false is accepted here, and `unlessFailingAssertion`
  // keeps its fold from putting a false constant in its place, which would make this check fail.
  auto constant = getCondition().getDefiningOp<BoolConstantOp>();
  if (!constant)
    return success();
  // The constant's own verifier reports a missing value.
  auto value = constant.getValueAttr();
  if (!value || value.getValue())
    return success();
  return emitOpError("property assertion is statically false: ")
         << getMessage();
}

//===----------------------------------------------------------------------===//
// firrtl.unknown
//===----------------------------------------------------------------------===//

LogicalResult
UnknownValueOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // Unknown values of other types name no symbol, so there is nothing to look up.
  auto classType = dyn_cast<ClassType>(getType());
  if (!classType)
    return success();
  FlatSymbolRefAttr className = classType.getNameAttr();
  // The search starts at this op and uses the nearest enclosing symbol table. The name may be
  // absent or may belong to another kind of op, hence the two separate errors below.
  Operation *symbol =
      symbolTables.lookupNearestSymbolFrom(getOperation(), className);
  if (!symbol)
    return emitOpError("refers to non-existent class (")
           << className.getAttr() << ")";
  if (!isa<ClassLike>(symbol))
    return emitOpError("refers to a non-class type (")
           << className.getAttr() << ")";
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.object.subfield
//===----------------------------------------------------------------------===//

FIRRTLType ObjectSubfieldOp::inferReturnType(Type input, unsigned index,
                                             std::optional<Location> loc) {
  // A null type is the failure signal throughout the inference; diagnostics are emitted only when
  // the caller supplies a location, so the same code can be used as a silent query.
  auto classType = dyn_cast<ClassType>(input);
  if (!classType) {
    if (loc)
      mlir::emitError(*loc, "base object is not a class");
    return {};
  }
  // Valid indices run from 0 to the element count minus one: with three elements, 2 is the last
  // accepted and 3 is refused.
  if (index >= classType.getElements().size()) {
    if (loc)
      mlir::emitError(*loc, "element index is greater than the number of "
                            "fields in the object");
    return {};
  }
  return dyn_cast<FIRRTLType>(classType.getElement(index).type);
}

FIRRTLType ObjectSubfieldOp::inferReturnType(ValueRange operands,
                                             DictionaryAttr, 
                                             OpaqueProperties properties,
                                             RegionRange,
                                             std::optional<Location> loc) {
  auto *props = properties.as<Properties *>();
  // Inference can run on an op that has not been verified, so the operand and the index are
  // checked before either is read.
  if (operands.empty() || !props || !props->index) {
    if (loc)
      mlir::emitError(*loc, "requires an object operand and an index");
    return {};
  }
  // The index is read as unsigned, so a 32-bit -1 becomes 4294967295 and is stopped by the range
  // check instead of reaching `getElement`.
  return inferReturnType(operands.front().getType(),
                         props->index.getValue().getZExtValue(), loc);
}

LogicalResult ObjectSubfieldOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr attributes, OpaqueProperties properties, RegionRange regions,
    SmallVectorImpl<Type> &inferredReturnTypes) {
  FIRRTLType type =
      inferReturnType(operands, attributes, properties, regions, loc);
  // Turns the null type into a failure before anything is appended, so the result list stays
  // untouched on error.
  if (!type)
    return failure();
  inferredReturnTypes.push_back(type);
  return success();
}

ParseResult ObjectSubfieldOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    SMLoc opLoc = parser.getNameLoc();
    OpAsmParser::UnresolvedOperand input;
    std::string fieldName;
    ClassType type;
    if (parser.parseOperand(input) || parser.parseLSquare() ||
        parser.parseKeywordOrString(&fieldName) || parser.parseRSquare() ||
        parseOptionalCheckedAttrDict(parser, result) ||
        parser.parseColonType(type) ||
        parser.resolveOperand(input, type, result.operands))
      return failure();

    // The name can be looked up only once the class type behind the colon is known. For elements
    // `a` and `b`, `[b]` gives index 1 and the type of `b` as the result type, which is why the
    // syntax never spells the result type.
    std::optional<uint64_t> index = type.getElementIndex(fieldName);
    if (!index)
      return parser.emitError(opLoc, "unknown field ")
             << fieldName << " in class type " << type;
    result.getOrAddProperties<Properties>().index =
        parser.getBuilder().getI32IntegerAttr(*index);
    result.addTypes(type.getElement(*index).type);
    return success();
  });
}

void ObjectSubfieldOp::print(OpAsmPrinter &printer) {
  // The custom form names the element, which reads back as the first element
  // of that name, and leaves the result type to it; an op whose index is
  // past the class's elements or names a later element of a repeated name,
  // or whose result type is not the element's, prints generically.
  auto classType = dyn_cast<ClassType>(getInput().getType());
  // Each test guards the next: the index is read only if present, and the element only if in
  // range. With elements named `a`, `b`, `a`, index 2 has the name `a`, which looks up as 0, so
  // the op prints generically; index 1 comes back as 1 and may use the name.
  if (!classType || !getIndexAttr() ||
      getIndex() >= classType.getNumElements() ||
      classType.getElementIndex(
          classType.getElement(getIndex()).name.getValue()) != getIndex()) {
    printer.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  printCustomOrGenericOp(printer, *this, [&] {
    printer << ' ' << getInput() << '[';
    // Mirrors `parseKeywordOrString` in the parser: a field name that is not a plain keyword is
    // quoted so that it can be read back.
    printer.printKeywordOrString(classType.getElement(getIndex()).name);
    printer << ']';
    // `index` is dropped because the parser recomputes it from the field name.
    printElidedAttrDict(printer, *this, {"index"});
    printer << " : ";
    printer.printType(classType);
  });
}

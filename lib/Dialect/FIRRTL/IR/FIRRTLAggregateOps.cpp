//===- FIRRTLAggregateOps.cpp - Bundles, vectors and enums ----------------===//
//
// Result types, syntax, builders and verifiers of the field, index and
// dynamic access ops, aggregate creation, and the enum ops.
//
// Positions stored in `fieldIndex` and `index` are read as unsigned 32-bit
// numbers. Only the text derives them from names that exist; the generic
// form, bytecode and builders may hold any value, so every reader tests the
// position against the aggregate before it uses it. Builders that take a
// name stop the program when the aggregate has no such name, as with any
// other misuse of a builder.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/Support/ErrorHandling.h"

using namespace mlir;
using namespace orbek::firrtl;
using OptLoc = std::optional<Location>;

/// Emits `message` at `loc` when there is one; always returns null, so that
/// a rule can report and fail in one statement.
static FIRRTLType emitInferRetTypeError(OptLoc loc, const Twine &message) {
  // No location means a quiet query. `parseSubfield` asks for one by passing `std::nullopt`, and
  // then learns of a failure only from the null type.
  if (loc)
    mlir::emitError(*loc, message);
  return {};
}

/// As above, with a type streamed after the message.
static FIRRTLType emitInferRetTypeError(OptLoc loc, const Twine &message,
                                        Type type) {
  if (loc)
    mlir::emitError(*loc, message) << type;
  return {};
}

/// The 32-bit position held in the integer property `field` of an op's
/// properties, or none while it is unset.
template <typename PropertiesT>
static std::optional<uint32_t>
getPosition(OpaqueProperties properties, IntegerAttr PropertiesT::*field) {
  // The properties as a whole can be absent, not just this field, so the pointer is tested before
  // it is cast.
  if (!properties)
    return std::nullopt;
  // The cast is unchecked: `PropertiesT` must be the properties struct of the very op that the
  // properties came from.
  IntegerAttr attr = properties.as<PropertiesT *>()->*field;
  if (!attr)
    return std::nullopt;
  // The bits are read as unsigned, whatever the attribute's width. An `i32` of -1 becomes
  // 4294967295 and fails the range tests of the readers, and an `i8` of -1 becomes 255.
  return static_cast<uint32_t>(attr.getValue().zextOrTrunc(32).getZExtValue());
}

/// The result-type bridge of the ops that access one position: the rule
/// `OpTy::inferReturnType` applied to the first operand's type and the
/// position in `field`; null while either is missing.
template <typename OpTy>
static FIRRTLType
inferFromPosition(ValueRange operands, OpaqueProperties properties,
                  IntegerAttr OpTy::Properties::*field, OptLoc loc) {
  // A missing operand or position fails without a message even when `loc` is set; the reports
  // about wrong types and ranges come from the rule called below.
  auto position = getPosition(properties, field);
  if (operands.empty() || !position)
    return {};
  return OpTy::inferReturnType(operands[0].getType(), *position, loc);
}

/// A 32-bit signless integer attribute holding a position.
static IntegerAttr getPositionAttr(MLIRContext *context, uint32_t position) {
  // The width is the one `getPosition` reads, so a position stored here comes back unchanged.
  return IntegerAttr::get(IntegerType::get(context, 32), position);
}

/// Prints a field or variant name, or a marker when the position does not
/// name one (an op that failed verification, printed regardless).
static void printElementName(OpAsmPrinter &p, uint32_t position,
                             size_t numElements,
                             llvm::function_ref<StringRef(size_t)> getName) {
  // `getName` is called only after this test, so the callback may index without checking. Passing
  // 0 as `numElements` guarantees that it is never called, which `printVariantName` relies on.
  if (position < numElements)
    p.printKeywordOrString(getName(position));
  else
    p << "<<invalid position " << position << ">>";
}

//===----------------------------------------------------------------------===//
// firrtl.subfield and firrtl.opensubfield
//===----------------------------------------------------------------------===//

namespace {
/// The bundle views of the two field-access ops: `firrtl.subfield` sees
/// through aliases, `firrtl.opensubfield` takes open bundles as they are.
template <typename OpTy>
struct SubfieldTraits;

template <>
struct SubfieldTraits<SubfieldOp> {
  using BundleTy = BundleType;
  // With an alias of a bundle type this gives the bundle behind it, so the rest of the subfield
  // code never handles aliases itself.
  static BundleType getBundle(Type type) {
    return type_dyn_cast<BundleType>(type);
  }
};

template <>
struct SubfieldTraits<OpenSubfieldOp> {
  using BundleTy = OpenBundleType;
  static OpenBundleType getBundle(Type type) {
    return dyn_cast<OpenBundleType>(type);
  }
};
} // namespace

// The rule shared by both field-access ops. `ResultTy` differs because a field of a plain bundle
// is a base type, while a field of an open bundle can be any FIRRTL type.
template <typename OpTy, typename ResultTy>
static ResultTy inferSubfieldResult(Type input, uint32_t fieldIndex,
                                    OptLoc loc) {
  auto bundle = SubfieldTraits<OpTy>::getBundle(input);
  if (!bundle) {
    // The null that the helper returns is a `FIRRTLType`, which does not convert to the narrower
    // `FIRRTLBaseType` of `firrtl.subfield`; hence the separate empty return.
    emitInferRetTypeError(loc, "input must be bundle type, got ", input);
    return {};
  }
  // Positions count from zero: a bundle with two fields accepts 0 and 1, and 2 is the first one
  // rejected.
  if (fieldIndex >= bundle.getNumElements()) {
    emitInferRetTypeError(loc, "subfield element index is greater than the "
                               "number of fields in the bundle type");
    return {};
  }
  // The constness of the bundle carries over to the field: `a: uint<8>` in a const bundle gives
  // `const.uint<8>`.
  return bundle.getElementTypePreservingConst(fieldIndex);
}

// Reads `%b[field] {attrs} : type`. The type comes last, so the field name is kept as text until
// the bundle is known and can turn it into a position.
template <typename OpTy>
static ParseResult parseSubfield(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  std::string fieldName;
  Type inputType;
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parser.parseKeywordOrString(&fieldName) || parser.parseRSquare())
    return failure();
  if (parseOptionalCheckedAttrDict(parser, result) ||
      parser.parseColonType(inputType) ||
      parser.resolveOperand(input, inputType, result.operands))
    return failure();

  // The messages below point at the op's name, not at the field or the type.
  SMLoc nameLoc = parser.getNameLoc();
  auto bundle = SubfieldTraits<OpTy>::getBundle(inputType);
  if (!bundle)
    return parser.emitError(nameLoc, "input must be bundle type, got ")
           << inputType;
  // The lookup goes by name, so the text stays valid when fields are reordered in the type, while
  // the stored number follows the type given here.
  std::optional<unsigned> index = bundle.getElementIndex(fieldName);
  if (!index)
    return parser.emitError(nameLoc, "unknown field ")
           << fieldName << " in bundle type " << bundle;

  result.getOrAddProperties<typename OpTy::Properties>().fieldIndex =
      getPositionAttr(parser.getContext(), *index);
  // The quiet form is enough here: the input is known to be a bundle and the position was just
  // taken from it, so neither reported error of the rule can occur.
  auto type = OpTy::inferReturnType(inputType, *index, std::nullopt);
  if (!type)
    return failure();
  result.addTypes(type);
  return success();
}

template <typename OpTy>
static void printSubfield(OpTy op, OpAsmPrinter &p) {
  // The inverse of `parseSubfield`: operand, field name, dictionary and type must appear in the
  // order in which they are read.
  Type inputType = op.getInput().getType();
  p << ' ' << op.getInput() << '[';
  // Printing must also work for an op that failed verification, so an input that is not a bundle
  // gives the same marker as a position out of range.
  if (auto bundle = SubfieldTraits<OpTy>::getBundle(inputType))
    printElementName(p, op.getFieldIndex(), bundle.getNumElements(),
                     [&](size_t i) { return bundle.getElementName(i); });
  else
    p << "<<invalid position " << op.getFieldIndex() << ">>";
  p << ']';
  // The raw dictionary holds the discardable attributes; `fieldIndex`, the
  // only inherent one, is printed as the name.
  p.printOptionalAttrDict(op->getRawDictionaryAttrs().getValue());
  p << " : ";
  printTypeDirect(p, inputType);
}

template <typename OpTy>
static LogicalResult verifySubfield(OpTy op) {
  auto bundle = SubfieldTraits<OpTy>::getBundle(op.getInput().getType());
  // An op built by name or parsed from the custom form has a position taken from its bundle; this
  // test is for positions that were set as plain numbers.
  if (op.getFieldIndex() >= bundle.getNumElements())
    return op.emitOpError("subfield element index is greater than the number "
                          "of fields in the bundle type");
  return success();
}

// Turns the name into a position and hands over to the builder that takes a number.
// `report_fatal_error` also stops builds without assertions, so a wrong name never becomes an op.
template <typename OpTy>
static void buildSubfield(OpBuilder &builder, OperationState &result,
                          Value input, StringRef fieldName) {
  auto bundle = SubfieldTraits<OpTy>::getBundle(input.getType());
  if (!bundle)
    llvm::report_fatal_error("subfield of a value that is not a bundle");
  std::optional<unsigned> index = bundle.getElementIndex(fieldName);
  if (!index)
    llvm::report_fatal_error("subfield of a field that the bundle does not "
                             "have: " + fieldName);
  OpTy::build(builder, result, input, static_cast<uint32_t>(*index));
}

template <typename OpTy>
static bool isSubfieldFlipped(OpTy op) {
  auto bundle = SubfieldTraits<OpTy>::getBundle(op.getInput().getType());
  // Answers false, instead of reading past the end, when the input is not a bundle or the position
  // names no field. An op that has not been verified can therefore be asked too.
  return bundle && op.getFieldIndex() < bundle.getNumElements() &&
         bundle.getElement(op.getFieldIndex()).isFlip;
}

// This overload holds the typed rule, for callers that already have a type and a position. The one
// that takes operands and properties unpacks them through `inferFromPosition` and ends up here.
FIRRTLBaseType SubfieldOp::inferReturnType(Type input, uint32_t fieldIndex,
                                           OptLoc loc) {
  return inferSubfieldResult<SubfieldOp, FIRRTLBaseType>(input, fieldIndex,
                                                         loc);
}

FIRRTLType OpenSubfieldOp::inferReturnType(Type input, uint32_t fieldIndex,
                                           OptLoc loc) {
  return inferSubfieldResult<OpenSubfieldOp, FIRRTLType>(input, fieldIndex,
                                                         loc);
}

// Bridge from the general inference arguments to the typed rule above; the position comes from the
// properties and not from the attribute dictionary, which is ignored.
FIRRTLType SubfieldOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                       OpaqueProperties properties,
                                       RegionRange, OptLoc loc) {
  return inferFromPosition<SubfieldOp>(operands, properties,
                                       &Properties::fieldIndex, loc);
}

FIRRTLType OpenSubfieldOp::inferReturnType(ValueRange operands,
                                           DictionaryAttr,
                                           OpaqueProperties properties,
                                           RegionRange, OptLoc loc) {
  return inferFromPosition<OpenSubfieldOp>(operands, properties,
                                           &Properties::fieldIndex, loc);
}

// The lambda covers the custom syntax only; `parseCustomOrGenericOp` is given it as the reader for
// that form. `print` is built the same way, and the two must agree on the syntax.
ParseResult SubfieldOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&] {
    return parseSubfield<SubfieldOp>(parser, result);
  });
}
ParseResult OpenSubfieldOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&] {
    return parseSubfield<OpenSubfieldOp>(parser, result);
  });
}
void SubfieldOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] { printSubfield(*this, p); });
}
void OpenSubfieldOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] { printSubfield(*this, p); });
}
LogicalResult SubfieldOp::verify() { return verifySubfield(*this); }
LogicalResult OpenSubfieldOp::verify() { return verifySubfield(*this); }
void SubfieldOp::build(OpBuilder &builder, OperationState &result,
                       Value input, StringRef fieldName) {
  buildSubfield<SubfieldOp>(builder, result, input, fieldName);
}
void OpenSubfieldOp::build(OpBuilder &builder, OperationState &result,
                           Value input, StringRef fieldName) {
  buildSubfield<OpenSubfieldOp>(builder, result, input, fieldName);
}
bool SubfieldOp::isFieldFlipped() { return isSubfieldFlipped(*this); }
bool OpenSubfieldOp::isFieldFlipped() { return isSubfieldFlipped(*this); }

//===----------------------------------------------------------------------===//
// firrtl.subindex and firrtl.opensubindex
//===----------------------------------------------------------------------===//

/// The element rule of both index ops, for the vector view `vector` of
/// `input` (null when `input` is not a vector of the op's kind).
template <typename VectorTy>
static FIRRTLType inferSubindexResult(Type input, VectorTy vector,
                                      uint32_t index, OptLoc loc) {
  // The caller has already converted `input` to the vector kind of its op, so a null `vector`
  // stands for every unsuitable type, and this message does not name the type.
  if (!vector)
    return emitInferRetTypeError(loc, "subindex requires vector operand");
  // Compared in 64 bits, so that the element count is not narrowed to the width of the index. In a
  // vector of 4 elements, 3 is the last valid index and 4 is reported.
  if (uint64_t(index) >= vector.getNumElements()) {
    // Prints `input` and not `vector`, so the message shows the type as the op has it, including
    // an alias.
    if (loc)
      mlir::emitError(*loc, "out of range index '")
          << index << "' in vector type " << input;
    return {};
  }
  // All elements share one type, so the index matters only for the range test; the vector's
  // constness carries over.
  return vector.getElementTypePreservingConst();
}

FIRRTLType SubindexOp::inferReturnType(Type input, uint32_t index,
                                       OptLoc loc) {
  // `type_dyn_cast` looks through an alias. The open variant below uses a plain `dyn_cast` and
  // takes only an open vector itself.
  return inferSubindexResult(input, type_dyn_cast<FVectorType>(input), index,
                             loc);
}

FIRRTLType OpenSubindexOp::inferReturnType(Type input, uint32_t index,
                                           OptLoc loc) {
  return inferSubindexResult(input, dyn_cast<OpenVectorType>(input), index,
                             loc);
}

FIRRTLType SubindexOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                       OpaqueProperties properties,
                                       RegionRange, OptLoc loc) {
  return inferFromPosition<SubindexOp>(operands, properties,
                                       &Properties::index, loc);
}

FIRRTLType OpenSubindexOp::inferReturnType(ValueRange operands,
                                           DictionaryAttr,
                                           OpaqueProperties properties,
                                           RegionRange, OptLoc loc) {
  return inferFromPosition<OpenSubindexOp>(operands, properties,
                                           &Properties::index, loc);
}

//   %e = firrtl.subindex %v[2] {attrs} : !firrtl.vector<uint<8>, 4>
template <typename OpTy>
static ParseResult parseSubindex(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  // Taken before the operand is consumed, so that a mismatch found once the type is known still
  // points at the operand.
  SMLoc inputLoc = parser.getCurrentLocation();
  IntegerAttr index;
  Type inputType;
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parseBareI32Attr(parser, index) ||
      parser.parseRSquare())
    return failure();
  // The position is stored here because the inference at the end reads it from the properties;
  // without it, `inferFromPosition` returns null.
  result.getOrAddProperties<typename OpTy::Properties>().index = index;
  if (parseOptionalCheckedAttrDict(parser, result) || parser.parseColon() ||
      parseAnyType(parser, inputType) ||
      parser.resolveOperands(ArrayRef(input), ArrayRef(inputType), inputLoc,
                             result.operands))
    return failure();
  // Must be the last step: the rule needs the resolved operand for the vector type as well as the
  // stored index. A range error in the text, such as `%v[4]` on 4 elements, is found here.
  return addInferredResultTypes<OpTy>(parser, result);
}

template <typename OpTy> static void printSubindex(OpTy op, OpAsmPrinter &p) {
  printCustomOrGenericOp(p, op, [&] {
    p << ' ' << op.getInput() << '[';
    // Printed without its type, so the text has `[2]` and not `[2 : i32]`, which is what the bare
    // integer parser of `parseSubindex` expects.
    p.printAttributeWithoutType(op.getIndexAttr());
    p << ']';
    p.printOptionalAttrDict(op->getRawDictionaryAttrs().getValue());
    p << " : ";
    printTypeDirect(p, op.getInput().getType());
  });
}

ParseResult SubindexOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&] {
    return parseSubindex<SubindexOp>(parser, result);
  });
}
ParseResult OpenSubindexOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&] {
    return parseSubindex<OpenSubindexOp>(parser, result);
  });
}
void SubindexOp::print(OpAsmPrinter &p) { printSubindex(*this, p); }
void OpenSubindexOp::print(OpAsmPrinter &p) { printSubindex(*this, p); }

//===----------------------------------------------------------------------===//
// firrtl.subaccess
//===----------------------------------------------------------------------===//

FIRRTLType SubaccessOp::inferReturnType(Type input, Type index, OptLoc loc) {
  // The index is examined before the vector, so when both operands have unsuitable types only the
  // index is reported.
  if (!type_isa<UIntType>(index))
    return emitInferRetTypeError(loc, "subaccess index must be UInt type, not ",
                                 index);
  auto vector = type_dyn_cast<FVectorType>(input);
  if (!vector)
    return emitInferRetTypeError(
        loc, "subaccess requires vector operand, not ", input);
  // Which element is read is known statically only for a const index.
  if (isConst(index))
    return vector.getElementTypePreservingConst();
  // With an index that is not const, constness is dropped at every depth of the element. A
  // `const.vector<uint<8>, 4>` gives `const.uint<8>` for a const index and `uint<8>` otherwise.
  return vector.getElementType().getAllConstDroppedType();
}

FIRRTLType SubaccessOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                        OpaqueProperties, RegionRange,
                                        OptLoc loc) {
  // Operand 0 is the vector and operand 1 the index; with fewer there is nothing to infer, and the
  // failure is silent.
  if (operands.size() < 2)
    return {};
  return inferReturnType(operands[0].getType(), operands[1].getType(), loc);
}

//   %e = firrtl.subaccess %v[%i] {attrs} : !firrtl.vector<uint<8>, 4>,
//   !firrtl.uint<2>
ParseResult SubaccessOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand input, index;
    SMLoc inputLoc = parser.getCurrentLocation();
    Type inputType, indexType;
    // Both types follow the dictionary, in operand order. They are resolved pairwise, which leaves
    // the vector as operand 0 and the index as operand 1, the order that the inference assumes.
    if (parser.parseOperand(input) || parser.parseLSquare() ||
        parser.parseOperand(index) || parser.parseRSquare() ||
        parseOptionalCheckedAttrDict(parser, result) || parser.parseColon() ||
        parseAnyType(parser, inputType) || parser.parseComma() ||
        parseAnyType(parser, indexType) ||
        parser.resolveOperands(ArrayRef{input, index},
                               ArrayRef{inputType, indexType}, inputLoc,
                               result.operands))
      return failure();
    return addInferredResultTypes<SubaccessOp>(parser, result);
  });
}

void SubaccessOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] {
    p << ' ' << getInput() << '[' << getIndex() << ']';
    p.printOptionalAttrDict((*this)->getAttrs());
    p << " : ";
    // The index type is written out as well, because the vector type does not determine it: its
    // width and constness are free.
    printAnyType(p, *this, getInput().getType());
    p << ", ";
    printAnyType(p, *this, getIndex().getType());
  });
}

//===----------------------------------------------------------------------===//
// firrtl.multibit_mux
//===----------------------------------------------------------------------===//

FIRRTLType MultibitMuxOp::inferReturnType(ValueRange operands,
                                          DictionaryAttr, OpaqueProperties,
                                          RegionRange, OptLoc loc) {
  // Operand 0 is the index, so fewer than two operands means that there is no input to choose
  // from.
  if (operands.size() < 2)
    return emitInferRetTypeError(loc, "at least one input is required");
  // The first input sets the type and the others are compared with it. With operands index, a, b
  // and c, the loop compares b and c with a. The comparison is exact, so types that differ only in
  // constness are rejected.
  Type type = operands[1].getType();
  for (Value input : operands.drop_front(2))
    if (input.getType() != type)
      return emitInferRetTypeError(loc, "all inputs must have the same type");
  // Inputs that agree on a type outside FIRRTL give null here without a message.
  return dyn_cast<FIRRTLType>(type);
}

ParseResult MultibitMuxOp::parse(OpAsmParser &parser,
                                 OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand index;
    SmallVector<OpAsmParser::UnresolvedOperand> inputs;
    Type indexType, resultType;
    // The text carries two types however many inputs there are: one for the index and one that is
    // applied to each input and to the result.
    if (parser.parseOperand(index) || parser.parseComma() ||
        parser.parseOperandList(inputs) ||
        parser.parseOptionalAttrDict(result.attributes) ||
        parser.parseColonType(indexType) || parser.parseComma() ||
        parser.parseType(resultType) ||
        parser.resolveOperand(index, indexType, result.operands) ||
        parser.resolveOperands(inputs, resultType, result.operands))
      return failure();
    result.addTypes(resultType);
    return success();
  });
}

// The type after the index's is that of the inputs, which is the result
// type only when the op infers it; otherwise the op prints generically.
void MultibitMuxOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] {
    // The index is printed first, separated from the inputs by a comma just like the inputs among
    // themselves; the parser tells it apart only by its place.
    p << ' ' << getIndex() << ", " << getInputs();
    p.printOptionalAttrDict((*this)->getAttrs());
    // `front()` needs at least one input. The inference rule fails for an op without inputs, and
    // such an op is left to the generic form.
    p << " : " << getIndex().getType() << ", " << getInputs().front().getType();
  });
}

//===----------------------------------------------------------------------===//
// firrtl.bundlecreate and firrtl.vectorcreate
//===----------------------------------------------------------------------===//

LogicalResult BundleCreateOp::verify() {
  BundleType bundle = getType().get();
  // Must precede the loop, which uses the operand's number as a position in the bundle: three
  // operands for a bundle of two fields would read past its end.
  if (bundle.getNumElements() != getFields().size())
    return emitOpError("number of fields doesn't match type");
  // Operands match fields by position, not by name. The element type goes first and the operand's
  // type second, and the first mismatch ends the check with the field's name in the message.
  for (auto [index, field] : llvm::enumerate(getFields()))
    if (!areTypesConstCastable(bundle.getElementTypePreservingConst(index),
                               cast<FIRRTLType>(field.getType()), false))
      return emitOpError("type of element doesn't match bundle for field ")
             << bundle.getElementNameAttr(index);
  // Reached only when the counts agree and each operand fits its field; a bundle without fields
  // and without operands passes too.
  return success();
}

LogicalResult VectorCreateOp::verify() {
  FVectorType vector = getType().get();
  if (vector.getNumElements() != getFields().size())
    return emitOpError("number of fields doesn't match type");
  // One element type serves for all operands, so it is taken once, outside the loop. It includes
  // the vector's constness, which the operands are checked against.
  FIRRTLBaseType elementType = vector.getElementTypePreservingConst();
  for (Value field : getFields())
    if (!areTypesConstCastable(elementType, cast<FIRRTLType>(field.getType()),
                               false))
      return emitOpError("type of element doesn't match vector element");
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.enumcreate
//===----------------------------------------------------------------------===//

void FEnumCreateOp::build(OpBuilder &builder, OperationState &result,
                          FEnumType type, StringRef fieldName, Value input) {
  // Takes the enum type itself, not an alias, and stores the variant as its position; the name is
  // not kept in the op.
  std::optional<unsigned> index = type.getElementIndex(fieldName);
  if (!index)
    llvm::report_fatal_error("enumcreate of a variant that the enum does not "
                             "have: " + fieldName);
  build(builder, result, type, static_cast<uint32_t>(*index), input);
}

/// Reads the custom form: `Variant(%input) {attrs} : (T) -> E`.
static ParseResult parseEnumCreateCustom(OpAsmParser &parser,
                                         OperationState &result) {
  std::string fieldName;
  OpAsmParser::UnresolvedOperand input;
  // A function type is used for the syntax because the op needs both types: the payload's and the
  // enum's, as in `(uint<8>) -> enum`.
  FunctionType functionType;
  if (parser.parseKeywordOrString(&fieldName) || parser.parseLParen() ||
      parser.parseOperand(input) || parser.parseRParen())
    return failure();
  if (parseOptionalCheckedAttrDict(parser, result) ||
      parser.parseColonType(functionType))
    return failure();

  SMLoc nameLoc = parser.getNameLoc();
  // Both counts are tested before `getInput(0)` and `getResult(0)` are read, since text such as
  // `() -> ()` is a well-formed function type with neither.
  if (functionType.getNumInputs() != 1)
    return parser.emitError(nameLoc, "single input type required");
  if (functionType.getNumResults() != 1)
    return parser.emitError(nameLoc, "single result type required");
  if (parser.resolveOperand(input, functionType.getInput(0), result.operands))
    return failure();

  Type resultType = functionType.getResult(0);
  auto enumType = type_dyn_cast<FEnumType>(resultType);
  if (!enumType)
    return parser.emitError(nameLoc, "output must be enum type, got ")
           << resultType;
  // The name can be looked up only now, after the result type at the end of the text has been
  // read.
  std::optional<unsigned> index = enumType.getElementIndex(fieldName);
  if (!index)
    return parser.emitError(nameLoc, "unknown field ")
           << fieldName << " in enum type " << enumType;

  result.getOrAddProperties<FEnumCreateOp::Properties>().fieldIndex =
      getPositionAttr(parser.getContext(), *index);
  result.addTypes(enumType);
  return success();
}

// The parser takes the enum type behind an alias written as the result type,
// and finds the variant by its name. An op whose result type is an alias, or
// whose `fieldIndex` names no variant, prints generically, which keeps both.
ParseResult FEnumCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(
      parser, result, [&] { return parseEnumCreateCustom(parser, result); });
}

void FEnumCreateOp::print(OpAsmPrinter &p) {
  auto enumType = dyn_cast<FEnumType>(getResult().getType());
  // The attribute is tested for presence before `getFieldIndex()` reads its value, and the range
  // test comes last because it needs both the enum and the position.
  if (!enumType || !getFieldIndexAttr() ||
      getFieldIndex() >= enumType.getNumElements()) {
    // The op's name has already been printed when this hook runs, so it is left out here to avoid
    // printing it twice.
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  p << ' ';
  p.printKeywordOrString(enumType.getElementName(getFieldIndex()));
  p << '(' << getInput() << ')';
  // `fieldIndex` is left out because the variant name stands for it, and the parser sets it again
  // from that name.
  p.printOptionalAttrDict((*this)->getAttrs(), {getFieldIndexAttrName()});
  p << " : ";
  p.printFunctionalType(TypeRange{getInput().getType()}, TypeRange{getType()});
}

LogicalResult FEnumCreateOp::verify() {
  FEnumType enumType = getType().get();
  uint32_t index = getFieldIndex();
  // Has to come before the element type is fetched, which indexes the enum with this position.
  if (index >= enumType.getNumElements())
    return emitOpError("element index is greater than the number of fields in "
                       "the enum type");
  // The payload is held against the element type with the enum's constness applied, by the same
  // castability test as the fields of `firrtl.bundlecreate`.
  if (!areTypesConstCastable(enumType.getElementTypePreservingConst(index),
                             getInput().getType(), false))
    return emitOpError("type of element doesn't match enum element");
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.istag and firrtl.subtag
//===----------------------------------------------------------------------===//

/// Parses `%input`, the variant name (in brackets when `bracketed`), the
/// attribute dictionary and the enum type, and sets `fieldIndex`. Returns
/// the enum type's written form, or null after a reported error.
template <typename OpTy>
static Type parseEnumVariantOp(OpAsmParser &parser, OperationState &result,
                               bool bracketed) {
  OpAsmParser::UnresolvedOperand input;
  std::string fieldName;
  Type inputType;
  // With `bracketed` the form is `%e[Some]`, as in `firrtl.subtag`; without it the form is `%e
  // Some`, as in `firrtl.istag`. The bracket parsers are not called at all in the second case.
  if (parser.parseOperand(input) || (bracketed && parser.parseLSquare()) ||
      parser.parseKeywordOrString(&fieldName) ||
      (bracketed && parser.parseRSquare()))
    return {};
  if (parseOptionalCheckedAttrDict(parser, result) ||
      parser.parseColonType(inputType) ||
      parser.resolveOperand(input, inputType, result.operands))
    return {};

  SMLoc nameLoc = parser.getNameLoc();
  // Looks through an alias only for the lookup of the variant; `inputType` itself keeps the alias
  // and is the type the operand was resolved with.
  auto enumType = type_dyn_cast<FEnumType>(inputType);
  if (!enumType) {
    parser.emitError(nameLoc, "input must be enum type, got ") << inputType;
    return {};
  }
  std::optional<unsigned> index = enumType.getElementIndex(fieldName);
  if (!index) {
    parser.emitError(nameLoc, "unknown field ")
        << fieldName << " in enum type " << enumType;
    return {};
  }
  // Set after the dictionary was read and only for a name that exists, so a successful return
  // implies a valid position.
  result.getOrAddProperties<typename OpTy::Properties>().fieldIndex =
      getPositionAttr(parser.getContext(), *index);
  // The type goes back to the caller because `IsTagOp::parse` needs its constness;
  // `SubtagOp::parse` uses it only as the sign of success.
  return inputType;
}

/// Prints the variant name of an istag or subtag op.
template <typename OpTy>
static void printVariantName(OpTy op, OpAsmPrinter &p) {
  auto enumType = type_dyn_cast<FEnumType>(op.getInput().getType());
  // A count of 0 for an input that is not an enum sends `printElementName` to its marker, so the
  // callback never touches the null `enumType`.
  printElementName(p, op.getFieldIndex(),
                   enumType ? enumType.getNumElements() : 0,
                   [&](size_t i) { return enumType.getElementName(i); });
}

template <typename OpTy>
static void buildEnumVariantOp(OpBuilder &builder, OperationState &result,
                               Value input, StringRef fieldName) {
  // Aliases of enum types are accepted here, unlike in the builder of `firrtl.enumcreate`, which
  // is handed the enum type directly.
  auto enumType = type_dyn_cast<FEnumType>(input.getType());
  if (!enumType)
    llvm::report_fatal_error("variant of a value that is not an enum");
  std::optional<unsigned> index = enumType.getElementIndex(fieldName);
  if (!index)
    llvm::report_fatal_error("variant that the enum does not have: " +
                             fieldName);
  OpTy::build(builder, result, input, static_cast<uint32_t>(*index));
}

FIRRTLType IsTagOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                    OpaqueProperties, RegionRange, OptLoc) {
  if (operands.empty())
    return {};
  Type input = operands[0].getType();
  // One bit, const exactly when the enum is. The variant plays no part in the type, so a position
  // out of range is not noticed here but in `verify`.
  return UIntType::get(input.getContext(), 1, isConst(input));
}

ParseResult IsTagOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    Type inputType = parseEnumVariantOp<IsTagOp>(parser, result, false);
    if (!inputType)
      return failure();
    // Repeats the rule of `inferReturnType` by hand; the two must change together, or parsed ops
    // get a type that inference does not give.
    result.addTypes(UIntType::get(parser.getContext(), 1, isConst(inputType)));
    return success();
  });
}

void IsTagOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] {
    p << ' ' << getInput() << ' ';
    printVariantName(*this, p);
    p.printOptionalAttrDict((*this)->getAttrs(), {getFieldIndexAttrName()});
    p << " : " << getInput().getType();
  });
}

LogicalResult IsTagOp::verify() {
  // An enum with two variants accepts 0 and 1. This is the only range test for the op, as its type
  // inference ignores the position.
  if (getFieldIndex() >= getInput().getType().get().getNumElements())
    return emitOpError("element index is greater than the number of fields in "
                       "the enum type");
  return success();
}

void IsTagOp::build(OpBuilder &builder, OperationState &result, Value input,
                    StringRef fieldName) {
  buildEnumVariantOp<IsTagOp>(builder, result, input, fieldName);
}

FIRRTLType SubtagOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                     OpaqueProperties properties, RegionRange,
                                     OptLoc loc) {
  // A missing position or operand is passed over silently, while a wrong input type or a position
  // out of range is reported when there is a location.
  auto index = getPosition(properties, &Properties::fieldIndex);
  if (operands.empty() || !index)
    return {};
  Type input = operands[0].getType();
  auto enumType = type_dyn_cast<FEnumType>(input);
  if (!enumType)
    return emitInferRetTypeError(loc, "input must be enum type, got ", input);
  if (*index >= enumType.getNumElements())
    return emitInferRetTypeError(loc, "subtag element index is greater than "
                                      "the number of fields in the enum type");
  // The result is the payload type of the chosen variant, with the enum's constness: `Some:
  // uint<8>` gives `uint<8>`, or `const.uint<8>` from a const enum.
  return enumType.getElementTypePreservingConst(*index);
}

ParseResult SubtagOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    // On success the operand is resolved and `fieldIndex` is set, which are the two things the
    // inference below reads.
    if (!parseEnumVariantOp<SubtagOp>(parser, result, true))
      return failure();
    return addInferredResultTypes<SubtagOp>(parser, result);
  });
}

void SubtagOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] {
    // The brackets are printed here and not in `printVariantName`, because `firrtl.istag` shares
    // that helper and has none.
    p << ' ' << getInput() << '[';
    printVariantName(*this, p);
    p << ']';
    p.printOptionalAttrDict((*this)->getAttrs(), {getFieldIndexAttrName()});
    p << " : " << getInput().getType();
  });
}

LogicalResult SubtagOp::verify() {
  // Tests the stored position on its own, so the message comes as an error of the op and does not
  // depend on the inference having run.
  if (getFieldIndex() >= getInput().getType().get().getNumElements())
    return emitOpError("subtag element index is greater than the number of "
                       "fields in the enum type");
  return success();
}

void SubtagOp::build(OpBuilder &builder, OperationState &result, Value input,
                     StringRef fieldName) {
  buildEnumVariantOp<SubtagOp>(builder, result, input, fieldName);
}

//===----------------------------------------------------------------------===//
// firrtl.tagextract
//===----------------------------------------------------------------------===//

FIRRTLType TagExtractOp::inferReturnType(FIRRTLType input, OptLoc loc) {
  // Any alias is resolved for the enum test, while the message shows the type as it was passed in.
  auto enumType = type_dyn_cast<FEnumType>(input);
  if (!enumType)
    return emitInferRetTypeError(loc, "input must be enum type, got ", input);
  // The width is that of the enum's tag and does not depend on the payload types directly; no
  // variant is named, so the op has no position to check.
  return UIntType::get(input.getContext(), enumType.getTagWidth());
}

FIRRTLType TagExtractOp::inferReturnType(ValueRange operands, DictionaryAttr,
                                         OpaqueProperties, RegionRange,
                                         OptLoc loc) {
  if (operands.empty())
    return {};
  Type input = operands[0].getType();
  // The typed overload takes a `FIRRTLType`, so a type from another dialect is turned away here,
  // with the same message that it gives for a FIRRTL type that is not an enum.
  auto type = dyn_cast<FIRRTLType>(input);
  if (!type)
    return emitInferRetTypeError(loc, "input must be enum type, got ", input);
  return inferReturnType(type, loc);
}

//   %t = firrtl.tagextract %e {attrs} : !firrtl.enum<None, Some: uint<8>>
ParseResult TagExtractOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand input;
    SMLoc inputLoc = parser.getCurrentLocation();
    Type inputType;
    // The enum's type is the only one written; the tag's type follows from it through the
    // inference at the end, which needs the operand resolved first.
    if (parser.parseOperand(input) ||
        parseOptionalCheckedAttrDict(parser, result) || parser.parseColon() ||
        parseAnyType(parser, inputType) ||
        parser.resolveOperands(ArrayRef(input), ArrayRef(inputType), inputLoc,
                               result.operands))
      return failure();
    return addInferredResultTypes<TagExtractOp>(parser, result);
  });
}

void TagExtractOp::print(OpAsmPrinter &p) {
  printCustomOrGenericOp(p, *this, [&] {
    p << ' ' << getInput();
    p.printOptionalAttrDict((*this)->getAttrs());
    p << " : ";
    // Only the input type is printed, matching `parse`, which infers the result type again.
    printAnyType(p, *this, getInput().getType());
  });
}

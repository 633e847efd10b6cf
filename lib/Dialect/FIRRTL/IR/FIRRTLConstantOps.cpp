//===- FIRRTLConstantOps.cpp - Constants and invalid values ---------------===//
//
// Syntax, builders, verifiers and result names of the integer, special and
// aggregate constants and of the invalid value.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLIntegerAttrs.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLValueQueries.h"

#include "FIRRTLOpBuilders.h"

#include "llvm/ADT/SmallString.h"

using namespace mlir;
using namespace orbek::firrtl;

/// An integer attribute holding `value` in the builtin integer type of its
/// width, signed or unsigned as asked. The width must fit an integer
/// attribute.
static IntegerAttr makeIntAttr(MLIRContext *context, const APInt &value,
                              bool isSigned) {
  auto type = IntegerType::get(context, value.getBitWidth(),
                               isSigned ? IntegerType::Signed
                                        : IntegerType::Unsigned);
  return IntegerAttr::get(type, value);
}

/// Reports a constant of `width` bits, more than an integer attribute holds.
static InFlightDiagnostic &&reportTooWide(InFlightDiagnostic &&diag,
                                          int64_t width) {
  return std::move(diag << "constant of " << width
                        << " bits is wider than an integer attribute can hold "
                           "(at most "
                        << kMaxIntAttrWidth << " bits)");
}

/// The integer attribute of a constant built from C++. A value too wide for
/// one is a misuse by the caller: an integer type of that width would be cut
/// to the bits its width field holds, so the build stops instead.
static IntegerAttr getBuiltIntAttr(OperationState &state, const APInt &value,
                                   bool isSigned) {
  if (!fitsIntAttr(value.getBitWidth())) {
    reportTooWide(mlir::emitError(state.location), value.getBitWidth());
    llvm::report_fatal_error("firrtl.constant too wide for an integer "
                             "attribute.");
  }
  return makeIntAttr(state.getContext(), value, isSigned);
}

/// The integer literal that starts a constant's text; `loc` is where it
/// stands.
static ParseResult parseConstantLiteral(OpAsmParser &parser, APInt &value,
                                        SMLoc &loc) {
  loc = parser.getCurrentLocation();
  OptionalParseResult parsed = parser.parseOptionalInteger(value);
  if (!parsed.has_value())
    return parser.emitError(loc, "expected integer value");
  return *parsed;
}

/// The `: type` and optional attribute dictionary that end a constant's
/// text; the type becomes the result type.
template <typename TypeT>
static ParseResult parseConstantType(OpAsmParser &parser,
                                     OperationState &result, TypeT &type) {
  if (parser.parseColonType(type) ||
      parseOptionalCheckedAttrDict(parser, result))
    return failure();
  result.addTypes(type);
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.constant
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &result,
                       IntType type, const APInt &value) {
  build(builder, result, type,
        getBuiltIntAttr(result, value, isa<SIntType>(type)));
}

void ConstantOp::build(OpBuilder &builder, OperationState &result,
                       const APSInt &value) {
  IntegerAttr attr = getBuiltIntAttr(result, value, value.isSigned());
  auto type = IntType::get(builder.getContext(), value.isSigned(),
                           value.getBitWidth());
  build(builder, result, type, attr);
}

void ConstantOp::build(OpBuilder &builder, OperationState &result, Type type,
                       APSInt value) {
  build(builder, result, type,
        getBuiltIntAttr(result, value, value.isSigned()));
}

void ConstantOp::build(OpBuilder &builder, OperationState &result,
                       TypeRange types, APSInt value) {
  build(builder, result, types,
        getBuiltIntAttr(result, value, value.isSigned()));
}

/// Gives the constant being built in `state` the type of its `value`, the
/// result type of the builders that take no type.
static void addValueType(OperationState &state, Attribute value) {
  auto typed = dyn_cast_or_null<TypedAttr>(value);
  if (!typed) {
    mlir::emitError(state.location)
        << "'" << state.name << "' op requires attribute 'value'";
    llvm::report_fatal_error("Failed to infer result type(s).");
  }
  state.addTypes(typed.getType());
}

void ConstantOp::build(OpBuilder &builder, OperationState &result,
                       ValueRange operands,
                       ArrayRef<NamedAttribute> attributes) {
  impl::buildFromAttributeList<Properties>(result, operands, attributes,
                                           /*numRegions=*/0,
                                           &setPropertiesFromAttr);
  addValueType(result, result.getOrAddProperties<Properties>().value);
}

void ConstantOp::build(OpBuilder &builder, OperationState &result,
                       ValueRange operands, const Properties &properties,
                       ArrayRef<NamedAttribute> discardableAttributes) {
  result.addOperands(operands);
  result.useProperties(const_cast<Properties &>(properties));
  result.addAttributes(discardableAttributes);
  addValueType(result, properties.value);
}

ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  auto &properties = result.getOrAddProperties<Properties>();

  // The literal keeps its own width: the parser gives a non-negative one a
  // zero top bit, so it reads back as non-negative when sign-extended.
  SMLoc loc;
  APInt value;
  IntType type;
  if (parseConstantLiteral(parser, value, loc) ||
      parseConstantType(parser, result, type))
    return failure();

  // Both widths are tested before the literal is extended: extending it to
  // 2^31 - 1 bits would take 256 MiB for a constant that cannot be stored.
  // Without a width to fit it to, a negative literal would keep its two's
  // complement bits and stand for a different number.
  int32_t width = type.getWidthOrSentinel();
  if (width < 0 && !isa<SIntType>(type) && value.isNegative())
    return parser.emitError(loc, "unsigned constant of uninferred width "
                                 "cannot be negative");
  int64_t storedWidth = width >= 0 ? width : value.getBitWidth();
  if (!fitsIntAttr(storedWidth))
    return reportTooWide(parser.emitError(loc), storedWidth);

  // Fit the literal to a known width. A literal fits when its bit pattern
  // does, whatever the sign of the type: 3 is the sint<2> -1.
  if (width >= 0) {
    auto resultWidth = static_cast<unsigned>(width);
    if (resultWidth > value.getBitWidth()) {
      value = value.sext(resultWidth);
    } else if (resultWidth < value.getBitWidth()) {
      unsigned needed = value.isNegative() ? value.getSignificantBits()
                                           : value.getActiveBits();
      if (resultWidth < needed)
        return parser.emitError(loc, "constant out of range for result type ")
               << type;
      value = value.trunc(resultWidth);
    }
  }

  properties.value =
      makeIntAttr(parser.getContext(), value, isa<SIntType>(type));
  return success();
}

OperationName::PrintAssemblyFn ConstantOp::getPrintAssemblyFn() {
  // The custom syntax names only a plain sint or uint type: a constant of an
  // alias type prints in the generic form, which keeps the alias. Without a
  // width in the type, the reader sizes the value from its digits, so a value
  // of any other width prints in the generic form too.
  return [](Operation *op, OpAsmPrinter &p, StringRef defaultDialect) {
    auto type = dyn_cast<IntType>(op->getResult(0).getType());
    IntegerAttr value = cast<ConstantOp>(op).getValueAttr();
    if (!type || !value ||
        (!type.hasWidth() &&
         getParsedIntegerWidth(value.getValue(), isa<SIntType>(type)) !=
             value.getValue().getBitWidth()))
      return p.printGenericOp(op);
    OpState::printOpName(op, p, defaultDialect);
    cast<ConstantOp>(op).print(p);
  };
}

void ConstantOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printAttributeWithoutType(getValueAttr());
  p << " : ";
  p.printType(getType());
  p.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
}

LogicalResult ConstantOp::verify() {
  int32_t width = getType().get().getWidthOrSentinel();
  if (width != -1 && !fitsIntAttr(width))
    return reportTooWide(emitOpError(), width);

  // An attribute whose value is wider than its type says was made with an
  // integer type cut to the bits its width field holds.
  IntegerAttr attr = getValueAttr();
  auto attrType = dyn_cast<IntegerType>(attr.getType());
  if (attrType && attrType.getWidth() != attr.getValue().getBitWidth())
    return reportTooWide(emitOpError(), attr.getValue().getBitWidth());

  if (width != -1 && attr.getValue().getBitWidth() != unsigned(width))
    return emitError("firrtl.constant attribute bitwidth doesn't match return "
                     "type");

  // An attribute that is not of a builtin integer type (an index) has no
  // signedness, so it matches neither kind.
  bool isSigned = type_isa<SIntType>(getType());
  if (!attrType || attrType.isSignless() || attrType.isSigned() != isSigned)
    return emitError("firrtl.constant attribute has wrong sign");
  return success();
}

void ConstantOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  // Names are also asked for when printing IR that failed verification.
  auto type = type_dyn_cast<IntType>(getType());
  if (!type)
    return;
  bool isSigned = isa<SIntType>(type);
  SmallString<32> name("c");
  const APInt &value = getValueAttr().getValue();
  if (value.getBitWidth() == 0)
    name += '0';
  else
    value.toString(name, 10, isSigned);
  name += isSigned ? "_si" : "_ui";
  if (auto width = type.getWidth())
    name += std::to_string(*width);
  setNameFn(getResult(), name);
}

//===----------------------------------------------------------------------===//
// firrtl.specialconstant
//===----------------------------------------------------------------------===//

ParseResult SpecialConstantOp::parse(OpAsmParser &parser,
                                     OperationState &result) {
  auto &properties = result.getOrAddProperties<Properties>();

  SMLoc loc;
  APInt value(1, 0);
  if (parseConstantLiteral(parser, value, loc))
    return failure();
  if (!value.isZero() && !value.isOne())
    return parser.emitError(loc, "special constants can only be 0 or 1.");
  Type type;
  if (parseConstantType(parser, result, type))
    return failure();
  properties.value = BoolAttr::get(parser.getContext(), value.isOne());
  return success();
}

void SpecialConstantOp::print(OpAsmPrinter &p) {
  p << ' ' << (getValue() ? '1' : '0') << " : ";
  p.printType(getType());
  p.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
}

void SpecialConstantOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  SmallString<16> name(getValue() ? "c1" : "c0");
  Type type = getType();
  if (type_isa<ClockType>(type))
    name += "_clock";
  else if (type_isa<ResetType>(type))
    name += "_reset";
  else if (type_isa<AsyncResetType>(type))
    name += "_asyncreset";
  setNameFn(getResult(), name);
}

//===----------------------------------------------------------------------===//
// firrtl.aggregateconstant
//===----------------------------------------------------------------------===//

/// Checks that `value` has the shape of `type`: an integer attribute at a
/// ground leaf, an array of the right size at every bundle and vector, and
/// no flipped field.
static LogicalResult checkAggregateConstant(Operation *op, Attribute value,
                                            FIRRTLBaseType type) {
  if (type.isGround()) {
    if (!isa<IntegerAttr>(value))
      return op->emitOpError("Ground type is not an integer attribute");
    return success();
  }
  auto array = dyn_cast<ArrayAttr>(value);
  if (!array)
    return op->emitOpError("expected array attribute for aggregate constant");

  if (auto vector = type_dyn_cast<FVectorType>(type)) {
    if (array.size() != vector.getNumElements())
      return op->emitOpError("array attribute (")
             << array.size() << ") has wrong size for vector constant ("
             << vector.getNumElements() << ")";
    for (Attribute element : array)
      if (failed(checkAggregateConstant(op, element, vector.getElementType())))
        return failure();
    return success();
  }

  if (auto bundle = type_dyn_cast<BundleType>(type)) {
    if (array.size() != bundle.getNumElements())
      return op->emitOpError("array attribute (")
             << array.size() << ") has wrong size for bundle constant ("
             << bundle.getNumElements() << ")";
    for (auto [element, field] : llvm::zip(array, bundle.getElements())) {
      if (field.isFlip)
        return op->emitOpError("Cannot have constant bundle type with flip");
      if (failed(checkAggregateConstant(op, element, field.type)))
        return failure();
    }
    return success();
  }

  return op->emitOpError("Unknown aggregate type");
}

LogicalResult AggregateConstantOp::verify() {
  return checkAggregateConstant(getOperation(), getFieldsAttr(), getType());
}

Attribute AggregateConstantOp::getAttributeFromFieldID(uint64_t fieldID) {
  return ::orbek::firrtl::getAttributeFromFieldID(getFieldsAttr(), getType(),
                                                  fieldID);
}

//===----------------------------------------------------------------------===//
// Folds
//===----------------------------------------------------------------------===//

// MLIR's folders read the value of a constant-like op through its fold, and
// unify or move constants by the value read; each constant folds to exactly
// the attribute it holds.

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult SpecialConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult AggregateConstantOp::fold(FoldAdaptor) { return getFieldsAttr(); }

//===----------------------------------------------------------------------===//
// firrtl.invalidvalue
//===----------------------------------------------------------------------===//

void InvalidValueOp::getEffects(
    SmallVectorImpl<SideEffects::EffectInstance<MemoryEffects::Effect>>
        &effects) {
  // An allocation keeps CSE from merging two invalid values into one.
  effects.emplace_back(MemoryEffects::Allocate::get());
}

void InvalidValueOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  Type type = getType();
  SmallString<32> name("invalid");
  if (auto intType = type_dyn_cast<IntType>(type)) {
    name += intType.isSigned() ? "_si" : "_ui";
    if (auto width = intType.getWidth())
      name += std::to_string(*width);
  } else if (auto analog = type_dyn_cast<AnalogType>(type)) {
    name += "_analog";
    if (auto width = analog.getWidth())
      name += std::to_string(*width);
  } else if (type_isa<AsyncResetType>(type)) {
    name += "_asyncreset";
  } else if (type_isa<ResetType>(type)) {
    name += "_reset";
  } else if (type_isa<ClockType>(type)) {
    name += "_clock";
  }
  setNameFn(getResult(), name);
}

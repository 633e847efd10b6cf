//===- FIRRTLDomainOps.cpp - Domain values, definitions and fields --------===//
//
// The symbol checks of domain values against the circuit's domain
// declarations, the syntax that gives field values the types of the domain's
// fields, the checks of domain definitions, and field access by name.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Support/ImplicitSSAName.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// firrtl.domain.create and firrtl.domain.anon
//===----------------------------------------------------------------------===//

/// The symbol check of an op whose result is a new value of a domain: the
/// result type must name a `firrtl.domain` of the enclosing circuit and list
/// its fields.
static LogicalResult verifyDomainValueSymbolUses(Operation *op,
                                                 SymbolTableCollection &tables) {
  // Result 0 is read unconditionally, so this helper is only for ops that have a result.
  auto type = dyn_cast<DomainType>(op->getResult(0).getType());
  if (!type)
    return op->emitOpError("result must be of domain type");
  auto circuit = op->getParentOfType<CircuitOp>();
  if (!circuit)
    return op->emitOpError("is not inside a circuit, which declares domains");
  FlatSymbolRefAttr name = type.getName();
  // The lookup is made in the circuit itself rather than in the nearest symbol table, so an op
  // nested deeper still resolves against the circuit's own declarations.
  Operation *symbol = tables.lookupSymbolIn(circuit, name);
  if (!symbol)
    return op->emitOpError("references undefined symbol '") << name << "'";
  if (!isa<DomainOp>(symbol))
    return op->emitOpError("references symbol '")
           << name << "' which is not a domain";
  // The type's own check comes last, when the name is already known to resolve to a domain.
  return type.verifySymbolUses(op, tables);
}

LogicalResult
DomainCreateOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyDomainValueSymbolUses(*this, symbolTables);
}

LogicalResult
DomainCreateAnonOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyDomainValueSymbolUses(*this, symbolTables);
}

LogicalResult DomainCreateOp::verify() {
  DomainType type = getType();
  ArrayAttr fields = type.getFields();
  OperandRange values = getFieldValues();
  // The counts must be compared before the loop: `llvm::zip` stops at the shorter range, so with
  // three values and two fields the third value would otherwise go unchecked.
  if (values.size() != fields.size())
    return emitOpError("has ")
           << values.size() << " field value(s) but domain '" << type.getName()
           << "' expects " << fields.size() << " field(s)";
  for (auto [i, pair] : llvm::enumerate(llvm::zip(values, fields))) {
    auto [value, fieldAttr] = pair;
    // The field list is a plain attribute array, so an entry can be null or of another kind; the
    // cast turns both into an error instead of a crash.
    auto field = dyn_cast_or_null<DomainFieldAttr>(fieldAttr);
    if (!field)
      return emitOpError("domain field ") << i << " is not a domain field";
    // Types must be identical, with no conversion. Values pair with fields by position, so their
    // order matters.
    if (value.getType() != field.getType())
      return emitOpError("field value ")
             << i << " has type " << value.getType() << " but domain field '"
             << field.getName() << "' expects type " << field.getType();
  }
  return success();
}

// The text gives no types for the field values. They are kept unresolved until the domain type
// after the colon has been read, and then take the types of its fields in order.
ParseResult DomainCreateOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> values;
  SMLoc valuesLoc = parser.getCurrentLocation();
  if (succeeded(parser.parseOptionalLParen())) {
    // Moved past the parenthesis so that errors from resolving the operands point at the first
    // value.
    valuesLoc = parser.getCurrentLocation();
    if (parser.parseOperandList(values) || parser.parseRParen())
      return failure();
  }

  Type type;
  if (parseImplicitSSAName(parser, result.attributes) ||
      parser.parseColonType(type))
    return failure();
  // Errors about the domain type and the number of values are reported at the position just after
  // the type, since only then can they be detected.
  SMLoc afterType = parser.getCurrentLocation();
  auto domainType = dyn_cast<DomainType>(type);
  if (!domainType)
    return parser.emitError(afterType, "expected domain type");
  // Checking here words the error in terms of the domain: two values for a three-field domain give
  // "(2) does not match domain field count (3)". It also ensures that the type list built below
  // has one entry per value.
  size_t numFields = domainType.getNumFields();
  if (values.size() != numFields)
    return parser.emitError(afterType, "number of field values (")
           << values.size() << ") does not match domain field count ("
           << numFields << ")";

  SmallVector<Type> fieldTypes;
  for (Attribute attr : domainType.getFields()) {
    auto field = dyn_cast_or_null<DomainFieldAttr>(attr);
    if (!field)
      return parser.emitError(afterType, "expected domain type");
    fieldTypes.push_back(field.getType());
  }
  result.addTypes(domainType);
  return parser.resolveOperands(values, fieldTypes, valuesLoc,
                                result.operands);
}

// With no field values the parentheses are left out, which `parse` accepts. The value types are
// not printed because `parse` takes them from the domain type.
void DomainCreateOp::print(OpAsmPrinter &printer) {
  if (!getFieldValues().empty()) {
    printer << '(';
    printer.printOperands(getFieldValues());
    printer << ')';
  }
  printImplicitSSAName(printer, *this, (*this)->getAttrDictionary());
  printer << " : ";
  printer.printType(getType());
}

ParseResult DomainCreateAnonOp::parse(OpAsmParser &parser,
                                      OperationState &result) {
  // Parsing straight into a `DomainType` makes the parser itself reject any other type, so no cast
  // is needed afterwards.
  DomainType type;
  if (parseImplicitSSAName(parser, result.attributes) ||
      parser.parseColonType(type))
    return failure();
  result.addTypes(type);
  return success();
}

void DomainCreateAnonOp::print(OpAsmPrinter &printer) {
  printImplicitSSAName(printer, *this, (*this)->getAttrDictionary());
  printer << " : ";
  printer.printType(getType());
}

//===----------------------------------------------------------------------===//
// firrtl.domain.define
//===----------------------------------------------------------------------===//

LogicalResult DomainDefineOp::verify() {
  // The flow and single-connect checks run before the exemption for wires, so a definition to or
  // from a wire must still satisfy them.
  Value dest = getDest(), src = getSrc();
  if (failed(checkConnectFlow(*this)) || failed(checkSingleConnect(*this)))
    return failure();

  // A wire takes the domain of what it is connected to.
  if (src.getDefiningOp<WireOp>() || dest.getDefiningOp<WireOp>())
    return success();
  // A block argument has no defining op, so it is never taken for a wire and has its domain
  // compared here.
  auto destType = dyn_cast<DomainType>(dest.getType());
  if (!destType || !destType.getName())
    return emitError("could not determine domain-type of destination");
  auto srcType = dyn_cast<DomainType>(src.getType());
  if (!srcType || !srcType.getName())
    return emitError("could not determine domain-type of source");
  // Only the domain names are compared; a difference in the field lists is not detected here.
  if (srcType.getName() != destType.getName())
    return emitError("source domain type ")
           << srcType.getName() << " does not match destination domain type "
           << destType.getName();
  return success();
}

//===----------------------------------------------------------------------===//
// firrtl.domain.subfield
//===----------------------------------------------------------------------===//

StringAttr DomainSubfieldOp::getFieldName() {
  // Returns null, without a diagnostic, when the input is not a domain, the index is absent or out
  // of range, or the entry is not a field. `print` relies on this to choose the generic form. The
  // index is read as unsigned, so an i32 of -1 becomes 4294967295 and counts as out of range.
  auto type = dyn_cast<DomainType>(getInput().getType());
  IntegerAttr index = getFieldIndexAttr();
  if (!type || !index || index.getValue().getZExtValue() >= type.getNumFields())
    return {};
  auto field = dyn_cast_or_null<DomainFieldAttr>(
      type.getFields()[index.getValue().getZExtValue()]);
  return field ? field.getName() : StringAttr();
}

// The core of type inference, used by both the parser and the inference hook. A null result means
// failure, and an error is emitted only if a location is given.
FIRRTLType DomainSubfieldOp::inferReturnType(Type input, unsigned fieldIndex,
                                             std::optional<Location> loc) {
  auto type = dyn_cast<DomainType>(input);
  if (!type) {
    if (loc)
      mlir::emitError(*loc, "base value is not a domain");
    return {};
  }
  // The bound is tested before the array is indexed. For a domain with two fields, indices 0 and 1
  // are looked up while 2 yields a null field, as does an entry that is not a domain field.
  auto field = fieldIndex < type.getNumFields()
                   ? dyn_cast_or_null<DomainFieldAttr>(
                         type.getFields()[fieldIndex])
                   : DomainFieldAttr();
  if (!field) {
    if (loc)
      mlir::emitError(*loc, "field index ")
          << fieldIndex
          << " is greater than the number of fields in the domain";
    return {};
  }
  return field.getType();
}

FIRRTLType DomainSubfieldOp::inferReturnType(ValueRange operands,
                                             DictionaryAttr,
                                             OpaqueProperties properties,
                                             RegionRange,
                                             std::optional<Location> loc) {
  // The index comes from the properties, not from the attribute dictionary. Inference may run on
  // an op that has not been verified, so the operand, the properties and the index are each tested
  // before use.
  auto *props = properties.as<Properties *>();
  if (operands.empty() || !props || !props->fieldIndex) {
    if (loc)
      mlir::emitError(*loc, "requires a domain operand and a field index");
    return {};
  }
  return inferReturnType(operands.front().getType(),
                         props->fieldIndex.getValue().getZExtValue(), loc);
}

LogicalResult DomainSubfieldOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr attributes, OpaqueProperties properties, RegionRange regions,
    SmallVectorImpl<Type> &inferredReturnTypes) {
  FIRRTLType type =
      inferReturnType(operands, attributes, properties, regions, loc);
  if (!type)
    return failure();
  // A type is appended only on success, so a failed inference leaves the caller's list as it was.
  inferredReturnTypes.push_back(type);
  return success();
}

// Takes the result type as given and infers nothing, so the caller must pass the type of the
// selected field. The op gets an unknown location.
DomainSubfieldOp DomainSubfieldOp::create(OpBuilder &builder, Type result,
                                          Value input, unsigned fieldIndex) {
  OperationState state(builder.getUnknownLoc(), getOperationName());
  state.addOperands(input);
  state.addAttribute("fieldIndex", builder.getI32IntegerAttr(fieldIndex));
  state.addTypes(result);
  return cast<DomainSubfieldOp>(builder.create(state));
}

ParseResult DomainSubfieldOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    // Kept for the unknown-field error, which can only be raised once the type at the end of the
    // op has been read.
    SMLoc opLoc = parser.getNameLoc();
    OpAsmParser::UnresolvedOperand input;
    std::string fieldName;
    DomainType type;
    // The order follows the syntax: the operand can be resolved only after the domain type, which
    // comes last, is known.
    if (parser.parseOperand(input) || parser.parseLSquare() ||
        parser.parseKeywordOrString(&fieldName) || parser.parseRSquare() ||
        parseOptionalCheckedAttrDict(parser, result) ||
        parser.parseColonType(type) ||
        parser.resolveOperand(input, type, result.operands))
      return failure();

    // The text names the field but the op stores its index, so the name is looked up in the type
    // just parsed.
    std::optional<size_t> index = type.getFieldIndex(fieldName);
    if (!index)
      return parser.emitError(opLoc, "unknown field '")
             << fieldName << "' in domain type";
    result.getOrAddProperties<Properties>().fieldIndex =
        parser.getBuilder().getI32IntegerAttr(*index);
    // The index was found in this same type, so it is in range; the result type is never written
    // in the custom form.
    FIRRTLType resultType =
        inferReturnType(type, *index, result.location);
    if (!resultType)
      return failure();
    result.addTypes(resultType);
    return success();
  });
}

void DomainSubfieldOp::print(OpAsmPrinter &printer) {
  // The custom form names the field, which reads back as the first field of
  // that name, and leaves the result type to it; an op reading a field the
  // domain type lacks or a later field of a repeated name, or declaring
  // another result type, prints generically.
  StringAttr name = getFieldName();
  auto type = dyn_cast<DomainType>(getInput().getType());
  // A non-null name implies that the index attribute exists, so it can be dereferenced here. With
  // fields a, b, a, an op reading index 2 has the name a, which maps back to 0; since 0 differs
  // from 2, the op prints generically.
  if (!name || !type ||
      type.getFieldIndex(name.getValue()) !=
          getFieldIndexAttr().getValue().getZExtValue()) {
    // The op name has already been printed when this hook runs, so the generic printer must not
    // repeat it.
    printer.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  printCustomOrGenericOp(printer, *this, [&] {
    printer << ' ' << getInput() << '[';
    // A name that is not a plain keyword is quoted, and `parse` accepts both spellings.
    printer.printKeywordOrString(name.getValue());
    printer << ']';
    // The index is elided because the name in brackets already determines it.
    printElidedAttrDict(printer, *this, {"fieldIndex"});
    printer << " : ";
    printer.printType(getInput().getType());
  });
}

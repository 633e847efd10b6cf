#include "orbek/HW/HWTypes.h"
#include "orbek/HW/HWDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek::hw;

#define GET_TYPEDEF_CLASSES
#include "orbek/HW/HWTypes.cpp.inc"

void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orbek/HW/HWTypes.cpp.inc"
      >();
}

/// The width of `type`, each aggregate counted once: an aggregate may hold the
/// same type in many fields, at many levels, and counting it anew each time
/// would take time exponential in the depth.
static int64_t getBitWidth(Type type, llvm::DenseMap<Type, int64_t> &widths) {
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth();
  if (!isa<StructType, ArrayType, UnionType, TypeAliasType>(type))
    return -1;
  if (auto it = widths.find(type); it != widths.end())
    return it->second;
  // Any width beyond what 64 bits count is no width either.
  int64_t total = 0;
  auto fail = [&] { return total = -1; };
  if (auto structType = dyn_cast<StructType>(type)) {
    for (const StructType::FieldInfo &field : structType.getElements()) {
      int64_t width = getBitWidth(field.type, widths);
      if (width < 0 || __builtin_add_overflow(total, width, &total)) {
        fail();
        break;
      }
    }
  } else if (auto arrayType = dyn_cast<ArrayType>(type)) {
    int64_t width = getBitWidth(arrayType.getElementType(), widths);
    if (width < 0 || arrayType.getSize() > uint64_t(INT64_MAX) ||
        __builtin_mul_overflow(width, int64_t(arrayType.getSize()), &total))
      fail();
  } else if (auto unionType = dyn_cast<UnionType>(type)) {
    for (const UnionType::FieldInfo &member : unionType.getElements()) {
      int64_t width = getBitWidth(member.type, widths), end;
      if (width < 0 || member.offset > size_t(INT64_MAX) ||
          __builtin_add_overflow(width, int64_t(member.offset), &end)) {
        fail();
        break;
      }
      total = std::max(total, end);
    }
  } else {
    total = getBitWidth(cast<TypeAliasType>(type).getInnerType(), widths);
  }
  widths[type] = total;
  return total;
}

int64_t orbek::hw::getBitWidth(Type type) {
  llvm::DenseMap<Type, int64_t> widths;
  return ::getBitWidth(type, widths);
}

//===----------------------------------------------------------------------===//
// StructType
//===----------------------------------------------------------------------===//

LogicalResult
StructType::verify(function_ref<InFlightDiagnostic()> emitError,
                   ArrayRef<FieldInfo> elements) {
  llvm::SmallDenseSet<StringAttr, 8> names;
  for (const FieldInfo &field : elements) {
    if (!field.name || !field.type)
      return emitError() << "struct field must have a name and a type";
    if (!names.insert(field.name).second)
      return emitError() << "duplicate field name '" << field.name.getValue()
                         << "' in struct";
  }
  return success();
}

std::optional<unsigned> StructType::getFieldIndex(StringRef name) const {
  for (auto [index, field] : llvm::enumerate(getElements()))
    if (field.name.getValue() == name)
      return index;
  return std::nullopt;
}

static ParseResult parseNamedMember(AsmParser &parser, StringAttr &name,
                                    Type &type);

Type StructType::parse(AsmParser &parser) {
  SMLoc loc = parser.getCurrentLocation();
  MLIRContext *context = parser.getContext();
  SmallVector<FieldInfo> fields;
  if (parser.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            FieldInfo field;
            if (parseNamedMember(parser, field.name, field.type))
              return failure();
            fields.push_back(field);
            return success();
          }))
    return {};
  return parser.getChecked<StructType>(loc, context, fields);
}

void StructType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &field) {
    printer.printKeywordOrString(field.name.getValue());
    printer << ": " << field.type;
  });
  printer << '>';
}

/// Parses `name: type` of a struct field or union member.
static ParseResult parseNamedMember(AsmParser &parser, StringAttr &name,
                                    Type &type) {
  std::string text;
  if (parser.parseKeywordOrString(&text) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  name = StringAttr::get(parser.getContext(), text);
  return success();
}

//===----------------------------------------------------------------------===//
// ArrayType
//===----------------------------------------------------------------------===//

LogicalResult ArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type elementType, uint64_t size) {
  if (!elementType)
    return emitError() << "array must have an element type";
  // The textual form reads sizes as signed 64-bit numbers.
  if (size > uint64_t(INT64_MAX))
    return emitError() << "array size " << size << " is too large";
  return success();
}

Type ArrayType::parse(AsmParser &parser) {
  SMLoc loc = parser.getCurrentLocation();
  SmallVector<int64_t, 1> dims;
  Type elementType;
  if (parser.parseLess() ||
      parser.parseDimensionList(dims, /*allowDynamic=*/false,
                                /*withTrailingX=*/true) ||
      parser.parseType(elementType) || parser.parseGreater())
    return {};
  if (dims.size() != 1) {
    parser.emitError(loc) << "array must have exactly one dimension";
    return {};
  }
  if (dims.front() < 0) {
    parser.emitError(loc) << "array size must not be negative";
    return {};
  }
  return parser.getChecked<ArrayType>(loc, parser.getContext(), elementType,
                                      uint64_t(dims.front()));
}

void ArrayType::print(AsmPrinter &printer) const {
  printer << '<' << getSize() << 'x' << getElementType() << '>';
}

//===----------------------------------------------------------------------===//
// UnionType
//===----------------------------------------------------------------------===//

LogicalResult UnionType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<FieldInfo> elements) {
  llvm::SmallDenseSet<StringAttr, 8> names;
  for (const FieldInfo &member : elements) {
    if (!member.name || !member.type)
      return emitError() << "union member must have a name and a type";
    if (!names.insert(member.name).second)
      return emitError() << "duplicate member name '"
                         << member.name.getValue() << "' in union";
  }
  return success();
}

std::optional<unsigned> UnionType::getFieldIndex(StringRef name) const {
  for (auto [index, member] : llvm::enumerate(getElements()))
    if (member.name.getValue() == name)
      return index;
  return std::nullopt;
}

Type UnionType::parse(AsmParser &parser) {
  SMLoc loc = parser.getCurrentLocation();
  SmallVector<FieldInfo> members;
  if (parser.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            FieldInfo member{{}, {}, 0};
            if (parseNamedMember(parser, member.name, member.type))
              return failure();
            if (succeeded(parser.parseOptionalKeyword("offset"))) {
              uint64_t offset;
              if (parser.parseInteger(offset))
                return failure();
              member.offset = offset;
            }
            members.push_back(member);
            return success();
          }))
    return {};
  return parser.getChecked<UnionType>(loc, parser.getContext(), members);
}

void UnionType::print(AsmPrinter &printer) const {
  printer << '<';
  llvm::interleaveComma(getElements(), printer, [&](const FieldInfo &member) {
    printer.printKeywordOrString(member.name.getValue());
    printer << ": " << member.type;
    if (member.offset)
      printer << " offset " << member.offset;
  });
  printer << '>';
}

//===----------------------------------------------------------------------===//
// TypeAliasType
//===----------------------------------------------------------------------===//

LogicalResult
TypeAliasType::verify(function_ref<InFlightDiagnostic()> emitError,
                      SymbolRefAttr ref, Type innerType) {
  if (!ref || !innerType)
    return emitError() << "type alias must have a name and an inner type";
  return success();
}

Type TypeAliasType::getCanonicalType() const {
  Type type = getInnerType();
  while (auto alias = dyn_cast<TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

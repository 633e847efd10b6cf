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

/// The width of `type`, each struct counted once: a struct may hold the
/// same struct in many fields, at many levels, and counting it anew each time
/// would take time exponential in the depth.
static int64_t getBitWidth(Type type, llvm::DenseMap<Type, int64_t> &widths) {
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth();
  auto structType = dyn_cast<StructType>(type);
  if (!structType)
    return -1;
  if (auto it = widths.find(type); it != widths.end())
    return it->second;
  int64_t total = 0;
  for (const StructType::FieldInfo &field : structType.getElements()) {
    int64_t width = getBitWidth(field.type, widths);
    // A struct wider than 64 bits can count has no width either.
    if (width < 0 || __builtin_add_overflow(total, width, &total)) {
      total = -1;
      break;
    }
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

Type StructType::parse(AsmParser &parser) {
  SMLoc loc = parser.getCurrentLocation();
  MLIRContext *context = parser.getContext();
  SmallVector<FieldInfo> fields;
  if (parser.parseCommaSeparatedList(
          AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
            std::string name;
            Type type;
            if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
                parser.parseType(type))
              return failure();
            fields.push_back({StringAttr::get(context, name), type});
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

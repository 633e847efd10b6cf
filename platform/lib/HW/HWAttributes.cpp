#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/HWDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"
#include <algorithm>

using namespace mlir;
using namespace orbek::hw;

#define GET_ATTRDEF_CLASSES
#include "orbek/HW/HWAttributes.cpp.inc"

void HWDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "orbek/HW/HWAttributes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// InnerSymPropertiesAttr
//===----------------------------------------------------------------------===//

/// Reads `@name` where the name must not be empty: an empty name is no
/// symbol and would print as a marker that does not read back.
static ParseResult parseNonEmptySymbolName(AsmParser &parser,
                                           StringAttr &name) {
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseSymbolName(name))
    return failure();
  if (name.getValue().empty())
    return parser.emitError(loc, "symbol name must not be empty");
  return success();
}

Attribute InnerSymPropertiesAttr::parse(AsmParser &parser, Type) {
  StringAttr name;
  if (parser.parseLess() || parseNonEmptySymbolName(parser, name) ||
      parser.parseComma())
    return {};
  // Read the field ID wide, so that a negative or oversized value is
  // reported rather than wrapped.
  SMLoc fieldIDLoc = parser.getCurrentLocation();
  APInt value;
  OptionalParseResult parsedID = parser.parseOptionalInteger(value);
  if (!parsedID.has_value()) {
    parser.emitError(fieldIDLoc, "expected integer value");
    return {};
  }
  if (failed(*parsedID))
    return {};
  if (value.isNegative() || value.getActiveBits() > 64) {
    parser.emitError(fieldIDLoc,
                     "field ID must be a non-negative 64-bit integer");
    return {};
  }
  uint64_t fieldID = value.getZExtValue();
  if (parser.parseComma())
    return {};
  SMLoc visibilityLoc = parser.getCurrentLocation();
  StringRef visibility;
  if (parser.parseOptionalKeyword(&visibility,
                                  {"public", "private", "nested"})) {
    parser.emitError(visibilityLoc,
                     "expected 'public', 'private', or 'nested'");
    return {};
  }
  if (parser.parseGreater())
    return {};
  return get(parser.getContext(), name, fieldID, visibility);
}

void InnerSymPropertiesAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getName().getValue());
  printer << ',' << getFieldID() << ',' << getSymVisibility().getValue()
          << '>';
}

//===----------------------------------------------------------------------===//
// InnerSymAttr
//===----------------------------------------------------------------------===//

InnerSymAttr InnerSymAttr::get(MLIRContext *context,
                               ArrayRef<InnerSymPropertiesAttr> props) {
  SmallVector<InnerSymPropertiesAttr> sorted(props);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](InnerSymPropertiesAttr a, InnerSymPropertiesAttr b) {
                     return a.getFieldID() < b.getFieldID();
                   });
  return Base::get(context, ArrayRef<InnerSymPropertiesAttr>(sorted));
}

StringAttr InnerSymAttr::getSymIfExists(uint64_t fieldID) const {
  for (InnerSymPropertiesAttr prop : getProps())
    if (prop.getFieldID() == fieldID)
      return prop.getName();
  return {};
}

InnerSymAttr InnerSymAttr::erase(uint64_t fieldID) const {
  SmallVector<InnerSymPropertiesAttr> kept;
  for (InnerSymPropertiesAttr prop : getProps())
    if (prop.getFieldID() != fieldID)
      kept.push_back(prop);
  if (kept.size() == size())
    return *this;
  return get(getContext(), kept);
}

void InnerSymAttr::walkSymbols(function_ref<void(StringAttr)> callback) const {
  for (InnerSymPropertiesAttr prop : getProps())
    callback(prop.getName());
}

Attribute InnerSymAttr::parse(AsmParser &parser, Type) {
  // Short form: one public symbol naming the whole value.
  StringAttr name;
  SMLoc nameLoc = parser.getCurrentLocation();
  if (succeeded(parser.parseOptionalSymbolName(name))) {
    if (name.getValue().empty()) {
      parser.emitError(nameLoc, "symbol name must not be empty");
      return {};
    }
    return get(name);
  }

  SMLoc loc = parser.getCurrentLocation();
  if (failed(parser.parseOptionalLSquare())) {
    parser.emitError(loc, "expected '@' followed by an inner symbol name, or "
                          "'[' starting a list of inner symbols");
    return {};
  }
  SmallVector<InnerSymPropertiesAttr> props;
  if (failed(parser.parseOptionalRSquare())) {
    if (parser.parseCommaSeparatedList([&]() -> ParseResult {
          auto prop = dyn_cast_or_null<InnerSymPropertiesAttr>(
              InnerSymPropertiesAttr::parse(parser, Type()));
          if (!prop)
            return failure();
          props.push_back(prop);
          return success();
        }) ||
        parser.parseRSquare())
      return {};
  }

  // One field carries at most one name; in the sorted list a repeated
  // field ID is adjacent.
  InnerSymAttr result = get(parser.getContext(), props);
  ArrayRef<InnerSymPropertiesAttr> sorted = result.getProps();
  for (size_t i = 1, e = sorted.size(); i < e; ++i)
    if (sorted[i].getFieldID() == sorted[i - 1].getFieldID()) {
      parser.emitError(loc, "cannot assign multiple symbol names to the "
                            "field id:'")
          << sorted[i].getFieldID() << "'";
      return {};
    }
  return result;
}

void InnerSymAttr::print(AsmPrinter &printer) const {
  ArrayRef<InnerSymPropertiesAttr> props = getProps();
  if (props.size() == 1 && props.front().getFieldID() == 0 &&
      props.front().getSymVisibility().getValue() == "public") {
    printer.printSymbolName(props.front().getName().getValue());
    return;
  }
  printer << '[';
  llvm::interleaveComma(props, printer, [&](InnerSymPropertiesAttr prop) {
    prop.print(printer);
  });
  printer << ']';
}

//===----------------------------------------------------------------------===//
// InnerRefAttr
//===----------------------------------------------------------------------===//

Attribute InnerRefAttr::parse(AsmParser &parser, Type) {
  if (parser.parseLess())
    return {};
  SMLoc loc = parser.getCurrentLocation();
  SymbolRefAttr ref;
  if (parser.parseAttribute(ref))
    return {};
  if (ref.getNestedReferences().size() != 1) {
    parser.emitError(loc, "expected an inner reference of the form "
                          "@module::@name");
    return {};
  }
  if (ref.getRootReference().getValue().empty() ||
      ref.getLeafReference().getValue().empty()) {
    parser.emitError(loc, "symbol name must not be empty");
    return {};
  }
  if (parser.parseGreater())
    return {};
  return get(ref.getRootReference(), ref.getLeafReference());
}

void InnerRefAttr::print(AsmPrinter &printer) const {
  printer << '<';
  printer.printSymbolName(getModule().getValue());
  printer << "::";
  printer.printSymbolName(getName().getValue());
  printer << '>';
}

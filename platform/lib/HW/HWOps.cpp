#include "orbek/HW/HWOps.h"

using namespace mlir;
using namespace orbek::hw;

#define GET_OP_CLASSES
#include "orbek/HW/HWOps.cpp.inc"

void HWDialect::registerOps() {
  addOperations<
#define GET_OP_LIST
#include "orbek/HW/HWOps.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// HierPathOp
//===----------------------------------------------------------------------===//

void HierPathOp::build(OpBuilder &builder, OperationState &result,
                       StringAttr symName, ArrayAttr namepath) {
  Properties &props = result.getOrAddProperties<Properties>();
  props.sym_name = symName;
  props.namepath = namepath;
}

LogicalResult HierPathOp::verify() {
  if (getNamepath().empty())
    return emitOpError("expected a non-empty namepath");
  for (auto [index, element] : llvm::enumerate(getNamepath())) {
    if (!isa<FlatSymbolRefAttr, InnerRefAttr>(element))
      return emitOpError("namepath elements must be module references or "
                         "inner references, but got ")
             << element;
    // Empty names print as a marker that does not read back.
    bool emptyName;
    if (auto ref = dyn_cast<InnerRefAttr>(element))
      emptyName = !ref.getModuleRef() || ref.getModule().getValue().empty() ||
                  !ref.getName() || ref.getName().getValue().empty();
    else
      emptyName = cast<FlatSymbolRefAttr>(element).getValue().empty();
    if (emptyName)
      return emitOpError("namepath element #")
             << index << " names an empty symbol";
  }
  return success();
}

/// Rewrite every element of `path` that names `oldModule` so that it names
/// `newModule`, mapping the inner names of references through `rename`.
static ArrayAttr
renameModule(ArrayAttr path, StringAttr oldModule, StringAttr newModule,
             function_ref<StringAttr(StringAttr)> rename) {
  SmallVector<Attribute> elements;
  bool changed = false;
  for (Attribute element : path) {
    if (auto module = dyn_cast<FlatSymbolRefAttr>(element)) {
      if (module.getAttr() == oldModule) {
        element = FlatSymbolRefAttr::get(newModule);
        changed = true;
      }
    } else if (auto ref = dyn_cast<InnerRefAttr>(element)) {
      if (ref.getModule() == oldModule) {
        element = InnerRefAttr::get(newModule, rename(ref.getName()));
        changed = true;
      }
    }
    elements.push_back(element);
  }
  return changed ? ArrayAttr::get(path.getContext(), elements) : path;
}

void HierPathOp::updateModule(StringAttr oldModule, StringAttr newModule) {
  setNamepathAttr(renameModule(getNamepath(), oldModule, newModule,
                               [](StringAttr name) { return name; }));
}

void HierPathOp::updateModuleAndInnerRef(
    StringAttr oldModule, StringAttr newModule,
    const DenseMap<StringAttr, StringAttr> &innerSymRenames) {
  setNamepathAttr(
      renameModule(getNamepath(), oldModule, newModule, [&](StringAttr name) {
        auto it = innerSymRenames.find(name);
        return it == innerSymRenames.end() ? name : it->second;
      }));
}

ParseResult HierPathOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr visibility, symName;
  if (succeeded(parser.parseOptionalKeyword("private")))
    visibility = parser.getBuilder().getStringAttr("private");
  else if (succeeded(parser.parseOptionalKeyword("public")))
    visibility = parser.getBuilder().getStringAttr("public");
  else if (succeeded(parser.parseOptionalKeyword("nested")))
    visibility = parser.getBuilder().getStringAttr("nested");
  if (visibility)
    result.addAttribute(getSymVisibilityAttrName(result.name), visibility);
  if (parser.parseSymbolName(symName, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();

  SmallVector<Attribute> path;
  if (parser.parseCommaSeparatedList(
          OpAsmParser::Delimiter::Square, [&]() -> ParseResult {
            SMLoc loc = parser.getCurrentLocation();
            SymbolRefAttr ref;
            if (parser.parseAttribute(ref))
              return failure();
            if (ref.getNestedReferences().empty())
              path.push_back(FlatSymbolRefAttr::get(ref.getRootReference()));
            else if (ref.getNestedReferences().size() == 1)
              path.push_back(InnerRefAttr::get(ref.getRootReference(),
                                               ref.getLeafReference()));
            else
              return parser.emitError(loc, "expected @module or "
                                           "@module::@name");
            return success();
          }))
    return failure();
  result.addAttribute(getNamepathAttrName(result.name),
                      parser.getBuilder().getArrayAttr(path));
  return parser.parseOptionalAttrDict(result.attributes);
}

void HierPathOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  if (auto visibility = getSymVisibilityAttr())
    printer << visibility.getValue() << ' ';
  printer.printSymbolName(getSymName());
  printer << " [";
  llvm::interleaveComma(getNamepath(), printer, [&](Attribute element) {
    if (auto ref = dyn_cast<InnerRefAttr>(element)) {
      printer.printSymbolName(ref.getModule().getValue());
      printer << "::";
      printer.printSymbolName(ref.getName().getValue());
    } else if (auto module = dyn_cast<FlatSymbolRefAttr>(element)) {
      printer.printSymbolName(module.getValue());
    } else {
      // Only reachable for an unverified op; keep the text readable.
      printer.printAttribute(element);
    }
  });
  printer << ']';
  printer.printOptionalAttrDict(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getNamepathAttrName(), getSymVisibilityAttrName()});
}

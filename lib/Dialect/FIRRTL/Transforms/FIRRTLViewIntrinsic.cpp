//===- FIRRTLViewIntrinsic.cpp - View descriptions and their intrinsic ----===//
//
// Reading a view description: each node is checked for its class and its
// required members and rebuilt with the name and description handed down
// to it, so that a field object leaves no trace but on its type's node.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLViewIntrinsic.h"
#include "FIRRTLIntrinsicConverters.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"
#include "orbek/Support/JSON.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/Diagnostics.h"
#include "llvm/Support/JSON.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using namespace orbek::firrtl::intrinsics;

namespace {
/// Looks members up in the nodes of one description, reporting a missing or
/// mistyped member with the whole description attached.
struct DescriptionReader {
  // Kept for error reports; the lookups themselves go to the `dict` passed to get.
  DictionaryAttr root;
  Location loc;

  template <typename A>
  A get(DictionaryAttr dict, StringRef key, const Twine &path) const {
    return tryGetAsBase<A>(dict, root, key, loc, "View 'info'",
                           "'info' attribute", path);
  }
};
} // namespace

/// The normalized node: `class`, `name`, `description` when given, and the
/// kind's own entries.
static DictionaryAttr buildNode(MLIRContext *context, StringAttr classAttr,
                                StringAttr name, Attribute description,
                                ArrayRef<NamedAttribute> extra) {
  // The order of insertion doesn't matter, since the dictionary is sorted by key. Keys must be
  // unique, so `extra` may not hold "class", "name" or "description".
  Builder builder(context);
  SmallVector<NamedAttribute> entries;
  entries.push_back(builder.getNamedAttr("class", classAttr));
  entries.push_back(builder.getNamedAttr("name", name));
  // A named attribute can't hold a null value, so a missing description leaves the key out
  // altogether.
  if (description)
    entries.push_back(builder.getNamedAttr("description", description));
  entries.append(extra.begin(), extra.end());
  return builder.getDictionaryAttr(entries);
}

// Rebuilds `node` and, by recursion, the nodes below it; the first error ends the whole parse with
// nullopt. The name and description come from the caller, and entries of those names in the node
// itself are not read. A field with name "a", description "d" and a ground "tpe" becomes one
// ground node that carries "a" and "d". `root` and `path` serve the error messages.
std::optional<DictionaryAttr>
orbek::firrtl::parseAugmentedType(MLIRContext *context, Location loc,
                                  DictionaryAttr node, DictionaryAttr root,
                                  StringAttr name, Attribute description,
                                  const Twine &path) {
  DescriptionReader reader{root, loc};
  Builder builder(context);

  auto classAttr = reader.get<StringAttr>(node, "class", path);
  if (!classAttr)
    return std::nullopt;
  StringRef className = classAttr.getValue();
  // Both class errors show the node that named the class.
  if (!className.starts_with(augmentedTypeClassPrefix)) {
    InFlightDiagnostic diag = emitError(loc);
    diag << "the 'class' was expected to start with '"
         << augmentedTypeClassPrefix << "*', but was '" << className
         << "' (Did you misspell it?)";
    diag.attachNote() << "see attribute: " << node;
    return std::nullopt;
  }
  // What follows the prefix must match a kind exactly, so "BundleType2" is refused below.
  StringRef kind = className.drop_front(augmentedTypeClassPrefix.size());
  // Refusing other kinds here is what lets the code after the vector case take the node for a
  // bundle without another test. A new kind needs both an entry here and a branch of its own.
  if (kind != "BundleType" && kind != "GroundType" && kind != "VectorType") {
    InFlightDiagnostic diag = emitError(loc);
    diag << "found unknown AugmentedType '" << className
         << "' (Did you misspell it?)";
    diag.attachNote() << "see attribute: " << node;
    return std::nullopt;
  }

  // A ground node ends the recursion. Members other than the class are dropped from it.
  if (kind == "GroundType")
    return buildNode(context, classAttr, name, description, {});

  if (kind == "VectorType") {
    auto elements = reader.get<ArrayAttr>(node, "elements", path);
    if (!elements)
      return std::nullopt;
    SmallVector<Attribute> normalized;
    for (auto [index, element] : llvm::enumerate(elements)) {
      auto elementNode = dyn_cast<DictionaryAttr>(element);
      if (!elementNode) {
        InFlightDiagnostic diag = emitError(loc);
        diag << "View 'info' attribute with path '" << path << "_" << index
             << "' contained an unexpected type (expected a DictionaryAttr).";
        diag.attachNote() << "The received element was: " << element;
        return std::nullopt;
      }
      // Elements have no names of their own, so they take the vector's; its description stays on
      // the vector's node and is not passed down. From the root, field "v" has the path "_v" and
      // its element 1 the path "_v_1".
      std::optional<DictionaryAttr> parsed =
          parseAugmentedType(context, loc, elementNode, root, name, Attribute(),
                             path + "_" + Twine(index));
      if (!parsed)
        return std::nullopt;
      normalized.push_back(*parsed);
    }
    return buildNode(
        context, classAttr, name, description,
        {builder.getNamedAttr("elements", builder.getArrayAttr(normalized))});
  }

  // A bundle.
  auto defName = reader.get<StringAttr>(node, "defName", path);
  if (!defName)
    return std::nullopt;
  auto elements = reader.get<ArrayAttr>(node, "elements", path);
  if (!elements)
    return std::nullopt;
  SmallVector<Attribute> fields;
  for (auto [index, element] : llvm::enumerate(elements)) {
    auto field = dyn_cast<DictionaryAttr>(element);
    if (!field) {
      InFlightDiagnostic diag = emitError(loc);
      diag << "View 'info' attribute with path '.elements[" << index
           << "]' contained an unexpected type (expected a DictionaryAttr).";
      diag.attachNote() << "The received element was: " << element;
      return std::nullopt;
    }
    // Stored as a string because a Twine only refers to its parts, and those temporaries are gone
    // after this statement. For field 2 of the root it reads ".elements[2]".
    std::string fieldPath = (path + ".elements[" + Twine(index) + "]").str();
    auto fieldName = reader.get<StringAttr>(field, "name", fieldPath);
    if (!fieldName)
      return std::nullopt;
    auto fieldType = reader.get<DictionaryAttr>(field, "tpe", fieldPath);
    if (!fieldType)
      return std::nullopt;
    // The recursion goes into the field's "tpe", not the field object, and hands down the field's
    // name and description. The description is null when the field has none, which buildNode
    // accepts.
    std::optional<DictionaryAttr> parsed = parseAugmentedType(
        context, loc, fieldType, root, fieldName, field.get("description"),
        path + "_" + fieldName.getValue());
    if (!parsed)
      return std::nullopt;
    // The order of the fields is kept, while the field object itself is replaced by its type's
    // node.
    fields.push_back(*parsed);
  }
  return buildNode(
      context, classAttr, name, description,
      {builder.getNamedAttr("defName", defName),
       builder.getNamedAttr("elements", builder.getArrayAttr(fields))});
}

//===----------------------------------------------------------------------===//
// The view intrinsic
//===----------------------------------------------------------------------===//

/// The number of ground nodes of a normalized description; each element of
/// a vector counts on its own.
static size_t countLeaves(DictionaryAttr description) {
  size_t leaves = 0;
  // A worklist stands in for recursion. It visits the last element first, which makes no
  // difference to a count.
  SmallVector<DictionaryAttr> worklist{description};
  while (!worklist.empty()) {
    DictionaryAttr node = worklist.pop_back_val();
    auto classAttr = node.getAs<StringAttr>("class");
    // A bundle with one ground field and a vector of three ground elements gives 1 + 3 = 4. An
    // empty vector or bundle adds nothing.
    if (classAttr && classAttr.getValue() == augmentedGroundTypeClass) {
      ++leaves;
      continue;
    }
    if (auto elements = node.getAs<ArrayAttr>("elements"))
      for (auto element : elements.getAsRange<DictionaryAttr>())
        worklist.push_back(element);
  }
  return leaves;
}

LogicalResult ViewConverter::checkAndConvert(GenericIntrinsic gi,
                                             GenericIntrinsicOpAdaptor adaptor,
                                             PatternRewriter &rewriter) {
  // "info" and "name" are required, so their values can be used below without a null test; "yaml"
  // may be missing and is passed on as null.
  if (gi.hasNoOutput() || gi.namedParam("info") || gi.namedParam("name") ||
      gi.namedParam("yaml", /*optional=*/true))
    return failure();
  // The cast gives null for types outside the base types, so those are refused along with bundles
  // and vectors.
  for (unsigned i = 0, e = gi.getNumInputs(); i != e; ++i)
    if (gi.checkInputType(i, "must be ground type", [](Type type) {
          auto base = dyn_cast<FIRRTLBaseType>(type);
          return base && base.isGround();
        }))
      return failure();

  GenericIntrinsicOp op = gi.getOp();
  MLIRContext *context = op.getContext();
  auto info = getStringParam(gi, "info");
  auto name = getStringParam(gi, "name");
  auto yaml = getStringParam(gi, "yaml");

  llvm::Expected<llvm::json::Value> json = llvm::json::parse(info.getValue());
  if (!json)
    return gi.emitError() << ": error parsing view JSON: "
                          << llvm::toString(json.takeError());
  llvm::json::Path::Root jsonRoot;
  // A failed conversion and JSON that is valid but not an object, such as an array, both end up
  // null here and share one error.
  auto root = dyn_cast_or_null<DictionaryAttr>(
      convertJSONToAttribute(context, *json, jsonRoot));
  if (!root)
    return gi.emitError() << ": 'info' parameter must be a dictionary";

  // The root is passed both as the node to read and as the context for errors. The intrinsic's
  // "name" parameter becomes the name of the top node, which gets no description.
  std::optional<DictionaryAttr> description = parseAugmentedType(
      context, op.getLoc(), root, root, name, Attribute(), "");
  if (!description)
    return failure();
  auto augmentedType = AugmentedBundleTypeAttr::get(context, *description);
  // The parser accepts any of the three kinds at the top, so a lone ground or vector description
  // gets this far and is refused here.
  StringAttr classAttr = augmentedType.getClass();
  if (!classAttr || classAttr.getValue() != augmentedBundleTypeClass)
    return gi.emitError() << ": 'info' must be augmented bundle";

  // Each operand stands for one ground node, so the counts must agree. Only the number is
  // compared, not the types.
  size_t leaves = countLeaves(*description);
  if (leaves != gi.getNumInputs())
    return gi.emitError() << " has " << gi.getNumInputs()
                          << " operands but view 'info' has " << leaves
                          << " leaf elements";

  // The view is created after the last test, so a rejected intrinsic leaves the generic op in
  // place with no view beside it.
  auto view =
      ViewIntrinsicOp::create(rewriter, op.getLoc(), name.getValue(), yaml,
                              augmentedType, adaptor.getOperands());
  rewriter.replaceOp(op, view);
  return success();
}

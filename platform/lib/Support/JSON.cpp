/*
 * Turns JSON into MLIR attributes: the text overload parses, and the value overload converts
 * recursively. A null Attribute means failure, whereas JSON null becomes a unit attribute, so the
 * two stay distinct. The path passed down records where a failure occurred, and the text overload
 * emits it as an error at the given location.
 */
#include "orbek/Support/JSON.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Diagnostics.h"

using namespace mlir;

Attribute orbek::convertJSONToAttribute(MLIRContext *context,
                                        const llvm::json::Value &value,
                                        llvm::json::Path path) {
  Builder builder(context);
  switch (value.kind()) {
  case llvm::json::Value::Null:
    return builder.getUnitAttr();
  case llvm::json::Value::Boolean:
    return builder.getBoolAttr(*value.getAsBoolean());
  case llvm::json::Value::Number:
    // The order decides the type: 7 and 7.0 give a signless i64, 9223372036854775808 exceeds
    // int64_t and gives an unsigned 64-bit integer, and 1.5 gives an f64.
    if (std::optional<int64_t> i = value.getAsInteger())
      return builder.getI64IntegerAttr(*i);
    if (std::optional<uint64_t> u = value.getAsUINT64())
      return IntegerAttr::get(
          IntegerType::get(context, 64, IntegerType::Unsigned),
          APInt(64, *u));
    return builder.getF64FloatAttr(*value.getAsNumber());
  case llvm::json::Value::String:
    return builder.getStringAttr(*value.getAsString());
  case llvm::json::Value::Array: {
    SmallVector<Attribute> elements;
    for (auto [index, element] : llvm::enumerate(*value.getAsArray())) {
      Attribute attr = convertJSONToAttribute(context, element, path.index(index));
      // The nested call has already reported the error, so only the failure is passed up.
      if (!attr)
        return {};
      elements.push_back(attr);
    }
    return builder.getArrayAttr(elements);
  }
  case llvm::json::Value::Object: {
    SmallVector<NamedAttribute> members;
    for (const auto &[key, member] : *value.getAsObject()) {
      Attribute attr = convertJSONToAttribute(context, member, path.field(key));
      if (!attr)
        return {};
      members.push_back(builder.getNamedAttr(key.str(), attr));
    }
    // DictionaryAttr::get sorts the members by name.
    return builder.getDictionaryAttr(members);
  }
  }
  path.report("unknown JSON value kind");
  return {};
}

Attribute orbek::convertJSONToAttribute(MLIRContext *context, StringRef text,
                                        Location loc) {
  llvm::Expected<llvm::json::Value> value = llvm::json::parse(text);
  if (!value) {
    emitError(loc) << "invalid JSON: " << llvm::toString(value.takeError());
    return {};
  }
  // The root must outlive the conversion, since it holds the error reported through its paths.
  llvm::json::Path::Root root;
  Attribute attr = convertJSONToAttribute(context, *value, root);
  if (!attr)
    emitError(loc) << "cannot convert JSON: " << llvm::toString(root.getError());
  return attr;
}

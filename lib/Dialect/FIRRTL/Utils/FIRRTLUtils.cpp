//===- FIRRTLUtils.cpp - IR utilities of the firrtl dialect ---------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLUtils.h"
#include "orbek/Seq/SeqTypes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "llvm/Support/Path.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Source locators
//===----------------------------------------------------------------------===//

/// A decimal number below 2^32, with no sign and nothing else.
static std::optional<unsigned> parsePosition(StringRef text) {
  unsigned value;
  // getAsInteger returns true on failure, which covers a sign, leftover characters and overflow:
  // `4294967296` is rejected rather than wrapped.
  if (text.empty() || text.getAsInteger(10, value))
    return std::nullopt;
  return value;
}

/// Splits `text` into the file before its last space and the `line:column`
/// after it. The column may be `{column,end}`; a missing column is 0.
static std::optional<std::pair<StringRef, std::pair<unsigned, unsigned>>>
splitTrailingPosition(StringRef text) {
  size_t space = text.rfind(' ');
  if (space == StringRef::npos)
    return std::nullopt;
  auto [lineText, columnText] = text.substr(space + 1).split(':');
  std::optional<unsigned> line = parsePosition(lineText);
  if (!line)
    return std::nullopt;
  unsigned column = 0;
  if (!columnText.empty()) {
    // Only the start of a column range is kept: `{5,9}` loses its brace, is cut at the comma and
    // gives column 5.
    if (columnText.consume_front("{"))
      columnText = columnText.split(',').first;
    std::optional<unsigned> parsed = parsePosition(columnText);
    if (!parsed)
      return std::nullopt;
    column = *parsed;
  }
  return std::make_pair(text.substr(0, space), std::make_pair(*line, column));
}

// The flag tells whether `spelling` is a locator; the location is set only when it is one and
// `skipParsing` is off. Both caches are read and updated, so they can be carried from call to
// call. `cachedLoc` must be null or lie in `cachedFilename`, because on a filename match only line
// and column are compared.
std::pair<bool, std::optional<Location>>
orbek::firrtl::maybeStringToLocation(StringRef spelling, bool skipParsing,
                                     StringAttr &cachedFilename,
                                     FileLineColLoc &cachedLoc,
                                     MLIRContext *context) {
  if (spelling.size() < 2 || !spelling.starts_with("@[") ||
      !spelling.ends_with("]"))
    return {false, std::nullopt};
  StringRef body = spelling.drop_front(2).drop_back();
  auto last = splitTrailingPosition(body);
  if (!last || last->first.empty())
    return {false, std::nullopt};
  // The last position alone decides whether this is a locator. Failing to peel an earlier one
  // merely ends the loop below, so nothing after this point can turn the answer into false.
  if (skipParsing)
    return {true, std::nullopt};

  auto makeLoc = [&](StringRef file, unsigned line,
                     unsigned column) -> FileLineColLoc {
    // A new filename replaces both cache entries together, which keeps `cachedLoc` tied to
    // `cachedFilename`. A repeated filename skips interning the string again.
    if (!cachedFilename || cachedFilename.getValue() != file) {
      cachedFilename = StringAttr::get(context, file);
      cachedLoc = FileLineColLoc::get(cachedFilename, line, column);
      return cachedLoc;
    }
    if (cachedLoc && cachedLoc.getLine() == line &&
        cachedLoc.getColumn() == column)
      return cachedLoc;
    cachedLoc = FileLineColLoc::get(cachedFilename, line, column);
    return cachedLoc;
  };

  // Peel positions off the end: `a.fir 1:2 b.fir 3:4` is read as the file
  // `b.fir` at 3:4 preceded by `a.fir 1:2`, as long as the text before a
  // space itself ends in a position.
  StringRef file = last->first;
  auto [line, column] = last->second;
  SmallVector<Location> locs;
  while (true) {
    size_t space = file.rfind(' ');
    if (space == StringRef::npos)
      break;
    // A space may also belong to the filename. In `my file.fir 3:4` the text before it, `my`, has
    // no position, so the loop stops and `my file.fir` stays whole.
    auto earlier = splitTrailingPosition(file.substr(0, space));
    if (!earlier)
      break;
    locs.push_back(makeLoc(file.substr(space + 1), line, column));
    file = earlier->first;
    std::tie(line, column) = earlier->second;
  }
  // `file`, `line` and `column` now describe the leftmost locator. It is built last, so the caches
  // leave this function holding the first file of the spelling.
  FileLineColLoc first = makeLoc(file, line, column);
  if (locs.empty())
    return {true, Location(first)};
  locs.push_back(first);
  // Peeling ran from right to left: for `a.fir 1:2 b.fir 3:4` the list is b.fir, a.fir here, and
  // reversing restores the written order.
  std::reverse(locs.begin(), locs.end());
  return {true, Location(FusedLoc::get(context, locs))};
}

//===----------------------------------------------------------------------===//
// Type lowering
//===----------------------------------------------------------------------===//

/// The signless integer of `width` bits, or null when the width is
/// uninferred or beyond what an integer type holds.
static Type getIntegerType(MLIRContext *context, int64_t width) {
  // Zero is a valid width and gives `i0`, so callers must test the result for null rather than the
  // width for zero.
  if (width < 0 || width > int64_t(IntegerType::kMaxWidth))
    return {};
  return IntegerType::get(context, unsigned(width));
}

Type orbek::firrtl::lowerType(Type type, std::optional<Location> loc,
                              TypeAliasLowering getTypeDeclFn) {
  auto firType = dyn_cast_or_null<FIRRTLBaseType>(type);
  // Null and types outside the dialect come back unchanged. For a FIRRTL type, a null result means
  // it has no lowering, and the aggregate cases below pass that null up.
  if (!firType)
    return type;
  MLIRContext *context = type.getContext();

  if (getTypeDeclFn) {
    // Aliases are handled before the passive conversion, so the callback receives the alias as
    // written along with its already lowered inner type. Nested aliases are declared first,
    // innermost outwards, and share the location chosen here.
    if (auto alias = dyn_cast<BaseTypeAliasType>(firType)) {
      Location aliasLoc = loc ? *loc : UnknownLoc::get(context);
      Type inner = lowerType(alias.getInnerType(), aliasLoc, getTypeDeclFn);
      return getTypeDeclFn(inner, alias, aliasLoc);
    }
  }

  // The lowered struct fields hold only a name and a type, so flips have to be dropped before the
  // fields are visited.
  firType = firType.getPassiveType();
  if (auto bundle = type_dyn_cast<BundleType>(firType)) {
    SmallVector<hw::StructType::FieldInfo> fields;
    for (const auto &element : bundle.getElements()) {
      Type lowered = lowerType(element.type, loc, getTypeDeclFn);
      if (!lowered)
        return {};
      fields.push_back({element.name, lowered});
    }
    return hw::StructType::get(context, fields);
  }
  if (auto vector = type_dyn_cast<FVectorType>(firType)) {
    // hw arrays hold at most a signed 64-bit number of elements.
    if (vector.getNumElements() > uint64_t(INT64_MAX))
      return {};
    Type element = lowerType(vector.getElementType(), loc, getTypeDeclFn);
    if (!element)
      return {};
    return hw::ArrayType::get(element, vector.getNumElements());
  }
  if (auto enumType = type_dyn_cast<FEnumType>(firType)) {
    SmallVector<hw::UnionType::FieldInfo> members;
    bool hasPayload = false;
    for (const auto &element : enumType.getElements()) {
      Type lowered = lowerType(element.type, loc, getTypeDeclFn);
      if (!lowered)
        return {};
      // Each variant starts at bit 0 of the union, so the payloads overlap.
      members.push_back({element.name, lowered, 0});
      if (element.type.getBitWidthOrSentinel() != 0)
        hasPayload = true;
    }
    Type tag = getIntegerType(context, enumType.getTagWidth());
    // When every payload has zero width, the tag alone represents the enum. Otherwise the tag
    // comes first: with a 1-bit tag and variants of 0 and 8 bits, the result is a struct of an
    // `i1` tag and a union body of `i0` and `i8`.
    if (!tag || !hasPayload)
      return tag;
    auto body = hw::UnionType::get(context, members);
    return hw::StructType::get(
        context, {{StringAttr::get(context, "tag"), tag},
                  {StringAttr::get(context, "body"), body}});
  }
  if (type_isa<ClockType>(firType))
    return seq::ClockType::get(context);
  // The remaining types keep only their width, so signed and unsigned integers of 8 bits both
  // become `i8`. A negative sentinel width yields null.
  return getIntegerType(context, firType.getBitWidthOrSentinel());
}

//===----------------------------------------------------------------------===//
// Paths
//===----------------------------------------------------------------------===//

void orbek::firrtl::makeCommonPrefix(SmallString<64> &prefix,
                                     StringRef other) {
  size_t common = 0, end = std::min<size_t>(prefix.size(), other.size());
  // The character match can stop inside a path component, so the loop below cuts back to the last
  // separator: `/a/bc/x` and `/a/bd/y` share `/a/b`, which becomes `/a/`. A directory passed in
  // `prefix` needs its trailing separator, or its last component is cut even when `other` lies
  // inside it.
  while (common < end && prefix[common] == other[common])
    ++common;
  prefix.resize(common);
  StringRef separator = llvm::sys::path::get_separator();
  while (!prefix.empty() && !prefix.str().ends_with(separator))
    prefix.pop_back();
}

//===----------------------------------------------------------------------===//
// Path references
//===----------------------------------------------------------------------===//

PathOp orbek::firrtl::createPathRef(Operation *op, hw::HierPathOp path,
                                    ImplicitLocOpBuilder &builder) {
  MLIRContext *context = builder.getContext();
  // Each call creates a fresh distinct ID. The annotation and the returned PathOp both hold it,
  // and that shared ID is what ties the path to `op`.
  auto id = DistinctAttr::create(UnitAttr::get(context));
  TargetKind kind = TargetKind::Reference;
  // With no `op`, nothing is annotated, `path` is ignored and the kind stays Reference.
  if (op) {
    NamedAttrList fields;
    fields.append("id", id);
    fields.append("class", StringAttr::get(context, "orbek.tracker"));
    if (path)
      fields.append("orbek.nonlocal",
                    FlatSymbolRefAttr::get(path.getSymNameAttr()));
    AnnotationSet annotations(op);
    // The set starts from the annotations already on `op`, so writing it back keeps them beside
    // the new tracker.
    annotations.addAnnotations(
        ArrayRef<Attribute>{fields.getDictionary(context)});
    annotations.applyToOperation(op);
    if (isa<InstanceOp, FModuleLike>(op))
      kind = TargetKind::Instance;
  }
  return PathOp::create(builder, kind, id);
}

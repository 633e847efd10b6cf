//===- FIRRTLMatch.cpp - Match blocks -------------------------------------===//
//
// The case syntax of `firrtl.match` and its verifier. A case names a variant
// by name; the op stores the variant's index.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/SmallBitVector.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Builds, prints, parses and verifies a match over an enum, where each region handles one variant.
// The tags and the regions are parallel lists: the tag at a position holds the variant index for
// the region at the same position, so the two must be changed together. The printer turns an index
// into a variant name through the enum type, and the parser turns the name back into an index. An
// op that the case syntax cannot express is printed in generic form, which the parser also
// accepts. The verifier requires every variant to be matched exactly once, with a region argument
// of its payload type.
void MatchOp::build(OpBuilder &builder, OperationState &result, Value input,
                    ArrayAttr tags,
                    MutableArrayRef<std::unique_ptr<Region>> regions) {
  result.addOperands(input);
  result.getOrAddProperties<Properties>().tags = tags;
  result.addRegions(regions);
}

/// The variant index of a tag entry, when it is an integer; a negative tag
/// becomes a huge index.
static std::optional<uint64_t> getTagIndex(Attribute tag) {
  auto integer = dyn_cast_or_null<IntegerAttr>(tag);
  if (!integer)
    return std::nullopt;
  // Callers can reject negative and too large tags with one unsigned comparison: -1 becomes 2^64 -
  // 1, which no variant count exceeds.
  return static_cast<uint64_t>(integer.getValue().getSExtValue());
}

/// Whether the case syntax can express the op: an enum input, one in-range
/// i32 tag per region, and one block per region whose one argument has the
/// payload type the parser would give it.
static bool isCaseFormExpressible(MatchOp op) {
  // The printer may see an op that was never verified, so the operand count is tested before
  // getInput() reads the operand.
  if (op->getNumOperands() != 1)
    return false;
  auto enumType = type_dyn_cast<FEnumType>(op.getInput().getType());
  ArrayAttr tags = op.getTagsAttr();
  // The sizes must agree because zip stops at the shorter list and would silently leave out the
  // remaining tags or regions.
  if (!enumType || !tags || tags.size() != op->getNumRegions())
    return false;
  for (auto [tag, region] : llvm::zip(tags, op->getRegions())) {
    auto integer = dyn_cast_or_null<IntegerAttr>(tag);
    // The parser creates i32 tags, so a tag of another type would not survive a round trip through
    // the case syntax.
    if (!integer || !integer.getType().isSignlessInteger(32))
      return false;
    uint64_t index = *getTagIndex(integer);
    if (index >= enumType.getNumElements())
      return false;
    // The case syntax leaves out the argument type and the parser derives it from the variant, so
    // a different type would be lost in the text.
    if (!region.hasOneBlock() || region.front().getNumArguments() != 1 ||
        region.front().getArgument(0).getType() !=
            enumType.getElementTypePreservingConst(index))
      return false;
  }
  return true;
}

void MatchOp::print(OpAsmPrinter &p) {
  if (!isCaseFormExpressible(*this)) {
    p.printGenericOp(*this, /*printOpName=*/false);
    return;
  }
  auto enumType = type_cast<FEnumType>(getInput().getType());
  // The operand's own type, so that an alias of an enum reads back as such.
  p << ' ' << getInput() << " : " << getInput().getType();
  // The tags are left out of the dictionary because the case names below carry them.
  printElidedAttrDict(p, *this, {"tags"}, {}, /*withKeyword=*/true);
  p << " {";
  p.increaseIndent();
  for (auto [tag, region] : llvm::zip(getTags(), getRegions())) {
    p.printNewline();
    p << "case ";
    p.printKeywordOrString(enumType.getElementName(*getTagIndex(tag)));
    p << '(';
    // Without its type, but with its location when locations are printed.
    p.printRegionArgument(region.front().getArgument(0), /*argAttrs=*/{},
                          /*omitType=*/true);
    p << ") ";
    p.printRegion(region, /*printEntryBlockArgs=*/false,
                  /*printBlockTerminators=*/true);
  }
  p.decreaseIndent();
  p.printNewline();
  p << '}';
}

ParseResult MatchOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseCustomOrGenericOp(parser, result, [&]() -> ParseResult {
    OpAsmParser::UnresolvedOperand input;
    if (parser.parseOperand(input) || parser.parseColon())
      return failure();
    // Taken before the type is parsed, so that the error for a non-enum type points at its start.
    SMLoc typeLoc = parser.getCurrentLocation();
    Type type;
    if (parser.parseType(type))
      return failure();
    auto enumType = type_dyn_cast<FEnumType>(type);
    if (!enumType)
      return parser.emitError(typeLoc, "expected enumeration type but got")
             << type;
    if (parser.resolveOperand(input, type, result.operands) ||
        parser.parseOptionalAttrDictWithKeyword(result.attributes) ||
        parser.parseLBrace())
      return failure();

    Builder &builder = parser.getBuilder();
    SmallVector<Attribute> tags;
    // Zero cases are accepted here and give an empty tag array; whether all variants are covered
    // is left to the verifier.
    while (succeeded(parser.parseOptionalKeyword("case"))) {
      SMLoc nameLoc = parser.getCurrentLocation();
      Region *region = result.addRegion();
      std::string name;
      OpAsmParser::Argument arg;
      if (parser.parseKeywordOrString(&name) || parser.parseLParen() ||
          parser.parseArgument(arg, /*allowType=*/false,
                               /*allowAttrs=*/false) ||
          parser.parseRParen())
        return failure();
      // The name has to be resolved before the body is parsed, since the variant determines the
      // type of the region's argument.
      std::optional<unsigned> index = enumType.getElementIndex(name);
      if (!index)
        return parser.emitError(nameLoc, "the tag \"")
               << name << "\" is not a member of the enumeration " << enumType;
      tags.push_back(builder.getI32IntegerAttr(*index));
      arg.type = enumType.getElementTypePreservingConst(*index);
      if (parser.parseRegion(*region, arg, /*enableNameShadowing=*/false))
        return failure();
    }
    result.getOrAddProperties<Properties>().tags = builder.getArrayAttr(tags);
    return parser.parseRBrace();
  });
}

LogicalResult MatchOp::verify() {
  auto enumType = type_dyn_cast<FEnumType>(getInput().getType());
  if (!enumType)
    return emitOpError("operand #0 must be enum type, but got ")
           << getInput().getType();
  ArrayAttr tags = getTags();
  size_t numRegions = getNumRegions();
  // Checked before the loop, where zip would otherwise hide surplus tags or regions.
  if (tags.size() != numRegions)
    return emitOpError("expected ")
           << numRegions << " tags but got " << tags.size();

  size_t numVariants = enumType.getNumElements();
  llvm::SmallBitVector seen(numVariants);
  for (auto [tag, region] : llvm::zip(tags, getRegions())) {
    // A tag that is not an integer gets the largest index and so fails the range check below.
    uint64_t index = getTagIndex(tag).value_or(~uint64_t(0));
    if (region.empty() || region.front().getNumArguments() != 1)
      return emitOpError("region should have exactly one argument");
    // This must come before the bit vector and the enum are indexed, as both need an index below
    // the variant count.
    if (index >= numVariants)
      return emitOpError("the tag index ")
             << index << " is out of the range of valid tags in " << enumType;
    if (seen.test(index))
      return emitOpError("the tag ") << enumType.getElementNameAttr(index)
                                     << " is matched more than once";
    seen.set(index);
    Type expected = enumType.getElementTypePreservingConst(index);
    Type actual = region.front().getArgument(0).getType();
    if (actual != expected)
      return emitOpError("region type ")
             << actual << " does not match the expected type " << expected;
  }
  // The loop above rules out duplicates, and this one finds gaps: with three variants and the tags
  // 0 and 2, it reports variant 1.
  for (size_t index = 0; index != numVariants; ++index)
    if (!seen.test(index))
      return emitOpError("missing case for tag ")
             << enumType.getElementNameAttr(index);
  return success();
}

//===- FIRRTLModuleOps.cpp - Modules, external, intrinsic and memory modules ===//
//
// The hand-written parts of `firrtl.module`, `firrtl.extmodule`,
// `firrtl.intmodule` and `firrtl.memmodule`: builders from port records, the
// shared op syntax, the verifiers and the symbol-use checks. The class ops
// are in FIRRTLClassOps.cpp; the port list itself in FIRRTLPortListSyntax.cpp.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLModuleOpsImpl.h"
#include "FIRRTLPortListSyntax.h"

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"

#include "mlir/IR/SymbolTable.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Builders
//===----------------------------------------------------------------------===//

/// An array holding each port's annotations, or the empty array when no port
/// has any.
static ArrayAttr buildPortAnnotations(OpBuilder &builder,
                                      ArrayRef<PortInfo> ports) {
  // The result is either full length, with entry i belonging to port i, or empty. With three ports
  // of which only the second is annotated it is `[[], [x], []]`; with no annotations at all it is
  // `[]` rather than `[[], [], []]`.
  SmallVector<Attribute> annotations;
  annotations.reserve(ports.size());
  bool any = false;
  for (const PortInfo &port : ports) {
    // A port without annotations may carry a null array. It still gets an entry, since skipping it
    // would shift the annotations of each later port onto the wrong index.
    ArrayAttr array = port.annotations.getArrayAttr();
    if (!array)
      array = builder.getArrayAttr({});
    any |= !array.empty();
    annotations.push_back(array);
  }
  return builder.getArrayAttr(any ? ArrayRef<Attribute>(annotations)
                                  : ArrayRef<Attribute>());
}

// Keeps an omitted array from becoming a null property, so that code such as `verifyLayersDefined`
// can iterate over the stored array without testing it first.
static ArrayAttr orEmpty(OpBuilder &builder, ArrayAttr array) {
  return array ? array : builder.getArrayAttr({});
}

/// What the builders of the four module ops fill alike: the shared
/// module-like part, the annotations of the module and its ports, and the
/// enabled layers (a null array stands for an empty one).
template <typename OpTy>
static typename OpTy::Properties &
buildModule(OpBuilder &builder, OperationState &result, StringAttr name,
            ArrayRef<PortInfo> ports, ArrayAttr annotations, ArrayAttr layers) {
  // `buildModuleLike` fills the shared properties and hands back a reference to them. The
  // reference is passed on to the calling builder, which adds the properties of its own op in
  // place.
  auto &props =
      firrtl::detail::buildModuleLike<OpTy>(builder, result, name, ports);
  props.setAnnotations(orEmpty(builder, annotations));
  props.setPortAnnotations(buildPortAnnotations(builder, ports));
  props.setLayers(orEmpty(builder, layers));
  return props;
}

// The ports are recorded twice, as properties through `buildModule` and as arguments of the body
// block. `verify` compares the two, so code that changes one after the op is built has to change
// the other as well.
void FModuleOp::build(OpBuilder &builder, OperationState &result,
                      StringAttr name, ConventionAttr convention,
                      ArrayRef<PortInfo> ports, ArrayAttr annotations,
                      ArrayAttr layers) {
  auto &props =
      buildModule<FModuleOp>(builder, result, name, ports, annotations, layers);
  props.setConvention(convention);

  // One body argument per port, with the port's type and location.
  Block *body = new Block();
  for (const PortInfo &port : ports)
    body->addArgument(port.type, port.loc);
  // No region is added here: the one used must already have been added by `buildModuleLike`, so
  // this has to follow the `buildModule` call. The region takes ownership of the new block.
  result.regions.front()->push_back(body);
}

void FExtModuleOp::build(OpBuilder &builder, OperationState &result,
                         StringAttr name, ConventionAttr convention,
                         ArrayRef<PortInfo> ports, ArrayAttr knownLayers,
                         StringRef defname, ArrayAttr annotations,
                         ArrayAttr parameters, ArrayAttr layers,
                         ArrayAttr externalRequirements) {
  auto &props = buildModule<FExtModuleOp>(builder, result, name, ports,
                                          annotations, layers);
  props.setConvention(convention);
  props.setKnownLayers(orEmpty(builder, knownLayers));
  // An empty `defname` leaves the property unset, and `getExtModuleNameAttr` then falls back to
  // the symbol name.
  if (!defname.empty())
    props.setDefname(builder.getStringAttr(defname));
  props.setParameters(orEmpty(builder, parameters));
  // Unlike the other arrays, a null `externalRequirements` is left unset instead of being replaced
  // by an empty array.
  if (externalRequirements)
    props.setExternalRequirements(externalRequirements);
}

void FIntModuleOp::build(OpBuilder &builder, OperationState &result,
                         StringAttr name, ArrayRef<PortInfo> ports,
                         StringRef intrinsicName, ArrayAttr annotations,
                         ArrayAttr parameters, ArrayAttr layers) {
  auto &props = buildModule<FIntModuleOp>(builder, result, name, ports,
                                          annotations, layers);
  // Stored whatever its value is; an intrinsic module has no fallback here like the one an
  // external module has for its `defname`.
  props.setIntrinsic(builder.getStringAttr(intrinsicName));
  props.setParameters(orEmpty(builder, parameters));
}

// The port counts, widths and latencies are stored as the caller gives them. Nothing is derived
// from `ports` or checked against it, so the caller has to keep the two consistent.
void FMemModuleOp::build(OpBuilder &builder, OperationState &result,
                         StringAttr name, ArrayRef<PortInfo> ports,
                         uint32_t numReadPorts, uint32_t numWritePorts,
                         uint32_t numReadWritePorts, uint32_t dataWidth,
                         uint32_t maskBits, uint32_t readLatency,
                         uint32_t writeLatency, uint64_t depth,
                         RUWBehavior ruw, ArrayAttr annotations,
                         ArrayAttr layers) {
  auto &props = buildModule<FMemModuleOp>(builder, result, name, ports,
                                          annotations, layers);
  // The attributes are built with explicitly unsigned types, which differ from the signless `i32`
  // and `i64`. The depth gets 64 bits because it is passed as `uint64_t`: a depth of 8589934592
  // (2^33) would not fit the 32-bit type used for the other numbers.
  auto ui32 = builder.getIntegerType(32, /*isSigned=*/false);
  auto ui64 = builder.getIntegerType(64, /*isSigned=*/false);
  props.setNumReadPorts(builder.getIntegerAttr(ui32, numReadPorts));
  props.setNumWritePorts(builder.getIntegerAttr(ui32, numWritePorts));
  props.setNumReadWritePorts(builder.getIntegerAttr(ui32, numReadWritePorts));
  props.setDataWidth(builder.getIntegerAttr(ui32, dataWidth));
  props.setMaskBits(builder.getIntegerAttr(ui32, maskBits));
  props.setReadLatency(builder.getIntegerAttr(ui32, readLatency));
  props.setWriteLatency(builder.getIntegerAttr(ui32, writeLatency));
  props.setDepth(builder.getIntegerAttr(ui64, depth));
  props.setExtraPorts(builder.getArrayAttr({}));
  props.setRuw(RUWBehaviorAttr::get(builder.getContext(), ruw));
}

//===----------------------------------------------------------------------===//
// Syntax
//===----------------------------------------------------------------------===//

ParseResult orbek::firrtl::detail::parseModuleLikeName(OpAsmParser &parser,
                                                       OperationState &result,
                                                       StringAttr &name) {
  (void)mlir::impl::parseOptionalVisibilityKeyword(parser, result.attributes);
  // The name is returned through `name` and not added to `result`, so the caller must store it, as
  // `setParsedPorts` does. The visibility keyword before it is optional, which is why its parse
  // result is dropped, and when present it goes straight into `result.attributes`.
  return parser.parseSymbolName(name);
}

void orbek::firrtl::detail::printModuleLikeName(OpAsmPrinter &p,
                                                Operation *op) {
  p << ' ';
  // A visibility that is missing or is not a string prints nothing here. `printFModuleLikeOp`
  // makes the same test when it picks the attributes to elide, so a non-string value still shows
  // up in the dictionary.
  if (auto visibility =
          op->getAttrOfType<StringAttr>(SymbolTable::getVisibilityAttrName()))
    p << visibility.getValue() << ' ';
  p.printSymbolName(SymbolTable::getSymbolName(op).getValue());
}

// Prints the header, the port list and the `attributes` dictionary in the order in which
// `parseModuleLikeHeader` reads them. What the text before the dictionary cannot express has to
// stay in the dictionary, or it would be lost when the output is parsed again. A body, if there is
// one, is left to the caller.
void orbek::firrtl::detail::printFModuleLikeOp(OpAsmPrinter &p,
                                               FModuleLike op) {
  Operation *operation = op.getOperation();
  printModuleLikeName(p, operation);
  StringRef visibilityAttrName = SymbolTable::getVisibilityAttrName();

  // Only ops with inherent parameters read them in the header.
  if (isInherentAttrName(operation, "parameters"))
    printParameterList(p, operation,
                       operation->getAttrOfType<ArrayAttr>("parameters"));

  // The bodiless ops also have a region, but one without blocks. `body` is null for them, and the
  // helpers below take that to mean there are no block arguments to print or compare.
  Region &region = operation->getRegion(0);
  Block *body = region.empty() ? nullptr : &region.front();
  SmallVector<Attribute> argLocations;
  // The port list has room for one location per port. If the block arguments disagree with the
  // `portLocations` property, the list shows the arguments' locations and the property itself
  // stays in the dictionary, from where it replaces the list's locations on parsing.
  bool locationsDiffer =
      portLocationsDiffer(body, op.getPortLocations(), argLocations);
  bool namesDiffer = printModulePorts(
      p, body, op.getPortDirections(), op.getPortNames(), op.getPortTypes(),
      op.getPortAnnotations(), op.getPortSymbols(),
      locationsDiffer ? ArrayRef<Attribute>(argLocations)
                      : op.getPortLocations(),
      op.getDomainInfo());

  // Everything the port list and the header say is left out, and so are
  // attributes that hold their default. The four ops share this list but
  // not their inherent attributes: only inherent ones are elided, so that a
  // discardable `convention` or `parameters` of an op without that property
  // prints in the dictionary.
  SmallVector<StringRef, 16> elided = {
      "sym_name",    "portDirections", "portTypes",  "portAnnotations",
      "portSymbols", "parameters",     "domainInfo"};
  if (!locationsDiffer)
    elided.push_back("portLocations");
  // `Internal` can be left out because the parsers of `firrtl.module` and `firrtl.extmodule` fill
  // it in before the dictionary is applied. Changing the default in one place only would silently
  // change the convention of printed modules.
  if (op.getConvention() == Convention::Internal)
    elided.push_back("convention");
  if (!namesDiffer)
    elided.push_back("portNames");
  // `domainInfo` starts out elided and is put back when the port list alone cannot carry it, so
  // this must run after the list of elided names is set up.
  if (firrtl::detail::portDomainsNeedDictionary(
          body, op.getPortNames(), op.getPortTypes(), op.getDomainInfo()))
    llvm::erase(elided, "domainInfo");
  if (auto annotations = operation->getAttrOfType<ArrayAttr>("annotations");
      annotations && annotations.empty())
    elided.push_back("annotations");
  // An op lacking one of these attributes yields a null array and nothing is elided for it.
  // `layers = []` is left out, while `layers = [@A]` is printed.
  for (StringRef name : {"knownLayers", "layers", "externalRequirements"})
    if (auto array = operation->getAttrOfType<ArrayAttr>(name);
        array && array.empty())
      elided.push_back(name);
  // The visibility is printed before the name when it is a string.
  SmallVector<StringRef, 1> elidedDiscardable;
  if (operation->getAttrOfType<StringAttr>(visibilityAttrName))
    elidedDiscardable.push_back(visibilityAttrName);
  printElidedAttrDict(p, operation, elided, elidedDiscardable,
                      /*withKeyword=*/true);
}

// `argLocations` is filled whenever there is a body with as many arguments as there are port
// locations, even if the result is false. Without a body, or with differing counts, it stays
// untouched and the result is false, so callers should read it only after a true result.
bool firrtl::detail::portLocationsDiffer(
    Block *body, ArrayRef<Attribute> portLocations,
    SmallVectorImpl<Attribute> &argLocations) {
  if (!body || body->getNumArguments() != portLocations.size())
    return false;
  bool differ = false;
  for (auto [arg, loc] : llvm::zip(body->getArguments(), portLocations)) {
    argLocations.push_back(arg.getLoc());
    // Locations are uniqued attributes, so this compares identity. The loop does not stop at the
    // first difference, because the caller needs the locations of all arguments.
    differ |= Attribute(arg.getLoc()) != loc;
  }
  return differ;
}

/// The file of a file position, looking through names given to it.
static StringAttr getLocationFile(Location loc) {
  if (auto name = dyn_cast<NameLoc>(loc))
    return getLocationFile(name.getChildLoc());
  if (auto file = dyn_cast<FileLineColRange>(loc))
    return file.getFilename();
  // Other kinds of location, such as fused or unknown ones, have no single file and give a null
  // attribute, which callers must test for.
  return {};
}

// An argument's location passes if it equals the port's, if it is unknown, or if it is a position
// in the same file as the op. For an op in `a.mlir` whose port location is `b.fir:3:4`, an
// argument at `a.mlir:1:20` passes and one at `c.fir:3:4` is an error.
LogicalResult firrtl::detail::verifyBlockArgLocations(
    Operation *op, Block *body, ArrayRef<Attribute> portLocations) {
  StringAttr opFile = getLocationFile(op->getLoc());
  for (auto [arg, loc] : llvm::zip(body->getArguments(), portLocations)) {
    Location argLoc = arg.getLoc();
    if (Attribute(argLoc) == loc || isa<UnknownLoc>(argLoc))
      continue;
    auto position = dyn_cast<FileLineColRange>(argLoc);
    // `opFile` is null when the op's own location names no file. This exception then does not
    // apply, and a known argument location has to match exactly.
    if (position && opFile && position.getFilename() == opFile)
      continue;
    return op->emitOpError(
        "block argument locations should match signature locations");
  }
  return success();
}

namespace {
/// What a module-like op's header and port list gave, before the op's own
/// parser stores it in its properties.
struct ParsedModuleLike {
  StringAttr name;
  SmallVector<Attribute> parameters;
  // Used by `firrtl.module`, whose ports are SSA values that `parseRegion` turns into the
  // arguments of the entry block. The bodiless ops parse their ports without SSA identifiers and
  // do not read this.
  SmallVector<OpAsmParser::Argument> entryArgs;
  // This and the lists below describe the ports by position: the same index in each refers to the
  // same port.
  SmallVector<Direction> portDirections;
  SmallVector<Attribute> portNames, portTypes, portAnnotations, portSymbols,
      portLocations, domainInfo;
};
} // namespace

/// Parses everything of a module-like op up to its body: visibility, name,
/// parameters (when `hasParameters`), the port list and the `attributes`
/// dictionary.
static ParseResult parseModuleLikeHeader(OpAsmParser &parser,
                                         OperationState &result,
                                         ParsedModuleLike &parsed,
                                         bool hasSSAIdentifiers,
                                         bool hasParameters) {
  // The steps consume the text in order, so they have to match the order in which
  // `printFModuleLikeOp` writes it. Any failure ends the parse at once.
  if (firrtl::detail::parseModuleLikeName(parser, result, parsed.name))
    return failure();
  if (hasParameters && parseOptionalParameters(parser, parsed.parameters))
    return failure();
  if (parseModulePorts(parser, hasSSAIdentifiers, /*supportsSymbols=*/true,
                       /*supportsDomains=*/true, parsed.entryArgs,
                       parsed.portDirections, parsed.portNames,
                       parsed.portTypes, parsed.portAnnotations,
                       parsed.portSymbols, parsed.portLocations,
                       parsed.domainInfo))
    return failure();
  // The dictionary goes into `result` and not into `parsed`. This keeps its entries apart from the
  // properties that the op's parser sets afterwards as defaults.
  return parseOptionalCheckedAttrDict(parser, result, /*withKeyword=*/true);
}

/// `list` as an array, or the empty array when every entry is an empty
/// array.
static ArrayAttr compressedArray(Builder &builder, ArrayRef<Attribute> list) {
  // Each entry must be a non-null `ArrayAttr`, since `cast` asserts otherwise. `[[], []]` becomes
  // `[]`, `[[], [x]]` is kept whole, and an empty list gives an empty array. This is the same form
  // `buildPortAnnotations` produces, so parsed and built modules compare equal here.
  bool any = llvm::any_of(
      list, [](Attribute attr) { return !cast<ArrayAttr>(attr).empty(); });
  return builder.getArrayAttr(any ? list : ArrayRef<Attribute>());
}

/// Stores the parsed port attributes in `props`. Inherent attributes written
/// in the `attributes` dictionary take their place when the op is created.
template <typename Properties>
static void setParsedPorts(Builder &builder, Properties &props,
                           ParsedModuleLike &parsed) {
  MLIRContext *context = builder.getContext();
  props.setSymName(parsed.name);
  props.setPortDirections(
      direction::packAttribute(context, parsed.portDirections));
  props.setPortNames(builder.getArrayAttr(parsed.portNames));
  props.setPortTypes(builder.getArrayAttr(parsed.portTypes));
  props.setPortAnnotations(compressedArray(builder, parsed.portAnnotations));
  // Works on the vector in place and therefore has to come before the array is made from it; an
  // `ArrayAttr` is immutable and would not pick up later changes.
  FModuleLike::fixupPortSymsArray(parsed.portSymbols, context);
  props.setPortSymbols(builder.getArrayAttr(parsed.portSymbols));
  props.setPortLocations(builder.getArrayAttr(parsed.portLocations));
  // The port list has no place for annotations of the module itself, so this is just the default
  // for when the dictionary gives none.
  props.setAnnotations(builder.getArrayAttr({}));
  props.setDomainInfo(compressedArray(builder, parsed.domainInfo));
}

ParseResult FModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  ParsedModuleLike parsed;
  if (parseModuleLikeHeader(parser, result, parsed, /*hasSSAIdentifiers=*/true,
                            /*hasParameters=*/false))
    return failure();
  auto &builder = parser.getBuilder();
  auto &props = result.getOrAddProperties<Properties>();
  setParsedPorts(builder, props, parsed);
  // The convention and layers set here are the values the printer leaves out. They must be present
  // before the dictionary's entries, if any, replace them.
  props.setConvention(
      ConventionAttr::get(builder.getContext(), Convention::Internal));
  props.setLayers(builder.getArrayAttr({}));

  Region *body = result.addRegion();
  // The parsed ports become the arguments of the entry block, which is why the body does not
  // repeat them. This must come after the header, which defines their names.
  if (parser.parseRegion(*body, parsed.entryArgs,
                         /*enableNameShadowing=*/false))
    return failure();
  // A body written as empty braces can leave the region without a block. `verify` reads the
  // arguments of the body block, so there has to be one even in a module without ports.
  if (body->empty())
    body->push_back(new Block());
  return success();
}

/// The parser of the module-like ops without a body: header, ports and, for
/// the ops that have them, parameters; the region stays without blocks.
template <typename OpTy, bool hasParameters>
static ParseResult parseBodilessModuleLike(OpAsmParser &parser,
                                           OperationState &result) {
  ParsedModuleLike parsed;
  if (parseModuleLikeHeader(parser, result, parsed,
                            /*hasSSAIdentifiers=*/false, hasParameters))
    return failure();
  auto &builder = parser.getBuilder();
  auto &props = result.getOrAddProperties<typename OpTy::Properties>();
  setParsedPorts(builder, props, parsed);
  // `if constexpr` drops the call at compile time for an op whose properties have no parameters;
  // with a plain `if` the template would have to compile `setParameters` for that op too.
  if constexpr (hasParameters)
    props.setParameters(builder.getArrayAttr(parsed.parameters));
  // The region is added although it stays empty, because the op is expected to have one:
  // `printFModuleLikeOp` reads region 0 of every module-like op.
  result.addRegion();
  return success();
}

ParseResult FExtModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  if (parseBodilessModuleLike<FExtModuleOp, /*hasParameters=*/true>(parser,
                                                                    result))
    return failure();
  // Returns the properties that `parseBodilessModuleLike` has already filled, so the two defaults
  // below are added to the parsed ports and parameters and do not replace them.
  auto &props = result.getOrAddProperties<Properties>();
  props.setConvention(
      ConventionAttr::get(parser.getContext(), Convention::Internal));
  props.setKnownLayers(parser.getBuilder().getArrayAttr({}));
  return success();
}

// The header syntax has no place for the intrinsic's name, so it has to be given in the
// `attributes` dictionary.
ParseResult FIntModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseBodilessModuleLike<FIntModuleOp, /*hasParameters=*/true>(parser,
                                                                       result);
}

// The port counts, widths, latencies and depth are not part of the header and have to come from
// the `attributes` dictionary.
ParseResult FMemModuleOp::parse(OpAsmParser &parser,
                                OperationState &result) {
  return parseBodilessModuleLike<FMemModuleOp, /*hasParameters=*/false>(parser,
                                                                        result);
}

void FModuleOp::print(OpAsmPrinter &p) {
  firrtl::detail::printFModuleLikeOp(p, *this);
  Region &body = getBody();
  if (!body.empty()) {
    p << ' ';
    // The entry block's arguments are left out because the port list has already printed them;
    // `parse` rebuilds them from there.
    p.printRegion(body, /*printEntryBlockArgs=*/false,
                  /*printBlockTerminators=*/true);
  }
}

void FExtModuleOp::print(OpAsmPrinter &p) {
  firrtl::detail::printFModuleLikeOp(p, *this);
}

void FIntModuleOp::print(OpAsmPrinter &p) {
  firrtl::detail::printFModuleLikeOp(p, *this);
}

void FMemModuleOp::print(OpAsmPrinter &p) {
  firrtl::detail::printFModuleLikeOp(p, *this);
}

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

LogicalResult FModuleOp::verify() {
  Block *body = getBodyBlock();
  auto portTypes = getPortTypes();
  // The counts must be compared first: `zip` stops at the shorter list, so the loop below would
  // ignore surplus ports or arguments.
  if (body->getNumArguments() != portTypes.size())
    return emitOpError("entry block must have ")
           << portTypes.size() << " arguments to match module signature";

  for (auto [arg, type] : llvm::zip(body->getArguments(), portTypes))
    if (arg.getType() != cast<TypeAttr>(type).getValue())
      return emitOpError("block argument types should match signature types");
  return firrtl::detail::verifyBlockArgLocations(*this, body,
                                                 getPortLocations());
}

/// The parameter values an external or intrinsic module accepts. A
/// parameter without a value is a plain declaration and passes.
static LogicalResult verifyParameterValues(Operation *op, ArrayAttr parameters,
                                           StringRef opKind,
                                           bool allowVerbatim) {
  for (Attribute attr : parameters) {
    auto param = dyn_cast<ParamDeclAttr>(attr);
    if (!param || !param.getValue())
      continue;
    Attribute value = param.getValue();
    // Integers, strings and floating-point numbers are accepted for both kinds of module, a
    // verbatim value only when `allowVerbatim` is set, as it is for external modules. An array as
    // value, for example, is an error for both.
    if (isa<IntegerAttr, StringAttr, FloatAttr>(value) ||
        (allowVerbatim && isa<hw::ParamVerbatimAttr>(value)))
      continue;
    return op->emitError("has unknown ")
           << opKind << " parameter value '" << param.getName().getValue()
           << "' = " << value;
  }
  return success();
}

LogicalResult FExtModuleOp::verify() {
  if (failed(verifyParameterValues(getOperation(), getParameters(),
                                   "extmodule", /*allowVerbatim=*/true)))
    return failure();

  // Every layer the module enables or that a probe port is associated with
  // must be one the module knows of.
  LayerSet known, required;
  // With known layers `[@A]`, enabling `@A` is fine, but a probe port associated with an unrelated
  // layer `@B` is an error even if the module does not enable `@B`. Probe types without a layer
  // add no requirement.
  for (Attribute layer : getKnownLayers())
    known.insert(cast<SymbolRefAttr>(layer));
  for (Attribute layer : getLayers())
    required.insert(cast<SymbolRefAttr>(layer));
  for (Attribute type : getPortTypes())
    if (auto refType = dyn_cast<RefType>(cast<TypeAttr>(type).getValue()))
      if (SymbolRefAttr layer = refType.getLayer())
        required.insert(layer);
  return checkLayerCompatibility(getOperation(), required, known,
                                 "references unknown layers",
                                 "unknown layers");
}

LogicalResult FIntModuleOp::verify() {
  return verifyParameterValues(getOperation(), getParameters(), "intmodule",
                               /*allowVerbatim=*/false);
}

//===----------------------------------------------------------------------===//
// Symbol uses
//===----------------------------------------------------------------------===//

LogicalResult
orbek::firrtl::verifyPortSymbolUses(FModuleLike module,
                                    SymbolTableCollection &symbolTables) {
  // Symbol uses are verified from the circuit; without one the parent check
  // has already failed.
  auto circuit = module->getParentOfType<CircuitOp>();
  if (!circuit)
    return success();

  // Looks at probe, class and domain ports; ports of other types name no symbols that are checked
  // here. The first failing port ends the check, so one error is reported at a time.
  for (size_t i = 0, e = module.getPortTypes().size(); i != e; ++i) {
    Type type = module.getPortType(i);
    if (auto refType = dyn_cast<RefType>(type)) {
      // The `Twine` refers to temporaries that live until the end of this full expression. It has
      // to be built inside the call and must not be moved into a local variable.
      if (failed(verifyProbeType(refType, module.getPortLocation(i), circuit,
                                 symbolTables,
                                 Twine("probe port '") +
                                     module.getPortName(i) + "' is")))
        return failure();
      continue;
    }
    if (auto classType = dyn_cast<ClassType>(type)) {
      auto classOp = dyn_cast_or_null<ClassLike>(
          symbolTables.lookupSymbolIn(circuit, classType.getNameAttr()));
      // Covers both a name that is not found in the circuit and one that belongs to an op that is
      // not a class, since `dyn_cast_or_null` gives null for either.
      if (!classOp)
        return module->emitOpError("references unknown class ")
               << classType.getNameAttr();
      if (failed(classOp.verifyType(
              classType, [&]() { return module->emitOpError(); })))
        return failure();
      continue;
    }
    if (auto domainType = dyn_cast<DomainType>(type))
      if (failed(domainType.verifySymbolUses(module, symbolTables)))
        return failure();
  }
  return success();
}

/// Each layer reference of `layers` must name an op of the circuit.
static LogicalResult verifyLayersDefined(Operation *op, ArrayAttr layers,
                                         StringRef what,
                                         SymbolTableCollection &symbolTables) {
  // Layer names are resolved from the enclosing circuit. As in `verifyPortSymbolUses`, an op
  // outside a circuit passes here.
  auto circuit = op->getParentOfType<CircuitOp>();
  if (!circuit)
    return success();
  for (Attribute attr : layers) {
    auto layer = cast<SymbolRefAttr>(attr);
    if (!symbolTables.lookupSymbolIn(circuit, layer))
      return op->emitOpError() << what << " undefined layer '" << layer << "'";
  }
  return success();
}

LogicalResult FModuleOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  if (failed(verifyPortSymbolUses(*this, symbolTables)))
    return failure();
  return verifyLayersDefined(getOperation(), getLayersAttr(), "enables",
                             symbolTables);
}

LogicalResult
FExtModuleOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // The known layers are checked for existence separately from the enabled ones. `verify` compares
  // the two sets by name only and would accept a layer that both list but the circuit does not
  // define.
  if (failed(verifyPortSymbolUses(*this, symbolTables)) ||
      failed(verifyLayersDefined(getOperation(), getKnownLayersAttr(),
                                 "knows", symbolTables)))
    return failure();
  return verifyLayersDefined(getOperation(), getLayersAttr(), "enables",
                             symbolTables);
}

LogicalResult
FIntModuleOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyPortSymbolUses(*this, symbolTables);
}

LogicalResult
FMemModuleOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyPortSymbolUses(*this, symbolTables);
}

//===----------------------------------------------------------------------===//
// Accessors
//===----------------------------------------------------------------------===//

hw::PortInfo orbek::firrtl::detail::getHWPort(FModuleLike module,
                                              size_t index) {
  hw::PortInfo port;
  port.name = module.getPortNameAttr(index);
  port.type = module.getPortType(index);
  port.dir = module.getPortDirection(index) == Direction::Out
                 ? hw::ModulePort::Output
                 : hw::ModulePort::Input;
  // The position in the whole port list, not a count per direction: for ports `in a, out b, in c`
  // the numbers are 0, 1 and 2.
  port.argNum = index;
  MLIRContext *context = module->getContext();
  // The symbol travels as an entry of the port's attribute dictionary. A port without one gets an
  // empty dictionary and not a null one, so that readers can query it directly.
  if (auto sym = module.getPortSymbolAttr(index))
    port.attrs = DictionaryAttr::get(
        context, {NamedAttribute(StringAttr::get(
                                     context, hw::PortInfo::getInnerSymAttrName()),
                                 sym)});
  else
    port.attrs = DictionaryAttr::get(context);
  port.loc = module.getPortLocationAttr(index);
  return port;
}

SmallVector<hw::PortInfo>
orbek::firrtl::detail::getHWPortList(FModuleLike module) {
  SmallVector<hw::PortInfo> ports;
  size_t numPorts = module.getPortTypes().size();
  ports.reserve(numPorts);
  for (size_t i = 0; i != numPorts; ++i)
    ports.push_back(getHWPort(module, i));
  return ports;
}

// Finds the `index`-th port, counted from zero, among the ports of one direction. For directions
// `[false, true, true]` with `output` true and `index` 1, the port at 0 is skipped, the one at 1
// lowers `index` to 0, and 2 is returned. If there are too few such ports the result is the
// largest `size_t`, which callers must test before using it as an index.
size_t orbek::firrtl::detail::getPortIdForDirection(
    DenseBoolArrayAttr directions, bool output, size_t index) {
  // `index` is decremented only for ports of the wanted direction, because `&&` does not evaluate
  // its right side for the others. Swapping the two operands would count every port.
  for (auto [i, byte] : llvm::enumerate(directions.getRawData()))
    if ((byte != 0) == output && index-- == 0)
      return i;
  return ~size_t(0);
}

// The name the external module goes by outside the circuit's symbol table: its `defname` if one is
// set and not empty, otherwise its symbol name.
StringAttr FExtModuleOp::getExtModuleNameAttr() {
  if (auto defname = getDefnameAttr(); defname && !defname.empty())
    return defname;
  return getSymNameAttr();
}

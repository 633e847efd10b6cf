//===- FIRRTLInstanceOps.cpp - Instances and instance choices -------------===//
//
// The hand-written parts of `firrtl.instance` and `firrtl.instance_choice`:
// builders, syntax, result names, the layer check and the symbol-use checks.
// Port editing lives in FIRRTLInstancePortEditing.cpp, the comparison with
// the instantiated module in FIRRTLInstanceImplementation.cpp.
//
//   %u_clk, %u_q = firrtl.instance u sym @u @Sub(in clk: !firrtl.clock,
//                                               out q: !firrtl.uint<8>)
//   %c_a = firrtl.instance_choice c @A alternatives @O { @X -> @B }
//              (in a: !firrtl.uint<1>)
//
//===----------------------------------------------------------------------===//

#include "FIRRTLPortListSyntax.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceImplementation.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/ADT/StringMap.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Shared pieces
//===----------------------------------------------------------------------===//

/// `count` empty arrays.
static SmallVector<Attribute> emptyArrays(MLIRContext *context, size_t count) {
  return SmallVector<Attribute>(count, ArrayAttr::get(context, {}));
}

/// Checks that the layers in effect at `op` meet every layer in `layers`.
/// The note lists the missing layers in the order of `layers`.
static LogicalResult verifyLayerRequirements(Operation *op, ArrayAttr layers) {
  // With no requirements there is nothing to compare, so the ambient layers are not computed at
  // all.
  if (!layers || layers.empty())
    return success();
  LayerSet ambient = getAmbientLayersAt(op);
  SmallVector<SymbolRefAttr> missing;
  for (Attribute entry : layers) {
    // Entries that are not symbol references are passed over here rather than reported.
    auto layer = dyn_cast<SymbolRefAttr>(entry);
    if (layer && !isLayerCompatibleWith(layer, ambient))
      missing.push_back(layer);
  }
  if (missing.empty())
    return success();
  auto diag =
      op->emitOpError("ambient layers are insufficient to instantiate module");
  // `note` refers into `diag`, so it has to be filled while `diag` is alive; the error is reported
  // when `diag` goes out of scope at the return.
  Diagnostic &note = diag.attachNote(op->getLoc());
  note << "missing layer requirements: ";
  llvm::interleaveComma(missing, note,
                        [&](SymbolRefAttr layer) { note << layer; });
  return failure();
}

/// Names result i `<name>_<port name i>`, with "inst" for an empty name.
static void getInstanceLikeResultNames(Operation *op, StringAttr name,
                                       ArrayAttr portNames,
                                       OpAsmSetValueNameFn setNameFn) {
  // Port `clk` of an instance `u` is named `u_clk`, and of an instance with an empty name
  // `inst_clk`.
  StringRef base = name ? name.getValue() : StringRef();
  if (base.empty())
    base = "inst";
  if (!portNames)
    return;
  // Names are also asked for when printing IR that was not verified, so the name array may be
  // shorter or longer than the results. Results beyond the array get no name from here.
  size_t count = std::min<size_t>(op->getNumResults(), portNames.size());
  for (size_t i = 0; i != count; ++i)
    if (auto portName = dyn_cast<StringAttr>(portNames[i]))
      setNameFn(op->getResult(i), (base + "_" + portName.getValue()).str());
}

/// Moves the entries of the parsed attribute dictionary that name inherent
/// attributes into the properties, where they replace the values parsed from
/// the op's own syntax. An entry of the wrong kind leaves its property unset.
template <typename OpTy>
static void takeInherentAttrs(OperationState &result,
                              typename OpTy::Properties &properties) {
  // Only the entries collected here go back into `result.attributes`, so each inherent value ends
  // up in one place, the properties.
  NamedAttrList discardable;
  for (NamedAttribute attr : result.attributes) {
    if (llvm::is_contained(OpTy::getAttributeNames(),
                           attr.getName().getValue()))
      OpTy::setInherentAttr(properties, attr.getName().getValue(),
                            attr.getValue());
    else
      discardable.push_back(attr);
  }
  result.attributes = std::move(discardable);
}

/// Stands where the syntax needs a symbol that the op does not have; the
/// attribute dictionary then carries the real value.
static constexpr llvm::StringLiteral placeholderSymbol = "none";

namespace {
/// The instance name, inner symbol and name kind that begin the syntax of
/// both instance ops, followed by the optional attribute dictionary.
struct InstanceHeader {
  StringAttr name;
  // Null when the text has no `sym` clause; fillInstanceProperties then leaves the property unset.
  hw::InnerSymAttr innerSym;
  NameKindEnumAttr nameKind;
};

/// A parsed port list.
struct ParsedPorts {
  // Parallel lists in port order, filled by parsePortList. `symbols` and `locations` are there
  // because that function takes them; fillInstanceProperties does not read them.
  SmallVector<Direction> directions;
  SmallVector<Attribute> names, types, annotations, symbols, locations,
      domains;

  // Unwraps `types`, whose entries must all be TypeAttr, into the result types of the op.
  SmallVector<Type> getTypes() const {
    return llvm::map_to_vector(
        types, [](Attribute type) { return cast<TypeAttr>(type).getValue(); });
  }
};

/// What the port list of an instance-like op prints. Per-port attributes the
/// list cannot express exactly (arrays of the wrong length, annotations that
/// are not arrays, domain associations that do not name domain ports by a
/// unique name) are printed in the attribute dictionary instead, from which
/// the parser takes them back.
struct PrintablePorts {
  Operation *op;
  // One entry per result, true for an output port.
  SmallVector<bool> directions;
  SmallVector<Attribute> names, annotations, domains;
  // Names of the attributes that getElidedAttrs must leave in the dictionary. The entries do not
  // own their text; string literals are what the code below adds.
  SmallVector<StringRef> inDictionary;
};
} // namespace

/// Fills the properties both instance ops share from their parsed header and
/// port list, takes inherent entries of the attribute dictionary over them,
/// and adds one result per port.
template <typename OpTy>
static void fillInstanceProperties(OperationState &result,
                                   typename OpTy::Properties &properties,
                                   const InstanceHeader &header,
                                   const ParsedPorts &ports) {
  MLIRContext *context = result.getContext();
  properties.setName(header.name);
  properties.setNameKind(header.nameKind);
  properties.setPortDirections(
      direction::packAttribute(context, ports.directions));
  properties.setPortNames(ArrayAttr::get(context, ports.names));
  properties.setPortAnnotations(ArrayAttr::get(context, ports.annotations));
  properties.setDomainInfo(ArrayAttr::get(context, ports.domains));
  // Annotations and layers have no syntax of their own. They start out as empty arrays because
  // getElidedAttrs leaves empty ones out of the dictionary, so a missing entry has to read back as
  // empty.
  properties.setAnnotations(ArrayAttr::get(context, {}));
  properties.setLayers(ArrayAttr::get(context, {}));
  if (header.innerSym)
    properties.setInnerSym(header.innerSym);
  // This has to follow all the setters above, because a dictionary entry wins over the value read
  // from the syntax. For example, `layers = [@A]` replaces the empty array just set, and a printed
  // `portNames` replaces the blank names of the port list.
  takeInherentAttrs<OpTy>(result, properties);
  // The result types come from the port list alone. The printer takes them from the results
  // themselves, so they are right even when other port attributes had to move to the dictionary.
  result.addTypes(ports.getTypes());
}

// Reads the name, the optional `sym` clause, the name kind and the dictionary, in the order in
// which printInstanceHeader and then printInstanceAttrDict write them. A ParseResult converts to
// true on failure, so each `||` chain stops at the first error.
static ParseResult parseInstanceHeader(OpAsmParser &parser,
                                       OperationState &result,
                                       InstanceHeader &header) {
  std::string name;
  // A quoted string is accepted as well as a bare keyword, so a name that is not an identifier, or
  // is empty, can be read back from what printKeywordOrString wrote.
  if (parser.parseKeywordOrString(&name))
    return failure();
  header.name = StringAttr::get(parser.getContext(), name);
  // A missing `sym` is not an error, but once the keyword is consumed an attribute must follow.
  if (succeeded(parser.parseOptionalKeyword("sym")) &&
      parser.parseCustomAttributeWithFallback(header.innerSym))
    return failure();
  if (parseNameKind(parser, header.nameKind) ||
      parser.parseOptionalAttrDict(result.attributes))
    return failure();
  return success();
}

static ParseResult parseInstancePorts(OpAsmParser &parser,
                                      ParsedPorts &ports) {
  // Required by parsePortList, but results have no SSA names inside the port list, so nothing here
  // reads it afterwards.
  SmallVector<OpAsmParser::Argument> noArguments;
  // Instances keep no port locations.
  return firrtl::detail::parsePortList(
      parser, /*hasSSAIdentifiers=*/false, /*supportsSymbols=*/false,
      /*supportsDomains=*/true, /*keepLocations=*/false, noArguments,
      ports.directions, ports.names, ports.types, ports.annotations,
      ports.symbols, ports.locations, ports.domains);
}

// Stops short of the attribute dictionary, although that comes next in the text. What the
// dictionary must hold depends on the ports, so the print methods work that out first and call
// printInstanceAttrDict themselves.
static void printInstanceHeader(OpAsmPrinter &p, StringAttr name,
                                hw::InnerSymAttr innerSym,
                                NameKindEnumAttr nameKind) {
  p << ' ';
  p.printKeywordOrString(name ? name.getValue() : StringRef());
  if (innerSym) {
    p << " sym ";
    innerSym.print(p);
  }
  // Only this kind has a keyword here; any other kind, or a null attribute, prints nothing.
  if (nameKind && nameKind.getValue() == NameKindEnum::InterestingName)
    p << " interesting_name";
}

static PrintablePorts getPrintablePorts(Operation *op,
                                        DenseBoolArrayAttr directions,
                                        ArrayAttr names, ArrayAttr annotations,
                                        ArrayAttr domains) {
  MLIRContext *context = op->getContext();
  size_t numPorts = op->getNumResults();
  PrintablePorts ports;
  ports.op = op;
  auto emptyArray = ArrayAttr::get(context, {});

  if (directions && static_cast<size_t>(directions.size()) == numPorts) {
    ports.directions.assign(directions.asArrayRef().begin(),
                            directions.asArrayRef().end());
  } else {
    // Every port in the list needs some direction, so write them all as inputs; the dictionary
    // entry overrides them on parsing.
    ports.directions.assign(numPorts, false);
    ports.inDictionary.push_back("portDirections");
  }

  // Kept in a variable because the domain check below needs it too: associations are written by
  // port name, so without printable names they cannot be written either.
  bool namesPrintable =
      names && names.size() == numPorts &&
      llvm::all_of(names, [](Attribute name) { return isa<StringAttr>(name); });
  if (namesPrintable) {
    ports.names.assign(names.begin(), names.end());
  } else {
    ports.names.assign(numPorts, StringAttr::get(context, ""));
    ports.inDictionary.push_back("portNames");
  }

  if (annotations && annotations.size() == numPorts &&
      llvm::all_of(annotations,
                   [](Attribute entry) { return isa<ArrayAttr>(entry); })) {
    ports.annotations.assign(annotations.begin(), annotations.end());
  } else {
    ports.annotations.assign(numPorts, emptyArray);
    ports.inDictionary.push_back("portAnnotations");
  }

  // A `domains [a, b]` list names domain-typed ports; the parser maps each
  // name to the last domain port of that name.
  auto domainsPrintable = [&] {
    if (!namesPrintable || !domains || domains.size() != numPorts)
      return false;
    // Most ports have no associations; then there is nothing to resolve.
    bool allEmpty = llvm::all_of(domains, [](Attribute entry) {
      auto array = dyn_cast<ArrayAttr>(entry);
      return array && array.empty();
    });
    if (allEmpty)
      return true;
    // Later ports overwrite earlier ones of the same name, which mirrors how the parser resolves
    // names. If ports 0 and 2 are both domains called `A`, the map holds 2, so an association with
    // port 0 cannot be written as `A` and sends the whole attribute to the dictionary.
    llvm::StringMap<size_t> domainPorts;
    for (size_t i = 0; i != numPorts; ++i)
      if (isa<DomainType>(op->getResult(i).getType()))
        domainPorts[cast<StringAttr>(names[i]).getValue()] = i;
    // The list shows a name and no integer type, so an index of any other type would lose that
    // type in the text.
    auto ui32 = IntegerType::get(context, 32, IntegerType::Unsigned);
    for (size_t i = 0; i != numPorts; ++i) {
      auto entry = dyn_cast<ArrayAttr>(domains[i]);
      if (!entry)
        return false;
      if (entry.empty())
        continue;
      if (isa<DomainType>(op->getResult(i).getType()))
        return false;
      for (Attribute element : entry) {
        auto index = dyn_cast<IntegerAttr>(element);
        // The type test comes first: it ensures that the value fits what getZExtValue can return.
        // The bound then keeps `names[target]` below in range.
        if (!index || index.getType() != ui32 ||
            index.getValue().getZExtValue() >= numPorts)
          return false;
        size_t target = index.getValue().getZExtValue();
        auto it = domainPorts.find(cast<StringAttr>(names[target]).getValue());
        // The first half catches an index that points to a port which is not a domain, the second
        // a name that would be read back as a different port.
        if (it == domainPorts.end() || it->second != target)
          return false;
      }
    }
    return true;
  };
  // The attribute moves as a whole: one association that cannot be written by name is enough to
  // send the entries of all ports to the dictionary.
  if (domainsPrintable())
    ports.domains.assign(domains.begin(), domains.end());
  else
    ports.inDictionary.push_back("domainInfo");
  return ports;
}

// Must match the options parseInstancePorts passes to parsePortList: no block, as there are no SSA
// names to print, and neither symbols nor locations. The types are read from the op's results, not
// from an attribute.
static void printInstancePorts(OpAsmPrinter &p, const PrintablePorts &ports) {
  Operation *op = ports.op;
  firrtl::detail::printPortList(
      p, /*block=*/nullptr, ports.directions, ports.names, op->getNumResults(),
      [op](size_t i) { return op->getResult(i).getType(); }, ports.annotations,
      /*portSymbols=*/{}, /*portLocations=*/{}, ports.domains);
}

/// The names of inherent attributes the attribute dictionary of an
/// instance-like op leaves out: those its own syntax prints, and empty
/// annotations and layers.
static SmallVector<StringRef>
getElidedAttrs(ArrayRef<StringRef> alwaysElided, const PrintablePorts &ports,
               ArrayAttr annotations, ArrayAttr layers) {
  // An attribute that getPrintablePorts or a print method put in `inDictionary` loses its place
  // among the elided ones, and this is what makes it show up in the dictionary.
  SmallVector<StringRef> elided;
  for (StringRef name : alwaysElided)
    if (!llvm::is_contained(ports.inDictionary, name))
      elided.push_back(name);
  if (annotations && annotations.empty())
    elided.push_back("annotations");
  if (layers && layers.empty())
    elided.push_back("layers");
  return elided;
}

/// Prints the attribute dictionary of an instance-like op: the inherent
/// attributes not in `elided`, read from the properties without building
/// the op's dictionary, and every discardable attribute, which the op's own
/// syntax never prints even where its name is one the syntax stands for
/// (such as `portTypes`). The entries are in name order, as a dictionary
/// holds them.
template <typename OpTy>
static void printInstanceAttrDict(OpAsmPrinter &p, OpTy op,
                                  ArrayRef<StringRef> elided) {
  MLIRContext *context = op.getContext();
  const auto &properties = op.getProperties();
  SmallVector<NamedAttribute, 8> attrs;
  for (StringAttr name : op->getName().getAttributeNames()) {
    if (llvm::is_contained(elided, name.getValue()))
      continue;
    // The lookup may find no such attribute, or find one that is unset and therefore null. Both
    // are skipped, as a dictionary entry needs a value.
    if (std::optional<Attribute> value =
            OpTy::getInherentAttr(context, properties, name.getValue());
        value && *value)
      attrs.emplace_back(name, *value);
  }
  llvm::append_range(attrs, op->getDiscardableAttrs());
  if (attrs.empty())
    return;
  llvm::sort(attrs);
  // No elided list is passed, because the filtering above applies to inherent attributes only;
  // passing it here would also drop discardable ones of the same name.
  p.printOptionalAttrDict(attrs);
}

//===----------------------------------------------------------------------===//
// InstanceOp
//===----------------------------------------------------------------------===//

void InstanceOp::build(OpBuilder &builder, OperationState &result,
                       TypeRange resultTypes, StringRef moduleName,
                       StringRef name, NameKindEnum nameKind,
                       ArrayRef<Direction> portDirections,
                       ArrayRef<Attribute> portNames,
                       ArrayRef<Attribute> domainInfo,
                       ArrayRef<Attribute> annotations,
                       ArrayRef<Attribute> portAnnotations,
                       ArrayRef<Attribute> layers, bool lowerToBind,
                       bool doNotPrint, hw::InnerSymAttr innerSym) {
  MLIRContext *context = builder.getContext();
  SmallVector<Attribute> domains(domainInfo);
  // An empty list stands for "nothing on any port". It is widened to one empty array per result,
  // so three results give three empty arrays, because verifyReferencedModule requires one entry
  // per result. The port annotations get the same treatment below. `portNames` and
  // `portDirections` are not widened and must already have one entry per result.
  if (domains.empty())
    domains = emptyArrays(context, resultTypes.size());
  SmallVector<Attribute> portAnnos(portAnnotations);
  if (portAnnos.empty())
    portAnnos = emptyArrays(context, resultTypes.size());
  build(builder, result, resultTypes,
        FlatSymbolRefAttr::get(context, moduleName),
        builder.getStringAttr(name), NameKindEnumAttr::get(context, nameKind),
        direction::packAttribute(context, portDirections),
        builder.getArrayAttr(portNames), builder.getArrayAttr(domains),
        builder.getArrayAttr(annotations), builder.getArrayAttr(portAnnos),
        builder.getArrayAttr(layers),
        lowerToBind ? builder.getUnitAttr() : UnitAttr(),
        doNotPrint ? builder.getUnitAttr() : UnitAttr(), innerSym);
}

void InstanceOp::build(OpBuilder &builder, OperationState &result,
                       TypeRange resultTypes, StringRef moduleName,
                       StringRef name, NameKindEnum nameKind,
                       ArrayRef<Direction> portDirections,
                       ArrayRef<Attribute> portNames,
                       ArrayRef<Attribute> domainInfo,
                       ArrayRef<Attribute> annotations,
                       ArrayRef<Attribute> portAnnotations,
                       ArrayRef<Attribute> layers, bool lowerToBind,
                       bool doNotPrint, StringAttr innerSym) {
  // A null `innerSym` is passed on as a null attribute, which gives an instance without a symbol.
  build(builder, result, resultTypes, moduleName, name, nameKind,
        portDirections, portNames, domainInfo, annotations, portAnnotations,
        layers, lowerToBind, doNotPrint,
        innerSym ? hw::InnerSymAttr::get(innerSym) : hw::InnerSymAttr());
}

// Copies types, directions, names, domain info and layers from `module`, which are the things
// verifyReferencedModule later compares with it. Annotations on the module's own ports are not
// copied; the instance gets those in `portAnnotations`, which must be empty or have one entry per
// port.
void InstanceOp::build(OpBuilder &builder, OperationState &result,
                       FModuleLike module, StringRef name,
                       NameKindEnum nameKind, ArrayRef<Attribute> annotations,
                       ArrayRef<Attribute> portAnnotations, bool lowerToBind,
                       bool doNotPrint, hw::InnerSymAttr innerSym) {
  MLIRContext *context = builder.getContext();
  SmallVector<Type> resultTypes = llvm::map_to_vector(
      module.getPortTypes(),
      [](Attribute type) { return cast<TypeAttr>(type).getValue(); });
  size_t numPorts = resultTypes.size();

  ArrayAttr domainInfo = module.getDomainInfoAttr();
  // The module may hold its domain info as a null or empty array, but an instance needs one entry
  // per port.
  if (!domainInfo || domainInfo.empty())
    domainInfo = builder.getArrayAttr(emptyArrays(context, numPorts));
  ArrayAttr portAnnos = portAnnotations.empty()
                            ? builder.getArrayAttr(emptyArrays(context, numPorts))
                            : builder.getArrayAttr(portAnnotations);

  build(builder, result, resultTypes,
        FlatSymbolRefAttr::get(module.getModuleNameAttr()),
        builder.getStringAttr(name), NameKindEnumAttr::get(context, nameKind),
        module.getPortDirectionsAttr(), module.getPortNamesAttr(), domainInfo,
        builder.getArrayAttr(annotations), portAnnos, module.getLayersAttr(),
        lowerToBind ? builder.getUnitAttr() : UnitAttr(),
        doNotPrint ? builder.getUnitAttr() : UnitAttr(), innerSym);
}

// Splits the port records into the parallel lists of the first builder. Only type, direction,
// name, annotations and domains of a port are carried over.
void InstanceOp::build(OpBuilder &builder, OperationState &result,
                       ArrayRef<PortInfo> ports, StringRef moduleName,
                       StringRef name, NameKindEnum nameKind,
                       ArrayRef<Attribute> annotations,
                       ArrayRef<Attribute> layers, bool lowerToBind,
                       bool doNotPrint, hw::InnerSymAttr innerSym) {
  auto emptyArray = builder.getArrayAttr({});
  SmallVector<Type> resultTypes;
  SmallVector<Direction> directions;
  SmallVector<Attribute> names, portAnnotations, domainInfo;
  for (const PortInfo &port : ports) {
    resultTypes.push_back(port.type);
    directions.push_back(port.direction);
    names.push_back(port.name);
    portAnnotations.push_back(port.annotations.getArrayAttr());
    // A port record may leave its domains null, while an ArrayAttr element must not be null, hence
    // the empty array.
    domainInfo.push_back(port.domains ? port.domains : emptyArray);
  }
  build(builder, result, resultTypes, moduleName, name, nameKind, directions,
        names, domainInfo, annotations, portAnnotations, layers, lowerToBind,
        doNotPrint, innerSym);
}

// The array holds plain string names, not symbol references. Without a module name it is empty
// rather than holding a null entry.
ArrayAttr InstanceOp::getReferencedModuleNamesAttr() {
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  if (!moduleName)
    return ArrayAttr::get(getContext(), {});
  return ArrayAttr::get(getContext(), {moduleName.getAttr()});
}

// Gives null when the array is missing, `index` is past its end or the entry is not an array, so
// callers must be ready for null.
ArrayAttr InstanceOp::getPortAnnotation(unsigned index) {
  ArrayAttr annotations = getPortAnnotationsAttr();
  if (!annotations || index >= annotations.size())
    return {};
  return dyn_cast<ArrayAttr>(annotations[index]);
}

// Replaces the whole array without checking its length. One entry per result is expected; a
// mismatch is reported only by verifySymbolUses.
void InstanceOp::setAllPortAnnotations(ArrayRef<Attribute> annotations) {
  setPortAnnotationsAttr(ArrayAttr::get(getContext(), annotations));
}

void InstanceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  getInstanceLikeResultNames(*this, getNameAttr(), getPortNamesAttr(),
                             setNameFn);
}

// Checks only what can be seen from the op and its surroundings. The comparison with the
// instantiated module needs a symbol table and is left to verifySymbolUses.
LogicalResult InstanceOp::verify() {
  return verifyLayerRequirements(*this, getLayersAttr());
}

LogicalResult
InstanceOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return instance_like_impl::verifyReferencedModule(
      *this, symbolTables, getModuleNameAttr(),
      instance_like_impl::InstancePortAttrs::of(*this));
}

ParseResult InstanceOp::parse(OpAsmParser &parser, OperationState &result) {
  InstanceHeader header;
  FlatSymbolRefAttr moduleName;
  ParsedPorts ports;
  if (parseInstanceHeader(parser, result, header) ||
      parser.parseAttribute(moduleName) || parseInstancePorts(parser, ports))
    return failure();

  auto &properties = result.getOrAddProperties<Properties>();
  // Set before fillInstanceProperties, so that a `moduleName` in the dictionary can replace it.
  // That is how a name printed as the placeholder gets its real value back.
  properties.setModuleName(moduleName);
  fillInstanceProperties<InstanceOp>(result, properties, header, ports);
  return success();
}

// The dictionary is written before the module name and the ports, yet it must hold whatever those
// two cannot express. Both are therefore examined first, and printing goes on only once
// `inDictionary` is complete.
void InstanceOp::print(OpAsmPrinter &p) {
  printInstanceHeader(p, getNameAttr(), getInnerSymAttr(), getNameKindAttr());
  PrintablePorts ports =
      getPrintablePorts(*this, getPortDirectionsAttr(), getPortNamesAttr(),
                        getPortAnnotationsAttr(), getDomainInfoAttr());
  FlatSymbolRefAttr moduleName = getModuleNameAttr();
  // An empty name cannot be written as a symbol. The text then shows `@none` to satisfy the
  // parser, and the dictionary holds the attribute itself.
  bool moduleNamePrintable = moduleName && !moduleName.getValue().empty();
  if (!moduleNamePrintable)
    ports.inDictionary.push_back("moduleName");
  SmallVector<StringRef> elided = getElidedAttrs(
      {"moduleName", "name", "portDirections", "portNames", "portTypes",
       "portAnnotations", "inner_sym", "nameKind", "domainInfo"},
      ports, getAnnotationsAttr(), getLayersAttr());
  printInstanceAttrDict(p, *this, elided);
  p << ' ';
  if (moduleNamePrintable)
    p.printAttributeWithoutType(moduleName);
  else
    p.printSymbolName(placeholderSymbol);
  printInstancePorts(p, ports);
}

//===----------------------------------------------------------------------===//
// InstanceChoiceOp
//===----------------------------------------------------------------------===//

void InstanceChoiceOp::build(
    OpBuilder &builder, OperationState &result, FModuleLike defaultModule,
    ArrayRef<std::pair<OptionCaseOp, FModuleLike>> cases, StringRef name,
    NameKindEnum nameKind, ArrayRef<Attribute> annotations,
    ArrayRef<Attribute> portAnnotations, StringAttr innerSym,
    FlatSymbolRefAttr instanceMacro) {
  MLIRContext *context = builder.getContext();
  SmallVector<Type> resultTypes = llvm::map_to_vector(
      defaultModule.getPortTypes(),
      [](Attribute type) { return cast<TypeAttr>(type).getValue(); });
  size_t numPorts = resultTypes.size();

  SmallVector<Attribute> moduleNames, caseNames;
  // The default comes first, so the target of case i sits at index i + 1. With default A and cases
  // X to B and Y to C, `moduleNames` is [A, B, C] and `caseNames` is [O::X, O::Y]. The lookups,
  // the printer and the parser below all rely on this shift.
  moduleNames.push_back(FlatSymbolRefAttr::get(defaultModule.getModuleNameAttr()));
  for (auto [optionCase, module] : cases) {
    auto option = optionCase->getParentOfType<OptionOp>();
    // A case is stored as a nested reference with the option as root and the case as leaf;
    // getTargetOrDefaultAttr compares the leaf, and verifySymbolUses checks both parts.
    caseNames.push_back(SymbolRefAttr::get(
        option ? option.getSymNameAttr() : StringAttr::get(context, ""),
        {FlatSymbolRefAttr::get(optionCase.getSymNameAttr())}));
    moduleNames.push_back(FlatSymbolRefAttr::get(module.getModuleNameAttr()));
  }

  // Ports and layers are taken from the default module alone. The modules in `cases` are not
  // compared with it here; a mismatch comes to light in verifySymbolUses.
  ArrayAttr domainInfo = defaultModule.getDomainInfoAttr();
  if (!domainInfo || domainInfo.empty())
    domainInfo = builder.getArrayAttr(emptyArrays(context, numPorts));
  ArrayAttr portAnnos = portAnnotations.empty()
                            ? builder.getArrayAttr(emptyArrays(context, numPorts))
                            : builder.getArrayAttr(portAnnotations);

  build(builder, result, resultTypes, builder.getArrayAttr(moduleNames),
        builder.getArrayAttr(caseNames), builder.getStringAttr(name),
        NameKindEnumAttr::get(context, nameKind),
        defaultModule.getPortDirectionsAttr(),
        defaultModule.getPortNamesAttr(), domainInfo,
        builder.getArrayAttr(annotations), portAnnos,
        defaultModule.getLayersAttr(),
        innerSym ? hw::InnerSymAttr::get(innerSym) : hw::InnerSymAttr(),
        instanceMacro);
}

// `moduleNames` and `caseNames` are stored as given, so the caller must already have put the
// default target first and the others in the order of the cases.
void InstanceChoiceOp::build(OpBuilder &builder, OperationState &result,
                             ArrayRef<PortInfo> ports, ArrayAttr moduleNames,
                             ArrayAttr caseNames, StringRef name,
                             NameKindEnum nameKind, ArrayAttr annotations,
                             ArrayAttr layers, hw::InnerSymAttr innerSym,
                             FlatSymbolRefAttr instanceMacro) {
  auto emptyArray = builder.getArrayAttr({});
  SmallVector<Type> resultTypes;
  SmallVector<bool> directions;
  SmallVector<Attribute> names, portAnnotations, domainInfo;
  for (const PortInfo &port : ports) {
    resultTypes.push_back(port.type);
    // This builder passes directions as booleans, where true means output.
    directions.push_back(port.direction == Direction::Out);
    names.push_back(port.name);
    portAnnotations.push_back(port.annotations.getArrayAttr());
    domainInfo.push_back(port.domains ? port.domains : emptyArray);
  }
  build(builder, result, resultTypes, moduleNames, caseNames, name, nameKind,
        directions, builder.getArrayAttr(names),
        builder.getArrayAttr(domainInfo), annotations,
        builder.getArrayAttr(portAnnotations),
        layers ? layers.getValue() : ArrayRef<Attribute>(), innerSym,
        instanceMacro);
}

// Lists the default module first and keeps duplicates, so a module chosen by two cases appears
// twice. Entries that are not symbol references are dropped, so for malformed IR the positions may
// not line up with `moduleNames`.
ArrayAttr InstanceChoiceOp::getReferencedModuleNamesAttr() {
  SmallVector<Attribute> names;
  if (ArrayAttr moduleNames = getModuleNamesAttr())
    for (Attribute entry : moduleNames)
      if (auto ref = dyn_cast<SymbolRefAttr>(entry))
        names.push_back(ref.getRootReference());
  return ArrayAttr::get(getContext(), names);
}

// Finds the target by the name of the case alone and ignores the option, which is enough because
// verifySymbolUses holds all cases to one option. The caller must therefore pass a case of that
// same option. The first match wins, and the result is null if there are no targets or the chosen
// entry is not a flat reference.
FlatSymbolRefAttr
InstanceChoiceOp::getTargetOrDefaultAttr(OptionCaseOp optionCase) {
  ArrayAttr moduleNames = getModuleNamesAttr();
  if (!moduleNames || moduleNames.empty())
    return {};
  if (ArrayAttr caseNames = getCaseNamesAttr()) {
    StringRef caseName = optionCase.getSymName();
    for (auto [i, entry] : llvm::enumerate(caseNames)) {
      auto ref = dyn_cast<SymbolRefAttr>(entry);
      // The bound keeps the shifted index within the targets even if the two arrays were not
      // verified to match.
      if (ref && ref.getLeafReference().getValue() == caseName &&
          i + 1 < moduleNames.size())
        return dyn_cast<FlatSymbolRefAttr>(moduleNames[i + 1]);
    }
  }
  // No case matched, so the default at index 0 applies.
  return dyn_cast<FlatSymbolRefAttr>(moduleNames[0]);
}

// Pairs each case with its target and leaves out the default, so three targets and two cases give
// two pairs. Pairing stops when either array runs out, and an entry of an unexpected kind gives a
// null member in its pair.
SmallVector<std::pair<SymbolRefAttr, FlatSymbolRefAttr>>
InstanceChoiceOp::getTargetChoices() {
  SmallVector<std::pair<SymbolRefAttr, FlatSymbolRefAttr>> choices;
  ArrayAttr moduleNames = getModuleNamesAttr();
  ArrayAttr caseNames = getCaseNamesAttr();
  if (!moduleNames || !caseNames)
    return choices;
  for (size_t i = 0, e = caseNames.size(); i != e && i + 1 < moduleNames.size();
       ++i)
    choices.emplace_back(dyn_cast<SymbolRefAttr>(caseNames[i]),
                         dyn_cast<FlatSymbolRefAttr>(moduleNames[i + 1]));
  return choices;
}

void InstanceChoiceOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  getInstanceLikeResultNames(*this, getNameAttr(), getPortNamesAttr(),
                             setNameFn);
}

// These two counts are what verifySymbolUses builds on when it reads the first case without a
// check, and what makes the i + 1 shift between cases and targets hold.
LogicalResult InstanceChoiceOp::verify() {
  if (getCaseNames().empty())
    return emitOpError("must have at least one case");
  if (getModuleNames().size() != getCaseNames().size() + 1)
    return emitOpError(
        "number of referenced modules does not match the number of options");
  return verifyLayerRequirements(*this, getLayersAttr());
}

LogicalResult
InstanceChoiceOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // Every alternative must match the op's ports, the default first.
  auto ports = instance_like_impl::InstancePortAttrs::of(*this);
  for (Attribute entry : getModuleNames()) {
    auto moduleName = cast<FlatSymbolRefAttr>(entry);
    if (failed(instance_like_impl::verifyReferencedModule(
            *this, symbolTables, moduleName, ports)))
      return failure();
    // The call above has already resolved this name and accepted its ports, so only the kind of
    // module is left to check. Looking it up again is cheap, because the collection keeps the
    // symbol tables it has built.
    if (isa_and_nonnull<FIntModuleOp>(instance_like_impl::lookupReferencedModule(
            *this, symbolTables, moduleName)))
      return emitOpError("intmodule must be instantiated with instance op, "
                         "not via 'firrtl.instance_choice'");
  }

  // All cases belong to the option of the first one, and exist there.
  ArrayAttr caseNames = getCaseNames();
  // Reading the first entry relies on verify having rejected an op without cases.
  auto firstCase = cast<SymbolRefAttr>(caseNames[0]);
  StringAttr optionName = firstCase.getRootReference();
  for (Attribute entry : caseNames) {
    auto caseName = cast<SymbolRefAttr>(entry);
    if (caseName.getRootReference() != optionName)
      return emitOpError("case ")
             << caseName << " is not in the same option group as "
             << firstCase;
    // The option is looked up before the case, so that a missing option is reported as such and
    // not as a missing case. The case is then resolved through the option, by its full nested
    // reference.
    if (!isa_and_nonnull<OptionOp>(symbolTables.lookupNearestSymbolFrom(
            *this, FlatSymbolRefAttr::get(optionName))))
      return emitOpError("option ") << optionName << " does not exist";
    if (!isa_and_nonnull<OptionCaseOp>(
            symbolTables.lookupNearestSymbolFrom(*this, caseName)))
      return emitOpError("option ")
             << optionName << " does not contain option case " << caseName;
  }

  // The macro is optional, and a symbol of any kind satisfies the check.
  if (FlatSymbolRefAttr instanceMacro = getInstanceMacroAttr())
    if (!symbolTables.lookupNearestSymbolFrom(*this, instanceMacro))
      return emitOpError("instance_macro ")
             << instanceMacro << " does not exist";
  return success();
}

ParseResult InstanceChoiceOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  MLIRContext *context = parser.getContext();
  InstanceHeader header;
  FlatSymbolRefAttr defaultModule, option;
  if (parseInstanceHeader(parser, result, header) ||
      parser.parseAttribute(defaultModule) ||
      parser.parseKeyword("alternatives") || parser.parseAttribute(option) ||
      parser.parseLBrace())
    return failure();

  // Starting with the default target sets up the shift by one between `moduleNames` and
  // `caseNames`.
  SmallVector<Attribute> moduleNames{defaultModule}, caseNames;
  StringAttr caseName;
  // The loop may run zero times: empty braces are what the printer writes when the alternatives
  // had to go to the dictionary. Since the comma is optional and the next symbol is too, a
  // trailing comma is also accepted.
  while (succeeded(parser.parseOptionalSymbolName(caseName))) {
    FlatSymbolRefAttr target;
    if (parser.parseArrow() || parser.parseAttribute(target))
      return failure();
    moduleNames.push_back(target);
    // The text names only the case, so `@X` under `alternatives @O` is stored as `@O::@X`.
    caseNames.push_back(SymbolRefAttr::get(
        option.getAttr(), {FlatSymbolRefAttr::get(caseName)}));
    if (failed(parser.parseOptionalComma()))
      break;
  }

  ParsedPorts ports;
  if (parser.parseRBrace() || parseInstancePorts(parser, ports))
    return failure();

  auto &properties = result.getOrAddProperties<Properties>();
  // Both arrays are set before fillInstanceProperties, so that dictionary entries for them replace
  // what was read from placeholders and empty braces.
  properties.setModuleNames(ArrayAttr::get(context, moduleNames));
  properties.setCaseNames(ArrayAttr::get(context, caseNames));
  fillInstanceProperties<InstanceChoiceOp>(result, properties, header, ports);
  return success();
}

/// Whether the alternatives can be written in the op's own syntax: a
/// default target and one target per case, all cases of one option.
static bool hasPrintableAlternatives(ArrayAttr moduleNames,
                                     ArrayAttr caseNames) {
  // Each test here rules out something the text would lose. The cases and targets are written as
  // pairs after a single default, so the counts must differ by exactly one.
  if (!moduleNames || !caseNames || caseNames.empty() ||
      moduleNames.size() != caseNames.size() + 1)
    return false;
  if (!llvm::all_of(moduleNames, [](Attribute entry) {
        auto ref = dyn_cast<FlatSymbolRefAttr>(entry);
        return ref && !ref.getValue().empty();
      }))
    return false;
  auto first = dyn_cast<SymbolRefAttr>(caseNames[0]);
  // The option is printed once and each case only by its leaf. A case `@O::@P::@X` has two nested
  // references and would come back as `@O::@X`, and a case of a second option would come back
  // under the first one.
  return first && !first.getRootReference().getValue().empty() &&
         llvm::all_of(caseNames, [&](Attribute entry) {
           auto ref = dyn_cast<SymbolRefAttr>(entry);
           return ref && ref.getNestedReferences().size() == 1 &&
                  ref.getRootReference() == first.getRootReference() &&
                  !ref.getLeafReference().getValue().empty();
         });
}

void InstanceChoiceOp::print(OpAsmPrinter &p) {
  printInstanceHeader(p, getNameAttr(), getInnerSymAttr(), getNameKindAttr());
  PrintablePorts ports =
      getPrintablePorts(*this, getPortDirectionsAttr(), getPortNamesAttr(),
                        getPortAnnotationsAttr(), getDomainInfoAttr());

  // Alternatives the syntax cannot express go to the attribute dictionary,
  // which overrides what the parser reads from the placeholders.
  ArrayAttr moduleNames = getModuleNamesAttr();
  ArrayAttr caseNames = getCaseNamesAttr();
  bool printable = hasPrintableAlternatives(moduleNames, caseNames);
  // Both arrays move together even if only one of them is at fault, since the braces can only show
  // them as pairs.
  if (!printable) {
    ports.inDictionary.push_back("moduleNames");
    ports.inDictionary.push_back("caseNames");
  }

  SmallVector<StringRef> elided = getElidedAttrs(
      {"moduleNames", "caseNames", "name", "portDirections", "portNames",
       "portTypes", "portAnnotations", "inner_sym", "nameKind", "domainInfo"},
      ports, getAnnotationsAttr(), getLayersAttr());
  printInstanceAttrDict(p, *this, elided);

  // Prints only the root of a reference. That is the module name for a target and the option name
  // for a case, which is why the same helper serves both uses below. A null attribute or an empty
  // name gives the placeholder.
  auto printSymbol = [&](Attribute ref) {
    auto symbol = dyn_cast_or_null<SymbolRefAttr>(ref);
    if (symbol && !symbol.getRootReference().getValue().empty())
      p.printSymbolName(symbol.getRootReference().getValue());
    else
      p.printSymbolName(placeholderSymbol);
  };
  p << ' ';
  printSymbol(moduleNames && !moduleNames.empty() ? moduleNames[0]
                                                  : Attribute());
  p << " alternatives ";
  // The option is not stored by itself; it is the root of the first case, and
  // hasPrintableAlternatives has checked that the others share it.
  printSymbol(caseNames && !caseNames.empty() ? caseNames[0] : Attribute());
  p << " {";
  // Otherwise the braces stay empty, which the parser accepts, and the dictionary supplies both
  // arrays.
  if (printable) {
    p << ' ';
    llvm::interleaveComma(llvm::enumerate(caseNames), p, [&](auto entry) {
      auto caseName = cast<SymbolRefAttr>(entry.value());
      p.printSymbolName(caseName.getLeafReference().getValue());
      p << " -> ";
      printSymbol(moduleNames[entry.index() + 1]);
    });
  }
  p << " } ";
  printInstancePorts(p, ports);
}

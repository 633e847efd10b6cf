//===- FIRRTLPortListSyntax.cpp - The port list of module-like ops --------===//
//
// Everything that describes a port is written next to the port inside the
// parenthesised port list:
//
//   (in %a: !firrtl.uint<1> sym @a [{class = "x"}], out %d: !firrtl.domain<@D>)
//
// Ops with a body name their ports by the block arguments' value names; the
// others by keywords or strings.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLPortListSyntax.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "mlir/IR/OperationSupport.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringMap.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

bool orbek::firrtl::printModulePorts(
    OpAsmPrinter &p, Block *block, ArrayRef<bool> portDirections,
    ArrayRef<Attribute> portNames, ArrayRef<Attribute> portTypes,
    ArrayRef<Attribute> portAnnotations, ArrayRef<Attribute> portSymbols,
    ArrayRef<Attribute> portLocations, ArrayRef<Attribute> domainInfo) {
  return detail::printPortList(
      p, block, portDirections, portNames, portTypes.size(),
      [&](size_t i) { return cast<TypeAttr>(portTypes[i]).getValue(); },
      portAnnotations, portSymbols, portLocations, domainInfo);
}

bool orbek::firrtl::detail::printPortList(
    OpAsmPrinter &p, Block *block, ArrayRef<bool> portDirections,
    ArrayRef<Attribute> portNames, size_t numPorts,
    function_ref<Type(size_t)> portType, ArrayRef<Attribute> portAnnotations,
    ArrayRef<Attribute> portSymbols, ArrayRef<Attribute> portLocations,
    ArrayRef<Attribute> domainInfo) {
  bool namesDiffer = false;

  // The value names of the block arguments, computed once each: a domain
  // list prints the names of the ports it refers to again.
  SmallVector<std::optional<std::string>> valueNames;
  if (block)
    valueNames.resize(block->getNumArguments());
  auto printName = [&](size_t i) {
    StringRef portName = cast<StringAttr>(portNames[i]).getValue();
    if (!block || i >= valueNames.size()) {
      p.printKeywordOrString(portName);
      return;
    }
    auto &cached = valueNames[i];
    if (!cached) {
      cached.emplace();
      llvm::raw_string_ostream os(*cached);
      p.printOperand(block->getArgument(i), os);
    }
    if (StringRef(*cached).drop_front() != portName)
      namesDiffer = true;
    p << *cached;
  };

  p << '(';

  // The printer writes `loc(...)` only when its own flags ask for debug
  // information. Before printing, MLIR runs the op's printer once over a
  // stream that drops the text, to collect aliases, and that pass takes every
  // location it is handed, whatever the flags say; it is told apart by its
  // stream, which stays at position 0 although `(` was just written. There
  // the process-wide option decides, as it does for the locations of ops.
  bool printLocations = !portLocations.empty();
  if (printLocations && p.getStream().tell() == 0)
    printLocations = OpPrintingFlags().shouldPrintDebugInfo();

  for (size_t i = 0; i != numPorts; ++i) {
    if (i > 0)
      p << ", ";
    p << (portDirections[i] ? Direction::Out : Direction::In) << ' ';
    printName(i);
    p << ": ";
    printTypeDirect(p, portType(i));

    if (!portSymbols.empty())
      if (auto sym = dyn_cast_or_null<hw::InnerSymAttr>(portSymbols[i]);
          sym && !sym.empty()) {
        p << " sym ";
        sym.print(p);
      }

    if (!domainInfo.empty())
      if (auto domains = dyn_cast_or_null<ArrayAttr>(domainInfo[i]);
          domains && !domains.empty()) {
        p << " domains [";
        llvm::interleaveComma(domains, p, [&](Attribute index) {
          printName(cast<IntegerAttr>(index).getValue().getZExtValue());
        });
        p << ']';
      }

    if (!portAnnotations.empty())
      if (auto annotations = dyn_cast_or_null<ArrayAttr>(portAnnotations[i]);
          annotations && !annotations.empty()) {
        p << ' ';
        p.printAttribute(annotations);
      }

    if (printLocations)
      if (auto loc = dyn_cast_or_null<LocationAttr>(portLocations[i]))
        p.printOptionalLocationSpecifier(loc);
  }
  p << ')';
  return namesDiffer;
}

bool orbek::firrtl::detail::portDomainsNeedDictionary(
    Block *block, ArrayRef<Attribute> portNames, ArrayRef<Attribute> portTypes,
    ArrayRef<Attribute> domainInfo) {
  // With a block the lists name block arguments, whose printed names are
  // unique.
  if (block || domainInfo.empty())
    return false;
  auto nameOf = [&](size_t i) -> StringRef {
    auto name = i < portNames.size() ? dyn_cast<StringAttr>(portNames[i])
                                     : StringAttr();
    return name ? name.getValue() : StringRef();
  };
  auto isDomain = [&](size_t i) {
    auto type = i < portTypes.size() ? dyn_cast<TypeAttr>(portTypes[i])
                                     : TypeAttr();
    return type && isa<DomainType>(type.getValue());
  };
  // The port the parser finds for each name.
  llvm::StringMap<size_t> resolved;
  for (size_t i = 0, e = portTypes.size(); i != e; ++i)
    if (isDomain(i))
      resolved[nameOf(i)] = i;
  for (Attribute entry : domainInfo) {
    auto indices = dyn_cast_or_null<ArrayAttr>(entry);
    if (!indices)
      continue;
    for (Attribute element : indices) {
      auto index = dyn_cast<IntegerAttr>(element);
      if (!index)
        return true;
      uint64_t target = index.getValue().getZExtValue();
      auto it = resolved.find(nameOf(target));
      if (it == resolved.end() || it->second != target)
        return true;
    }
  }
  return false;
}

ParseResult orbek::firrtl::parseModulePorts(
    OpAsmParser &parser, bool hasSSAIdentifiers, bool supportsSymbols,
    bool supportsDomains, SmallVectorImpl<OpAsmParser::Argument> &entryArgs,
    SmallVectorImpl<Direction> &portDirections,
    SmallVectorImpl<Attribute> &portNames,
    SmallVectorImpl<Attribute> &portTypes,
    SmallVectorImpl<Attribute> &portAnnotations,
    SmallVectorImpl<Attribute> &portSymbols,
    SmallVectorImpl<Attribute> &portLocations,
    SmallVectorImpl<Attribute> &domainInfo) {
  return detail::parsePortList(parser, hasSSAIdentifiers, supportsSymbols,
                               supportsDomains, /*keepLocations=*/true,
                               entryArgs, portDirections, portNames, portTypes,
                               portAnnotations, portSymbols, portLocations,
                               domainInfo);
}

ParseResult orbek::firrtl::detail::parsePortList(
    OpAsmParser &parser, bool hasSSAIdentifiers, bool supportsSymbols,
    bool supportsDomains, bool keepLocations,
    SmallVectorImpl<OpAsmParser::Argument> &entryArgs,
    SmallVectorImpl<Direction> &portDirections,
    SmallVectorImpl<Attribute> &portNames,
    SmallVectorImpl<Attribute> &portTypes,
    SmallVectorImpl<Attribute> &portAnnotations,
    SmallVectorImpl<Attribute> &portSymbols,
    SmallVectorImpl<Attribute> &portLocations,
    SmallVectorImpl<Attribute> &domainInfo) {
  MLIRContext *context = parser.getContext();
  auto emptyArray = ArrayAttr::get(context, {});

  // Domain ports by name, and the names each `domains` list refers to; the
  // lists are resolved after the whole port list, so they may name ports
  // that come later.
  llvm::StringMap<unsigned> domainPorts;
  struct DomainReferences {
    unsigned portIndex;
    SMLoc portNameLoc;
    SmallVector<std::string> names;
  };
  SmallVector<DomainReferences> pendingDomains;

  auto parsePort = [&]() -> ParseResult {
    unsigned portIndex = portTypes.size();

    if (succeeded(parser.parseOptionalKeyword("out")))
      portDirections.push_back(Direction::Out);
    else if (succeeded(parser.parseKeyword("in", " or 'out'")))
      portDirections.push_back(Direction::In);
    else
      return failure();

    // The name: a value name, whose text after `%` is the port name (none
    // when it is a number), or a keyword or string.
    SMLoc nameLoc = parser.getCurrentLocation();
    std::string portName;
    if (hasSSAIdentifiers) {
      OpAsmParser::Argument arg;
      if (parser.parseArgument(arg, /*allowType=*/false, /*allowAttrs=*/false))
        return failure();
      entryArgs.push_back(arg);
      nameLoc = arg.ssaName.location;
      StringRef text = arg.ssaName.name.drop_front();
      if (text.empty() || !llvm::isDigit(text.front()))
        portName = text.str();
    } else if (parser.parseKeywordOrString(&portName)) {
      return failure();
    }
    portNames.push_back(StringAttr::get(context, portName));

    Type type;
    if (parser.parseColonType(type))
      return failure();
    portTypes.push_back(TypeAttr::get(type));
    bool isDomain = isa<DomainType>(type);
    if (isDomain)
      domainPorts[portName] = portIndex;
    if (hasSSAIdentifiers)
      entryArgs.back().type = type;

    if (supportsSymbols) {
      hw::InnerSymAttr sym;
      if (succeeded(parser.parseOptionalKeyword("sym")) &&
          parser.parseCustomAttributeWithFallback(sym))
        return failure();
      portSymbols.push_back(sym);
    }

    if (!supportsDomains || isDomain ||
        failed(parser.parseOptionalKeyword("domains"))) {
      domainInfo.push_back(emptyArray);
    } else {
      DomainReferences refs{portIndex, nameLoc, {}};
      auto parseReference = [&]() -> ParseResult {
        if (hasSSAIdentifiers) {
          OpAsmParser::UnresolvedOperand operand;
          if (parser.parseOperand(operand))
            return failure();
          refs.names.push_back(operand.name.drop_front().str());
          return success();
        }
        return parser.parseKeywordOrString(&refs.names.emplace_back());
      };
      if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Square,
                                         parseReference))
        return failure();
      pendingDomains.push_back(std::move(refs));
      domainInfo.push_back(Attribute()); // resolved below
    }

    ArrayAttr annotations;
    auto annotationsResult = parser.parseOptionalAttribute(annotations);
    if (annotationsResult.has_value() && failed(*annotationsResult))
      return failure();
    portAnnotations.push_back(annotations ? annotations : emptyArray);

    std::optional<Location> loc;
    if (parser.parseOptionalLocationSpecifier(loc))
      return failure();
    // Encoding a source location costs a search for its line; callers that
    // drop the locations skip it.
    if (!keepLocations && !hasSSAIdentifiers)
      return success();
    Location portLoc = loc ? *loc : parser.getEncodedSourceLoc(nameLoc);
    portLocations.push_back(portLoc);
    if (hasSSAIdentifiers)
      entryArgs.back().sourceLoc = portLoc;
    return success();
  };

  if (parser.parseCommaSeparatedList(OpAsmParser::Delimiter::Paren, parsePort))
    return failure();

  auto ui32 = IntegerType::get(context, 32, IntegerType::Unsigned);
  for (auto &refs : pendingDomains) {
    SmallVector<Attribute> indices;
    indices.reserve(refs.names.size());
    for (auto &name : refs.names) {
      auto it = domainPorts.find(name);
      if (it == domainPorts.end())
        return parser.emitError(refs.portNameLoc)
               << "domain name '" << name << "' not found";
      indices.push_back(IntegerAttr::get(ui32, it->second));
    }
    domainInfo[refs.portIndex] = ArrayAttr::get(context, indices);
  }
  return success();
}

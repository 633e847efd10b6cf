//===- FIRRTLClassOps.cpp - Classes and external classes ------------------===//
//
// The hand-written parts of `firrtl.class` and `firrtl.extclass`: builders,
// syntax, verification, the class type that a class stands for and the
// check of a class type against a class.
//
//===----------------------------------------------------------------------===//

#include "FIRRTLModuleOpsImpl.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"

#include "mlir/IR/SymbolTable.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Class types
//===----------------------------------------------------------------------===//

static StringRef directionName(Direction direction) {
  return direction == Direction::Out ? "out" : "in";
}

// Builds the type from the ports in their declared order, which is the order
// verifyTypeAgainstClassLike compares in. A change to what an element records here needs the same
// change there, or a class would refuse its own instance type.
ClassType orbek::firrtl::detail::getInstanceTypeForClassLike(ClassLike op) {
  auto module = cast<FModuleLike>(op.getOperation());
  SmallVector<ClassElement> elements;
  elements.reserve(module.getPortTypes().size());
  for (size_t i = 0, e = module.getPortTypes().size(); i != e; ++i)
    elements.emplace_back(module.getPortNameAttr(i), module.getPortType(i),
                          module.getPortDirection(i));
  auto name = FlatSymbolRefAttr::get(SymbolTable::getSymbolName(op));
  return ClassType::get(name, elements);
}

// Checks name, port count, then each port's name, direction and type, and stops at the first
// mismatch. Nothing is emitted unless a check fails, as emitError is a callback that starts the
// diagnostic only when called.
LogicalResult orbek::firrtl::detail::verifyTypeAgainstClassLike(
    ClassLike op, ClassType type,
    function_ref<InFlightDiagnostic()> emitError) {
  auto module = cast<FModuleLike>(op.getOperation());
  StringAttr className = SymbolTable::getSymbolName(op);
  if (type.getNameAttr().getAttr() != className)
    return emitError() << "type has wrong name, got " << type.getName()
                       << ", expected " << className.getValue();

  // The counts must be equal before the loop, which uses one index for both the class's ports and
  // the type's elements.
  size_t numPorts = module.getPortTypes().size();
  if (type.getNumElements() != numPorts)
    return emitError() << "has wrong number of ports, got "
                       << type.getNumElements() << ", expected " << numPorts;

  for (size_t i = 0; i != numPorts; ++i) {
    const ClassElement &element = type.getElement(i);
    StringAttr portName = module.getPortNameAttr(i);
    if (element.name != portName)
      return emitError() << "port #" << i << " has wrong name, got "
                         << element.name.getValue() << ", expected "
                         << portName.getValue();
    Direction direction = module.getPortDirection(i);
    if (element.direction != direction)
      return emitError() << "port " << element.name.getValue()
                         << " has wrong direction, got "
                         << directionName(element.direction) << ", expected "
                         << directionName(direction);
    Type portType = module.getPortType(i);
    // MLIR types are uniqued in their context, so this inequality is a cheap identity test that
    // still covers nested types in full.
    if (element.type != portType)
      return emitError() << "port " << element.name.getValue()
                         << " has wrong type, got " << element.type
                         << ", expected " << portType;
  }
  return success();
}

// Classes and external classes share the two helpers above, so both kinds follow the same rules
// for their instance types.
ClassType ClassOp::getInstanceType() {
  return firrtl::detail::getInstanceTypeForClassLike(*this);
}

LogicalResult ClassOp::verifyType(ClassType type,
                                  function_ref<InFlightDiagnostic()> emitError) {
  return firrtl::detail::verifyTypeAgainstClassLike(*this, type, emitError);
}

ClassType ExtClassOp::getInstanceType() {
  return firrtl::detail::getInstanceTypeForClassLike(*this);
}

LogicalResult
ExtClassOp::verifyType(ClassType type,
                       function_ref<InFlightDiagnostic()> emitError) {
  return firrtl::detail::verifyTypeAgainstClassLike(*this, type, emitError);
}

//===----------------------------------------------------------------------===//
// Builders
//===----------------------------------------------------------------------===//

void ClassOp::build(OpBuilder &builder, OperationState &result,
                    StringAttr name, ArrayRef<PortInfo> ports) {
  // This call must come first: the region that receives the body below is taken from the regions
  // already present in the result.
  firrtl::detail::buildModuleLike<ClassOp>(builder, result, name, ports);
  Block *body = new Block();
  for (const PortInfo &port : ports)
    body->addArgument(port.type, port.loc);
  // The region takes ownership of the block. Its arguments were added in port order, so argument i
  // stands for port i, which is what the verifier and the field builder below count on.
  result.regions.front()->push_back(body);
}

void ClassOp::build(OpBuilder &builder, OperationState &result,
                    StringRef name, ArrayRef<StringRef> fieldNames,
                    ArrayRef<Type> fieldTypes) {
  // Field k becomes the input port `<f>_in` (port 2k) and the output port
  // `<f>` (port 2k + 1).
  SmallVector<PortInfo> ports;
  // If the two lists differ in length, the surplus names or types are ignored.
  size_t numFields = std::min(fieldNames.size(), fieldTypes.size());
  ports.reserve(2 * numFields);
  for (size_t k = 0; k != numFields; ++k) {
    // For fields a and b the ports come out as a_in (0), a (1), b_in (2) and b (3). The loop at
    // the end of this builder depends on this interleaving.
    ports.emplace_back(builder.getStringAttr(fieldNames[k] + "_in"),
                       fieldTypes[k], Direction::In);
    ports.emplace_back(builder.getStringAttr(fieldNames[k]), fieldTypes[k],
                       Direction::Out);
  }
  // Delegating to the port-based builder also creates the body block and its arguments, so this
  // must run before the block is fetched below.
  build(builder, result, builder.getStringAttr(name), ports);

  // Drive each output from its input.
  OpBuilder::InsertionGuard guard(builder);
  // The operation doesn't exist yet, so the block is reached through the pending result. The guard
  // above puts the caller's insertion point back once the assignments are in place.
  Block *body = &result.regions.front()->front();
  builder.setInsertionPointToEnd(body);
  // The destination is passed first: for k = 1, argument 3 (the output) is driven from argument 2
  // (its input).
  for (size_t k = 0; k != numFields; ++k)
    PropAssignOp::create(builder, result.location,
                         body->getArgument(2 * k + 1),
                         body->getArgument(2 * k));
}

// Unlike the class builder, this one adds no block, and the printer takes an empty region to mean
// that there is no body to print.
void ExtClassOp::build(OpBuilder &builder, OperationState &result,
                       StringAttr name, ArrayRef<PortInfo> ports) {
  firrtl::detail::buildModuleLike<ExtClassOp>(builder, result, name, ports);
}

//===----------------------------------------------------------------------===//
// Syntax
//===----------------------------------------------------------------------===//

static void printClassLike(OpAsmPrinter &p, FModuleLike op) {
  Operation *operation = op.getOperation();
  firrtl::detail::printModuleLikeName(p, operation);
  StringRef visibilityAttrName = SymbolTable::getVisibilityAttrName();

  Region &region = operation->getRegion(0);
  // A null body marks an external class. The helpers below are given it as it is, and the region
  // is printed only when it is set.
  Block *body = region.empty() ? nullptr : &region.front();
  SmallVector<Attribute> argLocations;
  // When the block arguments' locations differ from the port locations, the port list is printed
  // with the argument ones, and the portLocations attribute is kept in the dictionary so that
  // neither set is lost.
  bool locationsDiffer = firrtl::detail::portLocationsDiffer(
      body, op.getPortLocations(), argLocations);
  bool namesDiffer = printModulePorts(
      p, body, op.getPortDirections(), op.getPortNames(), op.getPortTypes(),
      /*portAnnotations=*/{}, op.getPortSymbols(),
      locationsDiffer ? ArrayRef<Attribute>(argLocations)
                      : op.getPortLocations(),
      /*domainInfo=*/{});

  // Attributes listed here are left out of the trailing dictionary. Leaving out one that the text
  // before it doesn't carry would lose it on a round trip, which is why the entries after these
  // are conditional.
  SmallVector<StringRef, 8> elided = {"sym_name", "portTypes", "portDirections",
                                      "portSymbols", visibilityAttrName};
  // The port list carries no domain associations, which an external class
  // with domain ports may have; the dictionary keeps any but the default.
  if (ArrayAttr domainInfo = op.getDomainInfoAttr();
      domainInfo && domainInfo.empty())
    elided.push_back("domainInfo");
  if (!locationsDiffer)
    elided.push_back("portLocations");
  // The result of printModulePorts decides this: portNames stays in the dictionary when the names
  // shown in the port list don't match it.
  if (!namesDiffer)
    elided.push_back("portNames");
  p.printOptionalAttrDictWithKeyword(operation->getAttrs(), elided);

  if (body) {
    p << ' ';
    // The entry block's arguments are not repeated, because the port list has already introduced
    // them.
    p.printRegion(region, /*printEntryBlockArgs=*/false,
                  /*printBlockTerminators=*/false);
  }
}

template <typename OpTy>
static ParseResult parseClassLike(OpAsmParser &parser, OperationState &result,
                                  bool hasSSAIdentifiers) {
  auto &builder = parser.getBuilder();
  MLIRContext *context = builder.getContext();

  StringAttr name;
  if (firrtl::detail::parseModuleLikeName(parser, result, name))
    return failure();

  // With SSA identifiers, the ports parsed into this list become the arguments of the body's entry
  // block, so a single port list gives both the signature and the block.
  SmallVector<OpAsmParser::Argument> entryArgs;
  SmallVector<Direction> portDirections;
  SmallVector<Attribute> portNames, portTypes, portAnnotations, portSymbols,
      portLocations, domainInfo;
  // Inner symbols are accepted so that a class whose ports carry them, which
  // prints them, reads back.
  if (parseModulePorts(parser, hasSSAIdentifiers, /*supportsSymbols=*/true,
                       /*supportsDomains=*/false, entryArgs, portDirections,
                       portNames, portTypes, portAnnotations, portSymbols,
                       portLocations, domainInfo))
    return failure();

  // Classes keep no port annotations.
  for (auto [annotations, loc] : llvm::zip(portAnnotations, portLocations))
    if (!cast<ArrayAttr>(annotations).empty())
      return mlir::emitError(cast<LocationAttr>(loc))
             << "ports of a class cannot have annotations";

  if (parseOptionalCheckedAttrDict(parser, result, /*withKeyword=*/true))
    return failure();

  auto &props = result.getOrAddProperties<typename OpTy::Properties>();
  props.setSymName(name);
  // Directions are packed into one attribute, while names, types, locations and symbols each
  // become an array with one entry per port.
  props.setPortDirections(direction::packAttribute(context, portDirections));
  props.setPortNames(builder.getArrayAttr(portNames));
  props.setPortTypes(builder.getArrayAttr(portTypes));
  props.setPortLocations(builder.getArrayAttr(portLocations));
  // This works on the vector in place, so it has to run before the array attribute is built from
  // it.
  FModuleLike::fixupPortSymsArray(portSymbols, context);
  props.setPortSymbols(builder.getArrayAttr(portSymbols));

  // The region is added for both kinds of class, since the printer reads region 0 without asking
  // which kind it has. For an external class it stays empty.
  Region *body = result.addRegion();
  if (hasSSAIdentifiers) {
    if (parser.parseRegion(*body, entryArgs, /*enableNameShadowing=*/false))
      return failure();
    // A class without ports and with an empty body can parse to a region without blocks, yet the
    // verifier reads the body block's arguments, so a block is supplied.
    if (body->empty())
      body->push_back(new Block());
  }
  return success();
}

ParseResult ClassOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseClassLike<ClassOp>(parser, result, /*hasSSAIdentifiers=*/true);
}

ParseResult ExtClassOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseClassLike<ExtClassOp>(parser, result,
                                    /*hasSSAIdentifiers=*/false);
}

void ClassOp::print(OpAsmPrinter &p) { printClassLike(p, *this); }

void ExtClassOp::print(OpAsmPrinter &p) { printClassLike(p, *this); }

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

LogicalResult ClassOp::verify() {
  // The custom form writes the ports once, for both the signature and the
  // body's arguments, so the two must agree.
  Block *body = getBodyBlock();
  ArrayRef<Attribute> portTypes = getPortTypes();
  // The count is compared first because zip would stop at the shorter list and let extra arguments
  // or port types through.
  if (body->getNumArguments() != portTypes.size())
    return emitOpError("entry block must have ")
           << portTypes.size() << " arguments to match class signature";
  for (auto [arg, type] : llvm::zip(body->getArguments(), portTypes))
    if (auto typeAttr = dyn_cast<TypeAttr>(type);
        !typeAttr || arg.getType() != typeAttr.getValue())
      return emitOpError("block argument types should match signature types");
  // The arguments were just matched against the signature, so testing their types covers the port
  // types as well.
  for (BlockArgument arg : body->getArguments())
    if (!isa<PropertyType>(arg.getType()))
      return emitOpError("ports on a class must be properties");
  return firrtl::detail::verifyBlockArgLocations(*this, getBodyBlock(),
                                                 getPortLocations());
}

// Port symbol uses are checked in this hook rather than in verify() because it is the one given
// the symbol tables that resolve names outside the op.
LogicalResult ClassOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyPortSymbolUses(*this, symbolTables);
}

LogicalResult
ExtClassOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyPortSymbolUses(*this, symbolTables);
}

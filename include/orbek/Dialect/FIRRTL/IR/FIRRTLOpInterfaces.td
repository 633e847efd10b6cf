//===- FIRRTLOpInterfaces.td - Op interfaces of firrtl -----*- tablegen -*-===//
//
// The op interfaces through which passes treat families of firrtl ops alike:
// module-like ops and their ports, class-like ops, instances, connects,
// named declarations and forceable declarations.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/SymbolInterfaces.td"
include "orbek/HW/HWOpInterfaces.td"
include "orbek/Support/InstanceGraphInterface.td"

//===----------------------------------------------------------------------===//
// FModuleLike
//===----------------------------------------------------------------------===//

// Supplies `setPortSymbolAttr` and the hardware port-list view to the
// module-like ops.
def FModuleLikeTrait : NativeOpTrait<"FModuleLikeTrait"> {
  let cppNamespace = "::orbek::firrtl";
}

def FModuleLike : OpInterface<"FModuleLike",
                              [Symbol, PortList, ModuleOpInterface]> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    An op with an ordered list of ports. Port i is position i of seven
    parallel port attributes: `portDirections`, `portNames`, `portTypes`,
    `portAnnotations`, `portSymbols`, `portLocations` and `domainInfo`.
    `portAnnotations`, `portSymbols` and `domainInfo` may be empty, meaning
    that no port has any.

    Methods without a default are answered by the op's own attribute
    accessors; the defaults read those.
  }];

  let methods = [
    //===------------------------------------------------------------------===//
    // Module-level values
    //===------------------------------------------------------------------===//

    InterfaceMethod<"The module's parameters; null when it takes none.",
      "::mlir::ArrayAttr", "getParameters", (ins), [{}], [{
        return ::mlir::ArrayAttr();
      }]>,
    InterfaceMethod<"The lowering convention of the module's ports.",
      "::orbek::firrtl::ConventionAttr", "getConventionAttr", (ins), [{}], [{
        return ::orbek::firrtl::ConventionAttr::get(
            $_op->getContext(), ::orbek::firrtl::Convention::Internal);
      }]>,
    InterfaceMethod<"The lowering convention of the module's ports.",
      "::orbek::firrtl::Convention", "getConvention", (ins), [{}], [{
        return $_op.getConventionAttr().getValue();
      }]>,
    InterfaceMethod<"The layers enabled throughout the module.",
      "::mlir::ArrayAttr", "getLayersAttr", (ins), [{}], [{
        return ::mlir::ArrayAttr::get($_op->getContext(), {});
      }]>,
    InterfaceMethod<"The layers enabled throughout the module.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getLayers", (ins), [{}], [{
        return $_op.getLayersAttr().getValue();
      }]>,

    //===------------------------------------------------------------------===//
    // Directions
    //===------------------------------------------------------------------===//

    InterfaceMethod<"The port directions, true for an output.",
      "::mlir::DenseBoolArrayAttr", "getPortDirectionsAttr">,
    InterfaceMethod<"The port directions, true for an output.",
      "::llvm::ArrayRef<bool>", "getPortDirections", (ins), [{}], [{
        return $_op.getPortDirectionsAttr().asArrayRef();
      }]>,
    InterfaceMethod<"The direction of a port.",
      "::orbek::firrtl::Direction", "getPortDirection",
      (ins "size_t":$portIndex), [{}], [{
        return $_op.getPortDirectionsAttr()[portIndex]
                   ? ::orbek::firrtl::Direction::Out
                   : ::orbek::firrtl::Direction::In;
      }]>,

    //===------------------------------------------------------------------===//
    // Names
    //===------------------------------------------------------------------===//

    InterfaceMethod<"The port names.",
      "::mlir::ArrayAttr", "getPortNamesAttr">,
    InterfaceMethod<"The port names.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getPortNames", (ins), [{}], [{
        return $_op.getPortNamesAttr().getValue();
      }]>,
    InterfaceMethod<"The name of a port.",
      "::mlir::StringAttr", "getPortNameAttr", (ins "size_t":$portIndex),
      [{}], [{
        return ::llvm::cast<::mlir::StringAttr>(
            $_op.getPortNamesAttr()[portIndex]);
      }]>,
    InterfaceMethod<"The name of a port.",
      "::llvm::StringRef", "getPortName", (ins "size_t":$portIndex), [{}], [{
        return $_op.getPortNameAttr(portIndex).getValue();
      }]>,

    //===------------------------------------------------------------------===//
    // Types
    //===------------------------------------------------------------------===//

    InterfaceMethod<"The port types, one type attribute per port.",
      "::mlir::ArrayAttr", "getPortTypesAttr">,
    InterfaceMethod<"The port types, one type attribute per port.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getPortTypes", (ins), [{}], [{
        return $_op.getPortTypesAttr().getValue();
      }]>,
    InterfaceMethod<"Replaces the port types.",
      "void", "setPortTypesAttr", (ins "::mlir::ArrayAttr":$types)>,
    InterfaceMethod<"The type attribute of a port.",
      "::mlir::TypeAttr", "getPortTypeAttr", (ins "size_t":$portIndex),
      [{}], [{
        return ::llvm::cast<::mlir::TypeAttr>(
            $_op.getPortTypesAttr()[portIndex]);
      }]>,
    InterfaceMethod<"The type of a port.",
      "::mlir::Type", "getPortType", (ins "size_t":$portIndex), [{}], [{
        return $_op.getPortTypeAttr(portIndex).getValue();
      }]>,

    //===------------------------------------------------------------------===//
    // Annotations
    //===------------------------------------------------------------------===//

    // The class ops keep no port annotations; they answer with the default.
    InterfaceMethod<[{
        The annotation arrays of the ports, or an empty array when no port
        has annotations.
      }],
      "::mlir::ArrayAttr", "getPortAnnotationsAttr", (ins), [{}], [{
        return ::mlir::ArrayAttr::get($_op->getContext(), {});
      }]>,
    InterfaceMethod<"The annotation arrays of the ports.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getPortAnnotations", (ins),
      [{}], [{
        return $_op.getPortAnnotationsAttr().getValue();
      }]>,
    // Ops without port annotations of their own ignore the call.
    InterfaceMethod<"Replaces the annotation arrays of the ports.",
      "void", "setPortAnnotationsAttr", (ins "::mlir::ArrayAttr":$annotations),
      [{}], [{}]>,
    InterfaceMethod<[{
        The annotations of a port; the empty array for every port when no
        port has annotations.
      }],
      "::mlir::ArrayAttr", "getAnnotationsAttrForPort",
      (ins "size_t":$portIndex), [{}], [{
        auto annotations = $_op.getPortAnnotationsAttr();
        if (!annotations)
          return ::mlir::ArrayAttr::get($_op->getContext(), {});
        if (annotations.empty())
          return annotations;
        return ::llvm::cast<::mlir::ArrayAttr>(annotations[portIndex]);
      }]>,
    InterfaceMethod<"The annotations of a port.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getAnnotationsForPort",
      (ins "size_t":$portIndex), [{}], [{
        return $_op.getAnnotationsAttrForPort(portIndex).getValue();
      }]>,

    //===------------------------------------------------------------------===//
    // Inner symbols
    //===------------------------------------------------------------------===//

    InterfaceMethod<[{
        The inner symbols of the ports, or an empty array when no port has
        one.
      }],
      "::mlir::ArrayAttr", "getPortSymbolsAttr">,
    InterfaceMethod<"The inner symbols of the ports.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getPortSymbols", (ins), [{}], [{
        return $_op.getPortSymbolsAttr().getValue();
      }]>,
    InterfaceMethod<[{
        The inner symbol of a port, or null when the port has none with a
        property.
      }],
      "::orbek::hw::InnerSymAttr", "getPortSymbolAttr",
      (ins "size_t":$portIndex), [{}], [{
        auto symbols = $_op.getPortSymbolsAttr();
        if (!symbols || symbols.empty())
          return {};
        auto symbol =
            ::llvm::dyn_cast_or_null<::orbek::hw::InnerSymAttr>(
                symbols[portIndex]);
        if (!symbol || symbol.empty())
          return {};
        return symbol;
      }]>,
    InterfaceMethod<"Replaces the port symbols as given.",
      "void", "setPortSymbolsAttr", (ins "::mlir::ArrayAttr":$symbols)>,
    InterfaceMethod<"Replaces the port symbols as given.",
      "void", "setPortSymbols",
      (ins "::llvm::ArrayRef<::mlir::Attribute>":$symbols), [{}], [{
        $_op.setPortSymbolsAttr(
            ::mlir::ArrayAttr::get($_op->getContext(), symbols));
      }]>,
    // Supplied by `FModuleLikeTrait`.
    InterfaceMethod<[{
        Sets the inner symbol of a port, keeping `portSymbols` empty while
        no port has a symbol with a property.
      }],
      "void", "setPortSymbolAttr",
      (ins "size_t":$portIndex, "::orbek::hw::InnerSymAttr":$symbol)>,

    //===------------------------------------------------------------------===//
    // Locations
    //===------------------------------------------------------------------===//

    InterfaceMethod<"The port locations.",
      "::mlir::ArrayAttr", "getPortLocationsAttr">,
    InterfaceMethod<"The port locations.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getPortLocations", (ins), [{}],
      [{
        return $_op.getPortLocationsAttr().getValue();
      }]>,
    InterfaceMethod<"The location of a port.",
      "::mlir::LocationAttr", "getPortLocationAttr",
      (ins "size_t":$portIndex), [{}], [{
        return ::llvm::cast<::mlir::LocationAttr>(
            $_op.getPortLocationsAttr()[portIndex]);
      }]>,
    InterfaceMethod<"The location of a port.",
      "::mlir::Location", "getPortLocation", (ins "size_t":$portIndex), [{}],
      [{
        return ::mlir::Location($_op.getPortLocationAttr(portIndex));
      }]>,

    //===------------------------------------------------------------------===//
    // Domains
    //===------------------------------------------------------------------===//

    InterfaceMethod<[{
        The domain associations of the ports, or an empty array when no port
        has any.
      }],
      "::mlir::ArrayAttr", "getDomainInfoAttr">,
    InterfaceMethod<"The domain associations of the ports.",
      "::llvm::ArrayRef<::mlir::Attribute>", "getDomainInfo", (ins), [{}], [{
        return $_op.getDomainInfoAttr().getValue();
      }]>,
    InterfaceMethod<[{
        The domain associations of a port; the (empty) `domainInfo` itself
        for every port when no port has any.
      }],
      "::mlir::Attribute", "getDomainInfoAttrForPort",
      (ins "size_t":$portIndex), [{}], [{
        auto domainInfo = $_op.getDomainInfoAttr();
        if (!domainInfo)
          return ::mlir::ArrayAttr::get($_op->getContext(), {});
        if (domainInfo.empty())
          return domainInfo;
        return domainInfo[portIndex];
      }]>,
    InterfaceMethod<"Replaces the domain associations of the ports.",
      "void", "setDomainInfoAttr", (ins "::mlir::ArrayAttr":$domainInfo)>,

    //===------------------------------------------------------------------===//
    // Ports as records
    //===------------------------------------------------------------------===//

    InterfaceMethod<"All ports as records, in port order.",
      "::llvm::SmallVector<::orbek::firrtl::PortInfo>", "getPorts", (ins),
      [{}], [{
        return ::orbek::firrtl::detail::getPortsImpl(
            ::llvm::cast<::orbek::firrtl::FModuleLike>($_op.getOperation()));
      }]>,
    InterfaceMethod<[{
        Inserts ports; index k places a port before old port k. A body block
        gets one argument per new port.
      }],
      "void", "insertPorts",
      (ins "::llvm::ArrayRef<std::pair<unsigned, ::orbek::firrtl::PortInfo>>":$ports),
      [{}], [{
        ::orbek::firrtl::detail::insertPortsWithBody(
            ::llvm::cast<::orbek::firrtl::FModuleLike>($_op.getOperation()),
            ports);
      }]>,
    InterfaceMethod<[{
        Erases the ports whose bit is set, and their body block arguments.
      }],
      "void", "erasePorts", (ins "const ::llvm::BitVector &":$portIndices),
      [{}], [{
        ::orbek::firrtl::detail::erasePortsWithBody(
            ::llvm::cast<::orbek::firrtl::FModuleLike>($_op.getOperation()),
            portIndices);
      }]>,
  ];

  let extraClassDeclaration = [{
    /// Brings a working list of port symbols into the stored form of
    /// `portSymbols`: empty when no entry has a property, else with every
    /// null entry replaced by the empty inner symbol.
    static void fixupPortSymsArray(
        ::llvm::SmallVectorImpl<::mlir::Attribute> &symbols,
        ::mlir::MLIRContext *context);
  }];

  let verify = [{
    return ::orbek::firrtl::verifyModuleLikeOpInterface(
        ::llvm::cast<::orbek::firrtl::FModuleLike>($_op));
  }];
}

//===----------------------------------------------------------------------===//
// ClassLike
//===----------------------------------------------------------------------===//

def ClassLike : OpInterface<"ClassLike",
                            [Symbol, PortList, ModuleOpInterface,
                             FModuleLike]> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    A class or external class: the type of its objects and the check of an
    object type against the class.
  }];

  let methods = [
    InterfaceMethod<"The type of objects of this class.",
      "::orbek::firrtl::ClassType", "getInstanceType">,
    InterfaceMethod<[{
        Checks an object type against the class, reporting through
        `emitError`.
      }],
      "::llvm::LogicalResult", "verifyType",
      (ins "::orbek::firrtl::ClassType":$type,
           "::llvm::function_ref<::mlir::InFlightDiagnostic()>":$emitError)>,
  ];
}

//===----------------------------------------------------------------------===//
// FInstanceLike
//===----------------------------------------------------------------------===//

def FInstanceLike : OpInterface<"FInstanceLike", [InstanceOpInterface]> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    An instance of a module-like op: one result per port of the instantiated
    module, with the module's port directions, names, domain associations
    and layers copied onto the instance.
  }];

  let methods = [
    InterfaceMethod<"The number of ports: one result per port.",
      "size_t", "getNumPorts", (ins), [{}], [{
        return $_op->getNumResults();
      }]>,
    InterfaceMethod<"The direction of a port.",
      "::orbek::firrtl::Direction", "getPortDirection",
      (ins "size_t":$portIndex), [{}], [{
        return $_op.getPortDirectionsAttr()[portIndex]
                   ? ::orbek::firrtl::Direction::Out
                   : ::orbek::firrtl::Direction::In;
      }]>,
    InterfaceMethod<"The name of a port.",
      "::mlir::StringAttr", "getPortNameAttr", (ins "size_t":$portIndex),
      [{}], [{
        return ::llvm::cast<::mlir::StringAttr>(
            $_op.getPortNamesAttr()[portIndex]);
      }]>,
    InterfaceMethod<"The name of a port.",
      "::llvm::StringRef", "getPortName", (ins "size_t":$portIndex), [{}], [{
        return $_op.getPortNameAttr(portIndex).getValue();
      }]>,
    InterfaceMethod<[{
        The location of a port: the instance's own location, for every port.
      }],
      "::mlir::Location", "getPortLocation", (ins "size_t":$portIndex), [{}],
      [{
        return $_op->getLoc();
      }]>,
    InterfaceMethod<"The port directions, true for an output.",
      "::mlir::DenseBoolArrayAttr", "getPortDirectionsAttr">,
    InterfaceMethod<"The port directions, true for an output.",
      "::llvm::ArrayRef<bool>", "getPortDirections", (ins), [{}], [{
        return $_op.getPortDirectionsAttr().asArrayRef();
      }]>,
    InterfaceMethod<"The port names.",
      "::mlir::ArrayAttr", "getPortNamesAttr">,
    InterfaceMethod<"The instance's inner symbol, or null.",
      "::orbek::hw::InnerSymAttr", "getInnerSymAttr">,
    InterfaceMethod<"A copy of the instance with ports inserted.",
      "::orbek::firrtl::FInstanceLike", "cloneWithInsertedPorts",
      (ins "::llvm::ArrayRef<std::pair<unsigned, ::orbek::firrtl::PortInfo>>":$insertions)>,
    InterfaceMethod<[{
        A copy of the instance with ports inserted; the old results' uses
        move to the new op.
      }],
      "::orbek::firrtl::FInstanceLike", "cloneWithInsertedPortsAndReplaceUses",
      (ins "::llvm::ArrayRef<std::pair<unsigned, ::orbek::firrtl::PortInfo>>":$insertions)>,
    InterfaceMethod<"A copy of the instance with ports erased.",
      "::orbek::firrtl::FInstanceLike", "cloneWithErasedPorts",
      (ins "const ::llvm::BitVector &":$erasures)>,
    InterfaceMethod<[{
        A copy of the instance with ports erased; the uses of the kept
        results move to the new op.
      }],
      "::orbek::firrtl::FInstanceLike", "cloneWithErasedPortsAndReplaceUses",
      (ins "const ::llvm::BitVector &":$erasures)>,
    InterfaceMethod<"The domain associations of the ports.",
      "::mlir::ArrayAttr", "getDomainInfoAttr">,
    InterfaceMethod<"Replaces the domain associations of the ports.",
      "void", "setDomainInfoAttr", (ins "::mlir::ArrayAttr":$domainInfo)>,
    // Instances always carry one entry per port; a null attribute answers
    // an instance without them.
    InterfaceMethod<"The domain associations of a port.",
      "::mlir::Attribute", "getPortDomain", (ins "size_t":$portIndex), [{}],
      [{
        auto domainInfo = $_op.getDomainInfoAttr();
        if (!domainInfo || portIndex >= domainInfo.size())
          return {};
        return domainInfo[portIndex];
      }]>,
    InterfaceMethod<"The layers the instance requires.",
      "::mlir::ArrayAttr", "getLayersAttr">,
    InterfaceMethod<"Replaces the layers the instance requires.",
      "void", "setLayersAttr", (ins "::mlir::ArrayAttr":$layers)>,
  ];
}

//===----------------------------------------------------------------------===//
// FConnectLike
//===----------------------------------------------------------------------===//

def FConnectLike : OpInterface<"FConnectLike"> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    A connect-like statement: operand 0 is the destination, operand 1 the
    source. Each op kind has one fixed connect semantics.
  }];

  let methods = [
    InterfaceMethod<"The destination.", "::mlir::Value", "getDest", (ins),
      [{}], [{
        return $_op->getOperand(0);
      }]>,
    InterfaceMethod<"The source.", "::mlir::Value", "getSrc", (ins), [{}], [{
        return $_op->getOperand(1);
      }]>,
    StaticInterfaceMethod<"The connect semantics of this op kind.",
      "::orbek::firrtl::ConnectBehaviorKind", "getConnectBehaviorKind">,
    InterfaceMethod<"Whether the destination is driven exactly once.",
      "bool", "hasStaticSingleConnectBehavior", (ins), [{}], [{
        return ConcreteOp::getConnectBehaviorKind() ==
               ::orbek::firrtl::ConnectBehaviorKind::StaticSingleConnect;
      }]>,
    InterfaceMethod<"Whether the last connect to the destination wins.",
      "bool", "hasLastConnectBehavior", (ins), [{}], [{
        return ConcreteOp::getConnectBehaviorKind() ==
               ::orbek::firrtl::ConnectBehaviorKind::LastConnect;
      }]>,
  ];
}

//===----------------------------------------------------------------------===//
// FNamableOp
//===----------------------------------------------------------------------===//

def FNamableOp : OpInterface<"FNamableOp"> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    A named declaration, with its `name` and whether that name may be dropped
    (`nameKind`).
  }];

  let methods = [
    InterfaceMethod<"The name.", "::mlir::StringAttr", "getNameAttr">,
    InterfaceMethod<"The name.", "::llvm::StringRef", "getName", (ins), [{}],
      [{
        return $_op.getNameAttr().getValue();
      }]>,
    InterfaceMethod<"Replaces the name.", "void", "setNameAttr",
      (ins "::mlir::StringAttr":$name)>,
    InterfaceMethod<"Replaces the name.", "void", "setName",
      (ins "::llvm::StringRef":$name), [{}], [{
        $_op.setNameAttr(::mlir::StringAttr::get($_op->getContext(), name));
      }]>,
    InterfaceMethod<"Whether the name may be dropped.",
      "::orbek::firrtl::NameKindEnumAttr", "getNameKindAttr">,
    InterfaceMethod<"Whether the name may be dropped.",
      "::orbek::firrtl::NameKindEnum", "getNameKind", (ins), [{}], [{
        return $_op.getNameKindAttr().getValue();
      }]>,
    InterfaceMethod<"Replaces the name kind.", "void", "setNameKindAttr",
      (ins "::orbek::firrtl::NameKindEnumAttr":$nameKind)>,
    InterfaceMethod<"Replaces the name kind.", "void", "setNameKind",
      (ins "::orbek::firrtl::NameKindEnum":$nameKind), [{}], [{
        $_op.setNameKindAttr(::orbek::firrtl::NameKindEnumAttr::get(
            $_op->getContext(), nameKind));
      }]>,
    InterfaceMethod<"Whether the name may be dropped.", "bool",
      "hasDroppableName", (ins), [{}], [{
        return $_op.getNameKind() ==
               ::orbek::firrtl::NameKindEnum::DroppableName;
      }]>,
  ];
}

//===----------------------------------------------------------------------===//
// Forceable
//===----------------------------------------------------------------------===//

def Forceable : OpInterface<"Forceable"> {
  let cppNamespace = "::orbek::firrtl";
  let description = [{
    A declaration whose value may be forced from outside. Result 0 is the
    data; exactly when the op carries the unit attribute `forceable` it has
    one further, last result: a read-write probe of the data.
  }];

  let methods = [
    InterfaceMethod<"Whether the op carries `forceable`.", "bool",
      "isForceable", (ins), [{}], [{
        return static_cast<bool>($_op->getAttr("forceable"));
      }]>,
    InterfaceMethod<"The data result.",
      "::mlir::TypedValue<::orbek::firrtl::FIRRTLBaseType>", "getData", (ins),
      [{}], [{
        return ::llvm::dyn_cast_if_present<
            ::mlir::TypedValue<::orbek::firrtl::FIRRTLBaseType>>(
            $_op.getDataRaw());
      }]>,
    InterfaceMethod<"The data result, untyped.", "::mlir::Value",
      "getDataRaw", (ins), [{}], [{
        if ($_op->getNumResults() == 0)
          return {};
        return $_op->getResult(0);
      }]>,
    InterfaceMethod<"The type of the data result.",
      "::orbek::firrtl::FIRRTLBaseType", "getDataType", (ins), [{}], [{
        ::mlir::Value data = $_op.getDataRaw();
        if (!data)
          return {};
        return ::llvm::dyn_cast<::orbek::firrtl::FIRRTLBaseType>(
            data.getType());
      }]>,
    InterfaceMethod<"The read-write probe result, or null.",
      "::mlir::TypedValue<::orbek::firrtl::RefType>", "getDataRef", (ins),
      [{}], [{
        if ($_op->getNumResults() < 2)
          return {};
        return ::llvm::dyn_cast<::mlir::TypedValue<::orbek::firrtl::RefType>>(
            $_op->getResult($_op->getNumResults() - 1));
      }]>,
  ];

  let verify = [{
    return ::orbek::firrtl::detail::verifyForceableOp(
        ::llvm::cast<::orbek::firrtl::Forceable>($_op));
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_TD

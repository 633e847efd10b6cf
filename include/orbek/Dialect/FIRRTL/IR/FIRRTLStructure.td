//===- FIRRTLStructure.td - Circuit, layer and module-like ops --*- tblgen -*-===//
//
// The ops that give a circuit its frame: `firrtl.circuit`, the layers it
// declares, and the six module-like ops that sit directly inside it. Every
// module-like op describes its ports with the same seven parallel port
// attributes; their syntax, builders, verifiers and symbol-use checks are
// hand-written in FIRRTLModuleOps.cpp, those of the circuit and layer ops in
// FIRRTLCircuitOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLSTRUCTURE_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLSTRUCTURE_TD

include "orbek/HW/HWSymbolConstraints.td"

//===----------------------------------------------------------------------===//
// Circuit
//===----------------------------------------------------------------------===//

def CircuitOp : FIRRTLOp<"circuit", [
    SingleBlock, NoTerminator, NoRegionArguments, IsolatedFromAbove,
    SymbolTable, InnerRefNamespace]> {
  let summary = "the top level of a FIRRTL design";
  let description = [{
    Holds the modules, classes, layers and other top-level declarations of a
    design and is the symbol table in which they are found. The circuit names
    its main module, which must be a public module-like op of that name.
  }];

  let arguments = (ins
    UntypedStrAttr:$name,
    DefaultValuedAttr<AnnotationArrayAttr, "{}">:$annotations,
    OptionalAttr<SymbolRefArrayAttr>:$enable_layers,
    OptionalAttr<SymbolRefArrayAttr>:$disable_layers,
    OptionalAttr<LayerSpecializationAttrConstraint>:
        $default_layer_specialization,
    OptionalAttr<ArrayAttr>:$select_inst_choice
  );
  let results = (outs);
  let regions = (region SizedRegion<1>:$body);

  let skipDefaultBuilders = 1;
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $annotations)>
  ];

  let assemblyFormat = "$name attr-dict-with-keyword $body";
  let hasRegionVerifier = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The block holding the circuit's top-level ops.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
  }];
}

//===----------------------------------------------------------------------===//
// Layers
//===----------------------------------------------------------------------===//

def LayerOp : FIRRTLOp<"layer", [
    SingleBlock, NoTerminator, ParentOneOf<["CircuitOp", "LayerOp"]>,
    IsolatedFromAbove, UntypedSymbol, SymbolTable]> {
  let summary = "declares a layer, an optional part of the design";
  let description = [{
    A named layer with its lowering convention. The body holds the layers
    nested in this one; a layer is referred to by a symbol reference whose
    nested references descend through the nested layers.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    LayerConventionAttrConstraint:$convention
  );
  let results = (outs);
  let regions = (region SizedRegion<1>:$body);

  let assemblyFormat = "$sym_name $convention attr-dict-with-keyword $body";
}

//===----------------------------------------------------------------------===//
// Module-like ops
//===----------------------------------------------------------------------===//

// An array attribute whose value getter answers its elements.
class ElementsArrayAttr<Attr base> : Attr<base.predicate, base.summary> {
  let storageType = "::mlir::ArrayAttr";
  let returnType = "::llvm::ArrayRef<::mlir::Attribute>";
  let convertFromStorage = "$_self.getValue()";
  let constBuilderCall = "$_builder.getArrayAttr($0)";
  let baseAttr = base;
}

def PortAttrArray : ElementsArrayAttr<ArrayAttr>;
def LayerAttrArray : ElementsArrayAttr<LayerArrayAttr>;

// The port directions of module-likes and instances, one byte per port. A
// boolean array read from bytecode may hold other bytes, which are no
// `bool` values; they are rejected before anything reads the array.
def PortDirectionsAttr : ConfinedAttr<DenseBoolArrayAttr, [
    AttrConstraint<CPred<[{::llvm::all_of(
        ::llvm::cast<::mlir::DenseBoolArrayAttr>($_self).getRawData(),
        [](char byte) { return byte == 0 || byte == 1; })}]>,
        "whose bytes are all 0 or 1">]>;

// What the six module-like ops share: a symbol directly inside a circuit,
// isolated, whose ports are the module-like interface's port attributes, and
// the table of the inner symbols of its ports and body. The port records
// and port insertion and erasure come from the interface; each op answers the
// hardware port-list view with the members below.
class FIRRTLModuleLikeOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [
        HasParent<"CircuitOp">, IsolatedFromAbove, UntypedSymbol, PortList,
        FModuleLike, FModuleLikeTrait,
        DeclareOpInterfaceMethods<SymbolUserOpInterface>,
        OpAsmOpInterface, InnerSymbolTable]> {
  let results = (outs);
  let skipDefaultBuilders = 1;
  let hasCustomAssemblyFormat = 1;

  // The hardware port-list view of the ports, and the port names as the
  // suggested names of the body's arguments.
  code moduleLikeDeclaration = traitQueryDeclaration # [{
    void getAsmBlockArgumentNames(::mlir::Region &region,
                                  ::mlir::OpAsmSetValueNameFn setNameFn) {
      ::orbek::firrtl::getAsmBlockArgumentNamesImpl(getOperation(), region,
                                                    setNameFn);
    }
    ::llvm::SmallVector<::orbek::hw::PortInfo> getPortList() {
      return ::orbek::firrtl::detail::getHWPortList(*this);
    }
    ::orbek::hw::PortInfo getPort(size_t index) {
      return ::orbek::firrtl::detail::getHWPort(*this, index);
    }
    size_t getNumPorts() { return getPortTypesAttr().size(); }
    size_t getNumInputPorts() {
      return ::llvm::count(getPortDirectionsAttr().asArrayRef(), false);
    }
    size_t getNumOutputPorts() {
      return ::llvm::count(getPortDirectionsAttr().asArrayRef(), true);
    }
    size_t getPortIdForInputId(size_t index) {
      return ::orbek::firrtl::detail::getPortIdForDirection(
          getPortDirectionsAttr(), /*output=*/false, index);
    }
    size_t getPortIdForOutputId(size_t index) {
      return ::orbek::firrtl::detail::getPortIdForDirection(
          getPortDirectionsAttr(), /*output=*/true, index);
    }
  }];
}

def FModuleOp : FIRRTLModuleLikeOp<"module", [SingleBlock, NoTerminator]> {
  let summary = "a hardware module with a body";
  let description = [{
    A module of the circuit. Port i is argument i of the body's single block;
    everything that describes the ports is kept in the port attributes.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    ConventionAttrConstraint:$convention,
    PortDirectionsAttr:$portDirections,
    PortAttrArray:$portLocations,
    PortAttrArray:$portAnnotations,
    PortAttrArray:$portSymbols,
    PortAttrArray:$portNames,
    PortAttrArray:$portTypes,
    DefaultValuedAttr<AnnotationArrayAttr, "{}">:$annotations,
    DefaultValuedAttr<LayerAttrArray, "{}">:$layers,
    DefaultValuedAttr<PortAttrArray, "{}">:$domainInfo
  );
  let regions = (region SizedRegion<1>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::orbek::firrtl::ConventionAttr":$convention,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $annotations,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:$layers)>
  ];

  let hasVerifier = 1;

  let extraClassDeclaration = moduleLikeDeclaration # [{
    /// The block holding the module's body.
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The value of port `index` inside the module.
    ::mlir::BlockArgument getArgument(size_t index) {
      return getBodyBlock()->getArgument(index);
    }
  }];
}

def FExtModuleOp : FIRRTLModuleLikeOp<"extmodule"> {
  let summary = "a module defined outside the circuit";
  let description = [{
    Declares the ports of a module whose implementation lies outside the
    circuit, under the name `defname` (the symbol name when absent), with
    the parameters handed to it and the layers it knows of.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    OptionalAttr<UntypedStrAttr>:$defname,
    ParamDeclArrayAttr:$parameters,
    ConventionAttrConstraint:$convention,
    PortDirectionsAttr:$portDirections,
    PortAttrArray:$portLocations,
    PortAttrArray:$portAnnotations,
    PortAttrArray:$portSymbols,
    PortAttrArray:$portNames,
    PortAttrArray:$portTypes,
    LayerAttrArray:$knownLayers,
    DefaultValuedAttr<AnnotationArrayAttr, "{}">:$annotations,
    DefaultValuedAttr<LayerAttrArray, "{}">:$layers,
    DefaultValuedAttr<PortAttrArray, "{}">:$domainInfo,
    DefaultValuedAttr<ArrayAttr, "{}">:$externalRequirements
  );
  // The body lies outside the circuit: the region holds no block.
  let regions = (region SizedRegion<0>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::orbek::firrtl::ConventionAttr":$convention,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $knownLayers,
                   CArg<"::llvm::StringRef", "::llvm::StringRef()">:$defname,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $annotations,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $parameters,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:$layers,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $externalRequirements)>
  ];

  let hasVerifier = 1;

  let extraClassDeclaration = moduleLikeDeclaration # [{
    /// The name of the module outside the circuit: a non-empty `defname`,
    /// else the symbol name.
    ::mlir::StringAttr getExtModuleNameAttr();
    ::llvm::StringRef getExtModuleName() {
      return getExtModuleNameAttr().getValue();
    }
  }];
}

def FIntModuleOp : FIRRTLModuleLikeOp<"intmodule"> {
  let summary = "a module that stands for an intrinsic";
  let description = [{
    Declares the ports of the intrinsic `intrinsic`, with the parameters
    handed to it. Its ports are always lowered with the internal convention.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    UntypedStrAttr:$intrinsic,
    ParamDeclArrayAttr:$parameters,
    PortDirectionsAttr:$portDirections,
    PortAttrArray:$portLocations,
    PortAttrArray:$portAnnotations,
    PortAttrArray:$portSymbols,
    PortAttrArray:$portNames,
    PortAttrArray:$portTypes,
    DefaultValuedAttr<AnnotationArrayAttr, "{}">:$annotations,
    DefaultValuedAttr<LayerAttrArray, "{}">:$layers,
    DefaultValuedAttr<PortAttrArray, "{}">:$domainInfo
  );
  // The body lies outside the circuit: the region holds no block.
  let regions = (region SizedRegion<0>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   CArg<"::llvm::StringRef", "::llvm::StringRef()">:
                       $intrinsicName,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $annotations,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $parameters,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:$layers)>
  ];

  let hasVerifier = 1;
  let extraClassDeclaration = moduleLikeDeclaration;
}

def FMemModuleOp : FIRRTLModuleLikeOp<"memmodule"> {
  let summary = "a memory in the form of a module";
  let description = [{
    A memory with the ports of a module and the memory's parameters as
    attributes. Nothing relates the parameters to the port list.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    UI32Attr:$numReadPorts,
    UI32Attr:$numWritePorts,
    UI32Attr:$numReadWritePorts,
    UI32Attr:$dataWidth,
    UI32Attr:$maskBits,
    UI32Attr:$readLatency,
    UI32Attr:$writeLatency,
    UI64Attr:$depth,
    ArrayAttr:$extraPorts,
    PortDirectionsAttr:$portDirections,
    PortAttrArray:$portLocations,
    PortAttrArray:$portAnnotations,
    PortAttrArray:$portSymbols,
    PortAttrArray:$portNames,
    PortAttrArray:$portTypes,
    DefaultValuedAttr<RUWBehaviorAttrConstraint,
                      "::orbek::firrtl::RUWBehavior::Undefined">:$ruw,
    AnnotationArrayAttr:$annotations,
    DefaultValuedAttr<LayerAttrArray, "{}">:$layers,
    DefaultValuedAttr<PortAttrArray, "{}">:$domainInfo
  );
  // The body lies outside the circuit: the region holds no block.
  let regions = (region SizedRegion<0>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   "uint32_t":$numReadPorts, "uint32_t":$numWritePorts,
                   "uint32_t":$numReadWritePorts, "uint32_t":$dataWidth,
                   "uint32_t":$maskBits, "uint32_t":$readLatency,
                   "uint32_t":$writeLatency, "uint64_t":$depth,
                   "::orbek::firrtl::RUWBehavior":$ruw,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:
                       $annotations,
                   CArg<"::mlir::ArrayAttr", "::mlir::ArrayAttr()">:$layers)>
  ];

  let extraClassDeclaration = moduleLikeDeclaration;
}

// The class ops keep no annotations, layers, convention or parameters.
class FIRRTLClassLikeOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLModuleLikeOp<mnemonic, traits # [ClassLike]> {
  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    PortDirectionsAttr:$portDirections,
    PortAttrArray:$portNames,
    PortAttrArray:$portTypes,
    PortAttrArray:$portSymbols,
    PortAttrArray:$portLocations,
    DefaultValuedAttr<PortAttrArray, "{}">:$domainInfo
  );

  // Parameters, convention, layers and port annotations are the interface's
  // defaults: none, internal, none and none.
  code classLikeClassDeclaration = moduleLikeDeclaration # [{
    /// Classes keep no port annotations; the call is ignored.
    void setPortAnnotationsAttr(::mlir::ArrayAttr) {}

    /// A class is kept even when nothing names it.
    bool canDiscardOnUseEmpty() { return false; }

    /// The type of objects of this class.
    ::orbek::firrtl::ClassType getInstanceType();
    /// Checks `type` against this class, reporting through `emitError`.
    ::llvm::LogicalResult verifyType(
        ::orbek::firrtl::ClassType type,
        ::llvm::function_ref<::mlir::InFlightDiagnostic()> emitError);
  }];
}

def ClassOp : FIRRTLClassLikeOp<"class", [SingleBlock, NoTerminator]> {
  let summary = "a class of the object model";
  let description = [{
    A class whose ports all have property types. Port i is argument i of the
    body's single block; the body assigns the output ports.
  }];

  let regions = (region SizedRegion<1>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports)>,
    // A class with an input port `f_in` and an output port `f` per field,
    // each output assigned from its input.
    OpBuilder<(ins "::llvm::StringRef":$name,
                   "::llvm::ArrayRef<::llvm::StringRef>":$fieldNames,
                   "::llvm::ArrayRef<::mlir::Type>":$fieldTypes)>
  ];

  let hasVerifier = 1;

  let extraClassDeclaration = classLikeClassDeclaration # [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    /// The value of port `index` inside the class.
    ::mlir::BlockArgument getArgument(size_t index) {
      return getBodyBlock()->getArgument(index);
    }
  }];
}

def ExtClassOp : FIRRTLClassLikeOp<"extclass"> {
  let summary = "a class defined outside the circuit";
  let description = [{
    Declares the ports of a class whose body lies outside the circuit.
  }];

  // The body lies outside the circuit: the region holds no block.
  let regions = (region SizedRegion<0>:$body);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::StringAttr":$name,
                   "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports)>
  ];

  let extraClassDeclaration = classLikeClassDeclaration;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLSTRUCTURE_TD

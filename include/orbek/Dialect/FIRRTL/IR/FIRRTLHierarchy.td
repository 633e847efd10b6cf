//===- FIRRTLHierarchy.td - Instances, options and tests ---*- tablegen -*-===//
//
// The ops that build a circuit's hierarchy out of its modules and classes:
// `firrtl.instance` and `firrtl.instance_choice` place modules, `firrtl.object`
// places classes, `firrtl.option` with its `firrtl.option_case`s names the
// cases an instance choice selects between, and `firrtl.formal` and
// `firrtl.simulation` declare tests of modules. The instance syntax, the
// verifiers and the port editing are hand-written in FIRRTLInstanceOps.cpp,
// the check of an instance against its module in
// FIRRTLInstanceImplementation.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLHIERARCHY_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLHIERARCHY_TD

//===----------------------------------------------------------------------===//
// Instances
//===----------------------------------------------------------------------===//

// The ops in whose bodies instances may stand.
defvar InstanceParents = ["ContractOp", "FModuleOp", "LayerBlockOp",
                          "MatchOp", "WhenOp", "::orbek::sv::IfDefOp"];

// What `firrtl.instance` and `firrtl.instance_choice` share: a copy of their
// modules' port lists, an instance name, an optional inner symbol, and the
// port-editing operations of the instance-like interface.
class FIRRTLInstanceLikeOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, [ParentOneOf<InstanceParents>] # traits # [
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        InnerSymbolOpInterface, FNamableOp]> {
  let results = (outs Variadic<AnyNonTokenType>:$results);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  code instanceLikeDeclaration = traitQueryDeclaration # [{
    /// The instance name, as the instance-graph interface asks for it.
    ::llvm::StringRef getInstanceName() { return getName(); }
    ::mlir::StringAttr getInstanceNameAttr() { return getNameAttr(); }

    /// The symbol of the instance as a whole; an instance names no fields.
    ::std::optional<size_t> getTargetResultIndex() { return ::std::nullopt; }

    using PortInsertions =
        ::llvm::ArrayRef<std::pair<unsigned, ::orbek::firrtl::PortInfo>>;
    /// A copy of this op, created just before it, with the given ports
    /// inserted: index k places a port before old port k. This op is kept.
    ::orbek::firrtl::FInstanceLike cloneWithInsertedPorts(
        PortInsertions insertions);
    /// The same, then the uses of every old result move to its new result.
    ::orbek::firrtl::FInstanceLike cloneWithInsertedPortsAndReplaceUses(
        PortInsertions insertions);
    /// A copy of this op, created just before it, without the ports whose
    /// bit is set. This op is kept.
    ::orbek::firrtl::FInstanceLike cloneWithErasedPorts(
        const ::llvm::BitVector &erasures);
    /// The same, then the uses of every kept result move to its new result;
    /// the uses of erased results stay on this op.
    ::orbek::firrtl::FInstanceLike cloneWithErasedPortsAndReplaceUses(
        const ::llvm::BitVector &erasures);
  }];
}

def InstanceOp : FIRRTLInstanceLikeOp<"instance", [
    InstanceOpInterface, FInstanceLike,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "an instance of a module";
  let description = [{
    Places one instance of the module `moduleName`. Result i stands for port
    i of the module and has that port's type; the op keeps its own copy of
    the module's port directions, names and domain associations, and of the
    layers the module requires, which is checked against the module when the
    circuit's symbol uses are verified.

      %u_clk, %u_q = firrtl.instance u @Sub(in clk: !firrtl.clock,
                                            out q: !firrtl.uint<8>)
  }];

  let arguments = (ins
    FlatSymbolRefAttr:$moduleName,
    UntypedStrAttr:$name,
    NameKindAttrConstraint:$nameKind,
    PortDirectionsAttr:$portDirections,
    UntypedStrArrayAttr:$portNames,
    DomainAssociationsAttr:$domainInfo,
    AnnotationArrayAttr:$annotations,
    PortAnnotationsAttr:$portAnnotations,
    LayerAttrArray:$layers,
    UnitAttr:$lowerToBind,
    UnitAttr:$doNotPrint,
    OptionalAttr<InnerSymAttrConstraint>:$inner_sym
  );

  let builders = attrListBuilders # [
    // The plain form. Empty `domainInfo` or `portAnnotations` stand for one
    // empty array per port.
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::llvm::StringRef":$moduleName,
                   "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::llvm::ArrayRef<::orbek::firrtl::Direction>":$portDirections,
                   "::llvm::ArrayRef<::mlir::Attribute>":$portNames,
                   "::llvm::ArrayRef<::mlir::Attribute>":$domainInfo,
                   "::llvm::ArrayRef<::mlir::Attribute>":$annotations,
                   "::llvm::ArrayRef<::mlir::Attribute>":$portAnnotations,
                   "::llvm::ArrayRef<::mlir::Attribute>":$layers,
                   "bool":$lowerToBind, "bool":$doNotPrint,
                   CArg<"::orbek::hw::InnerSymAttr", "{}">:$innerSym)>,
    // The same with the inner symbol given by its name.
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   "::llvm::StringRef":$moduleName,
                   "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::llvm::ArrayRef<::orbek::firrtl::Direction>":$portDirections,
                   "::llvm::ArrayRef<::mlir::Attribute>":$portNames,
                   "::llvm::ArrayRef<::mlir::Attribute>":$domainInfo,
                   "::llvm::ArrayRef<::mlir::Attribute>":$annotations,
                   "::llvm::ArrayRef<::mlir::Attribute>":$portAnnotations,
                   "::llvm::ArrayRef<::mlir::Attribute>":$layers,
                   "bool":$lowerToBind, "bool":$doNotPrint,
                   "::mlir::StringAttr":$innerSym)>,
    // An instance of `module`, with the module's port list and layers.
    OpBuilder<(ins "::orbek::firrtl::FModuleLike":$module,
                   "::llvm::StringRef":$name,
                   CArg<"::orbek::firrtl::NameKindEnum",
                        "::orbek::firrtl::NameKindEnum::DroppableName">:
                       $nameKind,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $portAnnotations,
                   CArg<"bool", "false">:$lowerToBind,
                   CArg<"bool", "false">:$doNotPrint,
                   CArg<"::orbek::hw::InnerSymAttr", "{}">:$innerSym)>,
    // An instance with the given ports; their symbols and locations are not
    // used.
    OpBuilder<(ins "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   "::llvm::StringRef":$moduleName,
                   "::llvm::StringRef":$name,
                   CArg<"::orbek::firrtl::NameKindEnum",
                        "::orbek::firrtl::NameKindEnum::DroppableName">:
                       $nameKind,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:$layers,
                   CArg<"bool", "false">:$lowerToBind,
                   CArg<"bool", "false">:$doNotPrint,
                   CArg<"::orbek::hw::InnerSymAttr", "{}">:$innerSym)>
  ];

  let extraClassDeclaration = instanceLikeDeclaration # [{
    /// The module name, as the instance-graph interface asks for it.
    ::mlir::ArrayAttr getReferencedModuleNamesAttr();

    /// The annotations of port `index`; null past the last port or when the
    /// entry is a single annotation rather than an array.
    ::mlir::ArrayAttr getPortAnnotation(unsigned index);
    /// Replaces the annotations of all ports.
    void setAllPortAnnotations(::llvm::ArrayRef<::mlir::Attribute> annotations);
  }];
}

def InstanceChoiceOp : FIRRTLInstanceLikeOp<"instance_choice", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>, InstanceOpInterface,
    FInstanceLike]> {
  let summary = "an instance whose module depends on a case of an option";
  let description = [{
    An instance of the default module `moduleNames[0]`, or, when case i of
    an option is selected, of `moduleNames[i + 1]`. Every alternative has
    the ports of the op's results.

      %inst_a = firrtl.instance_choice inst @A alternatives @O
                    { @X -> @B, @Y -> @D } (in a: !firrtl.uint<1>)
  }];

  let arguments = (ins
    FlatSymbolRefArrayAttr:$moduleNames,
    SymbolRefArrayAttr:$caseNames,
    UntypedStrAttr:$name,
    NameKindAttrConstraint:$nameKind,
    PortDirectionsAttr:$portDirections,
    UntypedStrArrayAttr:$portNames,
    DomainAssociationsAttr:$domainInfo,
    AnnotationArrayAttr:$annotations,
    PortAnnotationsAttr:$portAnnotations,
    LayerAttrArray:$layers,
    OptionalAttr<InnerSymAttrConstraint>:$inner_sym,
    OptionalAttr<FlatSymbolRefAttr>:$instance_macro
  );

  let builders = attrListBuilders # [
    // The ports come from the default module; each case pairs an option case
    // with the module it selects.
    OpBuilder<(ins "::orbek::firrtl::FModuleLike":$defaultModule,
                   "::llvm::ArrayRef<std::pair<::orbek::firrtl::OptionCaseOp, "
                   "::orbek::firrtl::FModuleLike>>":$cases,
                   "::llvm::StringRef":$name,
                   CArg<"::orbek::firrtl::NameKindEnum",
                        "::orbek::firrtl::NameKindEnum::DroppableName">:
                       $nameKind,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $portAnnotations,
                   CArg<"::mlir::StringAttr", "{}">:$innerSym,
                   CArg<"::mlir::FlatSymbolRefAttr", "{}">:$instanceMacro)>,
    // The ports as records; their symbols and locations are not used.
    OpBuilder<(ins "::llvm::ArrayRef<::orbek::firrtl::PortInfo>":$ports,
                   "::mlir::ArrayAttr":$moduleNames,
                   "::mlir::ArrayAttr":$caseNames,
                   "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::mlir::ArrayAttr":$annotations,
                   "::mlir::ArrayAttr":$layers,
                   CArg<"::orbek::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"::mlir::FlatSymbolRefAttr", "{}">:$instanceMacro)>
  ];

  let extraClassDeclaration = instanceLikeDeclaration # [{
    /// The names of all alternatives, default first; duplicates remain.
    ::mlir::ArrayAttr getReferencedModuleNamesAttr();

    /// The module instantiated when `optionCase` is selected: the target of
    /// the first case of that name, else the default target.
    ::mlir::FlatSymbolRefAttr getTargetOrDefaultAttr(
        ::orbek::firrtl::OptionCaseOp optionCase);
    /// The (case, target) pairs, in case order, without the default.
    ::llvm::SmallVector<std::pair<::mlir::SymbolRefAttr,
                                  ::mlir::FlatSymbolRefAttr>>
    getTargetChoices();
  }];
}

//===----------------------------------------------------------------------===//
// Objects
//===----------------------------------------------------------------------===//

def ObjectOp : FIRRTLOp<"object", [
    ParentOneOf<["FModuleOp", "ClassOp"]>,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>, InstanceOpInterface,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "an object of a class";
  let description = [{
    Creates one object of the class that the result type names. The result
    type lists the class's ports, which must agree with the class.

      %obj = firrtl.object @Counter(in width: !firrtl.integer,
                                    out count: !firrtl.integer)
  }];

  let arguments = (ins UntypedStrAttr:$name);
  let results = (outs PropClassType:$result);

  let builders = attrListBuilders # [
    // An object of `classOp`, typed by the class's ports.
    OpBuilder<(ins "::orbek::firrtl::ClassLike":$classOp,
                   "::llvm::StringRef":$name)>
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    ::llvm::StringRef getInstanceName() { return getName(); }
    ::mlir::StringAttr getInstanceNameAttr() { return getNameAttr(); }

    /// The class's name, read from the result type.
    ::mlir::StringAttr getClassNameAttr();
    ::llvm::StringRef getClassName();
    ::mlir::StringAttr getReferencedModuleNameAttr() {
      return getClassNameAttr();
    }
    /// The class's name, as the instance-graph interface asks for it.
    ::mlir::ArrayAttr getReferencedModuleNamesAttr();

    /// The class named by the result type, or null when `symbolTable` has
    /// no class of that name.
    ::orbek::firrtl::ClassLike getReferencedClass(
        const ::mlir::SymbolTable &symbolTable);
    ::mlir::Operation *getReferencedOperation(
        const ::mlir::SymbolTable &symbolTable);
  }];
}

//===----------------------------------------------------------------------===//
// Options
//===----------------------------------------------------------------------===//

def OptionOp : FIRRTLOp<"option", [
    NoTerminator, HasParent<"CircuitOp">, IsolatedFromAbove, UntypedSymbol,
    SymbolTable]> {
  let summary = "declares an option, a named set of cases";
  let description = [{
    An option of the circuit; its body holds the option's cases, which
    instance choices select between.
  }];

  let arguments = (ins NonEmptySymbolNameAttr:$sym_name);
  let results = (outs);
  let regions = (region SizedRegion<1>:$body);

  let assemblyFormat = "$sym_name attr-dict-with-keyword $body";
}

def OptionCaseOp : FIRRTLOp<"option_case", [
    HasParent<"OptionOp">, UntypedSymbol,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "declares a case of an option";
  let description = [{
    A case of the enclosing option, optionally tied to a macro declaration
    (`case_macro`) of the circuit.
  }];

  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    OptionalAttr<FlatSymbolRefAttr>:$case_macro
  );
  let results = (outs);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::llvm::StringRef":$sym_name), [{
      build($_builder, $_state, sym_name, ::mlir::FlatSymbolRefAttr());
    }]>
  ];

  let assemblyFormat = "$sym_name attr-dict";
}

//===----------------------------------------------------------------------===//
// Tests
//===----------------------------------------------------------------------===//

// A test of the module `moduleName` with free-form `parameters`, declared at
// the top of a circuit. The two kinds differ only in what they require of
// the module.
class FIRRTLTestOp<string mnemonic> : FIRRTLOp<mnemonic, [
    HasParent<"CircuitOp">, UntypedSymbol,
    DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let arguments = (ins
    NonEmptySymbolNameAttr:$sym_name,
    FlatSymbolRefAttr:$moduleName,
    DictionaryAttr:$parameters
  );
  let results = (outs);

  let assemblyFormat = [{
    $sym_name `,` $moduleName $parameters attr-dict-with-keyword
  }];
}

def FormalOp : FIRRTLTestOp<"formal"> {
  let summary = "declares a formal-verification test of a module";
  let description = [{
    A formal test of any module-like op:

      firrtl.formal @proof, @Top {bound = 10 : i64}
  }];
}

def SimulationOp : FIRRTLTestOp<"simulation"> {
  let summary = "declares a simulation test of a module";
  let description = [{
    A simulation test of a module whose first four ports are `in clock:
    !firrtl.clock`, `in init: !firrtl.uint<1>`, `out done: !firrtl.uint<1>`
    and `out success: !firrtl.uint<1>`; any further ports carry properties.

      firrtl.simulation @smokeTest, @Top {}
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLHIERARCHY_TD

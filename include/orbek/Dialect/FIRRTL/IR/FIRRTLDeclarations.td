//===- FIRRTLDeclarations.td - Declaration ops -*- tablegen -*-===//
//
// Hardware declarations: wires, nodes, registers and verbatim wires.
//
// Wires, nodes and registers share one shape, written once below as
// `ForceableDeclOp`: the five properties `name`, `nameKind`, `annotations`,
// `inner_sym` and `forceable`, a data result with an optional read-write
// probe of it (present exactly when `forceable` is), the same answers to the
// naming, inner-symbol and forceability interfaces, and one skeleton of
// syntax. The hand-written parts (forceable builders, result names, the
// wire's domain checks, the node's type inference, the reset-value check)
// are in FIRRTLDeclarations.cpp and FIRRTLRegisterOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD

include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// The ops in whose bodies declarations may stand, in the order the parent
// check lists them.
defvar DeclarationParents = ["ContractOp", "FModuleOp", "LayerBlockOp",
                             "MatchOp", "WhenOp", "::orbek::sv::IfDefOp"];

// The properties every forceable declaration carries, in the order of their
// generated checks and of the builder arguments.
defvar ForceableDeclAttrs = (ins
  UntypedStrAttr:$name,
  NameKindAttrConstraint:$nameKind,
  AnnotationArrayAttr:$annotations,
  OptionalAttr<InnerSymAttrConstraint>:$inner_sym,
  UnitAttr:$forceable
);

// The attribute arguments of the hand-written builders: the full form, the
// plain form, and the two forms with the inner symbol given by its name.
defvar ForceableDeclFullArgs = (ins
  "::mlir::StringAttr":$name,
  "::orbek::firrtl::NameKindEnumAttr":$nameKind,
  "::mlir::ArrayAttr":$annotations,
  "::orbek::hw::InnerSymAttr":$innerSym,
  "::mlir::UnitAttr":$forceable);
defvar ForceableDeclPlainArgs = (ins
  "::llvm::StringRef":$name,
  "::orbek::firrtl::NameKindEnum":$nameKind,
  "::mlir::ArrayAttr":$annotations,
  "::orbek::hw::InnerSymAttr":$innerSym,
  "bool":$forceable);
defvar ForceableDeclSymNameArgs = (ins
  "::llvm::StringRef":$name,
  "::orbek::firrtl::NameKindEnum":$nameKind,
  "::mlir::ArrayAttr":$annotations,
  "::mlir::StringAttr":$innerSym,
  "bool":$forceable);
// The short form; every argument after the name may be left out.
defvar ForceableDeclShortArgs = (ins
  "::llvm::StringRef":$name,
  CArg<"::orbek::firrtl::NameKindEnum",
       "::orbek::firrtl::NameKindEnum::DroppableName">:$nameKind,
  CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:$annotations,
  CArg<"::mlir::StringAttr", "{}">:$innerSym,
  CArg<"bool", "false">:$forceable);

// The builders of a declaration whose result type is given: the element
// type, then `leading` operands, the attributes, then `trailing` operands.
// `operands` is the C++ expression of all operands in order; `leadingNames`
// and `trailingNames` forward the operand arguments, with their separating
// commas. The full builder adds the probe result when `forceable` is set and
// the element type can be forced.
class ForceableDeclBuilders<dag leading, dag trailing, string operands,
                            string leadingNames, string trailingNames,
                            dag trailingDefaults> {
  code forward = !strconcat([{
    build($_builder, $_state, elementType, }], leadingNames, [{
          $_builder.getStringAttr(name),
          ::orbek::firrtl::NameKindEnumAttr::get($_builder.getContext(),
                                                 nameKind),
          annotations, innerSym,
          forceable ? $_builder.getUnitAttr() : ::mlir::UnitAttr()}],
          trailingNames, [{);
  }]);
  code forwardSymName = !strconcat([{
    build($_builder, $_state, elementType, }], leadingNames, [{
          name, nameKind, annotations,
          innerSym ? ::orbek::hw::InnerSymAttr::get(innerSym)
                   : ::orbek::hw::InnerSymAttr(),
          forceable}], trailingNames, [{);
  }]);
  code forwardShort = !strconcat([{
    build($_builder, $_state, elementType, }], leadingNames, [{
          name, nameKind, $_builder.getArrayAttr(annotations), innerSym,
          forceable}], trailingNames, [{);
  }]);
  code full = !strconcat([{
    $_state.addOperands(}], operands, [{);
    auto &props = $_state.getOrAddProperties<Properties>();
    props.setName(name);
    props.setNameKind(nameKind);
    props.setAnnotations(annotations);
    if (innerSym)
      props.setInnerSym(innerSym);
    if (forceable)
      props.setForceable(forceable);
    $_state.addTypes(elementType);
    if (forceable)
      if (auto refType = ::orbek::firrtl::detail::getForceableResultType(
              true, elementType))
        $_state.addTypes(refType);
  }]);

  list<OpBuilder> builders = [
    OpBuilder<!con((ins "::mlir::Type":$elementType), leading,
                   ForceableDeclFullArgs, trailing), full>,
    OpBuilder<!con((ins "::mlir::Type":$elementType), leading,
                   ForceableDeclPlainArgs, trailing), forward>,
    OpBuilder<!con((ins "::mlir::Type":$elementType), leading,
                   ForceableDeclSymNameArgs, trailing), forwardSymName>,
    OpBuilder<!con((ins "::mlir::Type":$elementType), leading,
                   ForceableDeclShortArgs, trailingDefaults), forwardShort>
  ];
}

// A wire, node or register: the shared properties, result shape and
// interface answers. `leading` operands come before the properties in the
// builders, `trailing` ones after them; each op adds its `result`
// constraint, syntax and builders.
class ForceableDeclOp<string mnemonic, dag leading, dag trailing,
                      Type resultType, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, [ParentOneOf<DeclarationParents>] # traits # [
        Forceable,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InnerSymbolOpInterface,
                                  ["supportsPerFieldSymbols",
                                   "getTargetResultIndex"]>,
        FNamableOp]> {
  let arguments = !con(leading, ForceableDeclAttrs, trailing);
  let results = (outs resultType:$result, Optional<ReferenceType>:$ref);

  // Inner symbols name result 0, also field by field; result names follow
  // `name`, the probe's with "_ref" added. The name is read defensively:
  // printing also runs on ops that failed verification. The generated
  // `setForceable(bool)` changes only the attribute; the probe result is
  // switched with it by `replaceWithNewForceability`.
  code forceableDeclDefinition = [{
    bool $cppClass::supportsPerFieldSymbols() { return true; }
    ::std::optional<size_t> $cppClass::getTargetResultIndex() { return 0; }
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      ::mlir::StringAttr name = getNameAttr();
      ::orbek::firrtl::detail::forceableAsmResultNames(
          *this, name ? name.getValue() : ::llvm::StringRef(), setNameFn);
    }
  }];
  let extraClassDefinition = forceableDeclDefinition;
}

// The syntax every forceable declaration shares: the inner symbol and name
// kind before its operands, the `forceable` keyword and the attribute
// dictionary after them.
defvar DeclSymAndKind = [{
  (`sym` $inner_sym^)? `` custom<NameKind>($nameKind)
}];
defvar DeclForceableAndAttrs = [{
  (`forceable` $forceable^)? `` custom<FIRRTLImplicitSSAName>(attr-dict)
}];

//===----------------------------------------------------------------------===//
// Wires
//===----------------------------------------------------------------------===//

def WireOp : ForceableDeclOp<"wire", (ins),
    (ins Variadic<AnyDomainType>:$domains), AnyNonTokenType,
    [DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let summary = "a named, connectable value";
  let description = [{
    Declares a wire of any type. Connections drive it; its uses read it. A
    forceable wire has a second result, a read-write probe of its value. The
    domain operands associate the wire with at most one domain of each kind.

      %w = firrtl.wire : !firrtl.uint<8>
      %x, %x_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
      %d = firrtl.wire domains [%clk] : !firrtl.uint<1> domains [!firrtl.domain<@Clock()>]
  }];

  let assemblyFormat = !strconcat(DeclSymAndKind, DeclForceableAndAttrs, [{
    (`domains` ` ` `[` $domains^ `]`)? `:` type($result) (`,` type($ref)^)?
    (`domains` ` ` `[` type($domains)^ `]`)?
  }]);

  let builders = attrListBuilders # ForceableDeclBuilders<(ins),
      (ins "::mlir::ValueRange":$domains), "domains", "", ", domains",
      (ins CArg<"::mlir::ValueRange", "{}">:$domains)>.builders;

  let hasVerifier = 1;
  let hasCanonicalizer = 1;
}

//===----------------------------------------------------------------------===//
// Nodes
//===----------------------------------------------------------------------===//

def NodeOp : ForceableDeclOp<"node", (ins PassiveType:$input), (ins),
    PassiveType, [
      AllTypesMatch<["input", "result"]>,
      DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a name for the value of an expression";
  let description = [{
    Result 0 is the value of `input`, under the node's name; the result
    types are inferred from the input.

      %n = firrtl.node %x : !firrtl.uint<8>
      %m, %m_ref = firrtl.node %x forceable : !firrtl.uint<8>
  }];

  // Any type is read, so that an unsuitable one gets the verifier's message.
  let assemblyFormat = !strconcat(DeclSymAndKind, [{ $input }],
      DeclForceableAndAttrs, [{ `:` custom<AnyType>(type($input)) }]);

  // The generated builders take the inner symbol as an attribute; these
  // take it by name.
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::mlir::ArrayAttr":$annotations,
                   "::mlir::StringAttr":$innerSym, "bool":$forceable), [{
      build($_builder, $_state, input, name, nameKind, annotations,
            innerSym ? ::orbek::hw::InnerSymAttr::get(innerSym)
                     : ::orbek::hw::InnerSymAttr(),
            forceable);
    }]>,
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$name,
                   CArg<"::orbek::firrtl::NameKindEnum",
                        "::orbek::firrtl::NameKindEnum::DroppableName">:
                       $nameKind,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations,
                   CArg<"::mlir::StringAttr", "{}">:$innerSym,
                   CArg<"bool", "false">:$forceable), [{
      build($_builder, $_state, input, name, nameKind,
            $_builder.getArrayAttr(annotations), innerSym, forceable);
    }]>
  ];

  let hasFolder = 1;
  let hasCanonicalizer = 1;
}

//===----------------------------------------------------------------------===//
// Registers
//===----------------------------------------------------------------------===//

// A register clocked by `clock`. A register has no combinational path from
// any operand to its value.
class RegisterOp<string mnemonic, dag operands>
    : ForceableDeclOp<mnemonic, operands, (ins), PassiveNonConstNoAnalogType,
                      [DeclareOpInterfaceMethods<CombDataFlow>]> {
  let extraClassDefinition = forceableDeclDefinition # [{
    ::llvm::SmallVector<std::pair<::orbek::FieldRef, ::orbek::FieldRef>>
    $cppClass::computeDataFlow() { return {}; }
  }];
}

// The operands are read as one list and resolved against the operand types,
// so that a wrong number of operands gets the resolver's message. Any
// result type is read, so that an unsuitable one gets the verifier's.
defvar RegisterResultTypes = [{
  `,` custom<AnyType>(type($result)) (`,` type($ref)^)?
}];

def RegOp : RegisterOp<"reg", (ins AnyClockType:$clock)> {
  let summary = "a register";
  let description = [{
    A register of a passive, non-const type without analog, updated on its
    clock by the connections that drive it.

      %r = firrtl.reg interesting_name %clk : !firrtl.clock, !firrtl.uint<8>
  }];

  let assemblyFormat = !strconcat(DeclSymAndKind, [{ operands }],
      DeclForceableAndAttrs, [{ `:` type($clock) }], RegisterResultTypes);

  let builders = attrListBuilders # ForceableDeclBuilders<(ins "::mlir::Value":$clock), (ins),
      "clock", "clock, ", "", (ins)>.builders;

  let hasCanonicalizeMethod = 1;
}

def RegResetOp : RegisterOp<"regreset", (ins
    AnyClockType:$clock, ResetLikeType:$reset, BaseType:$resetValue)> {
  let summary = "a register with a reset";
  let description = [{
    A register that takes `resetValue` while `reset` is asserted. The reset
    value must be of a type the register could be connected from.

      %r = firrtl.regreset %clk, %rst, %init : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
  }];

  let assemblyFormat = !strconcat(DeclSymAndKind,
      [{ operands }], DeclForceableAndAttrs, [{
    `:` type($clock) `,` custom<AnyType>(type($reset)) `,`
    custom<AnyType>(type($resetValue))
  }], RegisterResultTypes);

  let builders = attrListBuilders # ForceableDeclBuilders<
      (ins "::mlir::Value":$clock, "::mlir::Value":$reset,
           "::mlir::Value":$resetValue), (ins),
      "::mlir::ValueRange{clock, reset, resetValue}",
      "clock, reset, resetValue, ", "", (ins)>.builders;

  let hasVerifier = 1;
  let hasCanonicalizer = 1;
}

//===----------------------------------------------------------------------===//
// Verbatim wires
//===----------------------------------------------------------------------===//

def VerbatimWireOp : FIRRTLOp<"verbatim.wire", [
    Pure, DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "a hardware value defined by verbatim text";
  let description = [{
    The text refers to the `substitutions` and `symbols` in a syntax of the
    emitter's; nothing here reads the text beyond the result name it
    suggests.

      %w = firrtl.verbatim.wire "MY_MACRO" : () -> !firrtl.uint<8>
  }];

  // The text comes before the substitutions in the builders.
  let arguments = (ins UntypedStrAttr:$text,
                       Variadic<AnyNonTokenType>:$substitutions,
                       DefaultValuedAttr<NameRefArrayAttr, "{}">:$symbols);
  let results = (outs BaseType:$result);

  let assemblyFormat = [{
    $text (`(` $substitutions^ `)`)? `:` functional-type($substitutions, $result)
    attr-dict
  }];

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Type":$result, "const ::llvm::Twine &":$text,
                   "::mlir::ValueRange":$substitutions,
                   "::llvm::ArrayRef<::mlir::Attribute>":$symbols),
    [{
      build($_builder, $_state, result, $_builder.getStringAttr(text),
            substitutions, $_builder.getArrayAttr(symbols));
    }]>,
  ];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD

//===- FIRRTLDomains.td - Domain declarations and values ---*- tablegen -*-===//
//
// Domains name the clock, reset or other regimes that hardware values belong
// to. A circuit declares each kind of domain with its property fields;
// modules create domain values, drive domain ports and wires, read the
// fields, and cast hardware values across domains.
//
// The hand-written parts (the symbol checks against the declarations, the
// `firrtl.domain.create` and `firrtl.domain.subfield` syntax and the
// verifiers of values and definitions) are in FIRRTLDomainOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDOMAINS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLDOMAINS_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "orbek/HW/HWSymbolConstraints.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def DomainOp : FIRRTLOp<"domain", [HasParent<"CircuitOp">, UntypedSymbol]> {
  let summary = "declares a kind of domain and its fields";
  let description = [{
      firrtl.domain @PowerDomain [
        #firrtl.domain.field<"voltage", !firrtl.integer>,
        #firrtl.domain.field<"label", !firrtl.string>]
  }];

  let arguments = (ins
    DefaultValuedAttr<DomainFieldArrayAttr, "{}">:$fields,
    NonEmptySymbolNameAttr:$sym_name);
  let results = (outs);

  let assemblyFormat = [{
    $sym_name ($fields^)? attr-dict-with-keyword
  }];
}

// The ops that make a new domain value: each value is allocated, so that two
// of them are never merged.
class DomainValueOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [ParentOneOf<DeclarationParents>,
        DeclareOpInterfaceMethods<SymbolUserOpInterface>,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<MemoryEffectsOpInterface>]> {
  let results = (outs AnyDomainType:$result);

  let extraClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
    }
    void $cppClass::getEffects(
        ::llvm::SmallVectorImpl<::mlir::SideEffects::EffectInstance<
            ::mlir::MemoryEffects::Effect>> &effects) {
      effects.emplace_back(::mlir::MemoryEffects::Allocate::get(),
                           ::llvm::cast<::mlir::OpResult>(getResult()));
    }
  }];
}

def DomainCreateOp : DomainValueOp<"domain.create"> {
  let summary = "a domain value made from one value per field";
  let description = [{
    The field values are given in the order of the domain's fields and have
    their types; the text leaves them to the domain type.

      %pd = firrtl.domain.create(%v, %l) : !firrtl.domain<@PowerDomain(
                voltage: !firrtl.integer, label: !firrtl.string)>
  }];

  let arguments = (ins UntypedStrAttr:$name,
                       Variadic<AnyPropertyType>:$fieldValues);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def DomainCreateAnonOp : DomainValueOp<"domain.anon"> {
  let summary = "a domain value without field values";
  let description = [{
      %pd = firrtl.domain.anon : !firrtl.domain<@PowerDomain(
                voltage: !firrtl.integer, label: !firrtl.string)>
  }];

  let arguments = (ins UntypedStrAttr:$name);

  let hasCustomAssemblyFormat = 1;
}

def DomainDefineOp : FIRRTLOp<"domain.define", [SameTypeOperands,
    DeclareOpInterfaceMethods<FConnectLike, ["getConnectBehaviorKind"]>]> {
  let summary = "drives a domain value from another";
  let description = [{
    A destination has exactly one driver.

      firrtl.domain.define %out, %in
        : !firrtl.domain<@ClockDomain(period: !firrtl.integer)>
  }];

  let arguments = (ins AnyDomainType:$dest, AnyDomainType:$src);
  let results = (outs);

  let assemblyFormat = [{
    $dest `,` $src attr-dict `:`
    custom<TypeOf>(type($dest), "TypeClass<DomainType>{}")
  }];
  let hasVerifier = 1;

  let extraClassDefinition = [{
    ::orbek::firrtl::ConnectBehaviorKind $cppClass::getConnectBehaviorKind() {
      return ::orbek::firrtl::ConnectBehaviorKind::StaticSingleConnect;
    }
  }];
}

def DomainSubfieldOp : FIRRTLOp<"domain.subfield", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one field of a domain value, by position; written by name";
  let description = [{
      %p = firrtl.domain.subfield %d[period]
             : !firrtl.domain<@ClockDomain(period: !firrtl.integer)>
  }];

  let arguments = (ins AnyDomainType:$input, I32Attr:$fieldIndex);
  let results = (outs AnyPropertyType:$result);

  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The name of the read field, or null when the operand is not of a
    /// domain type that has field `fieldIndex`.
    ::mlir::StringAttr getFieldName();

    /// The type of field `fieldIndex` of the domain type `input`, or null;
    /// with a location a failure is reported there.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, unsigned fieldIndex,
                    std::optional<::mlir::Location> location);
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::ValueRange operands,
                    ::mlir::DictionaryAttr attributes,
                    ::mlir::OpaqueProperties properties,
                    ::mlir::RegionRange regions,
                    std::optional<::mlir::Location> location);

    /// Builds at an unknown location.
    static DomainSubfieldOp create(::mlir::OpBuilder &builder,
                                   ::mlir::Type result, ::mlir::Value input,
                                   unsigned fieldIndex);
  }];
}

def UnsafeDomainCastOp : FIRRTLOp<"unsafe_domain_cast", [Pure,
    AllTypesMatch<["input", "result"]>,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "a hardware value moved into the listed domains";
  let description = [{
    The value passes unchanged; nothing relates it to the domains.

      %y = firrtl.unsafe_domain_cast %x domains[%c] : !firrtl.uint<8>
             domains[!firrtl.domain<@ClockDomain(period: !firrtl.integer)>]
  }];

  let arguments = (ins PassiveType:$input, Variadic<AnyDomainType>:$domains);
  let results = (outs PassiveType:$result);

  let assemblyFormat = [{
    $input (`domains` `[` $domains^ `]`)? attr-dict-with-keyword `:`
    qualified(type($input)) (`domains` `[` qualified(type($domains))^ `]`)?
  }];
  let hasFolder = 1;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDOMAINS_TD

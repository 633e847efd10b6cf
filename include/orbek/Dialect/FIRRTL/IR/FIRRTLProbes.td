//===- FIRRTLProbes.td - Probes and references -------------*- tablegen -*-===//
//
// The ops of the reference world: making a probe of a value and reading it
// back, indexing and casting probes, defining probe destinations, read-write
// probes of inner symbols, forcing and releasing probed values, and
// references through hierarchical paths.
//
// Where an op reads a probe, defines one or forces one, it checks that the
// layers in effect where it stands agree with the layers of the probe
// (FIRRTLLayers.h). The hand-written parts are in FIRRTLProbeOps.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLPROBES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLPROBES_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

// Type relations of the probe ops. They run after the operand and result
// constraints, but still test the kinds they rely on.
defvar probeTypeRelations = traitQueryDeclaration # [{
  /// Whether `ref` is a plain probe, without layer, of the passive form of
  /// the base type `base`.
  static bool isProbeOfPassive(::mlir::Type ref, ::mlir::Type base) {
    auto baseType = ::llvm::dyn_cast<::orbek::firrtl::FIRRTLBaseType>(base);
    return baseType && ref == ::orbek::firrtl::RefType::get(
                                  baseType.getPassiveType(), false, {});
  }
  /// Whether `base` is the probed type of the reference type `ref`.
  static bool isProbedType(::mlir::Type ref, ::mlir::Type base) {
    auto refType = ::llvm::dyn_cast<::orbek::firrtl::RefType>(ref);
    return refType && refType.getType() == base;
  }
  /// Whether the probed type of `ref` is `base` without const.
  static bool isRWProbeOf(::mlir::Type ref, ::mlir::Type base) {
    auto refType = ::llvm::dyn_cast<::orbek::firrtl::RefType>(ref);
    auto baseType = ::llvm::dyn_cast<::orbek::firrtl::FIRRTLBaseType>(base);
    return refType && baseType &&
           refType.getType() == baseType.getAllConstDroppedType();
  }
}];

// A pure op with one result named after its `name` attribute.
class ProbeValueOp<string mnemonic, list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [Pure,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  code probeValueClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      ::orbek::setNameFromNameAttr(getOperation(), setNameFn);
    }
  }];
  let extraClassDeclaration = probeTypeRelations;
  let extraClassDefinition = probeValueClassDefinition;
}

// A probe op that infers its result type through the single-type bridge
// `inferReturnType(operands, attributes, properties, regions, location)`.
// Declared and inferred types are compared up to aliases; the ops state
// their exact relation besides.
class InferringProbeOp<string mnemonic, list<Trait> traits = []>
    : ProbeValueOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  code inferringClassDeclaration = probeTypeRelations # [{
    /// Declared and inferred result types agree once aliases are removed.
    static bool isCompatibleReturnTypes(::mlir::TypeRange inferred,
                                        ::mlir::TypeRange declared) {
      return ::orbek::firrtl::impl::areAnonymousTypeListsEquivalent(
          inferred, declared);
    }
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::ValueRange operands,
                    ::mlir::DictionaryAttr attributes,
                    ::mlir::OpaqueProperties properties,
                    ::mlir::RegionRange regions,
                    std::optional<::mlir::Location> location);
  }];
  let extraClassDeclaration = inferringClassDeclaration;
  let extraClassDefinition = probeValueClassDefinition # [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, std::optional<::mlir::Location> location,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr attributes,
        ::mlir::OpaqueProperties properties, ::mlir::RegionRange regions,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      auto type = inferReturnType(operands, attributes, properties, regions,
                                  location);
      if (!type)
        return ::mlir::failure();
      inferredReturnTypes.push_back(type);
      return ::mlir::success();
    }
  }];
}

//===----------------------------------------------------------------------===//
// Send and resolve
//===----------------------------------------------------------------------===//

def RefSendOp : InferringProbeOp<"ref.send", [
    PredOpTrait<"reference base type should match",
      CPred<"isProbeOfPassive($result.getType(), $base.getType())">>]> {
  let summary = "a probe of a hardware value";
  let description = [{
    The probe is of the passive form of the value's type; it is read-only
    and carries no layer.

      %p = firrtl.ref.send %a : !firrtl.uint<8>
  }];

  let arguments = (ins BaseType:$base);
  let results = (outs ReferenceType:$result);

  let assemblyFormat = [{
    $base attr-dict `:` custom<AnyType>(type($base))
  }];
}

def RefResolveOp : InferringProbeOp<"ref.resolve", [
    PredOpTrait<"reference base type should match",
      CPred<"isProbedType($ref.getType(), $result.getType())">>]> {
  let summary = "the value a probe refers to";
  let description = [{
    The layers of the probe must be in effect where it is read.

      %v = firrtl.ref.resolve %p : !firrtl.probe<uint<8>>
  }];

  let arguments = (ins ReferenceType:$ref);
  let results = (outs BaseType:$result);

  let assemblyFormat = [{
    $ref attr-dict `:` custom<AnyType>(type($ref))
  }];

  let hasVerifier = 1;
  let hasCanonicalizer = 1;
}

//===----------------------------------------------------------------------===//
// Indexing and casting
//===----------------------------------------------------------------------===//

def RefSubOp : InferringProbeOp<"ref.sub"> {
  let summary = "a probe of one field or element of a probed aggregate";
  let description = [{
    The result keeps the input's forceability and layer; its probed type
    may differ from the inferred one in aliases only. The custom form infers
    the result type; an op with another one prints in the generic form.

      %e = firrtl.ref.sub %p[1] : !firrtl.probe<bundle<a: uint<1>, b: uint<2>>>
  }];

  let arguments = (ins ReferenceType:$input, I32Attr:$index);
  let results = (outs ReferenceType:$result);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;

  let extraClassDeclaration = inferringClassDeclaration # [{
    /// The probe of element `index` of the probed aggregate of `input`, or
    /// null; with a location a failure is reported there.
    static ::orbek::firrtl::FIRRTLType
    inferReturnType(::mlir::Type input, unsigned index,
                    std::optional<::mlir::Location> location);
  }];
}

def RefCastOp : ProbeValueOp<"ref.cast", [
    PredOpTrait<"reference result must be compatible with reference input: "
                "recursively same or uninferred of same and can only demote "
                "rwprobe to probe",
      CPred<"::orbek::firrtl::areTypesRefCastable($result.getType(), "
            "$input.getType())">>]> {
  let summary = "a probe under a compatible reference type";
  let description = [{
    A cast may demote a read-write probe, forget widths, drop const and add
    layers; it drops a layer only where that layer is in effect.

      %q = firrtl.ref.cast %p : (!firrtl.rwprobe<uint<8>>) -> !firrtl.probe<uint>
  }];

  let arguments = (ins ReferenceType:$input);
  let results = (outs ReferenceType:$result);

  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";

  let hasVerifier = 1;
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Definition
//===----------------------------------------------------------------------===//

def RefDefineOp : FIRRTLOp<"ref.define", [SameTypeOperands,
    DeclareOpInterfaceMethods<FConnectLike, ["getConnectBehaviorKind"]>]> {
  let summary = "makes a probe destination refer to what a source refers to";
  let description = [{
    A destination is defined exactly once.

      firrtl.ref.define %out, %p : !firrtl.probe<uint<8>>
  }];

  let arguments = (ins ReferenceType:$dest, ReferenceType:$src);
  let results = (outs);

  let assemblyFormat = "$dest `,` $src attr-dict `:` qualified(type($dest))";

  let hasVerifier = 1;

  let extraClassDefinition = [{
    ::orbek::firrtl::ConnectBehaviorKind $cppClass::getConnectBehaviorKind() {
      return ::orbek::firrtl::ConnectBehaviorKind::StaticSingleConnect;
    }
  }];
}

//===----------------------------------------------------------------------===//
// Read-write probes of inner symbols
//===----------------------------------------------------------------------===//

def RWProbeOp : ProbeValueOp<"ref.rwprobe", [
    DeclareOpInterfaceMethods<InnerRefUserOpInterface>]> {
  let summary = "a read-write probe of a declaration or port named by an "
                "inner symbol";
  let description = [{
    The target must be in the same module, come before the op and have the
    probed type.

      %p = firrtl.ref.rwprobe <@Top::@w> : !firrtl.rwprobe<uint<8>>
  }];

  let arguments = (ins InnerRefAttrConstraint:$target);
  let results = (outs RWProbeType:$result);

  // `$target attr-dict `:` type($result)`, the result read as a reference
  // type; by hand, since the generated parser reads any type there.
  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// Force and release
//===----------------------------------------------------------------------===//

// A statement on the value behind a read-write probe. The clock is read as a
// clock or an alias of one and the predicate as a uint or an alias of one
// (the verifier checks the width); the probe and the source are read as any
// type, so that an unsuitable one reaches the verifier.
class ProbeForceLikeOp<string mnemonic, dag operands, string operandFormat,
                       list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits> {
  let arguments = operands;
  let results = (outs);
  let assemblyFormat = operandFormat;
  let hasVerifier = 1;
  // One whose predicate is a constant zero never acts and is erased.
  let hasCanonicalizer = 1;
  let extraClassDeclaration = probeTypeRelations;
}

defvar clockTypeFormat =
    [{custom<TypeOf>(type($clock), "TypeClass<ClockTypeOrAlias>{}")}];
defvar predicateTypeFormat =
    [{custom<TypeOf>(type($predicate), "TypeClass<UIntTypeOrAlias>{}")}];

defvar forceRelation = PredOpTrait<
    "reference type of dest should be RWProbe of src",
    CPred<"isRWProbeOf($dest.getType(), $src.getType())">>;

def RefForceOp : ProbeForceLikeOp<"ref.force",
    (ins AnyClockType:$clock, UInt1Type:$predicate, RWProbeType:$dest,
         BaseType:$src),
    !strconcat("$clock `,` $predicate `,` $dest `,` $src attr-dict `:` ",
               clockTypeFormat, " `,` ", predicateTypeFormat,
               " `,` custom<AnyType>(type($dest)) `,` ",
               "custom<AnyType>(type($src))"),
    [forceRelation]> {
  let summary = "forces the probed value to a source value on a clock edge";
  let description = [{
      firrtl.ref.force %clock, %en, %p, %v : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  }];
}

def RefForceInitialOp : ProbeForceLikeOp<"ref.force_initial",
    (ins UInt1Type:$predicate, RWProbeType:$dest, BaseType:$src),
    !strconcat("$predicate `,` $dest `,` $src attr-dict `:` ",
               predicateTypeFormat, " `,` custom<AnyType>(type($dest)) `,` ",
               "custom<AnyType>(type($src))"),
    [forceRelation]> {
  let summary = "forces the probed value to a source value from the start";
  let description = [{
      firrtl.ref.force_initial %en, %p, %v : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
  }];
}

def RefReleaseOp : ProbeForceLikeOp<"ref.release",
    (ins AnyClockType:$clock, UInt1Type:$predicate, RWProbeType:$dest),
    !strconcat("$clock `,` $predicate `,` $dest attr-dict `:` ",
               clockTypeFormat, " `,` ", predicateTypeFormat,
               " `,` custom<AnyType>(type($dest))")> {
  let summary = "releases a force of the probed value on a clock edge";
  let description = [{
      firrtl.ref.release %clock, %en, %p : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  }];
}

def RefReleaseInitialOp : ProbeForceLikeOp<"ref.release_initial",
    (ins UInt1Type:$predicate, RWProbeType:$dest),
    !strconcat("$predicate `,` $dest attr-dict `:` ", predicateTypeFormat,
               " `,` custom<AnyType>(type($dest))")> {
  let summary = "releases a force of the probed value from the start";
  let description = [{
      firrtl.ref.release_initial %en, %p : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
  }];
}

//===----------------------------------------------------------------------===//
// Cross-module references
//===----------------------------------------------------------------------===//

// A reference to the value at the `hw.hierpath` named `ref`; the suffix
// travels with it unread.
class XMROp<string mnemonic, Type resultType>
    : FIRRTLOp<mnemonic, [Pure,
        DeclareOpInterfaceMethods<SymbolUserOpInterface>]> {
  let arguments = (ins FlatSymbolRefAttr:$ref,
      DefaultValuedAttr<UntypedStrAttr, "\"\"">:$verbatimSuffix);
  let results = (outs resultType:$result);

  let assemblyFormat = [{
    $ref (`,` $verbatimSuffix^)? attr-dict `:` custom<AnyType>(type($result))
  }];
}

def XMRRefOp : XMROp<"xmr.ref", ReferenceType> {
  let summary = "a probe of the value at a hierarchical path";
  let description = [{
      %p = firrtl.xmr.ref @path, ".sub" : !firrtl.rwprobe<uint<8>>
  }];
}

def XMRDerefOp : XMROp<"xmr.deref", PassiveType> {
  let summary = "the value at a hierarchical path";
  let description = [{
      %v = firrtl.xmr.deref @path : !firrtl.uint<8>
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLPROBES_TD

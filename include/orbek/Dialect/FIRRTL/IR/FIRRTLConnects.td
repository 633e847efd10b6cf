//===- FIRRTLConnects.td - Connects, attach and force -*- tablegen -*-===//
//
// The statements that drive hardware values: the two connects, which share
// one shape (`ConnectStatementOp`), attach of analog values and force. The
// connect verifiers, with the flow and const-connection rules, are in
// FIRRTLConnects.cpp and FIRRTLFlow.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_TD

// An analog value, or a value of an alias of an analog type.
def AnyAnalogType : BaseTypeAliasOr<"AnalogType", "analog type">;

//===----------------------------------------------------------------------===//
// Connects
//===----------------------------------------------------------------------===//

// A last-connect statement from `src` into `dest`, both of `operandType`.
// The two types are written once when they are equal.
class ConnectStatementOp<string mnemonic, Type operandType,
                         list<Trait> traits = []>
    : FIRRTLOp<mnemonic, traits # [
        DeclareOpInterfaceMethods<FConnectLike,
                                  ["getConnectBehaviorKind"]>]> {
  let arguments = (ins operandType:$dest, operandType:$src);
  let results = (outs);

  let assemblyFormat = [{
    $dest `,` $src attr-dict `:`
    custom<OptionalBinaryOpTypes>(type($dest), type($src))
  }];

  let hasVerifier = 1;

  let extraClassDefinition = [{
    ::orbek::firrtl::ConnectBehaviorKind $cppClass::getConnectBehaviorKind() {
      return ::orbek::firrtl::ConnectBehaviorKind::LastConnect;
    }
  }];
}

def ConnectOp : ConnectStatementOp<"connect", BaseOrForeignType> {
  let hasCanonicalizer = 1;
  let summary = "drives a value from another of an equivalent type";
  let description = [{
    The source drives the destination; a later connect to the same
    destination overrides an earlier one. The types need only be
    equivalent, and the destination may be wider than the source.

      firrtl.connect %dest, %src : !firrtl.uint<8>, !firrtl.uint<4>
  }];
}

def MatchingConnectOp : ConnectStatementOp<"matchingconnect",
    SizedPassiveOrForeignType, [
      PredOpTrait<"operands must be structurally equivalent",
        CPred<"::orbek::firrtl::areAnonymousTypesEquivalent("
              "$dest.getType(), $src.getType())">>]> {
  let hasCanonicalizeMethod = 1;
  let summary = "drives a value from another of the same sized passive type";
  let description = [{
    The strict connect: both sides are sized, passive and structurally
    equivalent.

      firrtl.matchingconnect %dest, %src : !firrtl.uint<8>
  }];
}

//===----------------------------------------------------------------------===//
// Attach
//===----------------------------------------------------------------------===//

def AttachOp : FIRRTLOp<"attach"> {
  let summary = "joins analog values";
  let description = [{
    The attached analog values are one net. All known widths must agree.

      firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.analog<8>
  }];

  let arguments = (ins Variadic<AnyAnalogType>:$attached);
  let results = (outs);

  let assemblyFormat = "$attached attr-dict (`:` type($attached)^)?";

  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;
}

//===----------------------------------------------------------------------===//
// Force
//===----------------------------------------------------------------------===//

def ForceOp : FIRRTLOp<"force", [SameTypeOperands]> {
  let summary = "forces a hardware value to another";
  let description = [{
      firrtl.force %dest, %src : !firrtl.uint<4>, !firrtl.uint<4>
  }];

  let arguments = (ins BaseType:$dest, BaseType:$src);
  let results = (outs);

  let assemblyFormat = [{
    $dest `,` $src attr-dict `:` qualified(type($dest)) `,`
    qualified(type($src))
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCONNECTS_TD

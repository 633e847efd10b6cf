//===- FIRRTLVerifIntrinsics.td - Verification intrinsics --*- tablegen -*-===//
//
// Verification obligations without a clock: the five obligations on a
// 1-bit property, and the unclocked assumption with a message. They may
// have effects: nothing erases them for lack of users.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVERIFINTRINSICS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLVERIFINTRINSICS_TD

// A 1-bit property, an optional 1-bit enable and an optional label:
//   firrtl.int.verif.assert %p, %en {label = "check"}
//       : !firrtl.uint<1>, !firrtl.uint<1>
class VerifIntrinsicOp<string mnemonic>
    : IntrinsicOp<"verif." # mnemonic> {
  let arguments = (ins UInt1Type:$property, Optional<UInt1Type>:$enable,
                       OptionalAttr<UntypedStrAttr>:$label);
  let results = (outs);
  let assemblyFormat = "operands attr-dict `:` type(operands)";
}

def VerifAssertIntrinsicOp : VerifIntrinsicOp<"assert"> {
  let summary = "the property holds";
}
def VerifAssumeIntrinsicOp : VerifIntrinsicOp<"assume"> {
  let summary = "the property is assumed to hold";
}
def VerifCoverIntrinsicOp : VerifIntrinsicOp<"cover"> {
  let summary = "the property is a cover point";
}
def VerifEnsureIntrinsicOp : VerifIntrinsicOp<"ensure"> {
  let summary = "the property holds, as a guarantee of the design";
}
def VerifRequireIntrinsicOp : VerifIntrinsicOp<"require"> {
  let summary = "the property is required of the design's inputs";
}

def UnclockedAssumeIntrinsicOp : IntrinsicOp<"unclocked_assume"> {
  let summary = "an assumption tied to no clock";
  let description = [{
    The predicate is assumed to hold while the enable is 1; `message` is a
    format string over the substitutions. An empty `name` is not printed.

      firrtl.int.unclocked_assume %p, %en, "x is %d"(%x)
          : !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8> {name = "a"}
  }];

  let arguments = (ins UInt1Type:$predicate, UInt1Type:$enable,
                       UntypedStrAttr:$message,
                       Variadic<AnyNonTokenType>:$substitutions,
                       UntypedStrAttr:$name);
  let results = (outs);

  let hasCustomAssemblyFormat = 1;
  let hasCanonicalizer = 1;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVERIFINTRINSICS_TD

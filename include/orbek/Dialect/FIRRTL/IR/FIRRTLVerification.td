//===- FIRRTLVerification.td - Verification statements -*- tablegen -*-===//
//
// The clocked verification statements (assert, assume, cover) and stop.
// Their dictionaries leave an empty `name` out (FIRRTLVerifSyntax.h).
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVERIFICATION_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLVERIFICATION_TD

//===----------------------------------------------------------------------===//
// Assertions, assumptions and covers
//===----------------------------------------------------------------------===//

// A statement that checks `predicate` at the `eventControl` edge of `clock`
// while `enable` is 1, with a message whose placeholders the substitutions
// fill. The three ops differ only in what the check means.
class VerifOp<string mnemonic, string what> : FIRRTLOp<mnemonic> {
  let summary = what # " a condition at a clock edge";
  let description = [{
      firrtl.}] # mnemonic # [{ %clk, %p, %en, "fail"(%x) : !firrtl.clock,
          !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>
          {eventControl = 0 : i32, isConcurrent = false, name = "tick"}

    An empty name means that the statement is unnamed; it is not printed.
  }];

  let arguments = (ins
    AnyClockType:$clock,
    UInt1Type:$predicate,
    UInt1Type:$enable,
    StrAttr:$message,
    Variadic<AnyNonTokenType>:$substitutions,
    StrAttr:$name,
    DefaultValuedAttr<BoolAttr, "false">:$isConcurrent,
    DefaultValuedAttr<EventControlAttrConstraint,
                      "::orbek::firrtl::EventControl::AtPosEdge">:$eventControl
  );
  let results = (outs);

  // Both types of the predicate and the enable are read as uints, aliases
  // included, as the verifier accepts them: the printer writes them as they
  // are.
  let assemblyFormat = [{
    $clock `,` $predicate `,` $enable `,` $message
    (`` `(` $substitutions^ `)`)? `:`
    type($clock) `,` type($predicate) `,` type($enable)
    (`,` type($substitutions)^)?
    custom<VerifAttrs>(attr-dict, "getElidedAttrNames()")
  }];

  let extraClassDeclaration = [{
    /// The inherent attributes that the custom form states before the
    /// dictionary.
    static ::llvm::ArrayRef<::llvm::StringRef> getElidedAttrNames() {
      static const ::llvm::StringRef names[] = {"message"};
      return names;
    }
  }];
}

def AssertOp : VerifOp<"assert", "asserts">;
def AssumeOp : VerifOp<"assume", "assumes">;
def CoverOp : VerifOp<"cover", "covers">;

//===----------------------------------------------------------------------===//
// Stop
//===----------------------------------------------------------------------===//

def StopOp : FIRRTLOp<"stop"> {
  let summary = "stops the simulation at a clock edge";
  let description = [{
    Stops with `exitCode` at a rising edge of `clock` while `cond` is 1.

      firrtl.stop %clk, %c, 0 {name = "done"} : !firrtl.clock, !firrtl.uint<1>
  }];

  let arguments = (ins AnyClockType:$clock, UInt1Type:$cond, I32Attr:$exitCode,
                       StrAttr:$name);
  let results = (outs);

  let assemblyFormat = [{
    $clock `,` $cond `,` $exitCode ``
    custom<VerifAttrs>(attr-dict, "getElidedAttrNames()") `:`
    type($clock) `,` type($cond)
  }];

  let extraClassDeclaration = [{
    /// The inherent attributes that the custom form states before the
    /// dictionary.
    static ::llvm::ArrayRef<::llvm::StringRef> getElidedAttrNames() {
      static const ::llvm::StringRef names[] = {"exitCode"};
      return names;
    }
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVERIFICATION_TD

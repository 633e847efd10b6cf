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
    UntypedStrAttr:$message,
    Variadic<AnyNonTokenType>:$substitutions,
    UntypedStrAttr:$name,
    DefaultValuedAttr<BoolAttr, "false">:$isConcurrent,
    DefaultValuedAttr<EventControlAttrConstraint,
                      "::orbek::firrtl::EventControl::AtPosEdge">:$eventControl
  );
  let results = (outs);

  // Hand-written (FIRRTLVerification.cpp), so that an op missing its
  // message prints in the generic form.
  let hasCustomAssemblyFormat = 1;

  // A statement that can never report anything is erased
  // (FIRRTLStatementCanonicalizations.cpp).
  let hasCanonicalizer = 1;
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
                       UntypedStrAttr:$name);
  let results = (outs);

  let hasCustomAssemblyFormat = 1;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVERIFICATION_TD

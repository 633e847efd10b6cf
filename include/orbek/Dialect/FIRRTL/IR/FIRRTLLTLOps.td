//===- FIRRTLLTLOps.td - Temporal-logic intrinsic ops ------*- tablegen -*-===//
//
// The operators of linear temporal logic over 1-bit values. They have no
// sequence or property type of their own: every value they take is a 1-bit
// uint (the clock and past ops also take a clock) and their result is always
// the non-const uint<1>. The dialect gives them no meaning beyond their
// shape; all of them are pure.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLLTLOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLLTLOPS_TD

// A temporal-logic op: `operandKinds` in, a uint<1> out, written as the items
// of `syntax`, the attribute dictionary and the functional type.
class LTLIntrinsicOp<string mnemonic, dag operandKinds, string syntax,
                     list<Trait> traits = []>
    : FixedResultIntrinsicOp<"ltl." # mnemonic, inferredUInt1, 0, traits> {
  let arguments = operandKinds;
  let results = (outs UInt1Type:$result);
  let assemblyFormat = syntax #
      " attr-dict `:` functional-type(operands, results)";
}

//===----------------------------------------------------------------------===//
// Operators without parameters
//===----------------------------------------------------------------------===//

class LTLBinaryIntrinsicOp<string mnemonic, list<Trait> traits = []>
    : LTLIntrinsicOp<mnemonic, (ins UInt1Type:$lhs, UInt1Type:$rhs),
                     "operands", traits>;

class LTLUnaryIntrinsicOp<string mnemonic>
    : LTLIntrinsicOp<mnemonic, (ins UInt1Type:$input), "operands">;

def LTLAndIntrinsicOp : LTLBinaryIntrinsicOp<"and", [Commutative]> {
  let summary = "both sequences or properties hold";
}
def LTLOrIntrinsicOp : LTLBinaryIntrinsicOp<"or", [Commutative]> {
  let summary = "either sequence or property holds";
}
def LTLIntersectIntrinsicOp : LTLBinaryIntrinsicOp<"intersect",
                                                   [Commutative]> {
  let summary = "both sequences hold and end together";
}
def LTLConcatIntrinsicOp : LTLBinaryIntrinsicOp<"concat"> {
  let summary = "rhs follows lhs";
}
def LTLImplicationIntrinsicOp : LTLBinaryIntrinsicOp<"implication"> {
  let summary = "rhs holds whenever lhs does";
}
def LTLUntilIntrinsicOp : LTLBinaryIntrinsicOp<"until"> {
  let summary = "lhs holds until rhs does";
}
def LTLEventuallyIntrinsicOp : LTLUnaryIntrinsicOp<"eventually"> {
  let summary = "the input holds at some later time";
}
def LTLNotIntrinsicOp : LTLUnaryIntrinsicOp<"not"> {
  let summary = "the property does not hold";
}

def LTLClockIntrinsicOp : LTLIntrinsicOp<"clock",
    (ins UInt1Type:$input, AnyClockType:$clock), "$input `,` $clock"> {
  let summary = "the input sampled on a clock";
}

//===----------------------------------------------------------------------===//
// Delay, repetitions and past
//===----------------------------------------------------------------------===//
//
// Their parameters are signless 64-bit integers, printed bare; an absent
// optional one leaves no trace:
//   %d = firrtl.int.ltl.delay %a, 2, 3 : (!firrtl.uint<1>) -> !firrtl.uint<1>

class LTLRepeatLikeIntrinsicOp<string mnemonic, bit optionalMore>
    : LTLIntrinsicOp<mnemonic,
        !if(optionalMore,
            (ins UInt1Type:$input, Int64Prop:$base,
                 OptionalAttr<Int64Prop>:$more),
            (ins UInt1Type:$input, Int64Prop:$base, Int64Prop:$more)),
        !if(optionalMore, "$input `,` $base (`,` $more^)?",
                          "$input `,` $base `,` $more")>;

def LTLDelayIntrinsicOp : LTLIntrinsicOp<"delay",
    (ins UInt1Type:$input, Int64Prop:$delay, OptionalAttr<Int64Prop>:$length),
    "$input `,` $delay (`,` $length^)?"> {
  let summary = "the input, delayed by delay cycles, for up to length more";
}

def LTLRepeatIntrinsicOp : LTLRepeatLikeIntrinsicOp<"repeat", 1> {
  let summary = "base consecutive repetitions, and up to more further ones";
}

def LTLGoToRepeatIntrinsicOp : LTLRepeatLikeIntrinsicOp<"goto_repeat", 0> {
  let summary = "a go-to repetition of base to base + more occurrences";
}

def LTLNonConsecutiveRepeatIntrinsicOp
    : LTLRepeatLikeIntrinsicOp<"non_consecutive_repeat", 0> {
  let summary = "a non-consecutive repetition of base to base + more "
                "occurrences";
}

def LTLPastIntrinsicOp : LTLIntrinsicOp<"past",
    (ins UInt1Type:$input, Int64Prop:$delay, AnyClockType:$clock),
    "$input `,` $delay `,` $clock"> {
  let summary = "the input's value delay cycles ago on the clock";
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLLTLOPS_TD

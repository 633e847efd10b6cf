//===- FIRRTLCanonicalizationLogic.td ----------------------*- tablegen -*-===//
//
// The declarative bitwise, reduction and connect rules, included from
// FIRRTLCanonicalization.td.
//
// The and/or/xor rules and the andr/orr/xorr rules are written once per kind
// as multiclasses; `defm And : ...` makes `extendAnd`, `AndOfSelf` and so on.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD

//===----------------------------------------------------------------------===//
// Constraints and helpers
//===----------------------------------------------------------------------===//

// The two types differ once every const flag is dropped.
def TypesDiffer : FIRRTLConstraint<"typesDiffer($0, $1)">;
def NotEqualTypes
    : Constraint<CPred<"!::orbek::firrtl::patterns::haveEquivalentTypes($0, "
                       "$1)">>;
// A `firrtl.constant` with every bit set.
def AllOnesConstantOp : FIRRTLConstraint<"isAllOnesConstant($0)">;
// Both integer widths uninferred, or both known and equal.
def EqualIntWidths : FIRRTLConstraint<"haveEqualIntWidths($0, $1)">;
def AtMostOneBit : FIRRTLConstraint<"hasAtMostOneBit($0)">;
def UIntTyped : FIRRTLConstraint<"isUIntTyped($0)">;
def SIntTyped : FIRRTLConstraint<"isSIntTyped($0)">;
def NonZeroWidth : FIRRTLConstraint<"hasNonZeroWidth($0)">;
// A pad of the value fills the new bits with zeros.
def ZeroExtends : FIRRTLConstraint<"isZeroExtendedByPad($0)">;
// The pad result `$0` is wider than / at least as wide as its input `$1`.
def PadWidens : FIRRTLConstraint<"padWidens($0, $1)">;
def PadKeepsBits : FIRRTLConstraint<"padKeepsBits($0, $1)">;
def PassiveValue : FIRRTLConstraint<"isPassiveValue($0)">;

// width($0) - width($1) as a 32-bit amount.
def WidthDiff : FIRRTLCall<"getWidthDiffAttr($_builder, $0, $1)">;
def OnesOfRoot : FIRRTLCall<"getOnesOfType($_builder, $_loc, $0)">;
def ZeroOfRoot : FIRRTLCall<"getZeroOfType($_builder, $_loc, $0)">;
// `$1` as a source for a matching connect into `$0`: a const flag that the
// destination lacks is cast away.
def FitToDest : FIRRTLCall<"fitToDest($_builder, $_loc, $0, $1)">;

//===----------------------------------------------------------------------===//
// Bitwise ops
//===----------------------------------------------------------------------===//

// The rules every bitwise op has.
multiclass BitwiseRules<Op root> {
  // Operands of different types are padded to the result width.
  def "extend" # NAME
      : FIRRTLPat<(root:$old $lhs, $rhs),
            (FitToRoot $old,
                (MoveNameHint $old,
                    (root (PadPrimOp $lhs, (RootWidth $old)),
                          (PadPrimOp $rhs, (RootWidth $old))))),
            [(KnownWidth $lhs), (KnownWidth $rhs), (TypesDiffer $lhs, $rhs)]>;

  // A constant goes second, where the other rules look for it.
  def "moveConst" # NAME
      : FIRRTLPat<(root:$old $x, $y), (MoveNameHint $old, (root $y, $x)),
            [(AnyConstantOp $x), (NonConstantOp $y)]>;
}

// op(x, 0) is x, for or and xor.
multiclass ZeroIdentityRule<Op root> {
  def NAME # "OfZero"
      : FIRRTLPat<(root:$old $x, (ConstantOp:$zcst $value)),
            (FitToRoot $old,
                (MoveNameHint $old,
                    (AsUIntPrimOp (PadPrimOp $x, (RootWidth $old))))),
            [(KnownWidth $x), (ZeroConstantOp $zcst), (KnownWidth $old)]>;
}

// op(x, x) is x, for and and or.
multiclass IdempotentRule<Op root> {
  def NAME # "OfSelf"
      : FIRRTLPat<(root:$old $x, $x),
            (FitToRoot $old, (MoveNameHint $old, (AsUIntPrimOp $x))),
            [(KnownWidth $x)]>;
}

// op(x, pad(y)) with a zero-extending pad: the high bits of x pass through
// unchanged (or and xor with zeros), only the low bits meet y.
multiclass PadSplitRule<Op root> {
  def NAME # "OfPad"
      : FIRRTLPat<(root:$old AnyUIntType:$x, (PadPrimOp:$pad $y, $n)),
            (FitToRoot $old,
                (MoveNameHint $old,
                    (CatPrimOp (variadic
                        (HeadPrimOp $x, (WidthDiff $x, $y)),
                        (root (TailPrimOp $x, (WidthDiff $x, $y)), $y))))),
            [(KnownWidth $x), (EqualTypes $x, $pad)]>;
}

defm And : BitwiseRules<AndPrimOp>, IdempotentRule<AndPrimOp>;
defm Or : BitwiseRules<OrPrimOp>, ZeroIdentityRule<OrPrimOp>,
          IdempotentRule<OrPrimOp>, PadSplitRule<OrPrimOp>;
defm Xor : BitwiseRules<XorPrimOp>, ZeroIdentityRule<XorPrimOp>,
           PadSplitRule<XorPrimOp>;

def AndOfZero : FIRRTLPat<(AndPrimOp:$old $x, (ConstantOp:$zcst $value)),
                    (ZeroOfRoot $old),
                    [(KnownWidth $x), (ZeroConstantOp $zcst)]>;

def AndOfAllOne
    : FIRRTLPat<(AndPrimOp:$old $x, (ConstantOp:$ocst $value)),
          (FitToRoot $old,
              (MoveNameHint $old,
                  (AsUIntPrimOp (PadPrimOp $x, (RootWidth $old))))),
          [(KnownWidth $x), (EqualTypes $x, $ocst), (AllOnesConstantOp $ocst)]>;

def OrOfAllOne : FIRRTLPat<(OrPrimOp:$old $x, (ConstantOp:$ocst $value)),
                     (OnesOfRoot $old),
                     [(KnownWidth $x), (EqualTypes $x, $ocst),
                      (AllOnesConstantOp $ocst)]>;

def XorOfSelf : FIRRTLPat<(XorPrimOp:$old $x, $x), (ZeroOfRoot $old),
                    [(KnownWidth $x)]>;

// and(x, pad(y)) with a zero-extending pad: the high bits are 0.
def AndOfPad
    : FIRRTLPat<(AndPrimOp:$old (either AnyUIntType:$x, (PadPrimOp:$pad $y, $n))),
          (FitToRoot $old,
              (MoveNameHint $old,
                  (PadPrimOp (AndPrimOp (TailPrimOp $x, (WidthDiff $x, $y)),
                                        $y),
                             $n))),
          [(KnownWidth $x), (EqualTypes $x, $pad)]>;

// The bits of a uint under a signed cast meet the other operand as they
// are; the new and needs a uint on both sides, so the cast input must be one.
def AndOfAsSIntL
    : FIRRTLPat<(AndPrimOp:$old (AsSIntPrimOp AnyUIntType:$x), $y),
          (FitToRoot $old,
              (MoveNameHint $old, (AndPrimOp $x, (AsUIntPrimOp $y)))),
          [(KnownWidth $x), (EqualIntWidths $x, $y)]>;

def AndOfAsSIntR
    : FIRRTLPat<(AndPrimOp:$old $x, (AsSIntPrimOp AnyUIntType:$y)),
          (FitToRoot $old,
              (MoveNameHint $old, (AndPrimOp (AsUIntPrimOp $x), $y))),
          [(KnownWidth $x), (EqualIntWidths $x, $y)]>;

// or(a, orr(b)) with a of at most one bit: one or-reduction of both.
def OrOrr
    : FIRRTLPat<(OrPrimOp:$old $a, (OrRPrimOp $b)),
          (FitToRoot $old,
              (MoveNameHint $old,
                  (OrRPrimOp (CatPrimOp (variadic (AsUIntPrimOp $a),
                                                  (AsUIntPrimOp $b)))))),
          [(AtMostOneBit $a)]>;

//===----------------------------------------------------------------------===//
// Reductions
//===----------------------------------------------------------------------===//

// The rules every reduction has.
multiclass ReductionRules<Op root> {
  // A sign cast does not change the bits.
  def NAME # "asSInt"
      : FIRRTLPat<(root:$old (AsSIntPrimOp $x)),
            (FitToRoot $old, (MoveNameHint $old, (root $x))),
            [(KnownWidth $x), (IntTypes $x)]>;
  def NAME # "asUInt"
      : FIRRTLPat<(root:$old (AsUIntPrimOp $x)),
            (FitToRoot $old, (MoveNameHint $old, (root $x))),
            [(KnownWidth $x), (IntTypes $x)]>;

  // A reduction of a cat with the same reduction as an input reduces the
  // bits of that input directly.
  def NAME # "Cat" # NAME # "_left"
      : FIRRTLPat<(root:$old (CatPrimOp (variadic $x, (root $y)))),
            (FitToRoot $old,
                (MoveNameHint $old,
                    (root (CatPrimOp (variadic $x, (AsUIntPrimOp $y)))))),
            []>;
  def NAME # "Cat" # NAME # "_right"
      : FIRRTLPat<(root:$old (CatPrimOp (variadic (root $y), $x))),
            (FitToRoot $old,
                (MoveNameHint $old,
                    (root (CatPrimOp (variadic (AsUIntPrimOp $y), $x))))),
            []>;
}

// Zeros added by a pad change neither the or nor the parity of the bits.
multiclass PadDropRule<Op root> {
  def NAME # "PadU"
      : FIRRTLPat<(root:$old (PadPrimOp:$pad $x, $n)),
            (FitToRoot $old, (MoveNameHint $old, (root $x))),
            [(KnownWidth $x), (UIntTyped $x), (PadKeepsBits $pad, $x)]>;
}

defm AndR : ReductionRules<AndRPrimOp>;
defm OrR : ReductionRules<OrRPrimOp>, PadDropRule<OrRPrimOp>;
defm XorR : ReductionRules<XorRPrimOp>, PadDropRule<XorRPrimOp>;

// A pad that adds at least one zero bit makes the and-reduction 0. A
// zero-width value is extended with zeros whatever its sign.
def AndRPadU : FIRRTLPat<(AndRPrimOp:$old (PadPrimOp:$pad $x, $n)),
                   (ZeroOfRoot $old),
                   [(KnownWidth $x), (ZeroExtends $x), (PadWidens $pad, $x)]>;

// Copies of a sign bit do not change the and-reduction; a zero-width sint
// has no sign bit to copy and is left to `AndRPadU`.
def AndRPadS : FIRRTLPat<(AndRPrimOp:$old (PadPrimOp $x, $n)),
                   (FitToRoot $old, (MoveNameHint $old, (AndRPrimOp $x))),
                   [(KnownWidth $x), (SIntTyped $x), (NonZeroWidth $x)]>;

//===----------------------------------------------------------------------===//
// Connects
//===----------------------------------------------------------------------===//

// A connect between integers of different widths drives the padded source.
def ConnectExtension
    : Pat<(ConnectOp AnyIntType:$dst, AnyIntType:$src),
          (MatchingConnectOp $dst,
              (FitToDest $dst, (PadPrimOp $src, (RootWidth $dst)))),
          [(KnownWidth $dst), (KnownWidth $src), (NotEqualTypes $src, $dst)]>;

// A matching connect also needs passive types.
def ConnectSameType : Pat<(ConnectOp $dst, $src), (MatchingConnectOp $dst, $src),
                          [(EqualTypes $dst, $src), (KnownWidth $dst),
                           (PassiveValue $dst)]>;

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD

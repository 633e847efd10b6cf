//===- FIRRTLCanonicalization.td - Declarative rewrites ----*- tablegen -*-===//
//
// The declarative canonicalization rules of the firrtl dialect. Each rule
// becomes a pattern class of `orbek::firrtl::patterns`; the op hooks add the
// rules of their op, and `populateWithGenerated` adds them all.
//
// A rule that replaces its root builds its ops with inferred types and then
// fits the replacement to the root's type (`fitToRoot`), which only drops a
// const flag the root does not have. Rules that use the root's width as an
// amount require that width to be known.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_TD

include "mlir/IR/PatternBase.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.td"

//===----------------------------------------------------------------------===//
// Constraints and helpers (FIRRTLCanonicalization.h)
//===----------------------------------------------------------------------===//

class FIRRTLConstraint<string pred>
    : Constraint<CPred<"::orbek::firrtl::patterns::" # pred>>;

// The value's type is a hardware type without an uninferred width.
def KnownWidth : FIRRTLConstraint<"hasKnownWidth($0)">;
// The value is defined by a constant op of the dialect.
def AnyConstantOp : FIRRTLConstraint<"isConstantDefined($0)">;
def NonConstantOp
    : Constraint<CPred<"!::orbek::firrtl::patterns::isConstantDefined($0)">>;
def ZeroConstantOp : FIRRTLConstraint<"isZeroConstant($0)">;
def OneConstantOp : FIRRTLConstraint<"isOneConstant($0)">;
def EqualTypes : FIRRTLConstraint<"haveEquivalentTypes($0, $1)">;
// A value that replaces a root must have the root's exact type: users see
// aliases and const flags.
def SameType : FIRRTLConstraint<"haveSameType($0, $1)">;
def EqualWidths : FIRRTLConstraint<"haveEqualBitWidths($0, $1)">;
def IntTypes : FIRRTLConstraint<"isIntTyped($0)">;
def SameIntKinds : FIRRTLConstraint<"haveSameIntKind($0, $1)">;
def ZeroWidthSel : FIRRTLConstraint<"hasZeroWidth($0)">;
// An integer of known width 0 or 1.
def NarrowSel : FIRRTLConstraint<"hasWidthAtMostOne($0)">;
def IsZeroAttr : FIRRTLConstraint<"isZeroAttr($0)">;
// Both arms of a mux are integers that hold bit `hi`.
def ArmsHoldBits : FIRRTLConstraint<"armsHoldBits($0, $1, $2)">;
// The amount of a shift by a constant can be held by `amount`.
def ShiftAmountFits : FIRRTLConstraint<"shiftAmountFits($0)">;
// Moving the pad outside the subtraction keeps the result.
def SubPadExact : FIRRTLConstraint<"isSubOfPadExact($0, $1, $2)">;
// The index constant names an element of the vector.
def IndexInRange : FIRRTLConstraint<"isIndexInRange($0, $1)">;
// The subindex has the subaccess's type, or one that only a const cast
// separates from it while the subaccess is only read.
def SubindexFits : FIRRTLConstraint<"canSubindexReplace($0, $1)">;
// `hi` of the low bits is right below `lo` of the high bits.
def AdjacentBits : FIRRTLConstraint<"areAdjacent($0, $1)">;
// A value that stands in for a root may be read where the root was: a value
// that may only be written (the address of a memory port) would turn a
// connect from the root into one that fails verification.
def ReadableSource : FIRRTLConstraint<"isReadableSource($0)">;

// Ops built by a rule infer their types, which name a type alias only where
// a mux takes its arm's: a root declared with an alias result is left alone,
// so that its users keep the type they were built with, and a mux built for
// the root takes the root's type.
def NoAliasRoot : FIRRTLConstraint<"hasNoTypeAlias($0)">;

// A rule of this file; its root is bound to `$old`.
class FIRRTLPat<dag pattern, dag result, list<dag> preds = []>
    : Pat<pattern, result, !listconcat(preds, [(NoAliasRoot $old)])>;

class FIRRTLCall<string call>
    : NativeCodeCall<"::orbek::firrtl::patterns::" # call>;

def MoveNameHint : NativeCodeCall<"::orbek::firrtl::moveNameHint($0, $1)">;
def FitToRoot : FIRRTLCall<"fitToRoot($_builder, $_loc, $0, $1)">;
def RootWidth : FIRRTLCall<"getWidthAttr($_builder, $0)">;
def ShiftAmount : FIRRTLCall<"getShiftAmount($_builder, $0, $1)">;
def ConstIndexAttr : FIRRTLCall<"getIndexAttr($_builder, $0)">;
def AddAttrs : FIRRTLCall<"addI32Attrs($_builder, $0, $1)">;
// A uint<1> zero constant standing in for the selector `$0`, const when it
// is; the rebuilt mux takes the old one's result type as it is (an alias
// arm would otherwise make it infer the alias).
def ZeroSelType : FIRRTLCall<"getZeroSelectorType($_builder, $0)">;
def ZeroSelValue : FIRRTLCall<"getZeroSelectorValue($_builder)">;

//===----------------------------------------------------------------------===//
// Addition and subtraction
//===----------------------------------------------------------------------===//

def moveConstAdd : FIRRTLPat<(AddPrimOp:$old $x, $y),
                       (MoveNameHint $old, (AddPrimOp $y, $x)),
                       [(AnyConstantOp $x), (NonConstantOp $y)]>;

def AddOfZero : FIRRTLPat<(AddPrimOp:$old $x, (ConstantOp:$zcst $value)),
                    (FitToRoot $old, (PadPrimOp $x, (RootWidth $old))),
                    [(KnownWidth $x), (ZeroConstantOp $zcst),
                     (KnownWidth $old)]>;

def AddOfSelf : FIRRTLPat<(AddPrimOp:$old $x, $x),
                    (MoveNameHint $old,
                        (ShlPrimOp $x, (NativeCodeCall<"$_builder.getI32IntegerAttr(1)">))),
                    [(KnownWidth $x)]>;

def AddOfPad : FIRRTLPat<(AddPrimOp:$old (either (PadPrimOp $a, $amt), $b)),
                   (FitToRoot $old,
                       (PadPrimOp (MoveNameHint $old, (AddPrimOp $a, $b)),
                                  (RootWidth $old))),
                   [(KnownWidth $a), (KnownWidth $b), (KnownWidth $old)]>;

def SubOfZero : FIRRTLPat<(SubPrimOp:$old $x, (ConstantOp:$zcst $value)),
                    (FitToRoot $old,
                        (MoveNameHint $old, (PadPrimOp $x, (RootWidth $old)))),
                    [(KnownWidth $x), (ZeroConstantOp $zcst),
                     (KnownWidth $old)]>;

def SubFromZeroSigned
    : FIRRTLPat<(SubPrimOp:$old (ConstantOp:$zcst $value), $x),
          (FitToRoot $old,
              (PadPrimOp (MoveNameHint $old, (NegPrimOp $x)),
                         (RootWidth $old))),
          [(KnownWidth $x), (ZeroConstantOp $zcst), (AnySIntType $x),
           (KnownWidth $old)]>;

def SubFromZeroUnsigned
    : FIRRTLPat<(SubPrimOp:$old (ConstantOp:$zcst $value), $x),
          (FitToRoot $old,
              (AsUIntPrimOp (PadPrimOp (MoveNameHint $old, (NegPrimOp $x)),
                                       (RootWidth $old)))),
          [(KnownWidth $x), (ZeroConstantOp $zcst), (AnyUIntType $x),
           (KnownWidth $old)]>;

def SubOfSelf : FIRRTLPat<(SubPrimOp:$old $x, $x),
                    (FIRRTLCall<"getZeroOfType($_builder, $_loc, $0)"> $old),
                    [(KnownWidth $x)]>;

def SubOfPadL : FIRRTLPat<(SubPrimOp:$old (PadPrimOp $a, $amt), $b),
                    (FitToRoot $old,
                        (MoveNameHint $old,
                            (PadPrimOp (SubPrimOp $a, $b), (RootWidth $old)))),
                    [(KnownWidth $a), (KnownWidth $b), (KnownWidth $old),
                     (SubPadExact $old, $a, $b)]>;

def SubOfPadR : FIRRTLPat<(SubPrimOp:$old $a, (PadPrimOp $b, $amt)),
                    (FitToRoot $old,
                        (MoveNameHint $old,
                            (PadPrimOp (SubPrimOp $a, $b), (RootWidth $old)))),
                    [(KnownWidth $b), (KnownWidth $a), (KnownWidth $old),
                     (SubPadExact $old, $a, $b)]>;

//===----------------------------------------------------------------------===//
// Dynamic shifts by a constant
//===----------------------------------------------------------------------===//

def DShlOfConstant
    : FIRRTLPat<(DShlPrimOp:$old $x, (ConstantOp:$cst $value)),
          (FitToRoot $old,
              (PadPrimOp (MoveNameHint $old,
                             (ShlPrimOp $x, (ShiftAmount $x, $value))),
                         (RootWidth $old))),
          [(KnownWidth $x), (KnownWidth $old), (ShiftAmountFits $value)]>;

def DShrOfConstant
    : FIRRTLPat<(DShrPrimOp:$old $x, (ConstantOp:$cst $value)),
          (FitToRoot $old,
              (PadPrimOp (MoveNameHint $old,
                             (ShrPrimOp $x, (ShiftAmount $x, $value))),
                         (RootWidth $old))),
          [(KnownWidth $x), (KnownWidth $old)]>;

//===----------------------------------------------------------------------===//
// Comparisons with a constant on the left
//===----------------------------------------------------------------------===//

multiclass ConstLHS<Op root, Op swapped> {
  def NAME : FIRRTLPat<(root:$old $lhs, $rhs),
                 (MoveNameHint $old, (swapped $rhs, $lhs)),
                 [(AnyConstantOp $lhs), (NonConstantOp $rhs)]>;
}
defm LEQWithConstLHS : ConstLHS<LEQPrimOp, GEQPrimOp>;
defm LTWithConstLHS : ConstLHS<LTPrimOp, GTPrimOp>;
defm GEQWithConstLHS : ConstLHS<GEQPrimOp, LEQPrimOp>;
defm GTWithConstLHS : ConstLHS<GTPrimOp, LTPrimOp>;

//===----------------------------------------------------------------------===//
// Complements and sign-cast round trips
//===----------------------------------------------------------------------===//

def NotNot : FIRRTLPat<(NotPrimOp:$old (NotPrimOp $x)),
                 (MoveNameHint $old, (AsUIntPrimOp $x)), []>;

multiclass NotOf<Op inner, Op complement> {
  def NAME : FIRRTLPat<(NotPrimOp:$old (inner $a, $b)),
                 (MoveNameHint $old, (complement $a, $b)), []>;
}
defm NotEq : NotOf<EQPrimOp, NEQPrimOp>;
defm NotNeq : NotOf<NEQPrimOp, EQPrimOp>;
defm NotLeq : NotOf<LEQPrimOp, GTPrimOp>;
defm NotLt : NotOf<LTPrimOp, GEQPrimOp>;
defm NotGeq : NotOf<GEQPrimOp, LTPrimOp>;
defm NotGt : NotOf<GTPrimOp, LEQPrimOp>;

// Only a value of the root's own type may stand in for the round trip.
def StoUtoS : FIRRTLPat<(AsUIntPrimOp:$old (AsSIntPrimOp $x)), (replaceWithValue $x),
                  [(SameType $x, $old), (ReadableSource $x)]>;
def UtoStoU : FIRRTLPat<(AsSIntPrimOp:$old (AsUIntPrimOp $x)), (replaceWithValue $x),
                  [(SameType $x, $old), (ReadableSource $x)]>;

def CVTSigned : FIRRTLPat<(CvtPrimOp:$old $x), (replaceWithValue $x),
                    [(AnySIntType $x), (SameType $x, $old),
                     (ReadableSource $x)]>;

def CVTUnSigned
    : FIRRTLPat<(CvtPrimOp:$old $x),
          (FitToRoot $old,
              (MoveNameHint $old,
                  (AsSIntPrimOp (PadPrimOp $x, (RootWidth $old))))),
          [(AnyUIntType $x), (KnownWidth $old)]>;

//===----------------------------------------------------------------------===//
// Bit extraction
//===----------------------------------------------------------------------===//

def BitsOfBits : FIRRTLPat<(BitsPrimOp:$old (BitsPrimOp $x, I32Attr:$iHigh,
                                                   I32Attr:$iLow),
                                      I32Attr:$oHigh, I32Attr:$oLow),
                     (MoveNameHint $old,
                         (BitsPrimOp $x, (AddAttrs $iLow, $oHigh),
                                     (AddAttrs $iLow, $oLow))),
                     []>;

def BitsOfMux : FIRRTLPat<(BitsPrimOp:$old (MuxPrimOp $c, $x, $y), I32Attr:$hi,
                                     I32Attr:$lo),
                    (MoveNameHint $old,
                        (MuxPrimOp $c, (BitsPrimOp $x, $hi, $lo),
                                   (BitsPrimOp $y, $hi, $lo))),
                    [(AnyConstantOp $x), (AnyConstantOp $y),
                     (ArmsHoldBits $x, $y, $hi)]>;

def BitsOfAsUInt : FIRRTLPat<(BitsPrimOp:$old (AsUIntPrimOp $x), I32Attr:$hi,
                                        I32Attr:$lo),
                       (MoveNameHint $old, (BitsPrimOp $x, $hi, $lo)),
                       [(KnownWidth $x), (IntTypes $x)]>;

def BitsOfAnd : FIRRTLPat<(BitsPrimOp:$old (AndPrimOp $x, $y), I32Attr:$hi,
                                     I32Attr:$lo),
                    (MoveNameHint $old,
                        (AndPrimOp (BitsPrimOp $x, $hi, $lo),
                                   (BitsPrimOp $y, $hi, $lo))),
                    [(KnownWidth $x), (EqualTypes $x, $y)]>;

def BitsOfPad : FIRRTLPat<(BitsPrimOp:$old (PadPrimOp $x, I32Attr:$amt),
                                     I32Attr:$oHigh, I32Attr:$oLow),
                    (FitToRoot $old, (AsUIntPrimOp $x)),
                    [(KnownWidth $x), (EqualWidths $old, $x),
                     (IsZeroAttr $oLow)]>;

//===----------------------------------------------------------------------===//
// Concatenation
//===----------------------------------------------------------------------===//

def CatBitsBits
    : FIRRTLPat<(CatPrimOp:$old (variadic (BitsPrimOp $x, I32Attr:$hi, I32Attr:$mid),
                                    (BitsPrimOp $x, I32Attr:$mid2,
                                                I32Attr:$lo))),
          (MoveNameHint $old, (BitsPrimOp $x, $hi, $lo)),
          [(AdjacentBits $mid2, $mid)]>;

def CatDoubleConst
    : FIRRTLPat<(CatPrimOp:$old (variadic $cst1,
                                    (CatPrimOp (variadic $cst2, $v)))),
          (MoveNameHint $old,
              (CatPrimOp (variadic (CatPrimOp (variadic $cst1,
                                                        (AsUIntPrimOp $cst2))),
                                   (AsUIntPrimOp $v)))),
          [(KnownWidth $v), (AnyConstantOp $cst1), (AnyConstantOp $cst2)]>;

def CatCast : FIRRTLPat<(CatPrimOp:$old (variadic (AsUIntPrimOp $x),
                                            (AsUIntPrimOp $y))),
                  (MoveNameHint $old, (CatPrimOp (variadic $x, $y))),
                  [(IntTypes $x), (IntTypes $y), (SameIntKinds $x, $y)]>;

//===----------------------------------------------------------------------===//
// Muxes
//===----------------------------------------------------------------------===//

def MuxEQOperands : FIRRTLPat<(MuxPrimOp:$old (EQPrimOp $a, $b), $a, $b),
                        (replaceWithValue $b),
                        [(EqualTypes $a, $b), (KnownWidth $a),
                         (SameType $b, $old), (ReadableSource $b)]>;

def MuxEQOperandsSwapped : FIRRTLPat<(MuxPrimOp:$old (EQPrimOp $b, $a), $a, $b),
                               (replaceWithValue $b),
                               [(EqualTypes $a, $b), (KnownWidth $a),
                                (SameType $b, $old), (ReadableSource $b)]>;

def MuxNEQ : FIRRTLPat<(MuxPrimOp:$old (NEQPrimOp $a, $b), $x, $y),
                 (MoveNameHint $old, (MuxPrimOp (EQPrimOp $a, $b), $y, $x,
                                                 (returnType $old))),
                 [(EqualTypes $x, $y), (KnownWidth $x)]>;

def MuxNot : FIRRTLPat<(MuxPrimOp:$old $cond, (ConstantOp:$zcst $zv),
                                 (ConstantOp:$ocst $ov)),
                 (MoveNameHint $old, (NotPrimOp $cond)),
                 [(EqualTypes $cond, $zcst), (EqualTypes $cond, $ocst),
                  (ZeroConstantOp $zcst), (OneConstantOp $ocst)]>;

def MuxSameTrue : FIRRTLPat<(MuxPrimOp:$old $c1, $t, (MuxPrimOp $c2, $t, $f)),
                      (MoveNameHint $old,
                          (MuxPrimOp (OrPrimOp $c1, $c2), $t, $f,
                                     (returnType $old))),
                      [(EqualTypes $t, $f), (KnownWidth $t)]>;

def MuxSameFalse : FIRRTLPat<(MuxPrimOp:$old $c1, (MuxPrimOp $c2, $t, $f), $f),
                       (MoveNameHint $old,
                           (MuxPrimOp (AndPrimOp $c1, $c2), $t, $f,
                                      (returnType $old))),
                       [(EqualTypes $t, $f), (KnownWidth $f)]>;

def NarrowMuxLHS
    : FIRRTLPat<(MuxPrimOp:$old $cond, (CatPrimOp:$lhs (variadic $a, $b)),
                                 (CatPrimOp:$rhs (variadic $a, $d))),
          (MoveNameHint $old,
              (CatPrimOp (variadic $a, (MuxPrimOp $cond, $b, $d)))),
          [(EqualTypes $lhs, $rhs), (KnownWidth $lhs)]>;

def NarrowMuxRHS
    : FIRRTLPat<(MuxPrimOp:$old $cond, (CatPrimOp:$lhs (variadic $a, $b)),
                                 (CatPrimOp:$rhs (variadic $d, $b))),
          (MoveNameHint $old,
              (CatPrimOp (variadic (MuxPrimOp $cond, $a, $d), $b))),
          [(EqualTypes $lhs, $rhs), (KnownWidth $lhs)]>;

def MuxPadSel : FIRRTLPat<(MuxPrimOp:$old $cond, $x, $y),
                    (MoveNameHint $old, (MuxPrimOp (ConstantOp (ZeroSelValue),
                                               (returnType (ZeroSelType $cond))),
                                   $x, $y, (returnType $old))),
                    [(ZeroWidthSel $cond)]>;

def Mux2PadSel : FIRRTLPat<(Mux2CellIntrinsicOp:$old $cond, $x, $y),
                     (MoveNameHint $old,
                         (Mux2CellIntrinsicOp
                             (ConstantOp (ZeroSelValue),
                                         (returnType (ZeroSelType $cond))),
                             $x, $y, (returnType $old))),
                     [(ZeroWidthSel $cond)]>;

def Mux4PadSel
    : FIRRTLPat<(Mux4CellIntrinsicOp:$old $cond, $v3, $v2, $v1, $v0),
          (MoveNameHint $old,
              (Mux4CellIntrinsicOp
                  (PadPrimOp $cond,
                             (NativeCodeCall<"$_builder.getI32IntegerAttr(2)">)),
                  $v3, $v2, $v1, $v0, (returnType $old))),
          [(NarrowSel $cond)]>;

//===----------------------------------------------------------------------===//
// Aggregate access
//===----------------------------------------------------------------------===//

def SubaccessOfConstant
    : FIRRTLPat<(SubaccessOp:$old $array, (ConstantOp:$cst $value)),
          (FitToRoot $old,
              (MoveNameHint $old, (SubindexOp $array, (ConstIndexAttr $value)))),
          [(IndexInRange $cst, $array), (SubindexFits $old, $array)]>;

//===----------------------------------------------------------------------===//
// Rules of the other op families
//===----------------------------------------------------------------------===//

// Bitwise, reduction and connect rules.
include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalizationLogic.td"

// Declaration rules.
include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalizationDeclarations.td"

// Verification statement and probe rules.
include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalizationStatements.td"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATION_TD

//===- FIRRTLCanonicalizationStatements.td ----------------------*- tablegen -*-===//
//
// The declarative verification statement and probe rules, included from
// FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD

//===----------------------------------------------------------------------===//
// Verification statements
//===----------------------------------------------------------------------===//

// A check whose predicate is its own enable holds whenever it is enabled;
// the statement is erased. A cover of the same shape does fire, so there is
// no such rule for `firrtl.cover`.
def AssertXWhenX : Pattern<(AssertOp $clock, $x, $x, StrAttr:$message,
                                     $substitutions, StrAttr:$name,
                                     $isConcurrent,
                                     $eventControl),
                           []>;

def AssumeXWhenX : Pattern<(AssumeOp $clock, $x, $x, StrAttr:$message,
                                     $substitutions, StrAttr:$name,
                                     $isConcurrent,
                                     $eventControl),
                           []>;

def UnclockedAssumeIntrinsicXWhenX
    : Pattern<(UnclockedAssumeIntrinsicOp $x, $x, StrAttr:$message,
                                          $substitutions, StrAttr:$name),
              []>;

//===----------------------------------------------------------------------===//
// Probes
//===----------------------------------------------------------------------===//

// The sent value may stand in for the resolve only where it can be read
// like the resolve's result (`ReadableSource`).
def RefResolveOfRefSend : Pat<(RefResolveOp:$old (RefSendOp $base)),
                              (replaceWithValue $base),
                              [(EqualTypes $base, $old),
                               (ReadableSource $base)]>;

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD

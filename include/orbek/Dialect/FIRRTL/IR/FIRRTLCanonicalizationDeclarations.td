//===- FIRRTLCanonicalizationDeclarations.td ----------------------*- tablegen -*-===//
//
// The declarative declaration rules, included from
// FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD

//===----------------------------------------------------------------------===//
// Registers
//===----------------------------------------------------------------------===//

// A reset that is never asserted leaves a plain register, which keeps the
// name, annotations, inner symbol and forceability (result types and all).
def RegResetWithZeroReset
    : Pat<(RegResetOp $clock, $reset, $resetValue, $name, $nameKind,
                      $annotations, $inner_sym, $forceable),
          (RegOp $clock, $name, $nameKind, $annotations, $inner_sym,
                 $forceable),
          [(ZeroConstantOp $reset)]>;

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD

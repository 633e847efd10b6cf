//===- FIRRTLCanonicalizationLogic.td ----------------------*- tablegen -*-===//
//
// The declarative bitwise, reduction and connect rules, included from
// FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONLOGIC_TD

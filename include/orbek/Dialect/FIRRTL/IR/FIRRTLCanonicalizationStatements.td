//===- FIRRTLCanonicalizationStatements.td ----------------------*- tablegen -*-===//
//
// The declarative verification statement and probe rules, included from
// FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONSTATEMENTS_TD

//===- FIRRTLCanonicalizationDeclarations.td ----------------------*- tablegen -*-===//
//
// The declarative declaration rules, included from
// FIRRTLCanonicalization.td.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLCANONICALIZATIONDECLARATIONS_TD

//===- FIRRTLStatements.td - Statement ops -*- tablegen -*-===//
//
// Structural statements: when blocks, contracts and skip.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLSTATEMENTS_TD

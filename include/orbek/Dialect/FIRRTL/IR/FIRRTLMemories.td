//===- FIRRTLMemories.td - Memory ops of the firrtl dialect -*- tablegen -*-===//
//
// Memories: firrtl.mem and its port bundles.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD

//===- FIRRTLDeclarations.td - Declaration ops -*- tablegen -*-===//
//
// Hardware declarations: wires, nodes, registers and verbatim wires.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLDECLARATIONS_TD

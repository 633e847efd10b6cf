// Printed in the generic form without locations, a module with ports does
// not read back: its block arguments take the locations of the new text,
// while portLocations keeps the old ones, and the module verifier requires
// the two to be equal.
//   orbek-opt module-generic-without-locations.mlir --mlir-print-op-generic | orbek-opt
//   error: 'firrtl.module' op block argument locations should match signature locations
firrtl.circuit "A" {
  firrtl.module @A(in %x: !firrtl.uint<1>) {}
}

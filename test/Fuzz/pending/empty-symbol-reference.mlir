// An empty symbol reference reads (`@""`) but MLIR's printer writes it as
// `@<<INVALID EMPTY SYMBOL>>`, which does not read back. The name-reference
// arrays of the dialect reject it; a discardable attribute holding one still
// fails this way on any op, in MLIR's own printer.
// Check: orbek-fuzz-replay --split empty-symbol-reference.mlir
firrtl.circuit "A" {
  firrtl.module @A() attributes {x = @""} {}
}

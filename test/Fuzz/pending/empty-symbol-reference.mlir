// An empty symbol reference reads (`@""`) but prints as
// `@<<INVALID EMPTY SYMBOL>>`, which does not read back. The framework's
// printer does this for every attribute; in an op's `symbols` array (here
// firrtl.verbatim.wire, whose `NameRefArrayAttr` constraint accepts any flat
// symbol reference) the op verifies and its custom form does not read back.
// A discardable attribute holding one fails the same way on any op.
// Check: orbek-fuzz-replay --split empty-symbol-reference.mlir
firrtl.circuit "A" {
  firrtl.module @A() {
    %0 = firrtl.verbatim.wire "" : () -> !firrtl.uint<1> {symbols = [@""]}
  }
}
// -----
firrtl.circuit "A" {
  firrtl.module @A() attributes {x = @""} {}
}

// Instances whose per-port attributes the port list cannot express exactly
// (possible before their symbol uses are verified) print those attributes
// in the dictionary, from which the parser takes them back.
// RUN: orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified %s | FileCheck %s
// RUN: orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-assume-verified %s | orbek-opt --mlir-very-unsafe-disable-verifier-on-parsing --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Top" {
  firrtl.module @Sub(in %clk: !firrtl.clock, out %q: !firrtl.uint<8>) {}
  firrtl.module @Top() {
    // Too few names, a domain index past the ports, a dictionary as port
    // annotations, a symbol for a field.
    // CHECK: firrtl.instance u sym [<@a,1,public>] {domainInfo = {{\[\[}}5 : ui32], []], portAnnotations = [{a}, []], portNames = ["x"]} @Sub(in "": !firrtl.clock, out "": !firrtl.uint<8>)
    // GENERIC: "firrtl.instance"() <{annotations = [], domainInfo = {{\[\[}}5 : ui32], []], inner_sym = #hw<innerSym[<@a,1,public>]>, layers = [], moduleName = @Sub, name = "u", nameKind = #firrtl<name_kind droppable_name>, portAnnotations = [{a}, []], portDirections = array<i1: false, true>, portNames = ["x"]}>
    %u:2 = firrtl.instance u {portNames = ["x"], domainInfo = [[5 : ui32], []], portAnnotations = [{a}, []], inner_sym = #hw<innerSym[<@a,1,public>]>} @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)

    // A domain association of a port that is not a domain.
    // CHECK: firrtl.instance v {domainInfo = {{\[\[}}1 : ui32], []]} @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)
    %v:2 = firrtl.instance v {domainInfo = [[1 : ui32], []]} @Sub(in clk: !firrtl.clock, out q: !firrtl.uint<8>)

    // Alternatives the syntax cannot express.
    // CHECK: firrtl.instance_choice c {caseNames = [], moduleNames = [@Sub]} @Sub alternatives @none { } (in clk: !firrtl.clock, out q: !firrtl.uint<8>)
    // GENERIC: "firrtl.instance_choice"() <{annotations = [], caseNames = [], domainInfo = {{\[\[\], \[\]\]}}, layers = [], moduleNames = [@Sub], name = "c"
    %c:2 = firrtl.instance_choice c {caseNames = [], moduleNames = [@Sub]} @Sub alternatives @O { @X -> @Sub } (in clk: !firrtl.clock, out q: !firrtl.uint<8>)
  }
}

// The example circuit, with each module-like op, nested layers, wires,
// nodes and registers declared inside when blocks, a class computing
// properties and a module using a domain, reads
// back from its printed text and from bytecode unchanged, byte for byte.
// RUN: orbek-opt %S/../../../examples/circuit.mlir | diff - %S/../../../examples/circuit.mlir
// RUN: orbek-opt --emit-bytecode %S/../../../examples/circuit.mlir | orbek-opt | diff - %S/../../../examples/circuit.mlir
// RUN: orbek-opt --emit-bytecode %S/../../../examples/circuit.mlir > %t.mlirbc
// RUN: orbek-opt --emit-bytecode %t.mlirbc | cmp - %t.mlirbc

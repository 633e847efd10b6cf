// The exact printed form of the primitive ops and the names of their
// results: a result takes the op's string `name` attribute as its SSA name,
// and the attribute stays in the printed dictionary.
// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --emit-bytecode | orbek-opt | FileCheck %s --strict-whitespace

firrtl.circuit "Syntax" {
// CHECK-LABEL: firrtl.module @Syntax(
firrtl.module @Syntax(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<8>,
                      in %c: !firrtl.uint<1>) {
  // CHECK-NEXT: {{^      }}%x = firrtl.not %a {name = "x"} : (!firrtl.uint<4>) -> !firrtl.uint<4>{{$}}
  %0 = firrtl.not %a {name = "x"} : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK-NEXT: {{^      }}%0 = firrtl.not %a : (!firrtl.uint<4>) -> !firrtl.uint<4>{{$}}
  %1 = firrtl.not %a : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // A name that is not a string names nothing; an empty one neither.
  // CHECK-NEXT: {{^      }}%1 = firrtl.not %a {name = 3 : i32} : (!firrtl.uint<4>) -> !firrtl.uint<4>{{$}}
  %2 = firrtl.not %a {name = 3 : i32} : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // CHECK-NEXT: {{^      }}%2 = firrtl.not %a {name = ""} : (!firrtl.uint<4>) -> !firrtl.uint<4>{{$}}
  %3 = firrtl.not %a {name = ""} : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // Two ops asking for one name are told apart by the printer.
  // CHECK-NEXT: {{^      }}%x_0 = firrtl.not %a {name = "x"} : (!firrtl.uint<4>) -> !firrtl.uint<4>{{$}}
  %4 = firrtl.not %a {name = "x"} : (!firrtl.uint<4>) -> !firrtl.uint<4>

  // Two-operand ops: one blank before the colon without attributes.
  // CHECK-NEXT: {{^      }}%3 = firrtl.add %a, %b : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<9>{{$}}
  %5 = firrtl.add %a, %b : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<9>
  // CHECK-NEXT: {{^      }}%p = firrtl.mul %a, %b {name = "p"} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<12>{{$}}
  %6 = firrtl.mul %a, %b {name = "p"} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<12>
  // Other attributes stay as they are.
  // CHECK-NEXT: {{^      }}%4 = firrtl.xor %a, %b {other = "keep", z} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>{{$}}
  %7 = firrtl.xor %a, %b {z, other = "keep"} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>

  // A concatenation without inputs prints two blanks before the colon.
  // CHECK-NEXT: {{^      }}%5 = firrtl.cat  : () -> !firrtl.uint<0>{{$}}
  %8 = firrtl.cat : () -> !firrtl.uint<0>
  // CHECK-NEXT: {{^      }}%cc = firrtl.cat %a, %b {name = "cc"} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<12>{{$}}
  %9 = firrtl.cat %a, %b {name = "cc"} : (!firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<12>

  // A single result in parentheses reads the same and prints without them.
  // CHECK-NEXT: {{^      }}%6 = firrtl.andr %a : (!firrtl.uint<4>) -> !firrtl.uint<1>{{$}}
  %10 = firrtl.andr %a : (!firrtl.uint<4>) -> (!firrtl.uint<1>)

  // Integer attributes print bare, the dictionary after them.
  // CHECK-NEXT: {{^      }}%y = firrtl.bits %b 7 to 4 {name = "y"} : (!firrtl.uint<8>) -> !firrtl.uint<4>{{$}}
  %11 = firrtl.bits %b 7 to 4 {name = "y"} : (!firrtl.uint<8>) -> !firrtl.uint<4>
  // CHECK-NEXT: {{^      }}%7 = firrtl.head %b, 3 : (!firrtl.uint<8>) -> !firrtl.uint<3>{{$}}
  %12 = firrtl.head %b, 3 : (!firrtl.uint<8>) -> !firrtl.uint<3>
  // CHECK-NEXT: {{^      }}%t = firrtl.tail %b, 3 {name = "t"} : (!firrtl.uint<8>) -> !firrtl.uint<5>{{$}}
  %13 = firrtl.tail %b, 3 {name = "t"} : (!firrtl.uint<8>) -> !firrtl.uint<5>

  // No blank between the mux mnemonic and its operands.
  // CHECK-NEXT: {{^      }}%m = firrtl.mux(%c, %a, %b) {name = "m"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>{{$}}
  %14 = firrtl.mux(%c, %a, %b) {name = "m"} : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>) -> !firrtl.uint<8>
}
}

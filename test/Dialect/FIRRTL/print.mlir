// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode --emit-bytecode-version=5 %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode --emit-bytecode-version=6 %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --check-prefix=CANON

// Print and flush statements and the special substitutions in their printed
// forms.

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %clk: !firrtl.clock, in %en: !firrtl.uint<1>,
                     in %x: !firrtl.uint<8>, in %i: !firrtl.uint<4>,
                     in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %ax: !firrtl.alias<Byte, uint<8>>) {
    // CHECK-NEXT: {{^      }}%time = firrtl.fstring.time : !firrtl.fstring{{$}}
    // CHECK-NEXT: {{^      }}%hierarchicalmodulename = firrtl.fstring.hierarchicalmodulename : !firrtl.fstring{{$}}
    // CHECK-NEXT: {{^      }}%time_0 = firrtl.fstring.time {x} : !firrtl.fstring{{$}}
    %t = firrtl.fstring.time : !firrtl.fstring
    %h = firrtl.fstring.hierarchicalmodulename : !firrtl.fstring
    %t2 = firrtl.fstring.time {x} : !firrtl.fstring

    // CHECK-NEXT: {{^      }}firrtl.printf %clk, %en, "a" {name = "p"} (%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>{{$}}
    firrtl.printf %clk, %en, "a" {name = "p"} (%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>
    // An empty name and no substitutions: two spaces before the colon; "()"
    // is an empty list.
    // CHECK-NEXT: {{^      }}firrtl.printf %clk, %en, "a"  : !firrtl.clock, !firrtl.uint<1>{{$}}
    // CHECK-NEXT: {{^      }}firrtl.printf %clk, %en, "a"  : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.printf %clk, %en, "a"  : !firrtl.clock, !firrtl.uint<1>
    firrtl.printf %clk, %en, "a" {name = ""} () : !firrtl.clock, !firrtl.uint<1>
    // Format-string values and aliases substitute; an aliased cond reads
    // back as it is printed.
    // CHECK-NEXT: {{^      }}firrtl.printf %clk, %ab, "%d %m %T" (%ax, %hierarchicalmodulename, %time) : !firrtl.clock, !firrtl.alias<Bit, uint<1>>, !firrtl.alias<Byte, uint<8>>, !firrtl.fstring, !firrtl.fstring{{$}}
    firrtl.printf %clk, %ab, "%d %m %T" (%ax, %h, %t) : !firrtl.clock, !firrtl.alias<Bit, uint<1>>, !firrtl.alias<Byte, uint<8>>, !firrtl.fstring, !firrtl.fstring

    // CHECK-NEXT: {{^      }}firrtl.fprintf %clk, %en, "t%d.log"(%i), "v=%x"(%x) {name = "f"} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>{{$}}
    firrtl.fprintf %clk, %en, "t%d.log"(%i), "v=%x"(%x) {name = "f"} : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<8>
    // CHECK-NEXT: {{^      }}firrtl.fprintf %clk, %en, "t.log", "v" : !firrtl.clock, !firrtl.uint<1>{{$}}
    // CHECK-NEXT: {{^      }}firrtl.fprintf %clk, %en, "t.log", "v" : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.fprintf %clk, %en, "t.log", "v" : !firrtl.clock, !firrtl.uint<1>
    firrtl.fprintf %clk, %en, "t.log"(), "v"() : !firrtl.clock, !firrtl.uint<1>
    // Only one group has substitutions.
    // CHECK-NEXT: {{^      }}firrtl.fprintf %clk, %en, "t%d.log"(%time), "v" : !firrtl.clock, !firrtl.uint<1>, !firrtl.fstring{{$}}
    // CHECK-NEXT: {{^      }}firrtl.fprintf %clk, %ab, "t.log", "%d%d"(%x, %ax) {x = 1 : i8} : !firrtl.clock, !firrtl.alias<Bit, uint<1>>, !firrtl.uint<8>, !firrtl.alias<Byte, uint<8>>{{$}}
    firrtl.fprintf %clk, %en, "t%d.log"(%t), "v" : !firrtl.clock, !firrtl.uint<1>, !firrtl.fstring
    firrtl.fprintf %clk, %ab, "t.log", "%d%d"(%x, %ax) {x = 1 : i8} : !firrtl.clock, !firrtl.alias<Bit, uint<1>>, !firrtl.uint<8>, !firrtl.alias<Byte, uint<8>>

    // CHECK-NEXT: {{^      }}firrtl.fflush %clk, %en : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.fflush %clk, %en : !firrtl.clock, !firrtl.uint<1>
    // CHECK-NEXT: {{^      }}firrtl.fflush %clk, %en, "t.log"() : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.fflush %clk, %en, "t.log"() : !firrtl.clock, !firrtl.uint<1>
    // CHECK-NEXT: {{^      }}firrtl.fflush %clk, %en, "t%d%d.log"(%i, %time) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.fstring{{$}}
    firrtl.fflush %clk, %en, "t%d%d.log"(%i, %t) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.fstring
    // The output file may be given in the dictionary; it prints in place.
    // CHECK-NEXT: {{^      }}firrtl.fflush %clk, %ab, "o.log"() {x} : !firrtl.clock, !firrtl.alias<Bit, uint<1>>{{$}}
    firrtl.fflush %clk, %ab {outputFile = "o.log", x} : !firrtl.clock, !firrtl.alias<Bit, uint<1>>
  }
}

// GENERIC: "firrtl.printf"(%{{.*}}) <{formatString = "a", name = "p"}>
// GENERIC: "firrtl.fprintf"(%{{.*}}) <{formatString = "v=%x", name = "f", operandSegmentSizes = array<i32: 1, 1, 1, 1>, outputFile = "t%d.log"}>
// GENERIC: "firrtl.fflush"(%{{.*}}) : (!firrtl.clock, !firrtl.uint<1>) -> ()
// GENERIC: "firrtl.fflush"(%{{.*}}) <{outputFile = "t.log"}>

// Unused substitution values are free of effects and go; the statements
// stay.
// CANON-LABEL: firrtl.module @Top
// CANON-NEXT: firrtl.fstring.time
// CANON-NEXT: firrtl.fstring.hierarchicalmodulename
// CANON-NEXT: firrtl.printf
// CANON-COUNT-3: firrtl.printf
// CANON-COUNT-4: firrtl.fprintf
// CANON-COUNT-4: firrtl.fflush
// CANON-NEXT: {{^ +}}}{{$}}

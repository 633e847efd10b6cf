// RUN: orbek-opt %s | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt --emit-bytecode --emit-bytecode-version=5 %s | orbek-opt | FileCheck %s --strict-whitespace
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | orbek-opt --verify-roundtrip | FileCheck %s --strict-whitespace

// Assertions, assumptions, covers and stop in their printed forms.

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %clk: !firrtl.clock, in %p: !firrtl.uint<1>,
                     in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>,
                     in %ac: !firrtl.alias<Clk, clock>,
                     in %ab: !firrtl.alias<Bit, uint<1>>,
                     in %ae: !firrtl.alias<Bit, uint<1>>) {
    // Both defaulted attributes are always printed, after two spaces; a
    // non-empty name joins them.
    // CHECK-NEXT: {{^      }}firrtl.assert %clk, %p, %en, "fail"(%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>  {eventControl = 0 : i32, isConcurrent = false, name = "tick"}{{$}}
    firrtl.assert %clk, %p, %en, "fail"(%x) : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8> {name = "tick"}
    // Without a dictionary the name is empty and not printed; without
    // substitutions there are no parentheses and three types.
    // CHECK-NEXT: {{^      }}firrtl.assume %clk, %p, %en, "fail" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, isConcurrent = false}{{$}}
    firrtl.assume %clk, %p, %en, "fail" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
    // "()" is an empty list; an empty name written out is left out.
    // CHECK-NEXT: {{^      }}firrtl.cover %clk, %p, %en, "a \22quoted\22\0A" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 2 : i32, isConcurrent = true, x = "d"}{{$}}
    firrtl.cover %clk, %p, %en, "a \"quoted\"\n"() : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1> {eventControl = 2 : i32, isConcurrent = true, name = "", x = "d"}
    // Substitutions may be of any type; the clock, predicate and enable may
    // be aliases, which are printed and read back as they are.
    // CHECK-NEXT: {{^      }}firrtl.assert %ac, %ab, %ae, "m %d %d"(%x, %clk) : !firrtl.alias<Clk, clock>, !firrtl.alias<Bit, uint<1>>, !firrtl.alias<Bit, uint<1>>, !firrtl.uint<8>, !firrtl.clock  {eventControl = 1 : i32, isConcurrent = false, name = "n"}{{$}}
    firrtl.assert %ac, %ab, %ae, "m %d %d"(%x, %clk) : !firrtl.alias<Clk, clock>, !firrtl.alias<Bit, uint<1>>, !firrtl.alias<Bit, uint<1>>, !firrtl.uint<8>, !firrtl.clock {eventControl = 1 : i32, name = "n"}

    // CHECK-NEXT: {{^      }}firrtl.stop %clk, %p, 1 : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.stop %clk, %p, 1 : !firrtl.clock, !firrtl.uint<1>
    // CHECK-NEXT: {{^      }}firrtl.stop %clk, %p, 0 {name = "done"} : !firrtl.clock, !firrtl.uint<1>{{$}}
    firrtl.stop %clk, %p, 0 {name = "done"} : !firrtl.clock, !firrtl.uint<1>
    // A negative exit code is kept as written.
    // CHECK-NEXT: {{^      }}firrtl.stop %ac, %ab, -1 {x} : !firrtl.alias<Clk, clock>, !firrtl.alias<Bit, uint<1>>{{$}}
    firrtl.stop %ac, %ab, -1 {name = "", x} : !firrtl.alias<Clk, clock>, !firrtl.alias<Bit, uint<1>>

    // The statements stand in any block.
    // CHECK-NEXT: firrtl.when %p : !firrtl.uint<1> {
    // CHECK-NEXT: {{^        }}firrtl.cover %clk, %p, %en, "c" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>  {eventControl = 0 : i32, isConcurrent = false}{{$}}
    // CHECK-NEXT: {{^        }}firrtl.stop %clk, %en, 2 : !firrtl.clock, !firrtl.uint<1>{{$}}
    // CHECK-NEXT: }
    firrtl.when %p : !firrtl.uint<1> {
      firrtl.cover %clk, %p, %en, "c" : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<1>
      firrtl.stop %clk, %en, 2 : !firrtl.clock, !firrtl.uint<1>
    }
  }
}

// GENERIC: "firrtl.assert"(%{{.*}}) <{eventControl = 0 : i32, isConcurrent = false, message = "fail", name = "tick"}>
// GENERIC: "firrtl.assume"(%{{.*}}) <{eventControl = 0 : i32, isConcurrent = false, message = "fail", name = ""}>
// GENERIC: "firrtl.cover"(%{{.*}}) <{eventControl = 2 : i32, isConcurrent = true, message = "a \22quoted\22\0A", name = ""}> {x = "d"}
// GENERIC: "firrtl.stop"(%{{.*}}) <{exitCode = 1 : i32, name = ""}>
// GENERIC: "firrtl.stop"(%{{.*}}) <{exitCode = -1 : i32, name = ""}> {x}

// A multibit mux whose 1-bit index cannot name its third input: index 0
// reads c alone, an unknown index merges c and b (equal here, so known),
// and a never takes part.
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 2 --inputs %t.in | FileCheck %s

// IN: 0 a 0000
// IN: 0 b 0011
// IN: 0 c 0011
// IN: 0 s 0
// IN: 1 a 0000
// IN: 1 b 0011
// IN: 1 c 0011
// IN: 1 s x

// CHECK:      cycle 0
// CHECK-NEXT:   o = 0011
// CHECK:      cycle 1
// CHECK-NEXT:   o = 0011

firrtl.circuit "Narrow" {
  firrtl.module @Narrow(in %s: !firrtl.uint<1>, in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>, in %c: !firrtl.uint<4>, out %o: !firrtl.uint<4>) {
    %m = firrtl.multibit_mux %s, %a, %b, %c : !firrtl.uint<1>, !firrtl.uint<4>
    firrtl.matchingconnect %o, %m : !firrtl.uint<4>
  }
}

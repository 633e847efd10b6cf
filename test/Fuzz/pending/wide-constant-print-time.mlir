// A constant of the widest width an integer attribute holds verifies, but
// printing it takes minutes: integer attributes print in decimal, and the
// decimal conversion of a value of millions of bits takes time quadratic in
// its width. The fuzzer's 10 s timeout stops it; at 1000000 bits orbek-opt
// alone takes over a minute. The generic form is the framework's, so a
// faster custom spelling (hexadecimal) would not be enough.
// Check: time orbek-opt wide-constant-print-time.mlir > /dev/null
firrtl.circuit "M" {
  firrtl.module @M() {
    %0 = firrtl.constant -1 : !firrtl.uint<16777215>
  }
}

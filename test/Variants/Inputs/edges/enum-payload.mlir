// Enums inside a bundle, made and taken apart; the nested const variants
// give their payloads const.
firrtl.circuit "E" {
firrtl.module @E(in %i: !firrtl.uint<4>, in %in: !firrtl.bundle<e: enum<None, Some: uint<4>>, x: uint<2>>, out %t: !firrtl.uint<4>, out %k: !firrtl.uint<1>) {
  %e = firrtl.subfield %in[e] : !firrtl.bundle<e: enum<None, Some: uint<4>>, x: uint<2>>
  %p = firrtl.subtag %e[Some] : !firrtl.enum<None, Some: uint<4>>
  %c = firrtl.enumcreate Some(%i) : (!firrtl.uint<4>) -> !firrtl.enum<None, Some: uint<4>>
  %q = firrtl.subtag %c[Some] : !firrtl.enum<None, Some: uint<4>>
  %s = firrtl.xor %p, %q : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.connect %t, %s : !firrtl.uint<4>, !firrtl.uint<4>
  %is = firrtl.istag %e Some : !firrtl.enum<None, Some: uint<4>>
  firrtl.connect %k, %is : !firrtl.uint<1>, !firrtl.uint<1>
}
}

// Primitive ops on fixed inputs, with the results worked out by hand: exact
// arithmetic, sign semantics and widths, division by zero as x, and x
// propagation (bit-precise for the bitwise family, whole for arithmetic).
// RUN: grep '^// IN: ' %s | sed 's#^// IN: ##' > %t.in
// RUN: orbek-sim %s --cycles 1 --inputs %t.in | FileCheck %s

// IN: 0 a 1011
// IN: 0 b 0110
// IN: 0 sa 1001
// IN: 0 sb 0011
// IN: 0 p 01x1
// IN: 0 sp x011
// IN: 0 sel x

// CHECK:      cycle 0
// CHECK-NEXT:   add = 10001
// CHECK-NEXT:   andr = 0
// CHECK-NEXT:   bits = 01
// CHECK-NEXT:   cat = 10110110
// CHECK-NEXT:   cvt = 01011
// CHECK-NEXT:   div = 0001
// CHECK-NEXT:   divz = xxxx
// CHECK-NEXT:   dshl = 0101100
// CHECK-NEXT:   dshr = 1110
// CHECK-NEXT:   head = 101
// CHECK-NEXT:   mul = 01000010
// CHECK-NEXT:   neg = 10101
// CHECK-NEXT:   not = 0100
// CHECK-NEXT:   orr = 1
// CHECK-NEXT:   pad = 111001
// CHECK-NEXT:   rem = 0101
// CHECK-NEXT:   sdiv = 11110
// CHECK-NEXT:   sgt = 0
// CHECK-NEXT:   shl = 101100
// CHECK-NEXT:   shr = 10
// CHECK-NEXT:   slt = 1
// CHECK-NEXT:   srem = 1111
// CHECK-NEXT:   sub = 00101
// CHECK-NEXT:   tail = 011
// CHECK-NEXT:   ult = 0
// CHECK-NEXT:   x_add = xxxxx
// CHECK-NEXT:   x_and = 0101
// CHECK-NEXT:   x_andr0 = 0
// CHECK-NEXT:   x_andrx = x
// CHECK-NEXT:   x_bits = x1
// CHECK-NEXT:   x_cat = 01x11011
// CHECK-NEXT:   x_eq = x
// CHECK-NEXT:   x_mux = xx1x
// CHECK-NEXT:   x_muxsame = 1011
// CHECK-NEXT:   x_not = 10x0
// CHECK-NEXT:   x_or = 0111
// CHECK-NEXT:   x_orr = 1
// CHECK-NEXT:   x_pad = xxx011
// CHECK-NEXT:   x_shl = 01x10
// CHECK-NEXT:   x_xor = 01x0
// CHECK-NEXT:   x_xorr = x
// CHECK-NOT:  =

firrtl.circuit "P" {
  firrtl.module @P(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>,
                   in %sa: !firrtl.sint<4>, in %sb: !firrtl.sint<4>,
                   in %p: !firrtl.uint<4>, in %sp: !firrtl.sint<4>,
                   in %sel: !firrtl.uint<1>,
                   out %add: !firrtl.uint<5>, out %sub: !firrtl.uint<5>,
                   out %mul: !firrtl.uint<8>, out %div: !firrtl.uint<4>,
                   out %rem: !firrtl.uint<4>, out %divz: !firrtl.uint<4>,
                   out %sdiv: !firrtl.sint<5>, out %srem: !firrtl.sint<4>,
                   out %slt: !firrtl.uint<1>, out %sgt: !firrtl.uint<1>,
                   out %ult: !firrtl.uint<1>, out %dshr: !firrtl.sint<4>,
                   out %dshl: !firrtl.uint<7>, out %cat: !firrtl.uint<8>,
                   out %bits: !firrtl.uint<2>, out %head: !firrtl.uint<3>,
                   out %tail: !firrtl.uint<3>, out %pad: !firrtl.sint<6>,
                   out %shl: !firrtl.uint<6>, out %shr: !firrtl.sint<2>,
                   out %andr: !firrtl.uint<1>, out %orr: !firrtl.uint<1>,
                   out %neg: !firrtl.sint<5>, out %not: !firrtl.uint<4>,
                   out %cvt: !firrtl.sint<5>,
                   out %x_and: !firrtl.uint<4>, out %x_or: !firrtl.uint<4>,
                   out %x_xor: !firrtl.uint<4>, out %x_not: !firrtl.uint<4>,
                   out %x_add: !firrtl.uint<5>, out %x_andr0: !firrtl.uint<1>,
                   out %x_andrx: !firrtl.uint<1>, out %x_orr: !firrtl.uint<1>,
                   out %x_xorr: !firrtl.uint<1>, out %x_mux: !firrtl.uint<4>,
                   out %x_muxsame: !firrtl.uint<4>, out %x_bits: !firrtl.uint<2>,
                   out %x_pad: !firrtl.sint<6>, out %x_shl: !firrtl.uint<5>,
                   out %x_cat: !firrtl.uint<8>, out %x_eq: !firrtl.uint<1>) {
    %0 = firrtl.add %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %add, %0 : !firrtl.uint<5>
    %1 = firrtl.sub %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %sub, %1 : !firrtl.uint<5>
    %2 = firrtl.mul %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
    firrtl.matchingconnect %mul, %2 : !firrtl.uint<8>
    %3 = firrtl.div %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %div, %3 : !firrtl.uint<4>
    %4 = firrtl.rem %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %rem, %4 : !firrtl.uint<4>
    %zero = firrtl.constant 0 : !firrtl.uint<4>
    %5 = firrtl.div %a, %zero : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %divz, %5 : !firrtl.uint<4>
    %6 = firrtl.div %sa, %sb : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.sint<5>
    firrtl.matchingconnect %sdiv, %6 : !firrtl.sint<5>
    %7 = firrtl.rem %sa, %sb : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.sint<4>
    firrtl.matchingconnect %srem, %7 : !firrtl.sint<4>
    %8 = firrtl.lt %sa, %sb : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %slt, %8 : !firrtl.uint<1>
    %9 = firrtl.gt %sa, %sb : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %sgt, %9 : !firrtl.uint<1>
    %10 = firrtl.lt %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %ult, %10 : !firrtl.uint<1>
    %two = firrtl.constant 2 : !firrtl.uint<2>
    %11 = firrtl.dshr %sa, %two : (!firrtl.sint<4>, !firrtl.uint<2>) -> !firrtl.sint<4>
    firrtl.matchingconnect %dshr, %11 : !firrtl.sint<4>
    %12 = firrtl.dshl %a, %two : (!firrtl.uint<4>, !firrtl.uint<2>) -> !firrtl.uint<7>
    firrtl.matchingconnect %dshl, %12 : !firrtl.uint<7>
    %13 = firrtl.cat %a, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
    firrtl.matchingconnect %cat, %13 : !firrtl.uint<8>
    %14 = firrtl.bits %a 2 to 1 : (!firrtl.uint<4>) -> !firrtl.uint<2>
    firrtl.matchingconnect %bits, %14 : !firrtl.uint<2>
    %15 = firrtl.head %a, 3 : (!firrtl.uint<4>) -> !firrtl.uint<3>
    firrtl.matchingconnect %head, %15 : !firrtl.uint<3>
    %16 = firrtl.tail %a, 1 : (!firrtl.uint<4>) -> !firrtl.uint<3>
    firrtl.matchingconnect %tail, %16 : !firrtl.uint<3>
    %17 = firrtl.pad %sa, 6 : (!firrtl.sint<4>) -> !firrtl.sint<6>
    firrtl.matchingconnect %pad, %17 : !firrtl.sint<6>
    %18 = firrtl.shl %a, 2 : (!firrtl.uint<4>) -> !firrtl.uint<6>
    firrtl.matchingconnect %shl, %18 : !firrtl.uint<6>
    %19 = firrtl.shr %sa, 2 : (!firrtl.sint<4>) -> !firrtl.sint<2>
    firrtl.matchingconnect %shr, %19 : !firrtl.sint<2>
    %20 = firrtl.andr %a : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %andr, %20 : !firrtl.uint<1>
    %21 = firrtl.orr %a : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %orr, %21 : !firrtl.uint<1>
    %22 = firrtl.neg %a : (!firrtl.uint<4>) -> !firrtl.sint<5>
    firrtl.matchingconnect %neg, %22 : !firrtl.sint<5>
    %23 = firrtl.not %a : (!firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %not, %23 : !firrtl.uint<4>
    %24 = firrtl.cvt %a : (!firrtl.uint<4>) -> !firrtl.sint<5>
    firrtl.matchingconnect %cvt, %24 : !firrtl.sint<5>

    %c5 = firrtl.constant 5 : !firrtl.uint<4>
    %x0 = firrtl.and %p, %c5 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_and, %x0 : !firrtl.uint<4>
    %c2 = firrtl.constant 2 : !firrtl.uint<4>
    %x1 = firrtl.or %p, %c2 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_or, %x1 : !firrtl.uint<4>
    %c1 = firrtl.constant 1 : !firrtl.uint<4>
    %x2 = firrtl.xor %p, %c1 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_xor, %x2 : !firrtl.uint<4>
    %x3 = firrtl.not %p : (!firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_not, %x3 : !firrtl.uint<4>
    %x4 = firrtl.add %p, %b : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %x_add, %x4 : !firrtl.uint<5>
    %x5 = firrtl.andr %p : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %x_andr0, %x5 : !firrtl.uint<1>
    %c8 = firrtl.constant 8 : !firrtl.uint<4>
    %x6a = firrtl.or %p, %c8 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    %x6 = firrtl.andr %x6a : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %x_andrx, %x6 : !firrtl.uint<1>
    %x7 = firrtl.orr %p : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %x_orr, %x7 : !firrtl.uint<1>
    %x8 = firrtl.xorr %p : (!firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %x_xorr, %x8 : !firrtl.uint<1>
    %x9 = firrtl.mux(%sel, %a, %b) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_mux, %x9 : !firrtl.uint<4>
    %x10 = firrtl.mux(%sel, %a, %a) : (!firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
    firrtl.matchingconnect %x_muxsame, %x10 : !firrtl.uint<4>
    %x11 = firrtl.bits %p 1 to 0 : (!firrtl.uint<4>) -> !firrtl.uint<2>
    firrtl.matchingconnect %x_bits, %x11 : !firrtl.uint<2>
    %x12 = firrtl.pad %sp, 6 : (!firrtl.sint<4>) -> !firrtl.sint<6>
    firrtl.matchingconnect %x_pad, %x12 : !firrtl.sint<6>
    %x13 = firrtl.shl %p, 1 : (!firrtl.uint<4>) -> !firrtl.uint<5>
    firrtl.matchingconnect %x_shl, %x13 : !firrtl.uint<5>
    %x14 = firrtl.cat %p, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<8>
    firrtl.matchingconnect %x_cat, %x14 : !firrtl.uint<8>
    %x15 = firrtl.eq %p, %a : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
    firrtl.matchingconnect %x_eq, %x15 : !firrtl.uint<1>
  }
}

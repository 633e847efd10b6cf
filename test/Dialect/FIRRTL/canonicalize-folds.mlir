// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="enable-patterns=none" %s | FileCheck %s --check-prefixes=COMMON,FOLD
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s --check-prefixes=COMMON,CANON

// Folds of comparisons, reductions, negation, casts, bit extraction, cat,
// multibit muxes and invalid values. COMMON lines hold with and without the
// rewrite rules; FOLD lines show what the folds alone leave unchanged.

firrtl.circuit "Comparisons" {
// COMMON-LABEL: firrtl.module @Comparisons
firrtl.module @Comparisons(in %u: !firrtl.uint<4>, in %uu: !firrtl.uint, in %s: !firrtl.sint<4>, in %z: !firrtl.uint<0>, in %b: !firrtl.uint<1>, in %sb: !firrtl.sint<1>) {
  %c0 = firrtl.constant 0 : !firrtl.uint<4>
  %c0u = firrtl.constant 0 : !firrtl.uint
  %c15 = firrtl.constant 15 : !firrtl.uint<4>
  %c16 = firrtl.constant 16 : !firrtl.uint<5>
  %m9 = firrtl.constant -9 : !firrtl.sint<5>
  %m8 = firrtl.constant -8 : !firrtl.sint<4>
  %p7 = firrtl.constant 7 : !firrtl.sint<4>
  %c1 = firrtl.constant 1 : !firrtl.uint<1>
  %cz = firrtl.constant 0 : !firrtl.uint<1>
  %sm1 = firrtl.constant -1 : !firrtl.sint<1>
  // COMMON-DAG: %[[T:.+]] = firrtl.constant 1 : !firrtl.uint<1>
  // COMMON-DAG: %[[F:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  // Against 0, a uint is never below and always at or above, whatever its
  // width.
  %lt0 = firrtl.lt %u, %c0 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %geq0 = firrtl.geq %uu, %c0u : (!firrtl.uint, !firrtl.uint) -> !firrtl.uint<1>
  // The ends of the range of a 4-bit uint and sint.
  %leq15 = firrtl.leq %u, %c15 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  // COMMON-DAG: %[[LT15:.+]] = firrtl.lt %u, %{{.+}} : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %lt15 = firrtl.lt %u, %c15 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<1>
  %lt16 = firrtl.lt %u, %c16 : (!firrtl.uint<4>, !firrtl.uint<5>) -> !firrtl.uint<1>
  %gtm9 = firrtl.gt %s, %m9 : (!firrtl.sint<4>, !firrtl.sint<5>) -> !firrtl.uint<1>
  // COMMON-DAG: %[[GTM8:.+]] = firrtl.gt %s, %{{.+}} : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
  %gtm8 = firrtl.gt %s, %m8 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
  %gt7 = firrtl.gt %s, %p7 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
  %geqm8 = firrtl.geq %s, %m8 : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
  %leqm9 = firrtl.leq %s, %m9 : (!firrtl.sint<4>, !firrtl.sint<5>) -> !firrtl.uint<1>
  // A zero-width value against 0.
  %zleq = firrtl.leq %z, %cz : (!firrtl.uint<0>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %zgt = firrtl.gt %z, %cz : (!firrtl.uint<0>, !firrtl.uint<1>) -> !firrtl.uint<1>
  // A value compared with itself.
  %self = firrtl.geq %s, %s : (!firrtl.sint<4>, !firrtl.sint<4>) -> !firrtl.uint<1>
  // eq with 1 and neq with 0 of a one-bit uint are the value; a one-bit
  // sint is not of the result type.
  // COMMON-DAG: %[[SEQ:.+]] = firrtl.eq %sb, %{{.+}} : (!firrtl.sint<1>, !firrtl.sint<1>) -> !firrtl.uint<1>
  %eq1 = firrtl.eq %b, %c1 : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %neq0 = firrtl.neq %b, %cz : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<1>
  %seq = firrtl.eq %sb, %sm1 : (!firrtl.sint<1>, !firrtl.sint<1>) -> !firrtl.uint<1>
  // COMMON: "test.use"(%[[F]], %[[T]], %[[T]], %[[LT15]], %[[T]], %[[T]], %[[GTM8]], %[[F]], %[[T]], %[[F]], %[[T]], %[[F]], %[[T]], %b, %b, %[[SEQ]])
  "test.use"(%lt0, %geq0, %leq15, %lt15, %lt16, %gtm9, %gtm8, %gt7, %geqm8, %leqm9, %zleq, %zgt, %self, %eq1, %neq0, %seq) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// COMMON-LABEL: firrtl.module @Reductions
firrtl.module @Reductions(in %z: !firrtl.uint<0>, in %b: !firrtl.uint<1>, in %sb: !firrtl.sint<1>, in %u: !firrtl.uint) {
  %k = firrtl.constant 11 : !firrtl.uint<4>
  // COMMON-DAG: %[[T:.+]] = firrtl.constant 1 : !firrtl.uint<1>
  // COMMON-DAG: %[[F:.+]] = firrtl.constant 0 : !firrtl.uint<1>
  // Zero width: andr is 1, orr and xorr 0.
  %az = firrtl.andr %z : (!firrtl.uint<0>) -> !firrtl.uint<1>
  %oz = firrtl.orr %z : (!firrtl.uint<0>) -> !firrtl.uint<1>
  %xz = firrtl.xorr %z : (!firrtl.uint<0>) -> !firrtl.uint<1>
  // 0b1011: xorr 1, andr 0, orr 1.
  %xk = firrtl.xorr %k : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %ak = firrtl.andr %k : (!firrtl.uint<4>) -> !firrtl.uint<1>
  %ok = firrtl.orr %k : (!firrtl.uint<4>) -> !firrtl.uint<1>
  // A one-bit uint is its own reduction; a one-bit sint is not; an
  // uninferred width never folds.
  // COMMON-DAG: %[[SR:.+]] = firrtl.orr %sb
  // COMMON-DAG: %[[UR:.+]] = firrtl.andr %u
  %ab = firrtl.andr %b : (!firrtl.uint<1>) -> !firrtl.uint<1>
  %sr = firrtl.orr %sb : (!firrtl.sint<1>) -> !firrtl.uint<1>
  %ur = firrtl.andr %u : (!firrtl.uint) -> !firrtl.uint<1>
  // COMMON: "test.use"(%[[T]], %[[F]], %[[F]], %[[T]], %[[F]], %[[T]], %b, %[[SR]], %[[UR]])
  "test.use"(%az, %oz, %xz, %xk, %ak, %ok, %ab, %sr, %ur) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<1>) -> ()
}

// COMMON-LABEL: firrtl.module @Negation
firrtl.module @Negation(in %z: !firrtl.uint<0>, in %u: !firrtl.uint) {
  %k3 = firrtl.constant 3 : !firrtl.uint<2>
  %k5 = firrtl.constant 5 : !firrtl.uint<4>
  // COMMON-DAG: %[[N3:.+]] = firrtl.constant -3 : !firrtl.sint<3>
  // COMMON-DAG: %[[T10:.+]] = firrtl.constant 10 : !firrtl.uint<4>
  // COMMON-DAG: %[[Z0:.+]] = firrtl.constant 0 : !firrtl.uint<0>
  // COMMON-DAG: %[[S0:.+]] = firrtl.constant 0 : !firrtl.sint<1>
  // COMMON-DAG: %[[NU:.+]] = firrtl.not %u
  %neg = firrtl.neg %k3 : (!firrtl.uint<2>) -> !firrtl.sint<3>
  %not = firrtl.not %k5 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %notz = firrtl.not %z : (!firrtl.uint<0>) -> !firrtl.uint<0>
  %negz = firrtl.neg %z : (!firrtl.uint<0>) -> !firrtl.sint<1>
  %notu = firrtl.not %u : (!firrtl.uint) -> !firrtl.uint
  // COMMON: "test.use"(%[[N3]], %[[T10]], %[[Z0]], %[[S0]], %[[NU]])
  "test.use"(%neg, %not, %notz, %negz, %notu) : (!firrtl.sint<3>, !firrtl.uint<4>, !firrtl.uint<0>, !firrtl.sint<1>, !firrtl.uint) -> ()
}

// COMMON-LABEL: firrtl.module @Casts
firrtl.module @Casts(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %uu: !firrtl.uint, in %clk: !firrtl.clock, in %v: !firrtl.vector<uint<2>, 2>) {
  %k8 = firrtl.constant 8 : !firrtl.uint<4>
  %k15 = firrtl.constant 15 : !firrtl.uint<4>
  %b1 = firrtl.constant 1 : !firrtl.uint<1>
  %b0 = firrtl.constant 0 : !firrtl.uint<1>
  // COMMON-DAG: %[[S8:.+]] = firrtl.constant 8 : !firrtl.sint<5>
  // COMMON-DAG: %[[M1:.+]] = firrtl.constant -1 : !firrtl.sint<4>
  // COMMON-DAG: %[[CT:.+]] = firrtl.specialconstant 1 : !firrtl.clock
  // COMMON-DAG: %[[RF:.+]] = firrtl.specialconstant 0 : !firrtl.asyncreset
  // COMMON-DAG: %[[RT:.+]] = firrtl.specialconstant 1 : !firrtl.reset
  %cvtk = firrtl.cvt %k8 : (!firrtl.uint<4>) -> !firrtl.sint<5>
  %ask = firrtl.asSInt %k15 : (!firrtl.uint<4>) -> !firrtl.sint<4>
  %clkk = firrtl.asClock %b1 : (!firrtl.uint<1>) -> !firrtl.clock
  %ark = firrtl.asAsyncReset %b0 : (!firrtl.uint<1>) -> !firrtl.asyncreset
  %rk = firrtl.asReset %b1 : (!firrtl.uint<1>) -> !firrtl.reset
  %clkc = firrtl.asClock %clk : (!firrtl.clock) -> !firrtl.clock
  // cvt of a sint is the input (a rule); of a uint an asSInt of a pad by
  // one bit; with an uninferred width neither.
  // FOLD-DAG: %[[CS:.+]] = firrtl.cvt %s
  // FOLD-DAG: %[[CX:.+]] = firrtl.cvt %x
  // CANON-DAG: %[[CP:.+]] = firrtl.pad %x, 5
  // CANON-DAG: %[[CX:.+]] = firrtl.asSInt %[[CP]] {name = "cx"} : (!firrtl.uint<5>) -> !firrtl.sint<5>
  // COMMON-DAG: %[[CU:.+]] = firrtl.cvt %uu
  %cs = firrtl.cvt %s : (!firrtl.sint<4>) -> !firrtl.sint<4>
  %cx = firrtl.cvt %x {name = "cx"} : (!firrtl.uint<4>) -> !firrtl.sint<5>
  %cu = firrtl.cvt %uu : (!firrtl.uint) -> !firrtl.sint
  // asSInt with an uninferred result width stays.
  // COMMON-DAG: %[[AU:.+]] = firrtl.asSInt %uu
  %au = firrtl.asSInt %uu : (!firrtl.uint) -> !firrtl.sint
  // A bitcast there and back is the value; one that ends elsewhere stays.
  // COMMON-DAG: %[[BC:.+]] = firrtl.bitcast %v : (!firrtl.vector<uint<2>, 2>) -> !firrtl.uint<4>
  // COMMON-DAG: %[[BS:.+]] = firrtl.bitcast %[[BC]] : (!firrtl.uint<4>) -> !firrtl.sint<4>
  %bc = firrtl.bitcast %v : (!firrtl.vector<uint<2>, 2>) -> !firrtl.uint<4>
  %back = firrtl.bitcast %bc : (!firrtl.uint<4>) -> !firrtl.vector<uint<2>, 2>
  %bs = firrtl.bitcast %bc : (!firrtl.uint<4>) -> !firrtl.sint<4>
  // FOLD: "test.use"(%[[S8]], %[[M1]], %[[CT]], %[[RF]], %[[RT]], %clk, %[[CS]], %[[CX]], %[[CU]], %[[AU]], %v, %[[BS]])
  // CANON: "test.use"(%[[S8]], %[[M1]], %[[CT]], %[[RF]], %[[RT]], %clk, %s, %[[CX]], %[[CU]], %[[AU]], %v, %[[BS]])
  "test.use"(%cvtk, %ask, %clkk, %ark, %rk, %clkc, %cs, %cx, %cu, %au, %back, %bs) : (!firrtl.sint<5>, !firrtl.sint<4>, !firrtl.clock, !firrtl.asyncreset, !firrtl.reset, !firrtl.clock, !firrtl.sint<4>, !firrtl.sint<5>, !firrtl.sint, !firrtl.sint, !firrtl.vector<uint<2>, 2>, !firrtl.sint<4>) -> ()
}

// COMMON-LABEL: firrtl.module @Bits
firrtl.module @Bits(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %z: !firrtl.uint<0>, in %sz: !firrtl.sint<0>) {
  %k13 = firrtl.constant 13 : !firrtl.uint<4>
  %k5 = firrtl.constant 5 : !firrtl.uint<3>
  %km3 = firrtl.constant -3 : !firrtl.sint<3>
  %km2 = firrtl.constant -2 : !firrtl.sint<4>
  %k14 = firrtl.constant 14 : !firrtl.uint<4>
  %sk = firrtl.constant -6 : !firrtl.sint<4>
  // COMMON-DAG: %[[H3:.+]] = firrtl.constant 3 : !firrtl.uint<2>
  // COMMON-DAG: %[[T5:.+]] = firrtl.constant 5 : !firrtl.uint<3>
  // COMMON-DAG: %[[K20:.+]] = firrtl.constant 20 : !firrtl.uint<5>
  // COMMON-DAG: %[[KM12:.+]] = firrtl.constant -12 : !firrtl.sint<5>
  // COMMON-DAG: %[[PM2:.+]] = firrtl.constant -2 : !firrtl.sint<8>
  // COMMON-DAG: %[[P14:.+]] = firrtl.constant 14 : !firrtl.uint<8>
  // COMMON-DAG: %[[SIGN:.+]] = firrtl.constant -1 : !firrtl.sint<1>
  // COMMON-DAG: %[[U0:.+]] = firrtl.constant 0 : !firrtl.uint<0>
  // COMMON-DAG: %[[S0:.+]] = firrtl.constant 0 : !firrtl.sint<1>
  %hd = firrtl.head %k13, 2 : (!firrtl.uint<4>) -> !firrtl.uint<2>
  %tl = firrtl.tail %k13, 1 : (!firrtl.uint<4>) -> !firrtl.uint<3>
  %shl = firrtl.shl %k5, 2 : (!firrtl.uint<3>) -> !firrtl.uint<5>
  %shls = firrtl.shl %km3, 2 : (!firrtl.sint<3>) -> !firrtl.sint<5>
  %pads = firrtl.pad %km2, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  %padu = firrtl.pad %k14, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  // shr of a sint constant by its width or more keeps the sign; of a uint
  // by that much nothing is left; of zero width the zero of the result.
  %shrs = firrtl.shr %sk, 6 : (!firrtl.sint<4>) -> !firrtl.sint<1>
  %shru = firrtl.shr %x, 4 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  %shrz = firrtl.shr %sz, 1 : (!firrtl.sint<0>) -> !firrtl.sint<1>
  // bits of the whole of a uint is the value; of a sint it is not.
  // FOLD-DAG: %[[BS:.+]] = firrtl.bits %s 3 to 0
  // CANON-DAG: %[[BS:.+]] = firrtl.bits %s 3 to 0
  %bu = firrtl.bits %x 3 to 0 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  %bs = firrtl.bits %s 3 to 0 : (!firrtl.sint<4>) -> !firrtl.uint<4>
  // shr of a non-constant sint turns into bits only under the rules; head
  // by 0 and tail by the whole width stay in both runs.
  // FOLD-DAG: %[[SR:.+]] = firrtl.shr %s, 9 : (!firrtl.sint<4>) -> !firrtl.sint<1>
  // CANON-DAG: %[[SB:.+]] = firrtl.bits %s 3 to 3
  // CANON-DAG: %[[SR:.+]] = firrtl.asSInt %[[SB]] : (!firrtl.uint<1>) -> !firrtl.sint<1>
  // COMMON-DAG: %[[H0:.+]] = firrtl.head %x, 0
  // COMMON-DAG: %[[TW:.+]] = firrtl.tail %x, 4
  %sr = firrtl.shr %s, 9 : (!firrtl.sint<4>) -> !firrtl.sint<1>
  %h0 = firrtl.head %x, 0 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  %tw = firrtl.tail %x, 4 : (!firrtl.uint<4>) -> !firrtl.uint<0>
  // COMMON: "test.use"(%[[H3]], %[[T5]], %[[K20]], %[[KM12]], %[[PM2]], %[[P14]], %[[SIGN]], %[[U0]], %[[S0]], %x, %[[BS]], %[[SR]], %[[H0]], %[[TW]])
  "test.use"(%hd, %tl, %shl, %shls, %pads, %padu, %shrs, %shru, %shrz, %bu, %bs, %sr, %h0, %tw) : (!firrtl.uint<2>, !firrtl.uint<3>, !firrtl.uint<5>, !firrtl.sint<5>, !firrtl.sint<8>, !firrtl.uint<8>, !firrtl.sint<1>, !firrtl.uint<0>, !firrtl.sint<1>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.sint<1>, !firrtl.uint<0>, !firrtl.uint<0>) -> ()
}

// COMMON-LABEL: firrtl.module @Cat
firrtl.module @Cat(in %x: !firrtl.uint<4>, in %s: !firrtl.sint<4>, in %z: !firrtl.uint<0>, in %uu: !firrtl.uint) {
  %k2 = firrtl.constant 2 : !firrtl.uint<2>
  %k3 = firrtl.constant 3 : !firrtl.uint<3>
  %sm1 = firrtl.constant -1 : !firrtl.sint<2>
  %s1 = firrtl.constant 1 : !firrtl.sint<2>
  %kz = firrtl.constant 0 : !firrtl.sint<0>
  %ku = firrtl.constant 1 : !firrtl.uint
  // COMMON-DAG: %[[C19:.+]] = firrtl.constant 19 : !firrtl.uint<5>
  // COMMON-DAG: %[[C13:.+]] = firrtl.constant 13 : !firrtl.uint<4>
  // COMMON-DAG: %[[E:.+]] = firrtl.constant 0 : !firrtl.uint<0>
  %c19 = firrtl.cat %k2, %k3 : (!firrtl.uint<2>, !firrtl.uint<3>) -> !firrtl.uint<5>
  %c13 = firrtl.cat %sm1, %s1 : (!firrtl.sint<2>, !firrtl.sint<2>) -> !firrtl.uint<4>
  %empty = firrtl.cat : () -> !firrtl.uint<0>
  // A zero-width input drops out around a value of the result type.
  %xz = firrtl.cat %x, %z : (!firrtl.uint<4>, !firrtl.uint<0>) -> !firrtl.uint<4>
  // A sint beside a zero-width constant, a zero-width unknown beside
  // constants, and an uninferred width do not fold.
  // COMMON-DAG: %[[SZ:.+]] = firrtl.cat %s, %{{.+}} : (!firrtl.sint<4>, !firrtl.sint<0>) -> !firrtl.uint<4>
  // COMMON-DAG: %[[KZ:.+]] = firrtl.cat %{{.+}}, %z, %{{.+}} : (!firrtl.uint<2>, !firrtl.uint<0>, !firrtl.uint<3>) -> !firrtl.uint<5>
  // COMMON-DAG: %[[KU:.+]] = firrtl.cat %{{.+}}, %{{.+}} : (!firrtl.uint<2>, !firrtl.uint) -> !firrtl.uint
  %sz = firrtl.cat %s, %kz : (!firrtl.sint<4>, !firrtl.sint<0>) -> !firrtl.uint<4>
  %kzk = firrtl.cat %k2, %z, %k3 : (!firrtl.uint<2>, !firrtl.uint<0>, !firrtl.uint<3>) -> !firrtl.uint<5>
  %kku = firrtl.cat %k2, %ku : (!firrtl.uint<2>, !firrtl.uint) -> !firrtl.uint
  // COMMON: "test.use"(%[[C19]], %[[C13]], %[[E]], %x, %[[SZ]], %[[KZ]], %[[KU]])
  "test.use"(%c19, %c13, %empty, %xz, %sz, %kzk, %kku) : (!firrtl.uint<5>, !firrtl.uint<4>, !firrtl.uint<0>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<5>, !firrtl.uint) -> ()
}

// COMMON-LABEL: firrtl.module @MultibitMux
firrtl.module @MultibitMux(in %a: !firrtl.uint<4>, in %b: !firrtl.uint<4>, in %c: !firrtl.uint<4>, in %i1: !firrtl.uint<1>, in %i2: !firrtl.uint<2>, in %v: !firrtl.vector<uint<4>, 3>) {
  %k0 = firrtl.constant 0 : !firrtl.uint<2>
  %k3 = firrtl.constant 3 : !firrtl.uint<2>
  // Index 0 picks the last input; an index past the inputs does not fold;
  // one input is the value.
  // COMMON-DAG: %[[M3:.+]] = firrtl.multibit_mux %{{.+}}, %a, %b, %c : !firrtl.uint<2>, !firrtl.uint<4>
  %m0 = firrtl.multibit_mux %k0, %a, %b, %c : !firrtl.uint<2>, !firrtl.uint<4>
  %m3 = firrtl.multibit_mux %k3, %a, %b, %c : !firrtl.uint<2>, !firrtl.uint<4>
  %m1 = firrtl.multibit_mux %i2, %b : !firrtl.uint<2>, !firrtl.uint<4>
  // Under the rules: a one-bit index reaches only the last two inputs, and
  // two inputs are a mux; subindexes 2, 1, 0 of a vector are a subaccess.
  // FOLD-DAG: %[[NARROW:.+]] = firrtl.multibit_mux %i1, %a, %b, %c
  // CANON-DAG: %[[NARROW:.+]] = firrtl.mux(%i1, %b, %c)
  %narrow = firrtl.multibit_mux %i1, %a, %b, %c : !firrtl.uint<1>, !firrtl.uint<4>
  %v2 = firrtl.subindex %v[2] : !firrtl.vector<uint<4>, 3>
  %v1 = firrtl.subindex %v[1] : !firrtl.vector<uint<4>, 3>
  %v0 = firrtl.subindex %v[0] : !firrtl.vector<uint<4>, 3>
  // FOLD-DAG: %[[ACC:.+]] = firrtl.multibit_mux %i2, %{{.+}}, %{{.+}}, %{{.+}} : !firrtl.uint<2>, !firrtl.uint<4>
  // CANON-DAG: %[[ACC:.+]] = firrtl.subaccess %v[%i2] : !firrtl.vector<uint<4>, 3>, !firrtl.uint<2>
  %acc = firrtl.multibit_mux %i2, %v2, %v1, %v0 : !firrtl.uint<2>, !firrtl.uint<4>
  // COMMON: "test.use"(%c, %[[M3]], %b, %[[NARROW]], %[[ACC]])
  "test.use"(%m0, %m3, %m1, %narrow, %acc) : (!firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>, !firrtl.uint<4>) -> ()
}

// COMMON-LABEL: firrtl.module @Invalid
firrtl.module @Invalid(out %o: !firrtl.uint<4>, out %p: !firrtl.sint<5>, out %q: !firrtl.uint<4>) {
  // A zero-width invalid value is the zero-width constant.
  // COMMON-DAG: %[[Z:.+]] = firrtl.constant 0 : !firrtl.uint<0>
  %iz = firrtl.invalidvalue : !firrtl.uint<0>
  // An invalid value read by a not becomes an invalid value of the not's
  // type (a rule); one read by a cvt of a uint, or read twice, stays.
  // FOLD-DAG: firrtl.not %{{.+}} : (!firrtl.uint<4>) -> !firrtl.uint<4>
  // CANON-NOT: firrtl.not
  // CANON-DAG: %[[IC:.+]] = firrtl.invalidvalue : !firrtl.uint<4>
  // (The cvt itself becomes a sign cast of a pad.)
  // CANON-DAG: firrtl.pad %{{.+}}, 5 : (!firrtl.uint<4>) -> !firrtl.uint<5>
  %i1 = firrtl.invalidvalue : !firrtl.uint<4>
  %n = firrtl.not %i1 : (!firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %o, %n : !firrtl.uint<4>
  %i2 = firrtl.invalidvalue : !firrtl.uint<4>
  %cv = firrtl.cvt %i2 : (!firrtl.uint<4>) -> !firrtl.sint<5>
  firrtl.matchingconnect %p, %cv : !firrtl.sint<5>
  %i3 = firrtl.invalidvalue : !firrtl.uint<4>
  %a = firrtl.and %i3, %i3 : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<4>
  firrtl.matchingconnect %q, %a : !firrtl.uint<4>
  // COMMON: "test.use"(%[[Z]])
  "test.use"(%iz) : (!firrtl.uint<0>) -> ()
}

// A field of an invalid bundle becomes an invalid value of its type (a
// rule); a flipped field is a sink, which a fresh invalid value cannot be:
// it stays with its connect.
// COMMON-LABEL: firrtl.module @InvalidFields
// CANON-DAG: %[[IB:.+]] = firrtl.invalidvalue : !firrtl.uint<2>
// CANON-DAG: firrtl.matchingconnect %o, %[[IB]]
// COMMON-DAG: %[[INV:.+]] = firrtl.invalidvalue : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
// COMMON-DAG: %[[A:.+]] = firrtl.subfield %[[INV]][a]
// COMMON-DAG: firrtl.{{(matching)?}}connect %[[A]], %x
firrtl.module @InvalidFields(in %x: !firrtl.uint<1>, out %o: !firrtl.uint<2>) {
  %inv = firrtl.invalidvalue : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
  %a = firrtl.subfield %inv[a] : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
  firrtl.connect %a, %x : !firrtl.uint<1>, !firrtl.uint<1>
  %inv2 = firrtl.invalidvalue : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
  %b = firrtl.subfield %inv2[b] : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
  firrtl.matchingconnect %o, %b : !firrtl.uint<2>
}

// Shifts by amounts wider than 64 bits are compared with the width before
// they are read as numbers.
// COMMON-LABEL: firrtl.module @WideAmounts
firrtl.module @WideAmounts() {
  %k = firrtl.constant 5 : !firrtl.uint<4>
  %s = firrtl.constant -6 : !firrtl.sint<4>
  %huge = firrtl.constant 0x100000000000000000 : !firrtl.uint<72>
  // COMMON-DAG: %[[Z:.+]] = firrtl.constant 0 : !firrtl.uint<4>
  // COMMON-DAG: %[[M1:.+]] = firrtl.constant -1 : !firrtl.sint<4>
  %shr = firrtl.dshr %k, %huge : (!firrtl.uint<4>, !firrtl.uint<72>) -> !firrtl.uint<4>
  %shrs = firrtl.dshr %s, %huge : (!firrtl.sint<4>, !firrtl.uint<72>) -> !firrtl.sint<4>
  %shlw = firrtl.dshlw %k, %huge : (!firrtl.uint<4>, !firrtl.uint<72>) -> !firrtl.uint<4>
  // COMMON: "test.use"(%[[Z]], %[[M1]], %[[Z]])
  "test.use"(%shr, %shrs, %shlw) : (!firrtl.uint<4>, !firrtl.sint<4>, !firrtl.uint<4>) -> ()
}
}

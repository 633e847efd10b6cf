// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

// Domain declarations, values, definitions, field reads and casts read back
// unchanged from their custom form, their generic form and bytecode.

// CHECK-LABEL: firrtl.circuit "Top"
firrtl.circuit "Top" {
  // CHECK-NEXT: firrtl.domain @ClockDomain [#firrtl.domain.field<"period", !firrtl.integer>, #firrtl.domain.field<"odd name", !firrtl.string>]
  // CHECK-NEXT: firrtl.domain @Empty{{$}}
  // CHECK-NEXT: firrtl.domain @Bare{{$}}
  // CHECK-NEXT: firrtl.domain @Tagged attributes {extra}
  firrtl.domain @ClockDomain [#firrtl.domain.field<"period", !firrtl.integer>, #firrtl.domain.field<"odd name", !firrtl.string>]
  firrtl.domain @Empty []
  firrtl.domain @Bare
  firrtl.domain @Tagged attributes {extra}

  // CHECK-LABEL: firrtl.module @Top
  firrtl.module @Top(in %in: !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>,
                     out %out: !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>,
                     in %x: !firrtl.uint<8>) {
    %p = firrtl.integer 10
    %s = firrtl.string "fast"
    // CHECK: %fast = firrtl.domain.create(%0, %1) : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    // CHECK-NEXT: %2 = firrtl.domain.create : !firrtl.domain<@Empty()>
    // CHECK-NEXT: %other = firrtl.domain.create : !firrtl.domain<@Empty()>
    // CHECK-NEXT: %anon = firrtl.domain.anon : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    %fast = firrtl.domain.create(%p, %s) : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    %0 = firrtl.domain.create() : !firrtl.domain<@Empty()>
    %named = firrtl.domain.create {name = "other"} : !firrtl.domain<@Empty()>
    %anon = firrtl.domain.anon : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>

    // CHECK-NEXT: %w = firrtl.wire : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    // CHECK-NEXT: firrtl.domain.define %w, %in : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    // CHECK-NEXT: firrtl.domain.define %out, %w {extra} : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    %w = firrtl.wire : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    firrtl.domain.define %w, %in : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    firrtl.domain.define %out, %w {extra} : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>

    // CHECK-NEXT: %3 = firrtl.domain.subfield %in[period] : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    // CHECK-NEXT: %4 = firrtl.domain.subfield %fast["odd name"] {extra} : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    %3 = firrtl.domain.subfield %in[period] : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>
    %4 = firrtl.domain.subfield %fast["odd name"] {extra} : !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>

    // CHECK-NEXT: %5 = firrtl.unsafe_domain_cast %x : !firrtl.uint<8>
    // CHECK-NEXT: %6 = firrtl.unsafe_domain_cast %x domains[%in, %anon] attributes {extra} : !firrtl.uint<8> domains[!firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>, !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>]
    %5 = firrtl.unsafe_domain_cast %x : !firrtl.uint<8>
    %6 = firrtl.unsafe_domain_cast %x domains[%in, %anon] attributes {extra} : !firrtl.uint<8> domains[!firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>, !firrtl.domain<@ClockDomain(period: !firrtl.integer, "odd name": !firrtl.string)>]
  }
}

// GENERIC: "firrtl.domain"() <{fields = [], sym_name = "Empty"}> : () -> ()
// GENERIC: "firrtl.domain.create"(%{{.*}}, %{{.*}}) <{name = "fast"}>
// GENERIC: "firrtl.domain.subfield"(%{{.*}}) <{fieldIndex = 1 : i32}> {extra}

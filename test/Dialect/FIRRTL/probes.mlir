// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC

firrtl.circuit "Probes" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  hw.hierpath private @xmrPath [@Probes::@w]

  // CHECK-LABEL: firrtl.module @Probes
  firrtl.module @Probes(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>,
                        in %x: !firrtl.uint<8>,
                        in %b: !firrtl.bundle<a flip: uint<1>, b: uint<2>>,
                        in %cb: !firrtl.const.bundle<a: uint<1>, b: uint<2>>,
                        in %v: !firrtl.vector<uint<8>, 4>,
                        in %en_alias: !firrtl.alias<En, uint<1>>,
                        in %port: !firrtl.uint<8> sym @port,
                        out %out: !firrtl.probe<uint<8>>,
                        out %out_rw: !firrtl.rwprobe<uint<8>>) {
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.send %x : !firrtl.uint<8>
    // GENERIC: %{{[0-9]+}} = "firrtl.ref.send"(%{{[a-z0-9_]+}}) : (!firrtl.uint<8>) -> !firrtl.probe<uint<8>>
    %0 = firrtl.ref.send %x : !firrtl.uint<8>
    // The flip is dropped from the probed type.
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.send %b : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
    // GENERIC: "firrtl.ref.send"(%{{[a-z0-9_]+}}) : (!firrtl.bundle<a flip: uint<1>, b: uint<2>>) -> !firrtl.probe<bundle<a: uint<1>, b: uint<2>>>
    %1 = firrtl.ref.send %b : !firrtl.bundle<a flip: uint<1>, b: uint<2>>
    // A name attribute names the result.
    // CHECK-NEXT: %sent = firrtl.ref.send %x {name = "sent"} : !firrtl.uint<8>
    %sent = firrtl.ref.send %x {name = "sent"} : !firrtl.uint<8>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.resolve %{{[0-9]+}} : !firrtl.probe<uint<8>>
    // GENERIC: "firrtl.ref.resolve"(%{{[0-9]+}}) : (!firrtl.probe<uint<8>>) -> !firrtl.uint<8>
    %2 = firrtl.ref.resolve %0 : !firrtl.probe<uint<8>>

    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.sub %{{[0-9]+}}[1] : !firrtl.probe<bundle<a: uint<1>, b: uint<2>>>
    // GENERIC: "firrtl.ref.sub"(%{{[0-9]+}}) <{index = 1 : i32}> : (!firrtl.probe<bundle<a: uint<1>, b: uint<2>>>) -> !firrtl.probe<uint<2>>
    %3 = firrtl.ref.sub %1[1] : !firrtl.probe<bundle<a: uint<1>, b: uint<2>>>
    // The const of the bundle reaches the field.
    %c = firrtl.ref.send %cb : !firrtl.const.bundle<a: uint<1>, b: uint<2>>
    // GENERIC: "firrtl.ref.sub"(%{{.+}}) <{index = 0 : i32}> : (!firrtl.probe<const.bundle<a: uint<1>, b: uint<2>>>) -> !firrtl.probe<const.uint<1>>
    %4 = firrtl.ref.sub %c[0] : !firrtl.probe<const.bundle<a: uint<1>, b: uint<2>>>
    %vp = firrtl.ref.send %v : !firrtl.vector<uint<8>, 4>
    // CHECK: firrtl.ref.sub %{{[0-9]+}}[3] {other = "kept"} : !firrtl.probe<vector<uint<8>, 4>>
    // GENERIC: "firrtl.ref.sub"(%{{.+}}) <{index = 3 : i32}> {other = "kept"} : (!firrtl.probe<vector<uint<8>, 4>>) -> !firrtl.probe<uint<8>>
    %5 = firrtl.ref.sub %vp[3] {other = "kept"} : !firrtl.probe<vector<uint<8>, 4>>

    // CHECK: %{{[0-9]+}} = firrtl.ref.cast %{{[0-9]+}} : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint>
    %6 = firrtl.ref.cast %0 : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint>
    // Adding a layer is always allowed.
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.cast %{{[0-9]+}} : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint<8>, @A>
    %7 = firrtl.ref.cast %0 : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint<8>, @A>

    // CHECK-NEXT: firrtl.ref.define %out, %{{[0-9]+}} : !firrtl.probe<uint<8>>
    // GENERIC: "firrtl.ref.define"(%{{[a-z0-9_]+}}, %{{[0-9]+}}) : (!firrtl.probe<uint<8>>, !firrtl.probe<uint<8>>) -> ()
    firrtl.ref.define %out, %0 : !firrtl.probe<uint<8>>

    // CHECK: %w, %w_ref = firrtl.wire sym @w forceable
    %w, %w_ref = firrtl.wire sym @w forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.rwprobe <@Probes::@w> : !firrtl.rwprobe<uint<8>>
    // GENERIC: "firrtl.ref.rwprobe"() <{target = #hw.innerNameRef<@Probes::@w>}> : () -> !firrtl.rwprobe<uint<8>>
    %8 = firrtl.ref.rwprobe <@Probes::@w> : !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.ref.rwprobe <@Probes::@port> : !firrtl.rwprobe<uint<8>>
    %9 = firrtl.ref.rwprobe <@Probes::@port> : !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: firrtl.ref.define %out_rw, %{{[0-9]+}} : !firrtl.rwprobe<uint<8>>
    firrtl.ref.define %out_rw, %9 : !firrtl.rwprobe<uint<8>>

    // CHECK-NEXT: firrtl.ref.force %clock, %en, %{{[0-9]+}}, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // GENERIC: "firrtl.ref.force"(%{{[a-z0-9_]+}}, %{{[a-z0-9_]+}}, %{{.+}}, %{{[a-z0-9_]+}}) : (!firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>) -> ()
    firrtl.ref.force %clock, %en, %8, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.ref.force_initial %en, %{{[0-9]+}}, %x {tag} : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    firrtl.ref.force_initial %en, %8, %x {tag} : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.ref.release %clock, %en, %{{[0-9]+}} : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
    firrtl.ref.release %clock, %en, %8 : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: firrtl.ref.release_initial %en, %{{[0-9]+}} : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
    firrtl.ref.release_initial %en, %8 : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>
    // A predicate of an alias of uint<1> reads back.
    // CHECK-NEXT: firrtl.ref.force_initial %en_alias, %{{[0-9]+}}, %x : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    firrtl.ref.force_initial %en_alias, %8, %x : !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<8>
    // CHECK-NEXT: firrtl.ref.release %clock, %en_alias, %{{[0-9]+}} : !firrtl.clock, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>
    firrtl.ref.release %clock, %en_alias, %8 : !firrtl.clock, !firrtl.alias<En, uint<1>>, !firrtl.rwprobe<uint<8>>

    // CHECK-NEXT: %{{[0-9]+}} = firrtl.xmr.ref @xmrPath : !firrtl.probe<uint<8>>
    // GENERIC: "firrtl.xmr.ref"() <{ref = @xmrPath, verbatimSuffix = ""}> : () -> !firrtl.probe<uint<8>>
    %10 = firrtl.xmr.ref @xmrPath : !firrtl.probe<uint<8>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.xmr.ref @xmrPath, ".sub" : !firrtl.rwprobe<uint<8>>
    // GENERIC: "firrtl.xmr.ref"() <{ref = @xmrPath, verbatimSuffix = ".sub"}> : () -> !firrtl.rwprobe<uint<8>>
    %11 = firrtl.xmr.ref @xmrPath, ".sub" : !firrtl.rwprobe<uint<8>>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.xmr.deref @xmrPath : !firrtl.uint<8>
    %12 = firrtl.xmr.deref @xmrPath : !firrtl.uint<8>
    // CHECK-NEXT: %{{[0-9]+}} = firrtl.xmr.deref @xmrPath, ".x" {other} : !firrtl.uint<8>
    %13 = firrtl.xmr.deref @xmrPath, ".x" {other} : !firrtl.uint<8>
  }

  // Layers enabled by the module meet the requirements of its body.
  // CHECK-LABEL: firrtl.module @Layered
  firrtl.module @Layered(in %x: !firrtl.uint<8>, in %en: !firrtl.uint<1>,
                         out %out: !firrtl.probe<uint<8>, @A>)
      attributes {layers = [@A::@B]} {
    %p = firrtl.wire : !firrtl.probe<uint<8>, @A::@B>
    %rw = firrtl.wire : !firrtl.rwprobe<uint<8>, @A>
    // CHECK: firrtl.ref.resolve %p : !firrtl.probe<uint<8>, @A::@B>
    %0 = firrtl.ref.resolve %p : !firrtl.probe<uint<8>, @A::@B>
    // A requirement of @A is met inside @A::@B.
    // CHECK-NEXT: firrtl.ref.resolve %rw : !firrtl.rwprobe<uint<8>, @A>
    %1 = firrtl.ref.resolve %rw : !firrtl.rwprobe<uint<8>, @A>
    // A layer in effect may be dropped by a cast.
    // CHECK-NEXT: firrtl.ref.cast %p : (!firrtl.probe<uint<8>, @A::@B>) -> !firrtl.probe<uint<8>>
    %2 = firrtl.ref.cast %p : (!firrtl.probe<uint<8>, @A::@B>) -> !firrtl.probe<uint<8>>
    // CHECK-NEXT: firrtl.ref.force_initial %en, %rw, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A>, !firrtl.uint<8>
    firrtl.ref.force_initial %en, %rw, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A>, !firrtl.uint<8>
    %3 = firrtl.ref.send %x : !firrtl.uint<8>
    %4 = firrtl.ref.cast %3 : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint<8>, @A>
    // CHECK: firrtl.ref.define %out, %{{.+}} : !firrtl.probe<uint<8>, @A>
    firrtl.ref.define %out, %4 : !firrtl.probe<uint<8>, @A>
  }

  // CHECK-LABEL: firrtl.module @RWSub
  firrtl.module @RWSub(in %b: !firrtl.bundle<a: uint<1>, b: uint<2>>,
                       in %fb: !firrtl.bundle<a flip: uint<1>> sym @fb,
                       in %c: !firrtl.uint<1>,
                       in %av: !firrtl.alias<Vec, vector<uint<8>, 2>>,
                       in %r: !firrtl.uint<1>) {
    // A flipped port is probed through its passive form.
    // CHECK: firrtl.ref.rwprobe <@RWSub::@fb> : !firrtl.rwprobe<bundle<a: uint<1>>>
    %fbp = firrtl.ref.rwprobe <@RWSub::@fb> : !firrtl.rwprobe<bundle<a: uint<1>>>
    %early = firrtl.wire sym @early : !firrtl.uint<4>
    firrtl.when %c : !firrtl.uint<1> {
      // A declaration earlier in an enclosing block comes before the op.
      // CHECK: firrtl.ref.rwprobe <@RWSub::@early> : !firrtl.rwprobe<uint<4>>
      %ep = firrtl.ref.rwprobe <@RWSub::@early> : !firrtl.rwprobe<uint<4>>
    }
    // An index into a probe of an alias of a vector.
    %avp = firrtl.ref.send %av : !firrtl.alias<Vec, vector<uint<8>, 2>>
    // GENERIC: "firrtl.ref.sub"(%{{.+}}) <{index = 1 : i32}> : (!firrtl.probe<alias<Vec, vector<uint<8>, 2>>>) -> !firrtl.probe<uint<8>>
    %ave = firrtl.ref.sub %avp[1] : !firrtl.probe<alias<Vec, vector<uint<8>, 2>>>
    // A reset-capable type casts to reset.
    %rp = firrtl.ref.send %r : !firrtl.uint<1>
    // CHECK: firrtl.ref.cast %{{.+}} : (!firrtl.probe<uint<1>>) -> !firrtl.probe<reset>
    %rr = firrtl.ref.cast %rp : (!firrtl.probe<uint<1>>) -> !firrtl.probe<reset>
    %w, %w_ref = firrtl.wire sym [<@wb,2,public>] forceable : !firrtl.bundle<a: uint<1>, b: uint<2>>, !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    // A read-write probe stays read-write through an index.
    // CHECK: %{{[0-9]+}} = firrtl.ref.sub %w_ref[1] : !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    %0 = firrtl.ref.sub %w_ref[1] : !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    // A symbol on a field probes that field.
    // CHECK-NEXT: firrtl.ref.rwprobe <@RWSub::@wb> : !firrtl.rwprobe<uint<2>>
    %1 = firrtl.ref.rwprobe <@RWSub::@wb> : !firrtl.rwprobe<uint<2>>
    %c1 = firrtl.constant 1 : !firrtl.uint<1>
    %c2 = firrtl.constant 2 : !firrtl.const.uint<2>
    // A const source forces a probe of the non-const type.
    // CHECK: firrtl.ref.force_initial %c1_ui1, %{{[0-9]+}}, %c2_ui2 : !firrtl.uint<1>, !firrtl.rwprobe<uint<2>>, !firrtl.const.uint<2>
    firrtl.ref.force_initial %c1, %0, %c2 : !firrtl.uint<1>, !firrtl.rwprobe<uint<2>>, !firrtl.const.uint<2>
  }
}

// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// Send and resolve infer their result types.
firrtl.circuit "Send" {
  firrtl.module @Send(in %s: !firrtl.string) {
    // expected-error @below {{ref.send operand must be base type, not '!firrtl.string'}}
    %0 = firrtl.ref.send %s : !firrtl.string
  }
}

// -----

firrtl.circuit "Resolve" {
  firrtl.module @Resolve(in %x: !firrtl.uint<8>) {
    // expected-error @below {{ref.resolve operand must be ref type, not '!firrtl.uint<8>'}}
    %0 = firrtl.ref.resolve %x : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "SendResult" {
  firrtl.module @SendResult(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.ref.send' op failed to verify that reference base type should match}}
    %0 = "firrtl.ref.send"(%x) : (!firrtl.uint<8>) -> !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "SendLayer" {
  firrtl.layer @A bind {}
  firrtl.module @SendLayer(in %x: !firrtl.uint<8>) {
    // expected-error @below {{'firrtl.ref.send' op failed to verify that reference base type should match}}
    %0 = "firrtl.ref.send"(%x) : (!firrtl.uint<8>) -> !firrtl.probe<uint<8>, @A>
  }
}

// -----

firrtl.circuit "SendOperand" {
  firrtl.module @SendOperand() {
    %p = firrtl.wire : !firrtl.probe<uint<8>>
    // expected-error @below {{'firrtl.ref.send' op operand #0 must be a base type, but got '!firrtl.probe<uint<8>>'}}
    %0 = "firrtl.ref.send"(%p) : (!firrtl.probe<uint<8>>) -> !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "ResolveResult" {
  firrtl.module @ResolveResult() {
    %p = firrtl.wire : !firrtl.probe<uint<8>>
    // expected-error @below {{'firrtl.ref.resolve' op failed to verify that reference base type should match}}
    %0 = "firrtl.ref.resolve"(%p) : (!firrtl.probe<uint<8>>) -> !firrtl.uint<4>
  }
}

// -----

// Several missing layers are listed once each, sorted.
firrtl.circuit "ResolveLayers" {
  firrtl.layer @A bind {
    firrtl.layer @X bind {}
  }
  firrtl.layer @B bind {}
  firrtl.module @ResolveLayers() {
    %p = firrtl.wire : !firrtl.probe<uint<8>, @B>
    %q = firrtl.wire : !firrtl.probe<uint<8>, @A::@X>
    // expected-error @below {{'firrtl.ref.resolve' op ambient layers are insufficient to resolve reference}}
    // expected-note @below {{missing layer requirements: @B}}
    %0 = firrtl.ref.resolve %p : !firrtl.probe<uint<8>, @B>
  }
}

// -----

// A requirement of @A::@B is not met where only @A is enabled.
firrtl.circuit "ResolveNested" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  firrtl.module @ResolveNested()
      attributes {layers = [@A]} {
    %p = firrtl.wire : !firrtl.probe<uint<8>, @A::@B>
    // expected-error @below {{ambient layers are insufficient to resolve reference}}
    // expected-note @below {{missing layer requirements: @A::@B}}
    %0 = firrtl.ref.resolve %p : !firrtl.probe<uint<8>, @A::@B>
  }
}

// -----

// Indexing.
firrtl.circuit "SubRange" {
  firrtl.module @SubRange(in %v: !firrtl.vector<uint<8>, 4>) {
    %0 = firrtl.ref.send %v : !firrtl.vector<uint<8>, 4>
    // expected-error @below {{out of range index '4' in RefType of vector type '!firrtl.probe<vector<uint<8>, 4>>'}}
    %1 = firrtl.ref.sub %0[4] : !firrtl.probe<vector<uint<8>, 4>>
  }
}

// -----

firrtl.circuit "SubField" {
  firrtl.module @SubField() {
    %p = firrtl.wire : !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
    // expected-error @below {{subfield element index is greater than the number of fields in the bundle type}}
    %1 = firrtl.ref.sub %p[2] : !firrtl.rwprobe<bundle<a: uint<1>, b: uint<2>>>
  }
}

// -----

firrtl.circuit "SubGround" {
  firrtl.module @SubGround() {
    %p = firrtl.wire : !firrtl.probe<uint<1>>
    // expected-error @below {{ref.sub op requires a RefType of vector or bundle base type}}
    %1 = firrtl.ref.sub %p[0] : !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "SubNotRef" {
  firrtl.module @SubNotRef(in %b: !firrtl.bundle<a: uint<1>>) {
    // expected-error @below {{input must be of reference type}}
    %1 = firrtl.ref.sub %b[0] : !firrtl.bundle<a: uint<1>>
  }
}

// -----

// An explicit result type must be the inferred one: a read-only probe does
// not become a read-write one through an index.
firrtl.circuit "SubForceable" {
  firrtl.module @SubForceable() {
    %p = firrtl.wire : !firrtl.probe<bundle<a: uint<1>>>
    // expected-error @below {{'firrtl.ref.sub' op result type '!firrtl.rwprobe<uint<1>>' does not match the inferred type '!firrtl.probe<uint<1>>'}}
    %1 = "firrtl.ref.sub"(%p) <{index = 0 : i32}> : (!firrtl.probe<bundle<a: uint<1>>>) -> !firrtl.rwprobe<uint<1>>
  }
}

// -----

// Nor does it drop its layer.
firrtl.circuit "SubLayer" {
  firrtl.layer @A bind {}
  firrtl.module @SubLayer() {
    %p = firrtl.wire : !firrtl.probe<bundle<a: uint<1>>, @A>
    // expected-error @below {{'firrtl.ref.sub' op result type '!firrtl.probe<uint<1>>' does not match the inferred type '!firrtl.probe<uint<1>, @A>'}}
    %1 = "firrtl.ref.sub"(%p) <{index = 0 : i32}> : (!firrtl.probe<bundle<a: uint<1>>, @A>) -> !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "SubIndexAttr" {
  firrtl.module @SubIndexAttr() {
    %p = firrtl.wire : !firrtl.probe<bundle<a: uint<1>>>
    // expected-error @below {{'firrtl.ref.sub' op requires attribute 'index'}}
    %1 = "firrtl.ref.sub"(%p) : (!firrtl.probe<bundle<a: uint<1>>>) -> !firrtl.probe<uint<1>>
  }
}

// -----

// Casting.
firrtl.circuit "CastPromote" {
  firrtl.module @CastPromote() {
    %p = firrtl.wire : !firrtl.probe<uint<8>>
    // expected-error @below {{'firrtl.ref.cast' op failed to verify that reference result must be compatible with reference input: recursively same or uninferred of same and can only demote rwprobe to probe}}
    %0 = firrtl.ref.cast %p : (!firrtl.probe<uint<8>>) -> !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "CastWidth" {
  firrtl.module @CastWidth() {
    %p = firrtl.wire : !firrtl.probe<uint>
    // expected-error @below {{failed to verify that reference result must be compatible}}
    %0 = firrtl.ref.cast %p : (!firrtl.probe<uint>) -> !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "CastLayer" {
  firrtl.layer @A bind {}
  firrtl.module @CastLayer() {
    %p = firrtl.wire : !firrtl.probe<uint<8>, @A>
    // expected-error @below {{'firrtl.ref.cast' op cannot discard layer requirements of input reference}}
    // expected-note @below {{discarding layer requirements: @A}}
    %0 = firrtl.ref.cast %p : (!firrtl.probe<uint<8>, @A>) -> !firrtl.probe<uint<8>>
  }
}

// -----

// Definition.
firrtl.circuit "DefineInput" {
  firrtl.module @Child(out %p: !firrtl.probe<uint<8>>) {}
  firrtl.module @DefineInput(in %x: !firrtl.uint<8>) {
    // expected-note @below {{the destination was defined here}}
    %c_p = firrtl.instance c @Child(out p: !firrtl.probe<uint<8>>)
    %0 = firrtl.ref.send %x : !firrtl.uint<8>
    // expected-error @below {{connect has invalid flow: the destination expression "c.p" has source flow, expected sink or duplex flow}}
    firrtl.ref.define %c_p, %0 : !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "DefineTwice" {
  firrtl.module @DefineTwice(in %x: !firrtl.uint<8>, in %c: !firrtl.uint<1>,
                             out %out: !firrtl.probe<uint<8>>) {
    %0 = firrtl.ref.send %x : !firrtl.uint<8>
    firrtl.when %c : !firrtl.uint<1> {
      // expected-error @below {{destination cannot be driven by multiple operations}}
      // expected-note @+3 {{other driver is here}}
      firrtl.ref.define %out, %0 : !firrtl.probe<uint<8>>
    } else {
      firrtl.ref.define %out, %0 : !firrtl.probe<uint<8>>
    }
  }
}

// -----

firrtl.circuit "DefineSub" {
  firrtl.module @DefineSub(in %x: !firrtl.uint<8>,
                           out %out: !firrtl.probe<vector<uint<8>, 2>>) {
    %0 = firrtl.ref.send %x : !firrtl.uint<8>
    %1 = firrtl.ref.sub %out[0] : !firrtl.probe<vector<uint<8>, 2>>
    // expected-error @below {{destination reference cannot be a sub-element of a reference}}
    firrtl.ref.define %1, %0 : !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "DefineTypes" {
  firrtl.layer @A bind {}
  firrtl.module @DefineTypes(out %out: !firrtl.probe<uint<8>>) {
    %p = firrtl.wire : !firrtl.probe<uint<8>, @A>
    // expected-error @below {{'firrtl.ref.define' op requires all operands to have the same type}}
    "firrtl.ref.define"(%out, %p) : (!firrtl.probe<uint<8>>, !firrtl.probe<uint<8>, @A>) -> ()
  }
}

// -----

// Read-write probes.
firrtl.circuit "RWNonLocal" {
  firrtl.module @Other() {
    %w = firrtl.wire sym @w : !firrtl.uint<8>
  }
  firrtl.module @RWNonLocal() {
    // expected-error @below {{'firrtl.ref.rwprobe' op has non-local target}}
    %0 = firrtl.ref.rwprobe <@Other::@w> : !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "RWMissing" {
  firrtl.module @RWMissing() {
    // expected-error @below {{'firrtl.ref.rwprobe' op has target that cannot be resolved: #hw.innerNameRef<@RWMissing::@nope>}}
    %0 = firrtl.ref.rwprobe <@RWMissing::@nope> : !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "RWInstance" {
  firrtl.module @Child() {}
  firrtl.module @RWInstance() {
    // expected-note @below {{target resolves here}}
    firrtl.instance c sym @c @Child()
    // expected-error @below {{'firrtl.ref.rwprobe' op has target that cannot be probed}}
    %0 = firrtl.ref.rwprobe <@RWInstance::@c> : !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "RWLater" {
  firrtl.module @RWLater() {
    // expected-error @below {{'firrtl.ref.rwprobe' op is not dominated by target}}
    %0 = firrtl.ref.rwprobe <@RWLater::@w> : !firrtl.rwprobe<uint<8>>
    // expected-note @below {{target here}}
    %w = firrtl.wire sym @w : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "RWWhen" {
  firrtl.module @RWWhen(in %c: !firrtl.uint<1>) {
    firrtl.when %c : !firrtl.uint<1> {
      // expected-note @below {{target here}}
      %w = firrtl.wire sym @w : !firrtl.uint<8>
    }
    // expected-error @below {{'firrtl.ref.rwprobe' op is not dominated by target}}
    %0 = firrtl.ref.rwprobe <@RWWhen::@w> : !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "RWWidth" {
  firrtl.module @RWWidth() {
    // expected-note @below {{target resolves here}}
    %w = firrtl.wire sym @w : !firrtl.uint<8>
    // expected-error @below {{'firrtl.ref.rwprobe' op has type mismatch: target resolves to '!firrtl.uint<8>' instead of expected '!firrtl.uint'}}
    %0 = firrtl.ref.rwprobe <@RWWidth::@w> : !firrtl.rwprobe<uint>
  }
}

// -----

firrtl.circuit "RWPort" {
  // expected-note @below {{target resolves here}}
  firrtl.module @RWPort(in %b: !firrtl.bundle<a flip: uint<1>> sym @b) {
    // expected-error @below {{has type mismatch: target resolves to '!firrtl.bundle<a flip: uint<1>>' instead of expected '!firrtl.uint<1>'}}
    %0 = firrtl.ref.rwprobe <@RWPort::@b> : !firrtl.rwprobe<uint<1>>
  }
}

// -----

firrtl.circuit "RWResult" {
  firrtl.module @RWResult() {
    %w = firrtl.wire sym @w : !firrtl.uint<8>
    // expected-error @below {{invalid kind of type specified: expected firrtl.ref, but found '!firrtl.uint<8>'}}
    %0 = firrtl.ref.rwprobe <@RWResult::@w> : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "RWReadOnly" {
  firrtl.module @RWReadOnly() {
    %w = firrtl.wire sym @w : !firrtl.uint<8>
    // expected-error @below {{'firrtl.ref.rwprobe' op result #0 must be rwprobe type, but got '!firrtl.probe<uint<8>>'}}
    %0 = firrtl.ref.rwprobe <@RWReadOnly::@w> : !firrtl.probe<uint<8>>
  }
}

// -----

// Forcing and releasing.
firrtl.circuit "ForceWidth" {
  firrtl.module @ForceWidth(in %clock: !firrtl.clock, in %en: !firrtl.uint<1>,
                            in %x: !firrtl.uint<4>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // expected-error @below {{'firrtl.ref.force' op failed to verify that reference type of dest should be RWProbe of src}}
    firrtl.ref.force %clock, %en, %p, %x : !firrtl.clock, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint<4>
  }
}

// -----

firrtl.circuit "ForceReadOnly" {
  firrtl.module @ForceReadOnly(in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %p = firrtl.wire : !firrtl.probe<uint<8>>
    // expected-error @below {{'firrtl.ref.force_initial' op operand #1 must be rwprobe type, but got '!firrtl.probe<uint<8>>'}}
    firrtl.ref.force_initial %en, %p, %x : !firrtl.uint<1>, !firrtl.probe<uint<8>>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "ForcePredicate" {
  firrtl.module @ForcePredicate(in %clock: !firrtl.clock, in %en: !firrtl.uint<2>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // expected-error @below {{'firrtl.ref.release' op operand #1 must be 1-bit uint, but got '!firrtl.uint<2>'}}
    firrtl.ref.release %clock, %en, %p : !firrtl.clock, !firrtl.uint<2>, !firrtl.rwprobe<uint<8>>
  }
}

// -----

firrtl.circuit "ForceClock" {
  firrtl.module @ForceClock(in %en: !firrtl.uint<1>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>>
    // expected-error @below {{'firrtl.ref.release' op operand #0 must be clock, but got '!firrtl.uint<1>'}}
    "firrtl.ref.release"(%en, %en, %p) : (!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>) -> ()
  }
}

// -----

firrtl.circuit "ForceLayer" {
  firrtl.layer @A bind {}
  firrtl.module @ForceLayer(in %en: !firrtl.uint<1>, in %x: !firrtl.uint<8>) {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>, @A>
    // expected-error @below {{'firrtl.ref.force_initial' op has insufficient ambient layers to force its reference}}
    // expected-note @below {{missing layer requirements: @A}}
    firrtl.ref.force_initial %en, %p, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A>, !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "ReleaseLayer" {
  firrtl.layer @A bind {
    firrtl.layer @B bind {}
  }
  firrtl.module @ReleaseLayer(in %en: !firrtl.uint<1>)
      attributes {layers = [@A]} {
    %p = firrtl.wire : !firrtl.rwprobe<uint<8>, @A::@B>
    // expected-error @below {{'firrtl.ref.release_initial' op has insufficient ambient layers to release its reference}}
    // expected-note @below {{missing layer requirements: @A::@B}}
    firrtl.ref.release_initial %en, %p : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>, @A::@B>
  }
}

// -----

// Cross-module references.
firrtl.circuit "XMRModule" {
  firrtl.module @XMRModule() {
    // expected-error @below {{'firrtl.xmr.ref' op does not target a hierpath op}}
    %0 = firrtl.xmr.ref @XMRModule : !firrtl.probe<uint<8>>
  }
}

// -----

firrtl.circuit "XMRMissing" {
  firrtl.module @XMRMissing() {
    // expected-error @below {{'firrtl.xmr.deref' op has an invalid symbol reference}}
    %0 = firrtl.xmr.deref @nowhere : !firrtl.uint<8>
  }
}

// -----

firrtl.circuit "XMRResult" {
  hw.hierpath private @path [@XMRResult]
  firrtl.module @XMRResult() {
    // expected-error @below {{'firrtl.xmr.ref' op result #0 must be reference type, but got '!firrtl.uint<1>'}}
    %0 = firrtl.xmr.ref @path : !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "XMRFlip" {
  hw.hierpath private @path [@XMRFlip]
  firrtl.module @XMRFlip() {
    // expected-error @below {{'firrtl.xmr.deref' op result #0 must be a passive base type (contain no flips), but got '!firrtl.bundle<a flip: uint<1>>'}}
    %0 = firrtl.xmr.deref @path : !firrtl.bundle<a flip: uint<1>>
  }
}

// -----

firrtl.circuit "XMRNested" {
  firrtl.module @XMRNested() {
    // expected-error @below {{invalid kind of attribute specified}}
    %0 = firrtl.xmr.ref @a::@b : !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "XMRNoRef" {
  firrtl.module @XMRNoRef() {
    // expected-error @below {{'firrtl.xmr.ref' op requires attribute 'ref'}}
    %0 = "firrtl.xmr.ref"() : () -> !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "XMRSuffix" {
  firrtl.module @XMRSuffix() {
    // expected-error @below {{invalid kind of attribute specified}}
    %0 = firrtl.xmr.ref @p, true : !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "SubIndexKind" {
  firrtl.module @SubIndexKind(in %x: !firrtl.vector<uint<1>, 2>) {
    %0 = firrtl.ref.send %x : !firrtl.vector<uint<1>, 2>
    // expected-error @below {{Invalid attribute `index` in property conversion: "one"}}
    %1 = "firrtl.ref.sub"(%0) <{index = "one"}> : (!firrtl.probe<vector<uint<1>, 2>>) -> !firrtl.probe<uint<1>>
  }
}

// -----

firrtl.circuit "SubIndexDict" {
  firrtl.module @SubIndexDict(in %x: !firrtl.vector<uint<1>, 2>) {
    %0 = firrtl.ref.send %x : !firrtl.vector<uint<1>, 2>
    // expected-error @below {{'firrtl.ref.sub' op attribute 'index' failed to satisfy constraint: 32-bit signless integer attribute}}
    %1 = firrtl.ref.sub %0[0] {index = 1 : i64} : !firrtl.probe<vector<uint<1>, 2>>
  }
}

// -----

firrtl.circuit "SubEnum" {
  firrtl.module @SubEnum(in %e: !firrtl.enum<a: uint<1>>) {
    %0 = firrtl.ref.send %e : !firrtl.enum<a: uint<1>>
    // expected-error @below {{ref.sub op requires a RefType of vector or bundle base type}}
    %1 = firrtl.ref.sub %0[0] : !firrtl.probe<enum<a: uint<1>>>
  }
}

// -----

firrtl.circuit "CastAsyncReset" {
  firrtl.module @CastAsyncReset(in %x: !firrtl.uint<1>) {
    %0 = firrtl.ref.send %x : !firrtl.uint<1>
    // expected-error @below {{failed to verify that reference result must be compatible}}
    %1 = firrtl.ref.cast %0 : (!firrtl.probe<uint<1>>) -> !firrtl.probe<asyncreset>
  }
}

// -----

firrtl.circuit "CastNames" {
  firrtl.module @CastNames(in %x: !firrtl.bundle<a: uint<1>>) {
    %0 = firrtl.ref.send %x : !firrtl.bundle<a: uint<1>>
    // expected-error @below {{failed to verify that reference result must be compatible}}
    %1 = firrtl.ref.cast %0 : (!firrtl.probe<bundle<a: uint<1>>>) -> !firrtl.probe<bundle<b: uint<1>>>
  }
}

// -----

firrtl.circuit "ForceUninferred" {
  firrtl.module @ForceUninferred(in %en: !firrtl.uint<1>, in %x: !firrtl.uint) {
    %w, %w_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
    // expected-error @below {{'firrtl.ref.force_initial' op failed to verify that reference type of dest should be RWProbe of src}}
    firrtl.ref.force_initial %en, %w_ref, %x : !firrtl.uint<1>, !firrtl.rwprobe<uint<8>>, !firrtl.uint
  }
}

// -----

firrtl.circuit "ForceUnsizedPredicate" {
  firrtl.module @ForceUnsizedPredicate(in %en: !firrtl.uint) {
    %w, %w_ref = firrtl.wire forceable : !firrtl.uint<8>, !firrtl.rwprobe<uint<8>>
    // expected-error @below {{'firrtl.ref.release_initial' op operand #0 must be 1-bit uint, but got '!firrtl.uint'}}
    firrtl.ref.release_initial %en, %w_ref : !firrtl.uint, !firrtl.rwprobe<uint<8>>
  }
}

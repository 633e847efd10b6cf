// RUN: orbek-opt --allow-unregistered-dialect --canonicalize %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect --canonicalize="top-down=false" %s | FileCheck %s

// Connects become matching connects; declarations driven once by a constant
// become that constant; attaches merge; whens with known conditions go.

firrtl.circuit "Connects" {
// CHECK-LABEL: firrtl.module @Connects
firrtl.module @Connects(in %a8: !firrtl.uint<8>, in %a4: !firrtl.uint<4>, in %s4: !firrtl.sint<4>, in %c4: !firrtl.const.uint<4>, in %c8: !firrtl.const.uint<8>, in %b: !firrtl.bundle<a: uint<1>, b: sint<2>>, in %u: !firrtl.uint,
    out %o1: !firrtl.uint<8>, out %o2: !firrtl.uint<8>, out %o3: !firrtl.sint<8>, out %o4: !firrtl.uint<8>, out %o5: !firrtl.uint<8>, out %o6: !firrtl.bundle<a: uint<1>, b: sint<2>>, out %o7: !firrtl.uint, out %o8: !firrtl.uint) {
  // CHECK-NEXT: firrtl.matchingconnect %o1, %a8 : !firrtl.uint<8>
  firrtl.connect %o1, %a8 : !firrtl.uint<8>, !firrtl.uint<8>
  // CHECK-NEXT: %[[P:.+]] = firrtl.pad %a4, 8 : (!firrtl.uint<4>) -> !firrtl.uint<8>
  // CHECK-NEXT: firrtl.matchingconnect %o2, %[[P]] : !firrtl.uint<8>
  firrtl.connect %o2, %a4 : !firrtl.uint<8>, !firrtl.uint<4>
  // CHECK-NEXT: %[[P:.+]] = firrtl.pad %s4, 8 : (!firrtl.sint<4>) -> !firrtl.sint<8>
  // CHECK-NEXT: firrtl.matchingconnect %o3, %[[P]] : !firrtl.sint<8>
  firrtl.connect %o3, %s4 : !firrtl.sint<8>, !firrtl.sint<4>
  // A const source padded for a non-const destination is cast: a matching
  // connect needs the same const flags on both sides.
  // CHECK-NEXT: %[[P:.+]] = firrtl.pad %c4, 8 : (!firrtl.const.uint<4>) -> !firrtl.const.uint<8>
  // CHECK-NEXT: %[[C:.+]] = firrtl.constCast %[[P]] : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  // CHECK-NEXT: firrtl.matchingconnect %o4, %[[C]] : !firrtl.uint<8>
  firrtl.connect %o4, %c4 : !firrtl.uint<8>, !firrtl.const.uint<4>
  // The same width but for const.
  // CHECK-NEXT: %[[C:.+]] = firrtl.constCast %c8 : (!firrtl.const.uint<8>) -> !firrtl.uint<8>
  // CHECK-NEXT: firrtl.matchingconnect %o5, %[[C]] : !firrtl.uint<8>
  firrtl.connect %o5, %c8 : !firrtl.uint<8>, !firrtl.const.uint<8>
  // Equivalent passive aggregates.
  // CHECK-NEXT: firrtl.matchingconnect %o6, %b : !firrtl.bundle<a: uint<1>, b: sint<2>>
  firrtl.connect %o6, %b : !firrtl.bundle<a: uint<1>, b: sint<2>>, !firrtl.bundle<a: uint<1>, b: sint<2>>
  // Uninferred widths stay.
  // CHECK-NEXT: firrtl.connect %o7, %a4 : !firrtl.uint, !firrtl.uint<4>
  // CHECK-NEXT: firrtl.connect %o8, %u : !firrtl.uint
  firrtl.connect %o7, %a4 : !firrtl.uint, !firrtl.uint<4>
  firrtl.connect %o8, %u : !firrtl.uint, !firrtl.uint
}

// A bundle with a flipped field is not passive: a matching connect cannot
// hold it.
// CHECK-LABEL: firrtl.module @NonPassive
firrtl.module @NonPassive(in %in: !firrtl.bundle<a: uint<1>, b flip: uint<1>>, out %out: !firrtl.bundle<a: uint<1>, b flip: uint<1>>) {
  // CHECK-NEXT: firrtl.connect %out, %in : !firrtl.bundle<a: uint<1>, b flip: uint<1>>
  firrtl.connect %out, %in : !firrtl.bundle<a: uint<1>, b flip: uint<1>>, !firrtl.bundle<a: uint<1>, b flip: uint<1>>
}

// Wires and registers driven once by a constant, or a wire by a port.
// CHECK-LABEL: firrtl.module @SingleDriver
firrtl.module @SingleDriver(in %clk: !firrtl.clock, in %p: !firrtl.uint<4>, in %q: !firrtl.uint<4>, out %o: !firrtl.vector<uint<4>, 12>) {
  // CHECK-DAG: %[[C3:.+]] = firrtl.constant 3 : !firrtl.uint<4>
  // CHECK-DAG: %[[C5:.+]] = firrtl.constant 5 : !firrtl.uint<4>
  %w = firrtl.wire : !firrtl.uint<4>
  %r = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %pw = firrtl.wire : !firrtl.uint<4>
  %aw = firrtl.wire : !firrtl.alias<Nibble, uint<4>>
  // Left alone: a register driven by a port, a wire driven by a non-constant
  // op, a wire with an interesting name, an annotation, a symbol or a probe,
  // a wire whose only use is its connect, a wire driven twice, and a wire
  // of an alias type, whose readers expect that type.
  // CHECK-DAG: %rp = firrtl.reg %clk
  // CHECK-DAG: %nw = firrtl.wire
  // CHECK-DAG: %named = firrtl.wire interesting_name
  // CHECK-DAG: %annotated = firrtl.wire
  // CHECK-DAG: %sym = firrtl.wire sym @sym
  // CHECK-DAG: %forced, %{{.+}} = firrtl.wire forceable
  // CHECK-DAG: %lone = firrtl.wire
  // CHECK-DAG: %twice = firrtl.wire
  // CHECK-DAG: %aw = firrtl.wire
  %rp = firrtl.reg %clk : !firrtl.clock, !firrtl.uint<4>
  %nw = firrtl.wire : !firrtl.uint<4>
  %named = firrtl.wire interesting_name : !firrtl.uint<4>
  %annotated = firrtl.wire {annotations = [{class = "x"}]} : !firrtl.uint<4>
  %sym = firrtl.wire sym @sym : !firrtl.uint<4>
  %forced, %forced_ref = firrtl.wire forceable : !firrtl.uint<4>, !firrtl.rwprobe<uint<4>>
  // The probe is read, so the wire stays forceable.
  "test.use"(%forced_ref) : (!firrtl.rwprobe<uint<4>>) -> ()
  %lone = firrtl.wire : !firrtl.uint<4>
  %twice = firrtl.wire : !firrtl.uint<4>
  %sum = firrtl.add %p, %q : (!firrtl.uint<4>, !firrtl.uint<4>) -> !firrtl.uint<5>
  %sum4 = firrtl.bits %sum 3 to 0 : (!firrtl.uint<5>) -> !firrtl.uint<4>
  // The constants come after the declarations' uses: they move to the top.
  %c3 = firrtl.constant 3 : !firrtl.uint<4>
  %c5 = firrtl.constant 5 : !firrtl.uint<4>
  firrtl.matchingconnect %w, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %r, %c5 : !firrtl.uint<4>
  firrtl.matchingconnect %pw, %p : !firrtl.uint<4>
  firrtl.matchingconnect %aw, %c3 : !firrtl.alias<Nibble, uint<4>>, !firrtl.uint<4>
  firrtl.matchingconnect %rp, %p : !firrtl.uint<4>
  firrtl.matchingconnect %nw, %sum4 : !firrtl.uint<4>
  firrtl.matchingconnect %named, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %annotated, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %sym, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %forced, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %lone, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %twice, %c3 : !firrtl.uint<4>
  firrtl.matchingconnect %twice, %c5 : !firrtl.uint<4>
  %o0 = firrtl.subindex %o[0] : !firrtl.vector<uint<4>, 12>
  %o1 = firrtl.subindex %o[1] : !firrtl.vector<uint<4>, 12>
  %o2 = firrtl.subindex %o[2] : !firrtl.vector<uint<4>, 12>
  %o3 = firrtl.subindex %o[3] : !firrtl.vector<uint<4>, 12>
  %o4 = firrtl.subindex %o[4] : !firrtl.vector<uint<4>, 12>
  %o5 = firrtl.subindex %o[5] : !firrtl.vector<uint<4>, 12>
  %o6 = firrtl.subindex %o[6] : !firrtl.vector<uint<4>, 12>
  %o7 = firrtl.subindex %o[7] : !firrtl.vector<uint<4>, 12>
  %o8 = firrtl.subindex %o[8] : !firrtl.vector<uint<4>, 12>
  %o9 = firrtl.subindex %o[9] : !firrtl.vector<uint<4>, 12>
  %o10 = firrtl.subindex %o[10] : !firrtl.vector<uint<4>, 12>
  %o11 = firrtl.subindex %o[11] : !firrtl.vector<uint<4>, 12>
  // CHECK-DAG: firrtl.matchingconnect %{{.+}}, %[[C3]]
  // CHECK-DAG: firrtl.matchingconnect %{{.+}}, %[[C5]]
  // CHECK-DAG: firrtl.matchingconnect %{{.+}}, %p
  // CHECK-DAG: firrtl.matchingconnect %{{.+}}, %aw
  // CHECK-DAG: firrtl.matchingconnect %{{.+}}, %rp
  firrtl.matchingconnect %o0, %w : !firrtl.uint<4>
  firrtl.matchingconnect %o1, %r : !firrtl.uint<4>
  firrtl.matchingconnect %o2, %pw : !firrtl.uint<4>
  firrtl.matchingconnect %o3, %aw : !firrtl.uint<4>, !firrtl.alias<Nibble, uint<4>>
  firrtl.matchingconnect %o4, %rp : !firrtl.uint<4>
  firrtl.matchingconnect %o5, %nw : !firrtl.uint<4>
  firrtl.matchingconnect %o6, %named : !firrtl.uint<4>
  firrtl.matchingconnect %o7, %annotated : !firrtl.uint<4>
  firrtl.matchingconnect %o8, %sym : !firrtl.uint<4>
  firrtl.matchingconnect %o9, %forced : !firrtl.uint<4>
  firrtl.matchingconnect %o10, %twice : !firrtl.uint<4>
  firrtl.matchingconnect %o11, %c3 : !firrtl.uint<4>
}

// A driver under a when drives conditionally; a constant outside the wire's
// block is not moved into it.
// CHECK-LABEL: firrtl.module @Scopes
firrtl.module @Scopes(in %c: !firrtl.uint<1>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<4>) {
  %k = firrtl.constant 7 : !firrtl.uint<4>
  // CHECK: %cond = firrtl.wire
  %cond = firrtl.wire : !firrtl.uint<4>
  firrtl.when %c : !firrtl.uint<1> {
    // CHECK: firrtl.matchingconnect %cond, %{{.+}}
    firrtl.matchingconnect %cond, %k : !firrtl.uint<4>
    // CHECK: %inner = firrtl.wire
    // CHECK: firrtl.matchingconnect %o2, %inner
    %inner = firrtl.wire : !firrtl.uint<4>
    firrtl.matchingconnect %inner, %k : !firrtl.uint<4>
    firrtl.matchingconnect %o2, %inner : !firrtl.uint<4>
  }
  // CHECK: firrtl.matchingconnect %o1, %cond
  firrtl.matchingconnect %o1, %cond : !firrtl.uint<4>
}

// A forced wire holds another value while the force lasts.
// CHECK-LABEL: firrtl.module @Forced
firrtl.module @Forced(in %x: !firrtl.uint<4>, out %o: !firrtl.uint<4>) {
  %c = firrtl.constant 3 : !firrtl.uint<4>
  // CHECK: %w = firrtl.wire
  // CHECK: firrtl.force %w, %x
  // CHECK: firrtl.matchingconnect %o, %w
  %w = firrtl.wire : !firrtl.uint<4>
  firrtl.matchingconnect %w, %c : !firrtl.uint<4>
  firrtl.force %w, %x : !firrtl.uint<4>, !firrtl.uint<4>
  firrtl.matchingconnect %o, %w : !firrtl.uint<4>
}

// Attaches of one net merge into the later one; degenerate attaches and
// wires attached nowhere else go.
// CHECK-LABEL: firrtl.module @Attach
firrtl.module @Attach(in %a: !firrtl.analog<8>, in %b: !firrtl.analog<8>, in %c: !firrtl.analog<8>, in %d: !firrtl.analog<8>, in %e: !firrtl.analog<8>) {
  // CHECK-NEXT: firrtl.attach %b, %c, %a : !firrtl.analog<8>, !firrtl.analog<8>, !firrtl.analog<8>
  // CHECK-NEXT: %kept = firrtl.wire sym @kept
  // CHECK-NEXT: firrtl.attach %d, %kept
  // CHECK-NEXT: }
  firrtl.attach %a, %b : !firrtl.analog<8>, !firrtl.analog<8>
  firrtl.attach %b, %c : !firrtl.analog<8>, !firrtl.analog<8>
  firrtl.attach %e : !firrtl.analog<8>
  firrtl.attach {tag}
  %w = firrtl.wire : !firrtl.analog<8>
  %kept = firrtl.wire sym @kept : !firrtl.analog<8>
  firrtl.attach %w, %e : !firrtl.analog<8>, !firrtl.analog<8>
  firrtl.attach %d, %kept : !firrtl.analog<8>, !firrtl.analog<8>
}

// Each attach compares only the widths it knows: two that share a value of
// unknown width may hold different known ones, and are not joined, in either
// order, also when the shared value is a wire. A wire of known width stays
// where it is the last known width of its attach.
// CHECK-LABEL: firrtl.module @AttachWidths
firrtl.module @AttachWidths(in %a1: !firrtl.analog<4>, in %u1: !firrtl.analog, in %b1: !firrtl.analog<8>, in %a2: !firrtl.analog<4>, in %u2: !firrtl.analog, in %b2: !firrtl.analog<8>, in %a3: !firrtl.analog<4>, in %b3: !firrtl.analog<8>, in %x: !firrtl.analog) {
  // CHECK-NEXT: firrtl.attach %a1, %u1 : !firrtl.analog<4>, !firrtl.analog
  // CHECK-NEXT: firrtl.attach %u1, %b1 : !firrtl.analog, !firrtl.analog<8>
  firrtl.attach %a1, %u1 : !firrtl.analog<4>, !firrtl.analog
  firrtl.attach %u1, %b1 : !firrtl.analog, !firrtl.analog<8>
  // CHECK-NEXT: firrtl.attach %u2, %b2 : !firrtl.analog, !firrtl.analog<8>
  // CHECK-NEXT: firrtl.attach %a2, %u2 : !firrtl.analog<4>, !firrtl.analog
  firrtl.attach %u2, %b2 : !firrtl.analog, !firrtl.analog<8>
  firrtl.attach %a2, %u2 : !firrtl.analog<4>, !firrtl.analog
  // CHECK-NEXT: %w = firrtl.wire : !firrtl.analog
  // CHECK-NEXT: firrtl.attach %a3, %w : !firrtl.analog<4>, !firrtl.analog
  // CHECK-NEXT: firrtl.attach %w, %b3 : !firrtl.analog, !firrtl.analog<8>
  %w = firrtl.wire : !firrtl.analog
  firrtl.attach %a3, %w : !firrtl.analog<4>, !firrtl.analog
  firrtl.attach %w, %b3 : !firrtl.analog, !firrtl.analog<8>
  // CHECK-NEXT: %k = firrtl.wire : !firrtl.analog<4>
  // CHECK-NEXT: firrtl.attach %k, %x : !firrtl.analog<4>, !firrtl.analog
  // CHECK-NEXT: }
  %k = firrtl.wire : !firrtl.analog<4>
  firrtl.attach %k, %x : !firrtl.analog<4>, !firrtl.analog
}

// Where the known widths agree, attaches sharing a value of unknown width
// join; a wire goes where its width is no attach's last known one.
// CHECK-LABEL: firrtl.module @AttachWidthsAgree
firrtl.module @AttachWidthsAgree(in %a: !firrtl.analog<4>, in %a2: !firrtl.analog<4>, in %u: !firrtl.analog, in %v: !firrtl.analog, in %x: !firrtl.analog, in %y: !firrtl.analog, in %c: !firrtl.analog<4>) {
  // CHECK-NEXT: firrtl.attach %u, %a2, %a : !firrtl.analog, !firrtl.analog<4>, !firrtl.analog<4>
  firrtl.attach %a, %u : !firrtl.analog<4>, !firrtl.analog
  firrtl.attach %u, %a2 : !firrtl.analog, !firrtl.analog<4>
  // CHECK-NEXT: firrtl.attach %v, %x : !firrtl.analog, !firrtl.analog
  // CHECK-NEXT: firrtl.attach %c, %y : !firrtl.analog<4>, !firrtl.analog
  // CHECK-NEXT: }
  %m = firrtl.wire : !firrtl.analog
  firrtl.attach %m, %v, %x : !firrtl.analog, !firrtl.analog, !firrtl.analog
  %n = firrtl.wire : !firrtl.analog<4>
  firrtl.attach %n, %c, %y : !firrtl.analog<4>, !firrtl.analog<4>, !firrtl.analog
}

// CHECK-LABEL: firrtl.module @When
firrtl.module @When(in %c: !firrtl.uint<1>, in %x: !firrtl.uint<4>, in %x4: !firrtl.uint<4>, out %o1: !firrtl.uint<4>, out %o2: !firrtl.uint<4>, out %o3: !firrtl.uint<4>, out %o4: !firrtl.uint<4>) {
  %one = firrtl.constant 1 : !firrtl.uint<1>
  %zero = firrtl.constant 0 : !firrtl.uint<1>
  // A constant condition keeps the branch it picks, in place of the when.
  // CHECK: firrtl.matchingconnect %o1, %x
  // CHECK-NEXT: firrtl.matchingconnect %o2, %x
  firrtl.when %one : !firrtl.uint<1> {
    firrtl.matchingconnect %o1, %x : !firrtl.uint<4>
  } else {
    firrtl.matchingconnect %o1, %x4 : !firrtl.uint<4>
  }
  firrtl.when %zero : !firrtl.uint<1> {
    firrtl.matchingconnect %o2, %x4 : !firrtl.uint<4>
  } else {
    firrtl.matchingconnect %o2, %x : !firrtl.uint<4>
  }
  firrtl.when %zero : !firrtl.uint<1> {
    firrtl.matchingconnect %o2, %x4 : !firrtl.uint<4>
  }
  // Empty branches go; a when with nothing left goes.
  // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
  // CHECK-NEXT:   firrtl.matchingconnect %o3, %x
  // CHECK-NEXT: }
  // CHECK-NEXT: firrtl.when %c : !firrtl.uint<1> {
  // CHECK-NEXT: } else {
  // CHECK-NEXT:   firrtl.matchingconnect %o4, %x
  // CHECK-NEXT: }
  // CHECK-NEXT: }
  firrtl.when %c : !firrtl.uint<1> {
    firrtl.matchingconnect %o3, %x : !firrtl.uint<4>
  } else {
  }
  firrtl.when %c : !firrtl.uint<1> {
  } else {
    firrtl.matchingconnect %o4, %x : !firrtl.uint<4>
  }
  firrtl.when %c : !firrtl.uint<1> {
  } else {
  }
  firrtl.when %c : !firrtl.uint<1> {
  }
}
}

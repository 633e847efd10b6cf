// RUN: orbek-opt %s --split-input-file --verify-diagnostics

// The target is an instance, but one that is printed where it stands.

firrtl.circuit "Top" {
  firrtl.module private @Sub() {}
  firrtl.module @Top() {
    firrtl.instance a sym @a @Sub()
  }
  // expected-error @below {{target #hw.innerNameRef<@Top::@a> is not marked doNotPrint}}
  firrtl.bind <@Top::@a>
}

// -----

// A wire is no instance; a port and a field are no operation.

firrtl.circuit "Top" {
  firrtl.module @Top(in %p: !firrtl.uint<1> sym @p) {
    %w = firrtl.wire sym @w : !firrtl.uint<1>
    %v = firrtl.wire sym [<@f,1,public>] : !firrtl.vector<uint<1>, 2>
  }
  // expected-error @below {{target #hw.innerNameRef<@Top::@w> is not an instance}}
  firrtl.bind <@Top::@w>
  // expected-error @below {{target #hw.innerNameRef<@Top::@p> is not an operation}}
  firrtl.bind <@Top::@p>
  // expected-error @below {{target #hw.innerNameRef<@Top::@f> is not an operation}}
  firrtl.bind <@Top::@f>
}

// -----

// Neither an unknown module nor an unknown name resolves.

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{target #hw.innerNameRef<@Top::@missing> cannot be resolved}}
  firrtl.bind <@Top::@missing>
  // expected-error @below {{target #hw.innerNameRef<@Nowhere::@a> cannot be resolved}}
  firrtl.bind <@Nowhere::@a>
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.bind' op requires attribute 'instance'}}
  "firrtl.bind"() : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @below {{'firrtl.bind' op attribute 'instance' failed to satisfy constraint: Refer to a name inside a module}}
  "firrtl.bind"() {instance = @Top} : () -> ()
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // expected-error @+1 {{'firrtl.bind' op attribute 'instance' failed to satisfy constraint: Refer to a name inside a module}}
  firrtl.bind <@Top::@a> {instance = "x"}
}

// -----

firrtl.circuit "Top" {
  firrtl.module @Top() {}
  // The full form must be an inner reference too.
  // expected-error @below {{invalid kind of attribute specified}}
  firrtl.bind #hw<innerSym@a>
}

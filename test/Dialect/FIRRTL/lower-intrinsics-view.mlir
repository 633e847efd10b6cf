// The view intrinsic: its JSON description is checked, normalized (names
// and descriptions handed down to the type nodes) and carried by a
// firrtl.view op; every malformed description reports its first fault.
// RUN: orbek-test-opt --test-lower-intrinsics --split-input-file --verify-diagnostics %s | FileCheck %s

// CHECK-LABEL: firrtl.module @Views
firrtl.circuit "Views" {
  firrtl.module @Views(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<8>, in %c: !firrtl.sint<2>, in %d: !firrtl.clock) {
    // CHECK-NEXT: firrtl.view "V1", yaml "v1.yml", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{class = "velmar.enterprise.meridor.AugmentedGroundType", description = "the a", name = "a"}, {class = "velmar.enterprise.meridor.AugmentedVectorType", elements = [{class = "velmar.enterprise.meridor.AugmentedGroundType", name = "v"}, {class = "velmar.enterprise.meridor.AugmentedGroundType", name = "v"}], name = "v"}, {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "E", elements = [{class = "velmar.enterprise.meridor.AugmentedGroundType", description = 5 : i64, name = "g"}], name = "n"}], name = "V1"}>, %a, %b, %c, %d : !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.sint<2>, !firrtl.clock
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},\"description\":\"the a\"},{\"name\":\"v\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedVectorType\",\"elements\":[{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}]}},{\"name\":\"n\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"E\",\"elements\":[{\"name\":\"g\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},\"description\":5}]},\"extra\":true}],\"ignored\":1}", name: none = "V1", yaml: none = "v1.yml"> %a, %b, %c, %d : (!firrtl.uint<1>, !firrtl.uint<8>, !firrtl.sint<2>, !firrtl.clock) -> ()
    // An empty bundle has no leaves; without "yaml" the op has no file, and
    // parameters the view does not know are ignored.
    // CHECK-NEXT: firrtl.view "V2", <{class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "Empty", elements = [], name = "V2"}>{{$}}
    firrtl.int.generic "orbek.view" <other: i64 = 3, info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"Empty\",\"elements\":[]}", name: none = "V2"> : () -> ()
    // CHECK-NEXT: }
  }
}

// -----

firrtl.circuit "E0" {
  firrtl.module @E0(in %a: !firrtl.uint<1>) {
    // expected-error @below {{orbek_view should not have outputs}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    %r = firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}}]}", name: none = "V"> %a : (!firrtl.uint<1>) -> !firrtl.uint<1>
  }
}

// -----

firrtl.circuit "E1" {
  firrtl.module @E1() {
    // expected-error @below {{orbek_view is missing parameter info}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E2" {
  firrtl.module @E2() {
    // expected-error @below {{orbek.view has parameter '"yaml"' which should be a string but is not}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek.view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}}]}", name: none = "V", yaml: i64 = 1> : () -> ()
  }
}

// -----

firrtl.circuit "E3" {
  firrtl.module @E3(in %a: !firrtl.uint<1>, in %b: !firrtl.bundle<x: uint<1>>) {
    // expected-error @below {{orbek_view input 1 must be ground type}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}}]}", name: none = "V"> %a, %b : (!firrtl.uint<1>, !firrtl.bundle<x: uint<1>>) -> ()
  }
}

// -----

firrtl.circuit "E4" {
  firrtl.module @E4() {
    // expected-error @below {{orbek_view: error parsing view JSON: [1:12, byte=12]: Invalid JSON value}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\": [}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E5" {
  firrtl.module @E5() {
    // expected-error @below {{orbek_view: 'info' parameter must be a dictionary}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "[1,2]", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E6" {
  firrtl.module @E6() {
    // expected-error @below {{orbek_view: 'info' must be augmented bundle}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E7" {
  firrtl.module @E7() {
    // expected-error @below {{View 'info' did not contain required key 'class'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {defName = "D", elements = []}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"defName\":\"D\",\"elements\":[]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E8" {
  firrtl.module @E8() {
    // expected-error @below {{the 'class' was expected to start with 'velmar.enterprise.meridor.Augmented*', but was 'foo.Bar' (Did you misspell it?)}}
    // expected-note @below {{see attribute: {class = "foo.Bar"}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"foo.Bar\"}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E9" {
  firrtl.module @E9() {
    // expected-error @below {{found unknown AugmentedType 'velmar.enterprise.meridor.AugmentedStringType' (Did you misspell it?)}}
    // expected-note @below {{see attribute: {class = "velmar.enterprise.meridor.AugmentedStringType"}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"s\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedStringType\"}}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E10" {
  firrtl.module @E10() {
    // expected-error @below {{found unknown AugmentedType 'velmar.enterprise.meridor.AugmentedBundleTypes' (Did you misspell it?)}}
    // expected-note @below {{see attribute: {class = "velmar.enterprise.meridor.AugmentedBundleTypes", defName = "D", elements = []}}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleTypes\",\"defName\":\"D\",\"elements\":[]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E11" {
  firrtl.module @E11(in %a: !firrtl.uint<1>) {
    // expected-error @below {{View 'info' attribute with path '.elements[1]' contained an unexpected type (expected a DictionaryAttr).}}
    // expected-note @below {{The received element was: "oops"}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}},\"oops\"]}", name: none = "V"> %a : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E12" {
  firrtl.module @E12() {
    // expected-error @below {{View 'info' with path '.elements[0]' did not contain required key 'name'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E13" {
  firrtl.module @E13() {
    // expected-error @below {{View 'info' with path '_f' did not contain required key 'defName'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"f\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"elements\":[]}}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E14" {
  firrtl.module @E14() {
    // expected-error @below {{View 'info' with path '_f.elements[0]' did not contain required key 'name'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"f\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"E\",\"elements\":[{\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}}]}}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E15" {
  firrtl.module @E15() {
    // expected-error @below {{View 'info' did not contain the correct type for key 'defName'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = 3 : i64, elements = []}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":3,\"elements\":[]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E16" {
  firrtl.module @E16() {
    // expected-error @below {{View 'info' with path '.elements[0]' did not contain the correct type for key 'tpe'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"a\",\"tpe\":\"ground\"}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E17" {
  firrtl.module @E17() {
    // expected-error @below {{View 'info' with path '_v' did not contain required key 'elements'.}}
    // expected-note @below {{The full 'info' attribute is reproduced here: {class = "velmar.enterprise.meridor.AugmentedBundleType", defName = "D", elements = [{}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"v\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedVectorType\"}}]}", name: none = "V"> : () -> ()
  }
}

// -----

firrtl.circuit "E18" {
  firrtl.module @E18(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>) {
    // expected-error @below {{View 'info' attribute with path '_v_1' contained an unexpected type (expected a DictionaryAttr).}}
    // expected-note @below {{The received element was: 7 : i64}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"v\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedVectorType\",\"elements\":[{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},7]}}]}", name: none = "V"> %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E19" {
  firrtl.module @E19(in %a: !firrtl.uint<1>) {
    // expected-error @below {{orbek_view has 1 operands but view 'info' has 0 leaf elements}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[]}", name: none = "V"> %a : (!firrtl.uint<1>) -> ()
  }
}

// -----

firrtl.circuit "E20" {
  firrtl.module @E20(in %a: !firrtl.uint<1>, in %b: !firrtl.uint<1>) {
    // expected-error @below {{orbek_view has 2 operands but view 'info' has 3 leaf elements}}
    // expected-error @below {{failed to legalize operation 'firrtl.int.generic'}}
    firrtl.int.generic "orbek_view" <info: none = "{\"class\":\"velmar.enterprise.meridor.AugmentedBundleType\",\"defName\":\"D\",\"elements\":[{\"name\":\"v\",\"tpe\":{\"class\":\"velmar.enterprise.meridor.AugmentedVectorType\",\"elements\":[{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"},{\"class\":\"velmar.enterprise.meridor.AugmentedGroundType\"}]}}]}", name: none = "V"> %a, %b : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }
}

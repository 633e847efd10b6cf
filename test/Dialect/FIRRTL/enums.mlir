// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Enum attributes print as the mnemonic and the case text inside angle
// brackets; a case may also be written as a quoted string.

// CHECK-LABEL: "test.name_kind"
// CHECK-SAME: a = #firrtl<name_kind droppable_name>
// CHECK-SAME: b = #firrtl<name_kind interesting_name>
// CHECK-SAME: c = #firrtl<name_kind interesting_name>
"test.name_kind"() {
  a = #firrtl<name_kind droppable_name>,
  b = #firrtl<name_kind interesting_name>,
  c = #firrtl<name_kind "interesting_name">
} : () -> ()

// CHECK-LABEL: "test.convention"
// CHECK-SAME: a = #firrtl<convention internal>
// CHECK-SAME: b = #firrtl<convention scalarized>
"test.convention"() {
  a = #firrtl<convention internal>,
  b = #firrtl<convention scalarized>
} : () -> ()

// CHECK-LABEL: "test.layers"
// CHECK-SAME: a = #firrtl<layerconvention bind>
// CHECK-SAME: b = #firrtl<layerconvention inline>
// CHECK-SAME: c = #firrtl<layerspecialization enable>
// CHECK-SAME: d = #firrtl<layerspecialization disable>
"test.layers"() {
  a = #firrtl<layerconvention bind>,
  b = #firrtl<layerconvention inline>,
  c = #firrtl<layerspecialization enable>,
  d = #firrtl<layerspecialization disable>
} : () -> ()

// CHECK-LABEL: "test.ruw"
// CHECK-SAME: a = #firrtl<ruwbehavior Undefined>
// CHECK-SAME: b = #firrtl<ruwbehavior Old>
// CHECK-SAME: c = #firrtl<ruwbehavior New>
"test.ruw"() {
  a = #firrtl<ruwbehavior Undefined>,
  b = #firrtl<ruwbehavior Old>,
  c = #firrtl<ruwbehavior New>
} : () -> ()

// RUN: orbek-opt --allow-unregistered-dialect %s | FileCheck %s
// RUN: orbek-opt --allow-unregistered-dialect %s | orbek-opt --allow-unregistered-dialect | FileCheck %s

// Types at the field-ID limit (a largest field ID of 2^64 - 2) are valid and
// read back.

// CHECK-LABEL: "t.limits"
// CHECK-SAME: a = !firrtl.vector<uint<1>, 18446744073709551614>
// CHECK-SAME: b = !firrtl.bundle<a: vector<uint<1>, 18446744073709551613>>
// CHECK-SAME: c = !firrtl.openvector<vector<uint<1>, 4294967296>, 4294967294>
// CHECK-SAME: d = !firrtl.class<@C(in a: !firrtl.vector<uint<1>, 18446744073709551613>)>
// CHECK-SAME: e = !firrtl.vector<uint<0>, 18446744073709551614>
"t.limits"() {a = !firrtl.vector<uint<1>, 18446744073709551614>,
              b = !firrtl.bundle<a: vector<uint<1>, 18446744073709551613>>,
              c = !firrtl.openvector<vector<uint<1>, 4294967296>, 4294967294>,
              d = !firrtl.class<@C(in a: !firrtl.vector<uint<1>, 18446744073709551613>)>,
              e = !firrtl.vector<uint<0>, 18446744073709551614>} : () -> ()

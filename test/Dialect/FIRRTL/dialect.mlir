// RUN: orbek-opt --show-dialects %s | FileCheck %s
// CHECK: Available Dialects:
// CHECK-SAME: firrtl
// CHECK-SAME: hw
// CHECK-SAME: om
// CHECK-SAME: seq
// CHECK-SAME: sv

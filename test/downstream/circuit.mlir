firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<4>) {
    %0 = downstream.double %a : !firrtl.uint<4> -> !firrtl.uint<5>
    %n = firrtl.node %0 : !firrtl.uint<5>
  }
}

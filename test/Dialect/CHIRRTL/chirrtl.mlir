// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s --verify-roundtrip | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt %s | orbek-opt --mlir-print-op-generic | FileCheck %s --check-prefix=GENERIC
// RUN: orbek-opt %s --canonicalize --cse | FileCheck %s --check-prefix=CANON

firrtl.circuit "Top" {
  // CHECK-LABEL: firrtl.module @Top
  // CANON-LABEL: firrtl.module @Top
  firrtl.module @Top(in %clk: !firrtl.clock, in %addr: !firrtl.uint<4>,
                     in %saddr: !firrtl.sint<2>) {
    // The name comes from the result's SSA name and is not printed.
    // CHECK-NEXT: %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
    // GENERIC: "chirrtl.combmem"() <{annotations = [], name = "mem", nameKind = #firrtl<name_kind droppable_name>}> : () -> !chirrtl.cmemory<uint<8>, 16>
    // CANON: chirrtl.combmem
    %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>

    // A numbered result is a memory without a name.
    // CHECK-NEXT: %0 = chirrtl.seqmem New  : !chirrtl.cmemory<uint<1>, 4>
    // GENERIC: "chirrtl.seqmem"() <{annotations = [], name = "", nameKind = #firrtl<name_kind droppable_name>, ruw = #firrtl<ruwbehavior New>}>
    %0 = chirrtl.seqmem New : !chirrtl.cmemory<uint<1>, 4>

    // An explicit name wins over the SSA name; the result then prints under
    // that name.
    // CHECK-NEXT: %x = chirrtl.combmem : !chirrtl.cmemory<uint<1>, 4>
    // GENERIC: "chirrtl.combmem"() <{annotations = [], name = "x"
    %m = chirrtl.combmem {name = "x"} : !chirrtl.cmemory<uint<1>, 4>

    // A name already taken in the scope prints under a new SSA name, with the
    // name written out.
    // CHECK-NEXT: %mem_0 = chirrtl.combmem {name = "mem"} : !chirrtl.cmemory<uint<1>, 4>
    %mem2 = chirrtl.combmem {name = "mem"} : !chirrtl.cmemory<uint<1>, 4>

    // Every attribute of the memories: the inner symbol, the name kind, the
    // behaviour (written even when Undefined), annotations, init and prefix.
    // CHECK-NEXT: %all = chirrtl.seqmem sym @all interesting_name Undefined  {annotations = [{class = "x"}], init = #firrtl.meminit<"f.bin", true, false>, prefix = "p_", some.attr} : !chirrtl.cmemory<bundle<a: uint<1>, b: sint<4>>, 1024>
    // GENERIC: "chirrtl.seqmem"() <{annotations = [{class = "x"}], init = #firrtl.meminit<"f.bin", true, false>, inner_sym = #hw<innerSym@all>, name = "all", nameKind = #firrtl<name_kind interesting_name>, prefix = "p_", ruw = #firrtl<ruwbehavior Undefined>}> {some.attr}
    %all = chirrtl.seqmem sym @all interesting_name #firrtl<ruwbehavior Undefined> {annotations = [{class = "x"}], init = #firrtl.meminit<"f.bin", true, false>, prefix = "p_", some.attr} : !chirrtl.cmemory<bundle<a: uint<1>, b: sint<4>>, 1024>
    // CHECK-NEXT: %c = chirrtl.combmem sym @c interesting_name {prefix = "q_"} : !chirrtl.cmemory<uint, 2>
    %c = chirrtl.combmem sym @c interesting_name {prefix = "q_"} : !chirrtl.cmemory<uint, 2>
    // CHECK-NEXT: %dropped = chirrtl.combmem : !chirrtl.cmemory<uint<1>, 0>
    %dropped = chirrtl.combmem droppable_name : !chirrtl.cmemory<uint<1>, 0>
    // CHECK-NEXT: %huge = chirrtl.combmem : !chirrtl.cmemory<uint<1>, 18446744073709551615>
    %huge = chirrtl.combmem : !chirrtl.cmemory<uint<1>, 18446744073709551615>

    // Memory ports in every direction, the direction also as a string.
    // CHECK-NEXT: %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    // CHECK-NEXT: chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    // GENERIC: "chirrtl.memoryport"(%{{.*}}) <{annotations = [], direction = 1 : i32, name = "r"}>
    // CANON: chirrtl.memoryport Read
    // CANON: chirrtl.memoryport.access
    %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %r_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    // CHECK-NEXT: %w_data, %w_port = chirrtl.memoryport Write %mem {annotations = [{class = "w"}], name = "w"}
    // CHECK-NEXT: chirrtl.memoryport.access %w_port[%saddr], %clk : !chirrtl.cmemoryport, !firrtl.sint<2>, !firrtl.clock
    %w_data, %w_port = chirrtl.memoryport "Write" %mem {annotations = [{class = "w"}], name = "w"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %w_port[%saddr], %clk : !chirrtl.cmemoryport, !firrtl.sint<2>, !firrtl.clock
    // CHECK-NEXT: %rw_data, %rw_port = chirrtl.memoryport ReadWrite %mem {name = "rw"}
    %rw_data, %rw_port = chirrtl.memoryport ReadWrite %mem {name = "rw"} : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %rw_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
    // An unnamed port: memport_data and memport_port.
    // CHECK: %memport_data, %memport_port = chirrtl.memoryport Infer %all {name = ""}
    %i_data, %i_port = chirrtl.memoryport Infer %all {name = ""} : (!chirrtl.cmemory<bundle<a: uint<1>, b: sint<4>>, 1024>) -> (!firrtl.bundle<a: uint<1>, b: sint<4>>, !chirrtl.cmemoryport)
    chirrtl.memoryport.access %i_port[%addr], %clk : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock

    // Debug ports, named and unnamed.
    // CHECK: %d_data = chirrtl.debugport %mem  {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 16>>
    // GENERIC: "chirrtl.debugport"(%{{.*}}) <{annotations = [], name = "d"}>
    // CANON: chirrtl.debugport
    %d = chirrtl.debugport %mem {name = "d"} : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 16>>
    // CHECK-NEXT: %memport_data_1 = chirrtl.debugport %0  {annotations = [{class = "d"}], name = ""} : (!chirrtl.cmemory<uint<1>, 4>) -> !firrtl.probe<vector<uint<1>, 4>>
    %e = chirrtl.debugport %0 {annotations = [{class = "d"}], name = ""} : (!chirrtl.cmemory<uint<1>, 4>) -> !firrtl.probe<vector<uint<1>, 4>>
  }

}

// RUN: orbek-opt %s | FileCheck %s
// RUN: orbek-opt %s | orbek-opt | FileCheck %s
// RUN: orbek-opt --emit-bytecode %s | orbek-opt | FileCheck %s
// RUN: orbek-opt --mlir-print-op-generic %s | FileCheck %s --check-prefix=GENERIC

// CHECK: hw.hierpath private @nla [@Top::@inst, @Sub::@wire]
// GENERIC: "hw.hierpath"() <{namepath = [#hw.innerNameRef<@Top::@inst>, #hw.innerNameRef<@Sub::@wire>], sym_name = "nla", sym_visibility = "private"}>
hw.hierpath private @nla [@Top::@inst, @Sub::@wire]
// CHECK: hw.hierpath @mod [@Top::@inst, @Sub] {note}
// GENERIC: "hw.hierpath"() <{namepath = [#hw.innerNameRef<@Top::@inst>, @Sub], sym_name = "mod"}> {note}
hw.hierpath @mod [@Top::@inst, @Sub] {note}
// CHECK: hw.hierpath nested @"odd name" [@"my top"::@"a b"]
hw.hierpath nested @"odd name" [@"my top"::@"a b"]

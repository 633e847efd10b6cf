// The fuzz check compares the generic prints of an input and of what each
// printed form reads back as, exactly, but for one thing: the port attributes
// that module-like ops keep compressed. A list holding only empty entries
// means what the empty list means, and the port list reads either back as
// the empty list. Nothing else is normalized: a domain index of another type
// than ui32, which the port list also reads back as ui32, is refused by the
// verifier, not hidden by the check.
// RUN: orbek-fuzz-replay --split --explain-rejections %s | FileCheck %s
// CHECK: rejected: {{.*}}#1: {{.*}}domain associations for port 'a' must be 'ui32' integers, but got 0 : si32
// CHECK: 2 inputs: 1 passed, 1 rejected, 0 known failures, 0 failed

"firrtl.circuit"() <{annotations = [], name = "M"}> ({
  "firrtl.domain"() <{fields = [], sym_name = "D"}> : () -> ()
  "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [[], [0 : ui32]], externalRequirements = [], knownLayers = [], layers = [], parameters = [], portAnnotations = [[], []], portDirections = array<i1: false, false>, portLocations = [loc(unknown), loc(unknown)], portNames = ["d", "a"], portSymbols = [#hw<innerSym[]>, #hw<innerSym[]>], portTypes = [!firrtl.domain<@D()>, !firrtl.uint<1>], sym_name = "E"}> ({
  }) : () -> ()
  "firrtl.module"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], layers = [], portAnnotations = [[], []], portDirections = array<i1: false, true>, portLocations = [loc(unknown), loc(unknown)], portNames = ["a", "b"], portSymbols = [#hw<innerSym[]>, #hw<innerSym[]>], portTypes = [!firrtl.uint<1>, !firrtl.uint<1>], sym_name = "M"}> ({
  ^bb0(%a: !firrtl.uint<1>, %b: !firrtl.uint<1>):
    "firrtl.matchingconnect"(%b, %a) : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  }) : () -> ()
}) : () -> ()

// -----

"firrtl.circuit"() <{annotations = [], name = "M"}> ({
  "firrtl.domain"() <{fields = [], sym_name = "D"}> : () -> ()
  "firrtl.extmodule"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [[], [0 : si32]], externalRequirements = [], knownLayers = [], layers = [], parameters = [], portAnnotations = [], portDirections = array<i1: false, false>, portLocations = [loc(unknown), loc(unknown)], portNames = ["d", "a"], portSymbols = [], portTypes = [!firrtl.domain<@D()>, !firrtl.uint<1>], sym_name = "M"}> ({
  }) : () -> ()
}) : () -> ()

// A class whose block argument locations differ from its port locations
// verifies (a module with the same ports does not), and the custom form keeps
// only the port locations: the block argument locations are lost.
// Check: orbek-fuzz-replay class-block-argument-locations.mlir
"firrtl.circuit"() <{annotations = [], name = "Top"}> ({
  "firrtl.class"() <{domainInfo = [], portDirections = array<i1: false>, portLocations = [loc("a":1:1)], portNames = ["w"], portSymbols = [], portTypes = [!firrtl.integer], sym_name = "C"}> ({
  ^bb0(%arg0: !firrtl.integer loc("b":2:2)):
  }) {sym_visibility = "private"} : () -> ()
  "firrtl.module"() <{annotations = [], convention = #firrtl<convention internal>, domainInfo = [], layers = [], portAnnotations = [], portDirections = array<i1>, portLocations = [], portNames = [], portSymbols = [], portTypes = [], sym_name = "Top"}> ({
  ^bb0:
  }) : () -> ()
}) : () -> ()

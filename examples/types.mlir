// A sample of firrtl types, held in attributes of an unregistered op. Print
// it with: orbek-opt --allow-unregistered-dialect examples/types.mlir
"example.types"() {
  // Ground types; const and an uninferred width.
  clock = !firrtl.clock,
  data = !firrtl.const.uint<8>,
  count = !firrtl.sint,
  // A bundle with a flipped field and a vector of them.
  port = !firrtl.bundle<valid: uint<1>, ready flip: uint<1>, bits: uint<32>>,
  ports = !firrtl.vector<bundle<valid: uint<1>, ready flip: uint<1>>, 4>,
  // An enum with explicit tag values and payloads.
  state = !firrtl.enum<Idle, Busy: uint<4>, Done = 5>,
  // A named alias, a probe tied to a layer and a left-hand side.
  word = !firrtl.alias<Word, uint<32>>,
  probe = !firrtl.rwprobe<uint<8>, @Debug::@Verbose>,
  target = !firrtl.lhs<uint<8>>,
  // Object-model types.
  point = !firrtl.class<@Point(in x: !firrtl.integer, out label: !firrtl.string)>,
  names = !firrtl.list<string>,
  clocks = !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>
} : () -> ()

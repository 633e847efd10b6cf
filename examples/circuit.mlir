module {
  firrtl.circuit "Top" attributes {annotations = [{class = "example.CircuitAnnotation"}]} {
    firrtl.layer @Verification bind {
      firrtl.layer @Assert inline {
      }
    }
    firrtl.module @Top(in %clock: !firrtl.clock, in %reset: !firrtl.uint<1>, in %data: !firrtl.uint<8> [{class = "example.PortAnnotation"}], out %result: !firrtl.uint<8> sym @result, out %check: !firrtl.probe<uint<1>, @Verification::@Assert>) attributes {layers = [@Verification]} {
    }
    firrtl.module private @Values(in %sel: !firrtl.uint<2>, in %req: !firrtl.bundle<valid: uint<1>, data: uint<8>>, in %opt: !firrtl.enum<None, Some: uint<8>>) {
      %c42_ui8 = firrtl.constant 42 : !firrtl.uint<8>
      %c-1_si4 = firrtl.constant -1 : !firrtl.sint<4>
      %c0_ui0 = firrtl.constant 0 : !firrtl.uint<0>
      %c1_clock = firrtl.specialconstant 1 : !firrtl.clock
      %0 = firrtl.aggregateconstant [[1 : ui8, 2 : ui8], [3 : ui8, 4 : ui8]] {name = "table"} : !firrtl.vector<vector<uint<8>, 2>, 2>
      %invalid_ui8 = firrtl.invalidvalue : !firrtl.uint<8>
      %valid = firrtl.subfield %req[valid] {name = "valid"} : !firrtl.bundle<valid: uint<1>, data: uint<8>>
      %data = firrtl.subfield %req[data] {name = "data"} : !firrtl.bundle<valid: uint<1>, data: uint<8>>
      %row = firrtl.subindex %0[1] {name = "row"} : !firrtl.vector<vector<uint<8>, 2>, 2>
      %lane = firrtl.subaccess %row[%valid] {name = "lane"} : !firrtl.vector<uint<8>, 2>, !firrtl.uint<1>
      %pick = firrtl.multibit_mux %sel, %c42_ui8, %lane, %data, %invalid_ui8 {name = "pick"} : !firrtl.uint<2>, !firrtl.uint<8>
      %1 = firrtl.bundlecreate %valid, %pick {name = "pair"} : (!firrtl.uint<1>, !firrtl.uint<8>) -> !firrtl.bundle<ok: uint<1>, value: uint<8>>
      %2 = firrtl.vectorcreate %lane, %pick {name = "lanes"} : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.vector<uint<8>, 2>
      %3 = firrtl.enumcreate Some(%pick) {name = "some"} : (!firrtl.uint<8>) -> !firrtl.enum<None, Some: uint<8>>
      %4 = firrtl.enumcreate None(%c0_ui0) {name = "none"} : (!firrtl.uint<0>) -> !firrtl.enum<None, Some: uint<8>>
      %isSome = firrtl.istag %opt Some {name = "isSome"} : !firrtl.enum<None, Some: uint<8>>
      %payload = firrtl.subtag %opt[Some] {name = "payload"} : !firrtl.enum<None, Some: uint<8>>
      %tag = firrtl.tagextract %opt {name = "tag"} : !firrtl.enum<None, Some: uint<8>>
      %5 = firrtl.bitcast %1 {name = "bits"} : (!firrtl.bundle<ok: uint<1>, value: uint<8>>) -> !firrtl.uint<9>
      %sum = firrtl.add %pick, %data {name = "sum"} : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<9>
      %reset = firrtl.resetCast %valid {name = "reset"} : (!firrtl.uint<1>) -> !firrtl.asyncreset
    }
    firrtl.module private @Declarations(in %clock: !firrtl.clock, in %reset: !firrtl.uint<1>, in %en: !firrtl.uint<1>, in %data: !firrtl.uint<8>) {
      %c0_ui8 = firrtl.constant 0 : !firrtl.uint<8>
      %count = firrtl.regreset interesting_name %clock, %reset, %c0_ui8 : !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>, !firrtl.uint<8>
      %sum = firrtl.add %count, %data {name = "sum"} : (!firrtl.uint<8>, !firrtl.uint<8>) -> !firrtl.uint<9>
      firrtl.when %en : !firrtl.uint<1> {
        %next = firrtl.node %sum : !firrtl.uint<9>
        %staged, %staged_ref = firrtl.wire sym @staged forceable {annotations = [{class = "example.WireAnnotation"}]} : !firrtl.uint<9>, !firrtl.rwprobe<uint<9>>
        firrtl.when %reset : !firrtl.uint<1> {
          %held = firrtl.reg %clock : !firrtl.clock, !firrtl.uint<9>
        } else {
          %bypass = firrtl.wire interesting_name : !firrtl.uint<9>
        }
      }
      %MACRO = firrtl.verbatim.wire "`MACRO" : () -> !firrtl.uint<1>
      firrtl.skip
    }
    firrtl.extmodule private @BlackBox<WIDTH: i32 = 8, NAME: none = "box">(in clock: !firrtl.clock, out "data-out": !firrtl.uint<8>) attributes {defname = "VendorBox", knownLayers = [@Verification]}
    firrtl.intmodule private @SizeOf<FORMAT: none = "bits">(in value: !firrtl.uint<8>, out size: !firrtl.uint<32>) attributes {intrinsic = "size_of"}
    firrtl.memmodule private @Memory(in addr: !firrtl.uint<4>, in en: !firrtl.uint<1>, in clk: !firrtl.clock, out data: !firrtl.uint<8>) attributes {dataWidth = 8 : ui32, depth = 16 : ui64, extraPorts = [], maskBits = 1 : ui32, numReadPorts = 1 : ui32, numReadWritePorts = 0 : ui32, numWritePorts = 0 : ui32, readLatency = 1 : ui32, ruw = #firrtl<ruwbehavior Old>, writeLatency = 1 : ui32}
    firrtl.class private @Description(in %name: !firrtl.string, out %width: !firrtl.integer) {
    }
    firrtl.class private @Area(in %width: !firrtl.integer, in %height: !firrtl.integer, out %area: !firrtl.integer, out %label: !firrtl.string, out %names: !firrtl.list<string>) {
      %product = firrtl.integer.mul %width, %height {name = "product"} : (!firrtl.integer, !firrtl.integer) -> !firrtl.integer
      %0 = firrtl.integer 0
      %1 = firrtl.prop.eq %product, %0 {name = "nonEmpty"} : !firrtl.integer
      %2 = firrtl.bool true
      %ok = firrtl.bool.xor %1, %2 {name = "ok"}
      firrtl.property_assert %ok, "area must not be zero" : !firrtl.bool
      %3 = firrtl.string "area"
      %4 = firrtl.string "box"
      %5 = firrtl.string.concat %4, %3 : !firrtl.string
      %6 = firrtl.list.create %4, %5 : !firrtl.list<string>
      %7 = firrtl.path reference distinct[0]<>
    }
    firrtl.domain @ClockDomain [#firrtl.domain.field<"name", !firrtl.string>, #firrtl.domain.field<"period", !firrtl.integer>]
    firrtl.module private @Clocked(in %clock: !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>, out %derived: !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>, in %data: !firrtl.uint<8> domains [%clock]) {
      %0 = firrtl.domain.subfield %clock[period] : !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>
      %1 = firrtl.string "slow"
      %slow = firrtl.domain.create(%1, %0) : !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>
      firrtl.domain.define %derived, %slow : !firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>
      %2 = firrtl.unsafe_domain_cast %data domains[%slow] : !firrtl.uint<8> domains[!firrtl.domain<@ClockDomain(name: !firrtl.string, period: !firrtl.integer)>]
    }
    firrtl.extclass private @Vendor(in id: !firrtl.string, out info: !firrtl.class<@Description(in name: !firrtl.string, out width: !firrtl.integer)>)
  }
}


#ifndef ORBEK_HW_HWOPINTERFACES_TD
#define ORBEK_HW_HWOPINTERFACES_TD

include "mlir/IR/OpBase.td"

def PortList : OpInterface<"PortList"> {
  let cppNamespace = "::orbek::hw";
  let description = [{
    A read-only view of an op's ports as hardware port records. A port's
    inner symbols travel in its attribute dictionary under "hw.exportPort".
  }];
  let methods = [
    InterfaceMethod<"All ports, in order.",
      "::llvm::SmallVector<::orbek::hw::PortInfo>", "getPortList">,
    InterfaceMethod<"Port `index`.",
      "::orbek::hw::PortInfo", "getPort", (ins "size_t":$index)>,
    InterfaceMethod<[{The position of the `index`-th input port, or all ones
      when there are not that many.}],
      "size_t", "getPortIdForInputId", (ins "size_t":$index)>,
    InterfaceMethod<[{The position of the `index`-th output port, or all ones
      when there are not that many.}],
      "size_t", "getPortIdForOutputId", (ins "size_t":$index)>,
    InterfaceMethod<"The number of ports.", "size_t", "getNumPorts">,
    InterfaceMethod<"The number of input ports.", "size_t",
      "getNumInputPorts">,
    InterfaceMethod<"The number of output ports.", "size_t",
      "getNumOutputPorts">,
  ];
}

def CombDataFlow : OpInterface<"CombDataFlow"> {
  let cppNamespace = "::orbek::hw";
  let description = [{
    An op that knows which of its fields depend combinationally on which
    others, for ops whose results are not plain functions of their operands.
  }];
  let methods = [
    InterfaceMethod<[{Pairs (destination, source) of fields joined by a
      combinational path through the op.}],
      "::llvm::SmallVector<std::pair<::orbek::FieldRef, ::orbek::FieldRef>>",
      "computeDataFlow">,
  ];
}

#endif // ORBEK_HW_HWOPINTERFACES_TD

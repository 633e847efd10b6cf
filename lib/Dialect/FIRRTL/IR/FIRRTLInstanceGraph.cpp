//===- FIRRTLInstanceGraph.cpp - The instance graph of a circuit ----------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceGraph.h"

#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The circuit to build the graph over: the first circuit in the body of a
/// builtin module, else `op` itself.
static Operation *findCircuit(Operation *op) {
  if (auto module = dyn_cast_or_null<ModuleOp>(op))
    for (Operation &child : *module.getBody())
      if (isa<CircuitOp>(child))
        return &child;
  return op;
}

firrtl::InstanceGraph::InstanceGraph(Operation *op)
    : igraph::InstanceGraph(findCircuit(op)) {
  // The main module has the circuit's name. Anything but a circuit is a
  // caller's mistake; without a name there is no top-level node.
  if (Operation *circuit = getParent())
    if (auto name = circuit->getAttrOfType<StringAttr>("name"))
      topLevelNode = lookupOrNull(name);
}

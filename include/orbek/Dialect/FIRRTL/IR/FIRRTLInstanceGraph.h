//===- FIRRTLInstanceGraph.h - The instance graph of a circuit --*- C++ -*-===//
//
// The instance graph of one circuit: its module-like ops are the nodes, and
// the instances, instance choices and objects in them are the edges. The
// graph is the support library's; this class finds the circuit to build it
// over and knows the circuit's main module as the top-level node.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEGRAPH_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEGRAPH_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Support/InstanceGraph.h"
#include "orbek/Support/InstancePath.h"

namespace orbek::firrtl {

class InstanceGraph : public igraph::InstanceGraph {
public:
  /// Builds the graph of `op`: a `firrtl.circuit`, or a builtin module whose
  /// body holds one (the first is taken).
  explicit InstanceGraph(mlir::Operation *op);

  /// The node of the circuit's main module, or null when the circuit has no
  /// module of its name. Fixed at construction.
  igraph::InstanceGraphNode *getTopLevelNode() override {
    return topLevelNode;
  }

private:
  igraph::InstanceGraphNode *topLevelNode = nullptr;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINSTANCEGRAPH_H

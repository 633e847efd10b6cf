//===- FIRRTLFieldSource.h - Where aggregate accesses come from -*- C++ -*-===//
//
// An analysis over one op with a body (normally a module) that records, for
// every port, declaration, instance or memory port, invalid value or other
// aggregate result, and every field, element or dynamic element read from
// one of these, the root value the chain of accesses starts at, the indices
// along the way and the value's flow.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDSOURCE_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDSOURCE_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLFlow.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"

namespace orbek::firrtl {

class FieldSource {
public:
  /// Where a value comes from: the root of its access chain, one entry per
  /// access from the root (field or element index, -1 for a dynamic
  /// element) and the value's own flow.
  struct PathNode {
    PathNode(mlir::Value src, llvm::ArrayRef<int64_t> path, Flow flow)
        : src(src), flow(flow), path(path) {}
    mlir::Value src;
    Flow flow;
    llvm::SmallVector<int64_t, 4> path;

    /// Whether the value is the root itself.
    bool isRoot() const { return path.empty(); }
  };

  /// Analyses the ports (the arguments of the first block of the first
  /// region) and every op nested in `op`.
  explicit FieldSource(mlir::Operation *op);

  /// The node of `value`, or null when the analysis has none.
  const PathNode *nodeForValue(mlir::Value value) const;

  /// Gives `dst` the node {src, path, flow} unless it has one already.
  void makeNodeForValue(mlir::Value dst, mlir::Value src,
                        llvm::ArrayRef<int64_t> path, Flow flow);

  void visitOp(mlir::Operation *op);
  void visitSubfield(SubfieldOp sf);
  void visitOpenSubfield(OpenSubfieldOp sf);
  void visitSubindex(SubindexOp si);
  void visitOpenSubindex(OpenSubindexOp si);
  void visitSubaccess(SubaccessOp sa);
  void visitMem(MemOp mem);
  void visitInst(InstanceOp inst);
  void visitInstChoice(InstanceChoiceOp inst);

private:
  /// Gives `result` the node of its `input` extended by `index`; an input
  /// without a node (a value from outside the analysed body or from a
  /// block other than the ports') leaves `result` without one.
  void visitAccess(mlir::Value input, mlir::Value result, int64_t index);
  /// Makes every result of `op` a root.
  void makeRoots(mlir::Operation *op);

  llvm::DenseMap<mlir::Value, PathNode> paths;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLFIELDSOURCE_H

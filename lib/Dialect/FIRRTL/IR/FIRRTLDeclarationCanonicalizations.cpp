//===- FIRRTLDeclarationCanonicalizations.cpp - Nodes and wires -----------===//
//
// The fold of `firrtl.node`, the patterns of nodes and wires, and the
// one-shot aggregate connection that wires, subfields and subindexes share.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLCanonicalization.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLFolding.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/ADT/DenseMap.h"

using namespace mlir;
using namespace orbek::firrtl;
using namespace orbek::firrtl::patterns;

/// Whether a node or wire must keep its own identity: an interesting name,
/// an inner symbol, an annotation, a probe of its value or a force of it.
template <typename OpTy> static bool isPinnedDown(OpTy op) {
  ArrayAttr annotations = op.getAnnotationsAttr();
  return !op.hasDroppableName() || op.getInnerSymAttr() ||
         (annotations && !annotations.empty()) || op.getForceable() ||
         isForcePinned(op);
}

//===----------------------------------------------------------------------===//
// firrtl.node
//===----------------------------------------------------------------------===//

LogicalResult NodeOp::fold(FoldAdaptor adaptor,
                           SmallVectorImpl<OpFoldResult> &results) {
  Attribute input = adaptor.getInput();
  if (!input)
    return failure();
  ArrayAttr annotations = getAnnotationsAttr();
  if (!hasDroppableName() || hasDontTouch(getResult()) ||
      (annotations && !annotations.empty()) || getForceable() ||
      isForcePinned(*this))
    return failure();
  results.push_back(input);
  return success();
}

namespace {
/// A node that nothing pins down is its input; its name goes to the op
/// that computes the input. A node may read a sink, which its readers may
/// not: such a node stays.
struct FoldNodeName : public OpRewritePattern<NodeOp> {
  using OpRewritePattern::OpRewritePattern;

  LogicalResult matchAndRewrite(NodeOp node,
                                PatternRewriter &rewriter) const override {
    Value input = node.getInput();
    if (isPinnedDown(node) || !isReadableSource(input))
      return failure();
    if (Operation *def = input.getDefiningOp())
      updateName(rewriter, def, node.getNameAttr());
    rewriter.replaceOp(node, input);
    return success();
  }
};
} // namespace

void NodeOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                         MLIRContext *context) {
  results.add<FoldNodeName>(context);
  results.add(demoteForceableIfUnused<NodeOp>);
}

//===----------------------------------------------------------------------===//
// One-shot aggregate connection
//===----------------------------------------------------------------------===//

/// The element that a subfield or subindex selects.
static std::optional<uint32_t> getAccessIndex(Operation *op) {
  if (auto subfield = dyn_cast<SubfieldOp>(op))
    return subfield.getFieldIndex();
  if (auto subindex = dyn_cast<SubindexOp>(op))
    return subindex.getIndex();
  return std::nullopt;
}

/// Whether no write can reach the element that the access `op` selects
/// other than through `op`: walking up the chain of accesses, every other
/// user of each aggregate on the way either selects another element or
/// reads the aggregate. Otherwise a connect moved to the end of the block
/// could override a later connect of an overlapping part.
static bool isOnlyWayIn(Operation *op) {
  while (std::optional<uint32_t> index = getAccessIndex(op)) {
    Value aggregate = op->getOperand(0);
    for (Operation *user : aggregate.getUsers()) {
      if (user == op)
        continue;
      if (std::optional<uint32_t> other = getAccessIndex(user)) {
        if (*other == *index)
          return false;
        continue;
      }
      if (isa<SubaccessOp>(user))
        return false;
      if (auto connect = dyn_cast<FConnectLike>(user))
        if (user->getNumOperands() < 2 || connect.getDest() == aggregate)
          return false;
    }
    op = aggregate.getDefiningOp();
    if (!op)
      return true;
  }
  // An element picked by a run-time index may be written through another.
  return !isa<SubaccessOp>(op);
}

namespace {
/// An aggregate whose every element is driven exactly once, element by
/// element, in the aggregate's own block is driven once by an aggregate
/// built from those values. The pattern is the same whatever the root.
class AggOneShot : public RewritePattern {
public:
  AggOneShot(StringRef rootName, MLIRContext *context)
      : RewritePattern(rootName, /*benefit=*/0, context) {}

  LogicalResult matchAndRewrite(Operation *op,
                                PatternRewriter &rewriter) const override {
    if (op->getNumResults() == 0)
      return failure();
    Value value = op->getResult(0);
    auto type = dyn_cast<FIRRTLBaseType>(value.getType());
    if (!type || !type_isa<BundleType, FVectorType>(type))
      return failure();
    Operation *parent = op->getParentOp();

    // The value that drives each element.
    llvm::DenseMap<uint32_t, Value> drivers;
    for (Operation *user : value.getUsers()) {
      if (user->getParentOp() != parent)
        return failure();
      if (auto connect = dyn_cast<MatchingConnectOp>(user)) {
        if (connect.getDest() == value)
          return failure();
        continue;
      }
      std::optional<uint32_t> index = getAccessIndex(user);
      if (!index)
        return failure();
      Value element = user->getResult(0);
      for (Operation *elementUser : element.getUsers()) {
        auto connect = dyn_cast<MatchingConnectOp>(elementUser);
        if (!connect)
          return failure();
        if (connect.getDest() != element)
          continue;
        if (connect->getParentOp() != parent ||
            !drivers.try_emplace(*index, connect.getSrc()).second)
          return failure();
      }
    }

    // A matching connect may drive an element through a type alias, which
    // the create op does not accept: each value must fit its element as the
    // create op's verifier asks.
    auto bundle = type_dyn_cast<BundleType>(type);
    auto vector = type_dyn_cast<FVectorType>(type);
    unsigned numElements =
        bundle ? bundle.getNumElements() : vector.getNumElements();
    SmallVector<Value> elements;
    for (unsigned i = 0; i != numElements; ++i) {
      auto it = drivers.find(i);
      if (it == drivers.end())
        return failure();
      FIRRTLBaseType elementType =
          bundle ? bundle.getElementTypePreservingConst(i)
                 : vector.getElementTypePreservingConst();
      auto valueType = dyn_cast<FIRRTLType>(it->second.getType());
      if (!valueType || !areTypesConstCastable(elementType, valueType, false))
        return failure();
      elements.push_back(it->second);
    }
    if (elements.empty() || !type.isPassive() || !isOnlyWayIn(op))
      return failure();

    Block *block = op->getBlock();
    if (!block->empty() && block->back().hasTrait<OpTrait::IsTerminator>())
      rewriter.setInsertionPoint(&block->back());
    else
      rewriter.setInsertionPointToEnd(block);
    Location loc = op->getLoc();
    Value aggregate =
        type_isa<BundleType>(type)
            ? rewriter.createOrFold<BundleCreateOp>(loc, type, elements)
            : rewriter.createOrFold<VectorCreateOp>(loc, type, elements);
    rewriter.createOrFold<MatchingConnectOp>(loc, value, aggregate);

    SmallVector<Operation *> elementConnects;
    for (Operation *user : value.getUsers()) {
      if (!getAccessIndex(user))
        continue;
      Value element = user->getResult(0);
      for (Operation *elementUser : element.getUsers())
        if (auto connect = dyn_cast<MatchingConnectOp>(elementUser))
          if (connect.getDest() == element)
            elementConnects.push_back(connect);
    }
    for (Operation *connect : elementConnects)
      rewriter.eraseOp(connect);
    return success();
  }
};

struct WireAggOneShot : public AggOneShot {
  explicit WireAggOneShot(MLIRContext *context)
      : AggOneShot(WireOp::getOperationName(), context) {}
};
struct SubindexAggOneShot : public AggOneShot {
  explicit SubindexAggOneShot(MLIRContext *context)
      : AggOneShot(SubindexOp::getOperationName(), context) {}
};
struct SubfieldAggOneShot : public AggOneShot {
  explicit SubfieldAggOneShot(MLIRContext *context)
      : AggOneShot(SubfieldOp::getOperationName(), context) {}
};
} // namespace

//===----------------------------------------------------------------------===//
// Hooks of wires and aggregate access
//===----------------------------------------------------------------------===//

void WireOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                         MLIRContext *context) {
  results.add<WireAggOneShot>(context);
  results.add(demoteForceableIfUnused<WireOp>);
}

void SubindexOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add<SubindexAggOneShot>(context);
}

void SubfieldOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                             MLIRContext *context) {
  results.add<SubfieldAggOneShot>(context);
}

//===- FIRRTLFieldSource.cpp - Where aggregate accesses come from ---------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldSource.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Maps values reached through aggregate accesses to the root they come from and the element
// indices on the way. The constructor enters the arguments of the op's first block as roots, then
// walks the op and its nested ops in pre-order; visitOp decides whether an op is recorded in
// `paths` as a root, as an access or not at all. An access extends the entry of its input, so the
// input must have been visited first.
FieldSource::FieldSource(Operation *op) {
  if (!op)
    return;
  if (op->getNumRegions() && !op->getRegion(0).empty())
    for (BlockArgument arg : op->getRegion(0).front().getArguments())
      makeNodeForValue(arg, arg, {}, foldFlow(arg));
  op->walk<WalkOrder::PreOrder>([&](Operation *nested) { visitOp(nested); });
}

const FieldSource::PathNode *FieldSource::nodeForValue(Value value) const {
  auto it = paths.find(value);
  return it == paths.end() ? nullptr : &it->second;
}

void FieldSource::makeNodeForValue(Value dst, Value src, ArrayRef<int64_t> path,
                                   Flow flow) {
  // The first entry for a value stays: try_emplace does nothing if `dst` is already there.
  paths.try_emplace(dst, src, path, flow);
}

void FieldSource::makeRoots(Operation *op) {
  for (Value result : op->getResults())
    makeNodeForValue(result, result, {}, foldFlow(result));
}

void FieldSource::visitOp(Operation *op) {
  if (auto sf = dyn_cast<SubfieldOp>(op))
    return visitSubfield(sf);
  if (auto sf = dyn_cast<OpenSubfieldOp>(op))
    return visitOpenSubfield(sf);
  if (auto si = dyn_cast<SubindexOp>(op))
    return visitSubindex(si);
  if (auto si = dyn_cast<OpenSubindexOp>(op))
    return visitOpenSubindex(si);
  if (auto sa = dyn_cast<SubaccessOp>(op))
    return visitSubaccess(sa);
  if (auto mem = dyn_cast<MemOp>(op))
    return visitMem(mem);
  if (auto inst = dyn_cast<InstanceOp>(op))
    return visitInst(inst);
  if (auto inst = dyn_cast<InstanceChoiceOp>(op))
    return visitInstChoice(inst);

  if (op->getNumResults() == 0)
    return;
  Value result = op->getResult(0);
  // Declarations are roots whatever their type; a forceable one's probe
  // result is not.
  if (isa<chirrtl::MemoryPortOp, InvalidValueOp, RegResetOp, WireOp, RegOp>(
          op)) {
    makeNodeForValue(result, result, {}, foldFlow(result));
    return;
  }
  // Other ops become roots only for a first result of aggregate base type; a ground result gets no
  // entry here.
  auto type = type_dyn_cast<FIRRTLBaseType>(result.getType());
  if (type && !type.isGround())
    makeNodeForValue(result, result, {}, foldFlow(result));
}

void FieldSource::visitAccess(Value input, Value result, int64_t index) {
  const PathNode *node = nodeForValue(input);
  // Without an entry for the input the result gets none either.
  if (!node)
    return;
  // Copy before inserting: the new entry may move the map's storage.
  Value src = node->src;
  SmallVector<int64_t, 4> path(node->path);
  // From root `r`, field 2 and then element 0 give the paths {2} and {2, 0}, with `r` as source in
  // both.
  path.push_back(index);
  makeNodeForValue(result, src, path, foldFlow(result));
}

void FieldSource::visitSubfield(SubfieldOp sf) {
  visitAccess(sf.getInput(), sf.getResult(), sf.getFieldIndex());
}

void FieldSource::visitOpenSubfield(OpenSubfieldOp sf) {
  visitAccess(sf.getInput(), sf.getResult(), sf.getFieldIndex());
}

void FieldSource::visitSubindex(SubindexOp si) {
  visitAccess(si.getInput(), si.getResult(), si.getIndex());
}

void FieldSource::visitOpenSubindex(OpenSubindexOp si) {
  visitAccess(si.getInput(), si.getResult(), si.getIndex());
}

// The index is known only at run time, so -1 stands in the path; two such accesses to one input
// get equal paths whatever their index values.
void FieldSource::visitSubaccess(SubaccessOp sa) {
  visitAccess(sa.getInput(), sa.getResult(), -1);
}

void FieldSource::visitMem(MemOp mem) { makeRoots(mem); }

void FieldSource::visitInst(InstanceOp inst) { makeRoots(inst); }

void FieldSource::visitInstChoice(InstanceChoiceOp inst) { makeRoots(inst); }

//===- FieldSourceTest.cpp - Where aggregate accesses come from -----------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFieldSource.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// The tag attributes and declaration names are the keys that value() is called with below, so a
// renamed tag breaks its lookup. Port order matters too: %vec is the third argument, which is why
// its accesses print as port2.
constexpr llvm::StringLiteral circuit = R"mlir(
firrtl.circuit "Top" {
  firrtl.extmodule private @Ext(in i: !firrtl.uint<1>, out p: !firrtl.probe<uint<1>>)
  firrtl.module @Top(in %in: !firrtl.uint<1>, out %out: !firrtl.uint<1>,
                     in %vec: !firrtl.vector<bundle<a: uint<1>, b flip: uint<2>>, 4>,
                     in %idx: !firrtl.uint<2>) {
    %w = firrtl.wire : !firrtl.bundle<a: uint<1>, b: vector<uint<1>, 3>>
    %w_b = firrtl.subfield %w[b] {tag = "w.b"} : !firrtl.bundle<a: uint<1>, b: vector<uint<1>, 3>>
    %w_b_2 = firrtl.subindex %w_b[2] {tag = "w.b[2]"} : !firrtl.vector<uint<1>, 3>
    %v_i = firrtl.subaccess %vec[%idx] {tag = "vec[idx]"} : !firrtl.vector<bundle<a: uint<1>, b flip: uint<2>>, 4>, !firrtl.uint<2>
    %v_i_b = firrtl.subfield %v_i[b] {tag = "vec[idx].b"} : !firrtl.bundle<a: uint<1>, b flip: uint<2>>
    %n = firrtl.node %w : !firrtl.bundle<a: uint<1>, b: vector<uint<1>, 3>>
    %n_a = firrtl.subfield %n[a] {tag = "n.a"} : !firrtl.bundle<a: uint<1>, b: vector<uint<1>, 3>>
    %sum = firrtl.add %in, %in {tag = "sum"} : (!firrtl.uint<1>, !firrtl.uint<1>) -> !firrtl.uint<2>
    %inv = firrtl.invalidvalue {tag = "inv"} : !firrtl.uint<1>
    %fw, %fw_ref = firrtl.wire forceable : !firrtl.uint<1>, !firrtl.rwprobe<uint<1>>
    %x_i, %x_p = firrtl.instance x @Ext(in i: !firrtl.uint<1>, out p: !firrtl.probe<uint<1>>)
    %clock = firrtl.specialconstant 0 : !firrtl.clock {tag = "clock"}
    %r = firrtl.reg %clock : !firrtl.clock, !firrtl.uint<1>
    firrtl.connect %out, %in : !firrtl.uint<1>
  }
}
)mlir";

// Turns the analysis result for a value into one short string, so that an expectation checks the
// root, the path and the flow together and a mismatch prints all three. A test calls parse()
// first, then builds a FieldSource over the parsed op, and queries it with values of that same IR.
class FieldSourceTest : public test::ParsedCircuitFixture {
protected:
  void SetUp() override {
    // gtest runs SetUp before the test body, so the dialect is in the context before parse() and
    // before the analysis looks at an op.
    context.loadDialect<chirrtl::CHIRRTLDialect>();
  }

  /// The node of `value` as "src path flow", or "none".
  std::string node(const FieldSource &fs, Value value) {
    // A missing node gives the bare word "none", which differs from a node with Flow::None,
    // printed as "self [] none".
    const FieldSource::PathNode *n = fs.nodeForValue(value);
    if (!n)
      return "none";
    // "self" marks a root, a value whose node names the value itself as source. Anything else is
    // an access, printed with the name of the root it was reached from.
    std::string out = n->src == value ? "self" : nameOf(n->src);
    out += " [";
    // The comma goes in front of the second and later indices, so path {1, 2} prints as "[1,2]"
    // and an empty path as "[]".
    for (auto [i, index] : llvm::enumerate(n->path))
      out += (i ? "," : "") + std::to_string(index);
    out += "] ";
    switch (n->flow) {
    case Flow::None: out += "none"; break;
    case Flow::Source: out += "source"; break;
    case Flow::Sink: out += "sink"; break;
    case Flow::Duplex: out += "duplex"; break;
    }
    return out;
  }

  // A block argument has no defining op, so it must be handled before getDefiningOp() is used. It
  // is named by its position in its block, which for a module body is the port number.
  std::string nameOf(Value value) {
    if (auto arg = dyn_cast<BlockArgument>(value))
      return "port" + std::to_string(arg.getArgNumber());
    if (auto namable = value.getDefiningOp<FNamableOp>())
      return namable.getName().str();
    return "?";
  }
};

TEST_F(FieldSourceTest, NodesOfPortsDeclarationsAndAccesses) {
  parse(circuit);
  FModuleOp module;
  // The external module is a different op type, so the callback runs just for @Top.
  top->walk([&](FModuleOp op) { module = op; });
  FieldSource fs(module);

  Block *body = module.getBodyBlock();
  // An input is read inside the module and so is a source; an output is driven there and so is a
  // sink.
  EXPECT_EQ(node(fs, body->getArgument(0)), "self [] source");
  EXPECT_EQ(node(fs, body->getArgument(1)), "self [] sink");
  EXPECT_EQ(node(fs, body->getArgument(3)), "self [] source");
  EXPECT_EQ(node(fs, value("w")), "self [] duplex");
  // Field b is the second of the bundle, index 1. The subindex below extends the parent's path
  // instead of starting a new one: [1] becomes [1,2], still rooted at w.
  EXPECT_EQ(node(fs, value("w.b")), "w [1] duplex");
  EXPECT_EQ(node(fs, value("w.b[2]")), "w [1,2] duplex");
  // A dynamic element is -1; the flip of `b` makes its flow sink.
  EXPECT_EQ(node(fs, value("vec[idx]")), "port2 [-1] source");
  // The path [-1] of the parent gains index 1 for b. The parent's source flow is swapped once by
  // the flip, giving sink.
  EXPECT_EQ(node(fs, value("vec[idx].b")), "port2 [-1,1] sink");
  // A node is a root of its own: the analysis does not look through it.
  EXPECT_EQ(node(fs, value("n")), "self [] source");
  // The root is n and not w, although n was initialised from w, and the flow is the node's source,
  // not the wire's duplex.
  EXPECT_EQ(node(fs, value("n.a")), "n [0] source");
  // Ground expressions get none; a ground invalid value and register do.
  EXPECT_EQ(node(fs, value("sum")), "none");
  EXPECT_EQ(node(fs, value("clock")), "none");
  EXPECT_EQ(node(fs, value("inv")), "self [] source");
  EXPECT_EQ(node(fs, value("r")), "self [] duplex");
  // Only the data result of a forceable wire.
  Operation *forceable = value("fw").getDefiningOp();
  // Going through the defining op reaches both results of the wire; a lookup by name yields one
  // value.
  EXPECT_EQ(node(fs, forceable->getResult(0)), "self [] duplex");
  EXPECT_EQ(node(fs, forceable->getResult(1)), "none");
  // Every instance port, the probe too.
  Operation *inst = value("x").getDefiningOp();
  ASSERT_TRUE(inst);
  // Seen from the parent module the directions turn round: the instance's input is driven here, so
  // it is a sink, and its output is read.
  EXPECT_EQ(node(fs, inst->getResult(0)), "self [] sink");
  EXPECT_EQ(node(fs, inst->getResult(1)), "self [] source");
  // A value of another op has none.
  EXPECT_EQ(fs.nodeForValue(Value()), nullptr);
}

TEST_F(FieldSourceTest, MemoryPortsAreRoots) {
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top() {
    %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
    %d = firrtl.subfield %m_r[data] {tag = "r.data"} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>
  }
}
)mlir");
  FModuleOp module;
  top->walk([&](FModuleOp op) { module = op; });
  FieldSource fs(module);
  // The memory is found by position, so it must stay the first op of the module body.
  Operation *mem = &module.getBodyBlock()->front();
  // The flow is that of the port bundle as a whole. The read port is a sink even though its data
  // field is flipped.
  EXPECT_EQ(node(fs, mem->getResult(0)), "self [] sink");
  EXPECT_EQ(node(fs, mem->getResult(1)), "self [] sink");
  const FieldSource::PathNode *data = fs.nodeForValue(value("r.data"));
  // ASSERT stops the test here on a null node, before the pointer is dereferenced below.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->src, mem->getResult(0));
  // The fields are addr, en, clk, data, so data has index 3. The extra parentheses keep the
  // preprocessor from splitting the macro argument at the comma in the template arguments.
  EXPECT_EQ(data->path, (SmallVector<int64_t, 4>{3}));
}

TEST_F(FieldSourceTest, InstanceChoicePortsAreRoots) {
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
  }
  firrtl.module private @A(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1>) {}
  firrtl.module @Top() {
    %c_a, %c_b = firrtl.instance_choice c @A alternatives @O { @X -> @A } (in a: !firrtl.uint<1>, out b: !firrtl.uint<1>)
  }
}
)mlir");
  FModuleOp module;
  // There are two modules here, so @Top is picked by name and not by the order of the walk.
  top->walk([&](FModuleOp op) {
    if (op.getName() == "Top")
      module = op;
  });
  FieldSource fs(module);
  Operation *choice = &module.getBodyBlock()->front();
  ASSERT_TRUE(isa<InstanceChoiceOp>(choice));
  // The choice op has one set of results, shared by the default target and the alternative, and
  // they get the same flows as the ports of a plain instance.
  EXPECT_EQ(node(fs, choice->getResult(0)), "self [] sink");
  EXPECT_EQ(node(fs, choice->getResult(1)), "self [] source");
}

TEST_F(FieldSourceTest, AccessOfAValueWithoutNodeIsSkipped) {
  // The payload of a match case is a block argument of another block than
  // the ports': accesses of it get no node instead of reading a missing one.
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %e: !firrtl.enum<A: bundle<x: uint<1>>>) {
    firrtl.match %e : !firrtl.enum<A: bundle<x: uint<1>>> {
    case A(%payload) {
      %x = firrtl.subfield %payload[x] {tag = "payload.x"} : !firrtl.bundle<x: uint<1>>
    }
    }
  }
}
)mlir");
  FModuleOp module;
  top->walk([&](FModuleOp op) { module = op; });
  FieldSource fs(module);
  EXPECT_EQ(fs.nodeForValue(value("payload.x")), nullptr);
  // The port still has its node, so the missing one affects just the access and does not end the
  // analysis of the module.
  EXPECT_NE(fs.nodeForValue(module.getBodyBlock()->getArgument(0)), nullptr);

  // Analysing only the subfield: its input is defined outside.
  Operation *access = value("payload.x").getDefiningOp();
  // The root is now the subfield op itself, so no module ports are visited and nothing has made a
  // node for the payload.
  FieldSource inner(access);
  EXPECT_EQ(inner.nodeForValue(value("payload.x")), nullptr);
}

TEST_F(FieldSourceTest, FirstNodeStays) {
  parse(R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %in: !firrtl.uint<1>) {}
}
)mlir");
  FModuleOp module;
  top->walk([&](FModuleOp op) { module = op; });
  FieldSource fs(module);
  Value in = module.getBodyBlock()->getArgument(0);
  // The constructor already gave the port a node. The source, path and flow passed here all differ
  // from it, so the checks below would show an overwrite of any one of them.
  fs.makeNodeForValue(in, Value(), {7}, Flow::Sink);
  const FieldSource::PathNode *n = fs.nodeForValue(in);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->src, in);
  EXPECT_TRUE(n->path.empty());
  EXPECT_EQ(n->flow, Flow::Source);
}

} // namespace

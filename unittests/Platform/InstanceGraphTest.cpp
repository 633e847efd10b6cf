#include "PlatformTestDialect.h"
#include "orbek/SV/SVOps.h"
#include "orbek/Support/InstanceGraph.h"
#include "orbek/Support/InstancePath.h"
#include "gtest/gtest.h"
#include <algorithm>

using namespace mlir;
using namespace ptest;
using namespace orbek::igraph;

namespace {

// Top holds A and B; A holds Leaf twice; B holds Leaf inside an sv.ifdef and,
// in its else branch, an instance that may be Leaf or a module that does not
// exist. Unused is instantiated nowhere.
constexpr StringLiteral hierarchyIR = R"mlir(
"ptest.circuit"() ({
  "ptest.module"() ({
    "ptest.instance"() {name = "a1", modules = ["A"]} : () -> ()
    "ptest.instance"() {name = "b1", modules = ["B"]} : () -> ()
  }) {sym_name = "Top"} : () -> ()
  "ptest.module"() ({
    "ptest.instance"() {name = "l1", modules = ["Leaf"]} : () -> ()
    "ptest.instance"() {name = "l2", modules = ["Leaf"]} : () -> ()
  }) {sym_name = "A"} : () -> ()
  "ptest.module"() ({
    sv.ifdef @M {
      "ptest.instance"() {name = "l3", modules = ["Leaf"]} : () -> ()
    } else {
      "ptest.instance"() {name = "c", modules = ["Leaf", "Missing"]} : () -> ()
    }
  }) {sym_name = "B"} : () -> ()
  "ptest.module"() ({}) {sym_name = "Leaf"} : () -> ()
  "ptest.module"() ({}) {sym_name = "Unused"} : () -> ()
}) : () -> ()
)mlir";

/// A graph that starts paths at the module named "Top", as a graph that
/// knows its design's top module does.
class TopGraph : public InstanceGraph {
public:
  TopGraph(Operation *parent, StringAttr topName) : InstanceGraph(parent) {
    top = lookupOrNull(topName);
  }
  InstanceGraphNode *getTopLevelNode() override { return top; }

private:
  InstanceGraphNode *top;
};

class InstanceGraphTest : public PlatformTestBase, public ::testing::Test {
protected:
  void SetUp() override {
    module = parse(hierarchyIR);
    ASSERT_TRUE(module);
    circuit = &module->getBody()->front();
  }

  StringAttr str(StringRef text) { return StringAttr::get(&context, text); }
  TestModuleOp mod(StringRef name) {
    return findOp<TestModuleOp>(circuit, "sym_name", name);
  }
  TestInstanceOp inst(StringRef name) {
    return findOp<TestInstanceOp>(circuit, "name", name);
  }

  /// "parent>instance>target" for each record held in `node`, in order.
  static std::vector<std::string> records(InstanceGraphNode *node) {
    std::vector<std::string> result;
    for (InstanceRecord *record : *node)
      result.push_back(record->getParent()->getName().str() + ">" +
                       record->getInstance().getInstanceName().str() + ">" +
                       record->getTarget()->getName().str());
    return result;
  }
  /// The instance names of each use of `node`, sorted.
  static std::vector<std::string> uses(InstanceGraphNode *node) {
    std::vector<std::string> result;
    for (InstanceRecord *use : node->uses())
      result.push_back(use->getInstance().getInstanceName().str());
    std::sort(result.begin(), result.end());
    return result;
  }
  /// Each path as instance names joined by "/", sorted.
  static std::vector<std::string> names(ArrayRef<InstancePath> paths) {
    std::vector<std::string> result;
    for (InstancePath path : paths) {
      std::string text;
      for (InstanceOpInterface instance : path)
        text += (text.empty() ? "" : "/") + instance.getInstanceName().str();
      result.push_back(text);
    }
    std::sort(result.begin(), result.end());
    return result;
  }

  OwningOpRef<mlir::ModuleOp> module;
  Operation *circuit = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(InstanceGraphTest, BuildsNodesAndRecords) {
  InstanceGraph graph(circuit);
  EXPECT_EQ(graph.getParent(), circuit);
  EXPECT_EQ(graph.getTopLevelNode(), nullptr);
  // Five modules and one node for the name no module defines.
  EXPECT_EQ(graph.size(), 6u);

  InstanceGraphNode *top = graph.lookupOrNull(str("Top"));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->getModule<TestModuleOp>(), mod("Top"));
  EXPECT_EQ(graph.lookup(mod("Top")), top);
  EXPECT_EQ(graph[cast<ModuleOpInterface>(mod("Top").getOperation())], top);
  EXPECT_EQ(graph.lookupOrNull(str("Missing")), nullptr);
  EXPECT_EQ(graph.lookupOrNull(str("Nowhere")), nullptr);

  EXPECT_EQ(records(top), (Strings{"Top>a1>A", "Top>b1>B"}));
  EXPECT_EQ(records(graph.lookupOrNull(str("A"))),
            (Strings{"A>l1>Leaf", "A>l2>Leaf"}));
  // Instances in nested regions count; a multi-module instance gives one
  // record per module.
  InstanceGraphNode *b = graph.lookupOrNull(str("B"));
  EXPECT_EQ(records(b), (Strings{"B>l3>Leaf", "B>c>Leaf", "B>c>Missing"}));

  InstanceGraphNode *leaf = graph.lookupOrNull(str("Leaf"));
  EXPECT_EQ(uses(leaf), (Strings{"c", "l1", "l2", "l3"}));
  EXPECT_EQ(leaf->getNumUses(), 4u);
  EXPECT_TRUE(leaf->noInstances());
  EXPECT_TRUE(top->noUses());
  EXPECT_TRUE(graph.lookupOrNull(str("A"))->hasOneUse());
  EXPECT_TRUE(graph.lookupOrNull(str("Unused"))->noUses());

  InstanceRecord *missing = *std::next(b->begin(), 2);
  EXPECT_FALSE(missing->getTarget()->getModule());
  EXPECT_EQ(missing->getTarget()->getName(), str("Missing"));
  EXPECT_EQ(missing->getInstance<TestInstanceOp>(), inst("c"));
}

TEST_F(InstanceGraphTest, InterfaceDefaults) {
  auto moduleIface = cast<ModuleOpInterface>(mod("A").getOperation());
  EXPECT_EQ(moduleIface.getModuleName(), "A");
  EXPECT_EQ(moduleIface.getModuleNameAttr(), str("A"));
  auto instIface = cast<InstanceOpInterface>(inst("c").getOperation());
  EXPECT_EQ(instIface.getInstanceName(), "c");
  auto targets = instIface.getReferencedModuleNames();
  EXPECT_EQ(Strings(targets.begin(), targets.end()),
            (Strings{"Leaf", "Missing"}));
}

TEST_F(InstanceGraphTest, EraseDropsRecordsBothWays) {
  InstanceGraph graph(circuit);
  InstanceGraphNode *leaf = graph.lookupOrNull(str("Leaf"));
  graph.erase(graph.lookupOrNull(str("A")));
  EXPECT_EQ(graph.lookupOrNull(str("A")), nullptr);
  EXPECT_EQ(uses(leaf), (Strings{"c", "l3"}));
  EXPECT_EQ(records(graph.lookupOrNull(str("Top"))), (Strings{"Top>b1>B"}));

  // A node that is still instantiated goes with the records of its uses.
  graph.erase(leaf);
  EXPECT_EQ(records(graph.lookupOrNull(str("B"))), (Strings{"B>c>Missing"}));
  EXPECT_EQ(graph.size(), 4u);
  // The IR is untouched.
  EXPECT_TRUE(mod("A") && inst("l1"));
}

TEST_F(InstanceGraphTest, ReplaceInstanceKeepsOrMovesRecords) {
  InstanceGraph graph(circuit);
  InstanceGraphNode *top = graph.lookupOrNull(str("Top"));
  InstanceGraphNode *a = graph.lookupOrNull(str("A"));
  InstanceGraphNode *b = graph.lookupOrNull(str("B"));

  OpBuilder builder(&context);
  builder.setInsertionPointAfter(inst("b1"));
  auto b2 = TestInstanceOp::create(builder, builder.getUnknownLoc(), "b2",
                                   {"B"});
  graph.replaceInstance(inst("b1"), b2);
  EXPECT_EQ(records(top), (Strings{"Top>a1>A", "Top>b2>B"}));
  EXPECT_EQ(uses(b), (Strings{"b2"}));

  // An instance of another module moves the record to that module.
  auto b3 = TestInstanceOp::create(builder, builder.getUnknownLoc(), "b3",
                                   {"A"});
  graph.replaceInstance(b2, b3);
  EXPECT_EQ(records(top), (Strings{"Top>a1>A", "Top>b3>A"}));
  EXPECT_TRUE(b->noUses());
  EXPECT_EQ(uses(a), (Strings{"a1", "b3"}));
}

TEST_F(InstanceGraphTest, AddModuleAfterConstruction) {
  InstanceGraph graph(circuit);
  InstanceGraphNode *leaf = graph.lookupOrNull(str("Leaf"));

  // A new module that instantiates Leaf.
  auto parsed = parse(R"mlir(
    "ptest.module"() ({
      "ptest.instance"() {name = "l4", modules = ["Leaf"]} : () -> ()
    }) {sym_name = "C"} : () -> ()
    "ptest.module"() ({}) {sym_name = "Missing"} : () -> ()
  )mlir");
  ASSERT_TRUE(parsed) << diagnostics.front();
  auto newModules = llvm::to_vector(parsed->getBody()->getOps<TestModuleOp>());
  ASSERT_EQ(newModules.size(), 2u);

  InstanceGraphNode *c = graph.addModule(newModules[0]);
  ASSERT_TRUE(c);
  EXPECT_EQ(graph.lookupOrNull(str("C")), c);
  EXPECT_EQ(uses(leaf), (Strings{"c", "l1", "l2", "l3", "l4"}));
  // Adding it again changes nothing.
  EXPECT_EQ(graph.addModule(newModules[0]), c);
  EXPECT_EQ(leaf->getNumUses(), 5u);

  // A module for a name instances already refer to takes over its node.
  InstanceGraphNode *missing = graph.addModule(newModules[1]);
  EXPECT_EQ(graph.lookupOrNull(str("Missing")), missing);
  EXPECT_EQ(uses(missing), (Strings{"c"}));
  EXPECT_EQ(missing->getModule<TestModuleOp>(), newModules[1]);
}

TEST_F(InstanceGraphTest, AbsolutePathsFromTopModule) {
  TopGraph graph(circuit, str("Top"));
  InstancePathCache cache(graph);
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Leaf"))),
            (Strings{"a1/l1", "a1/l2", "b1/c", "b1/l3"}));
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("A"))), (Strings{"a1"}));
  // The top module has the one empty path; a module out of reach has none.
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Top"))), (Strings{""}));
  EXPECT_TRUE(cache.getAbsolutePaths(mod("Unused")).empty());
  // Asking again gives the cached paths.
  EXPECT_EQ(cache.getAbsolutePaths(mod("Leaf")).data(),
            cache.getAbsolutePaths(mod("Leaf")).data());

  // Paths from another start.
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Leaf"),
                                         graph.lookupOrNull(str("A")))),
            (Strings{"l1", "l2"}));
}

TEST_F(InstanceGraphTest, AbsolutePathsWithoutTopModule) {
  // Paths start at every module nothing instantiates.
  InstanceGraph graph(circuit);
  InstancePathCache cache(graph);
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Leaf"))),
            (Strings{"a1/l1", "a1/l2", "b1/c", "b1/l3"}));
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Unused"))), (Strings{""}));
  EXPECT_EQ(names(cache.getAbsolutePaths(mod("Top"))), (Strings{""}));
}

TEST_F(InstanceGraphTest, CyclicInstancesEndWalk) {
  auto parsed = parse(R"mlir(
    "ptest.circuit"() ({
      "ptest.module"() ({
        "ptest.instance"() {name = "t", modules = ["X"]} : () -> ()
      }) {sym_name = "Top"} : () -> ()
      "ptest.module"() ({
        "ptest.instance"() {name = "xy", modules = ["Y"]} : () -> ()
      }) {sym_name = "X"} : () -> ()
      "ptest.module"() ({
        "ptest.instance"() {name = "yx", modules = ["X"]} : () -> ()
      }) {sym_name = "Y"} : () -> ()
    }) : () -> ()
  )mlir");
  ASSERT_TRUE(parsed);
  Operation *cyclic = &parsed->getBody()->front();
  TopGraph graph(cyclic, str("Top"));
  InstancePathCache cache(graph);
  auto y = findOp<TestModuleOp>(cyclic, "sym_name", "Y");
  EXPECT_EQ(names(cache.getAbsolutePaths(y)), (Strings{"t/xy"}));

  // Without a top module no module of the cycle is a start.
  InstanceGraph plain(cyclic);
  InstancePathCache plainCache(plain);
  EXPECT_EQ(names(plainCache.getAbsolutePaths(y)), (Strings{"t/xy"}));
}

TEST_F(InstanceGraphTest, PathEditing) {
  InstanceGraph graph(circuit);
  InstancePathCache cache(graph);
  auto a1 = cast<InstanceOpInterface>(inst("a1").getOperation());
  auto l1 = cast<InstanceOpInterface>(inst("l1").getOperation());
  auto l2 = cast<InstanceOpInterface>(inst("l2").getOperation());

  InstancePath path = cache.appendInstance(InstancePath(), a1);
  path = cache.appendInstance(path, l1);
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path.top(), a1);
  EXPECT_EQ(path.leaf(), l1);
  EXPECT_EQ(path[1], l1);
  EXPECT_EQ(path.dropFront().top(), l1);
  EXPECT_EQ(path.dropBack().leaf(), a1);

  InstancePath front = cache.prependInstance(l2, path);
  EXPECT_EQ(names(front), (Strings{"l2/a1/l1"}));
  InstancePath both = cache.concatPath(path, front);
  EXPECT_EQ(names(both), (Strings{"a1/l1/l2/a1/l1"}));
  EXPECT_TRUE(cache.concatPath(InstancePath(), InstancePath()).empty());
  EXPECT_EQ(cache.appendInstance(InstancePath(), a1),
            cache.prependInstance(a1, InstancePath()));
}

TEST_F(InstanceGraphTest, SVIfDefHoldsInstances) {
  // The graph found l3 and c through the ifdef's two regions; check the op's
  // own accessors.
  orbek::sv::IfDefOp found;
  circuit->walk([&](orbek::sv::IfDefOp op) { found = op; });
  ASSERT_TRUE(found);
  EXPECT_EQ(found.getCond(), "M");
  EXPECT_TRUE(found.hasElse());
  EXPECT_TRUE(isa<TestInstanceOp>(found.getThenBlock()->front()));
  EXPECT_TRUE(isa<TestInstanceOp>(found.getElseBlock()->front()));
}

} // namespace

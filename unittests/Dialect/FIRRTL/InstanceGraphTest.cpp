//===- InstanceGraphTest.cpp - The instance graph of a circuit ------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInstanceGraph.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <algorithm>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;
using igraph::InstanceGraphNode;
using igraph::InstanceOpInterface;
using igraph::InstancePath;
using igraph::InstancePathCache;
using igraph::InstanceRecord;

namespace {

using Strings = std::vector<std::string>;

// Top holds an instance of A, an instance choice between A (default), B and
// A again, and an object of class C. A holds two instances of Leaf; B one
// of Ext. Unused is instantiated nowhere.
constexpr StringLiteral hierarchyIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.option @O {
    firrtl.option_case @X
    firrtl.option_case @Y
  }
  firrtl.module @Top() {
    firrtl.instance a @A()
    firrtl.instance_choice ch @A alternatives @O { @X -> @B, @Y -> @A } ()
    %c = firrtl.object @C()
  }
  firrtl.module private @A() {
    firrtl.instance l1 @Leaf()
    firrtl.instance l2 @Leaf()
  }
  firrtl.module private @B() {
    firrtl.instance e @Ext()
  }
  firrtl.module private @Leaf() {}
  firrtl.extmodule private @Ext()
  firrtl.class private @C() {}
  firrtl.module private @Unused() {}
}
)mlir";

class FIRRTLInstanceGraphTest : public ::testing::Test {
protected:
  FIRRTLInstanceGraphTest() {
    context.loadDialect<FIRRTLDialect>();
    context.allowUnregisteredDialects();
  }

  OwningOpRef<ModuleOp> parse(StringRef text, bool verify = true) {
    ParserConfig config(&context, verify);
    return parseSourceString<ModuleOp>(text, config);
  }

  StringAttr str(StringRef text) { return StringAttr::get(&context, text); }

  /// "parent>instance>target" for each record held in `node`, in order.
  static Strings records(InstanceGraphNode *node) {
    Strings result;
    for (InstanceRecord *record : *node)
      result.push_back(record->getParent()->getName().str() + ">" +
                       record->getInstance().getInstanceName().str() + ">" +
                       record->getTarget()->getName().str());
    return result;
  }
  /// The instance names of the uses of `node`, sorted.
  static Strings uses(InstanceGraphNode *node) {
    Strings result;
    for (InstanceRecord *use : node->uses())
      result.push_back(use->getInstance().getInstanceName().str());
    std::sort(result.begin(), result.end());
    return result;
  }
  /// Each path as instance names joined by "/", sorted.
  static Strings paths(ArrayRef<InstancePath> all) {
    Strings result;
    for (InstancePath path : all) {
      std::string text;
      for (InstanceOpInterface instance : path)
        text += (text.empty() ? "" : "/") + instance.getInstanceName().str();
      result.push_back(text);
    }
    std::sort(result.begin(), result.end());
    return result;
  }

  MLIRContext context;
};

TEST_F(FIRRTLInstanceGraphTest, BuildsTheGraphOfACircuit) {
  auto module = parse(hierarchyIR);
  ASSERT_TRUE(module);
  auto circuit = cast<CircuitOp>(module->getBody()->front());
  InstanceGraph graph(circuit);
  EXPECT_EQ(graph.getParent(), circuit.getOperation());
  // One node per module-like op.
  EXPECT_EQ(graph.size(), 7u);

  InstanceGraphNode *top = graph.lookupOrNull(str("Top"));
  ASSERT_TRUE(top);
  EXPECT_EQ(graph.getTopLevelNode(), top);
  EXPECT_EQ(top->getModule<FModuleOp>().getName(), "Top");

  // The instance choice gives one record per alternative, default first,
  // the repeated A kept; the object is an edge to its class.
  EXPECT_EQ(records(top), (Strings{"Top>a>A", "Top>ch>A", "Top>ch>B",
                                   "Top>ch>A", "Top>c>C"}));
  EXPECT_EQ(records(graph.lookupOrNull(str("A"))),
            (Strings{"A>l1>Leaf", "A>l2>Leaf"}));
  EXPECT_EQ(uses(graph.lookupOrNull(str("A"))), (Strings{"a", "ch", "ch"}));
  EXPECT_EQ(uses(graph.lookupOrNull(str("Ext"))), (Strings{"e"}));
  EXPECT_EQ(uses(graph.lookupOrNull(str("C"))), (Strings{"c"}));
  EXPECT_TRUE(graph.lookupOrNull(str("Unused"))->noUses());
  EXPECT_EQ(graph.lookupOrNull(str("O")), nullptr);
  EXPECT_EQ(graph.lookupOrNull(str("Missing")), nullptr);

  // The records hold the ops themselves.
  InstanceRecord *choice = *std::next(top->begin());
  EXPECT_TRUE(choice->getInstance<InstanceChoiceOp>());
  EXPECT_TRUE((*std::prev(top->end()))->getInstance<ObjectOp>());
}

// The names the graph is built from are those of
// `getReferencedModuleNamesAttr`, for instances (which give theirs without an
// array), instance choices and objects, and for an instance whose module
// name is missing (unverified IR): none.
TEST_F(FIRRTLInstanceGraphTest, ReferencedModuleNamesWithoutArrays) {
  OwningOpRef<ModuleOp> module = parse(hierarchyIR);
  ASSERT_TRUE(module);
  size_t seen = 0;
  module->walk([&](InstanceOpInterface instance) {
    Strings fromArray, fromCallback;
    for (Attribute name : instance.getReferencedModuleNamesAttr())
      fromArray.push_back(cast<StringAttr>(name).str());
    size_t count = instance.forEachReferencedModuleName(
        [&](StringAttr name) { fromCallback.push_back(name.str()); });
    EXPECT_EQ(fromCallback, fromArray) << instance.getInstanceName().str();
    EXPECT_EQ(count, fromArray.size());
    ++seen;
  });
  // a, ch, c, l1, l2, e.
  EXPECT_EQ(seen, 6u);

  InstanceOp first;
  module->walk([&](InstanceOp op) {
    if (!first)
      first = op;
  });
  ASSERT_TRUE(first);
  first.setModuleNameAttr(FlatSymbolRefAttr());
  EXPECT_EQ(cast<InstanceOpInterface>(first.getOperation())
                .forEachReferencedModuleName([](StringAttr) {}),
            0u);
}

TEST_F(FIRRTLInstanceGraphTest, FindsTheCircuitInABuiltinModule) {
  // Other ops come before the circuit; of two circuits the first is taken.
  auto module = parse(R"mlir(
    "test.other"() : () -> ()
    firrtl.circuit "First" {
      firrtl.module @First() {
        firrtl.instance s @Sub()
      }
      firrtl.module private @Sub() {}
    }
    firrtl.circuit "Second" {
      firrtl.module @Second() {}
    }
  )mlir",
                      /*verify=*/false);
  ASSERT_TRUE(module);
  InstanceGraph fromModule(*module);
  auto circuit = *module->getBody()->getOps<CircuitOp>().begin();
  InstanceGraph fromCircuit(circuit);

  for (InstanceGraph *graph : {&fromModule, &fromCircuit}) {
    EXPECT_EQ(graph->getParent(), circuit.getOperation());
    EXPECT_EQ(graph->size(), 2u);
    ASSERT_TRUE(graph->getTopLevelNode());
    EXPECT_EQ(graph->getTopLevelNode()->getName(), str("First"));
    EXPECT_EQ(records(graph->getTopLevelNode()), (Strings{"First>s>Sub"}));
    EXPECT_EQ(graph->lookupOrNull(str("Second")), nullptr);
  }
}

TEST_F(FIRRTLInstanceGraphTest, NoTopLevelNodeWithoutTheMainModule) {
  auto module = parse(R"mlir(
    firrtl.circuit "Main" {
      firrtl.module @Other() {
        firrtl.instance m @Main()
      }
    }
  )mlir",
                      /*verify=*/false);
  ASSERT_TRUE(module);
  InstanceGraph graph(*module);
  // Instances of the missing module refer to a node without a module,
  // which is not found by name.
  EXPECT_EQ(graph.getTopLevelNode(), nullptr);
  EXPECT_EQ(graph.lookupOrNull(str("Main")), nullptr);
  EXPECT_EQ(records(graph.lookupOrNull(str("Other"))),
            (Strings{"Other>m>Main"}));
}

TEST_F(FIRRTLInstanceGraphTest, AddsAndErasesModules) {
  auto module = parse(hierarchyIR);
  ASSERT_TRUE(module);
  auto circuit = cast<CircuitOp>(module->getBody()->front());
  InstanceGraph graph(circuit);
  InstanceGraphNode *top = graph.getTopLevelNode();
  InstanceGraphNode *leaf = graph.lookupOrNull(str("Leaf"));

  // A new module holding an instance of Leaf.
  OpBuilder builder = OpBuilder::atBlockEnd(circuit.getBodyBlock());
  Location loc = builder.getUnknownLoc();
  auto newModule = FModuleOp::create(
      builder, loc, str("New"),
      ConventionAttr::get(&context, Convention::Internal), {});
  builder.setInsertionPointToStart(newModule.getBodyBlock());
  InstanceOp::create(builder, loc, cast<FModuleLike>(leaf->getModule().getOperation()),
                     "l3");
  ASSERT_TRUE(succeeded(verify(circuit)));

  InstanceGraphNode *added =
      graph.addModule(cast<igraph::ModuleOpInterface>(newModule.getOperation()));
  ASSERT_TRUE(added);
  EXPECT_EQ(graph.lookupOrNull(str("New")), added);
  EXPECT_EQ(records(added), (Strings{"New>l3>Leaf"}));
  EXPECT_EQ(uses(leaf), (Strings{"l1", "l2", "l3"}));

  // Erasing a node drops its records both ways; the IR stays.
  graph.erase(graph.lookupOrNull(str("A")));
  EXPECT_EQ(graph.lookupOrNull(str("A")), nullptr);
  EXPECT_EQ(uses(leaf), (Strings{"l3"}));
  EXPECT_EQ(records(top), (Strings{"Top>ch>B", "Top>c>C"}));
  EXPECT_EQ(graph.getTopLevelNode(), top);
  EXPECT_TRUE(circuit.lookupSymbol("A"));
}

TEST_F(FIRRTLInstanceGraphTest, ReplacesInstances) {
  auto module = parse(hierarchyIR);
  ASSERT_TRUE(module);
  auto circuit = cast<CircuitOp>(module->getBody()->front());
  InstanceGraph graph(circuit);
  InstanceGraphNode *a = graph.lookupOrNull(str("A"));
  InstanceGraphNode *leaf = graph.lookupOrNull(str("Leaf"));

  // Replace l1 by an instance of B: the record moves from Leaf to B.
  auto l1 = *a->getModule<FModuleOp>().getBodyBlock()->getOps<InstanceOp>().begin();
  OpBuilder builder(l1);
  auto b = graph.lookupOrNull(str("B"))->getModule<FModuleLike>();
  auto replacement = InstanceOp::create(builder, l1.getLoc(), b, "nb");
  graph.replaceInstance(l1, replacement);
  l1.erase();
  EXPECT_EQ(records(a), (Strings{"A>l2>Leaf", "A>nb>B"}));
  EXPECT_EQ(uses(leaf), (Strings{"l2"}));
  EXPECT_EQ(uses(graph.lookupOrNull(str("B"))), (Strings{"ch", "nb"}));

  // A port-edited copy of an instance takes over its records in place.
  InstanceOp l2;
  for (auto op : a->getModule<FModuleOp>().getBodyBlock()->getOps<InstanceOp>())
    if (op.getName() == "l2")
      l2 = op;
  ASSERT_TRUE(l2);
  FInstanceLike copy = l2.cloneWithInsertedPorts({});
  graph.replaceInstance(l2, cast<InstanceOpInterface>(copy.getOperation()));
  EXPECT_EQ(records(a), (Strings{"A>l2>Leaf", "A>nb>B"}));
  EXPECT_EQ((*a->begin())->getInstance().getOperation(), copy.getOperation());
}

TEST_F(FIRRTLInstanceGraphTest, InstancePathsStartAtTheMainModule) {
  auto module = parse(hierarchyIR);
  ASSERT_TRUE(module);
  InstanceGraph graph(*module);
  InstancePathCache cache(graph);
  auto moduleNamed = [&](StringRef name) {
    return graph.lookupOrNull(str(name))->getModule();
  };
  EXPECT_EQ(paths(cache.getAbsolutePaths(moduleNamed("Leaf"))),
            (Strings{"a/l1", "a/l2", "ch/l1", "ch/l1", "ch/l2", "ch/l2"}));
  EXPECT_EQ(paths(cache.getAbsolutePaths(moduleNamed("Ext"))),
            (Strings{"ch/e"}));
  EXPECT_EQ(paths(cache.getAbsolutePaths(moduleNamed("C"))), (Strings{"c"}));
  EXPECT_EQ(paths(cache.getAbsolutePaths(moduleNamed("Top"))), (Strings{""}));
  EXPECT_TRUE(cache.getAbsolutePaths(moduleNamed("Unused")).empty());
}

// Building the graph is one walk over the circuit: a wide and deep circuit
// builds with every edge in place.
TEST_F(FIRRTLInstanceGraphTest, BuildsLargeGeneratedCircuits) {
  std::string text = "firrtl.circuit \"M0\" {\n";
  constexpr unsigned numModules = 200, fanout = 10;
  for (unsigned i = 0; i != numModules; ++i) {
    text += (i == 0 ? "firrtl.module @M" : "firrtl.module private @M") +
            std::to_string(i) + "() {\n";
    for (unsigned j = 1; j <= fanout && i + j < numModules; ++j)
      text += "firrtl.instance i" + std::to_string(j) + " @M" +
              std::to_string(i + j) + "()\n";
    text += "}\n";
  }
  text += "}\n";
  auto module = parse(text);
  ASSERT_TRUE(module);
  InstanceGraph graph(*module);
  EXPECT_EQ(graph.size(), numModules);
  size_t edges = 0;
  for (InstanceGraphNode *node : graph)
    edges += std::distance(node->begin(), node->end());
  EXPECT_EQ(edges, (numModules - fanout) * fanout + fanout * (fanout - 1) / 2);
  EXPECT_EQ(graph.getTopLevelNode()->getName(), str("M0"));
}

} // namespace

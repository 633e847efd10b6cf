//===- LayerSetTest.cpp - Layer sets and layer compatibility --------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLLayers.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks how layer references are ordered, collected and compared, which layers surround an op or
// a value, and what two layer checks report when they fail. The tests write layers as text such as
// `A::B`, turn them into symbol references through the fixture's helpers, and compare sorted
// vectors, so that no result hangs on the iteration order of a set. Tests that need IR parse it
// without verification and find most of their ops by a unit attribute. One context serves a whole
// test: attributes are uniqued in it, and diagnostic handlers are registered on it.
class LayerSetTest : public ::testing::Test {
protected:
  LayerSetTest() {
    // Layer blocks and probe ops are matched by name; they need no class.
    context.allowUnregisteredDialects();
    // Otherwise MLIR attaches a note that prints the op to each op error, and the exact lists of
    // lines compared below would no longer match.
    context.printOpOnDiagnostic(false);
    // The tests build types such as `UIntType` directly, which MLIR permits only once the owning
    // dialect is loaded.
    context.loadDialect<FIRRTLDialect>();
  }

  /// A layer reference written `A::B::C`.
  SymbolRefAttr ref(StringRef path) {
    SmallVector<StringRef> parts;
    path.split(parts, "::");
    SmallVector<FlatSymbolRefAttr> nested;
    // The first part is the root and the rest are nested references: `A::B::C` becomes
    // `@A::@B::@C`, while a lone `A` gets an empty nested list.
    for (StringRef part : ArrayRef<StringRef>(parts).drop_front())
      nested.push_back(FlatSymbolRefAttr::get(&context, part));
    return SymbolRefAttr::get(&context, parts.front(), nested);
  }

  LayerSet set(ArrayRef<StringRef> paths) {
    LayerSet result;
    for (StringRef path : paths)
      result.insert(ref(path));
    return result;
  }

  // Copies the members out and sorts them, as a small set need not iterate in order. The result
  // can then be compared with a list from `refs`.
  static SmallVector<SymbolRefAttr> sorted(const LayerSet &layers) {
    SmallVector<SymbolRefAttr> result(layers.begin(), layers.end());
    llvm::sort(result, LayerSetCompare());
    return result;
  }

  // Keeps the order and the duplicates of `paths`, so an expected list must be written in the
  // order of `LayerSetCompare`.
  SmallVector<SymbolRefAttr> refs(ArrayRef<StringRef> paths) {
    SmallVector<SymbolRefAttr> result;
    for (StringRef path : paths)
      result.push_back(ref(path));
    return result;
  }

  OwningOpRef<ModuleOp> parse(StringRef text) {
    auto module = parseSourceString<ModuleOp>(
        text, ParserConfig(&context, /*verifyAfterParse=*/false));
    // A failed parse is recorded here but does not stop the test. The caller gets a null module
    // and has to assert on it before use.
    EXPECT_TRUE(module) << text.str();
    return module;
  }

  /// The op carrying the unit attribute `tag`.
  static Operation *tagged(ModuleOp module, StringRef tag) {
    // The walk does not stop at a match, so the last op visited wins if two carry the same tag;
    // tags should be unique within a text.
    Operation *found = nullptr;
    module.walk([&](Operation *op) {
      if (op->hasAttr(tag))
        found = op;
    });
    EXPECT_TRUE(found) << tag.str();
    return found;
  }

  /// The diagnostics reported while running `check`, as "error: ..." and
  /// "note: ..." lines, the notes of each error after it.
  std::vector<std::string> diagnose(llvm::function_ref<void()> check) {
    std::vector<std::string> lines;
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      // The prefix is fixed text and does not come from the severity, so a warning would be listed
      // as an error too.
      lines.push_back("error: " + diag.str());
      for (Diagnostic &note : diag.getNotes())
        lines.push_back("note: " + note.str());
      // Success marks the diagnostic as handled, which keeps it from handlers registered earlier
      // and from the error stream.
      return success();
    });
    check();
    return lines;
  }

  MLIRContext context;
};

TEST_F(LayerSetTest, Order) {
  LayerSetCompare less;
  // Each path orders before the next.
  SmallVector<SymbolRefAttr> chain = refs({"A", "A::X", "A::X::Z", "A::Y", "AB", "B"});
  // All 36 ordered pairs are compared, so the loop also shows that no path is less than itself and
  // that the order holds in both directions. `A::X::Z` before `A::Y` shows that a layer's subtree
  // stays together.
  for (size_t i = 0; i != chain.size(); ++i)
    for (size_t j = 0; j != chain.size(); ++j) {
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
      EXPECT_EQ(less(chain[i], chain[j]), i < j);
    }
  // Bytes compare unsigned.
  EXPECT_TRUE(less(ref("z"), ref("\xc3\xa9")));
}

TEST_F(LayerSetTest, SetHoldsEachLayerOnce) {
  // Beyond four members the set keeps its members in order.
  LayerSet layers = set({"E", "D", "C", "B", "A", "A::B", "C"});
  // Seven paths go in and `C` is among them twice, which leaves six.
  EXPECT_EQ(layers.size(), 6u);
  EXPECT_TRUE(layers.contains(ref("A::B")));
  // Membership is exact: having `A`, `C` and `A::B` does not bring in `A::C`.
  EXPECT_FALSE(layers.contains(ref("A::C")));
  EXPECT_EQ(sorted(layers), refs({"A", "A::B", "B", "C", "D", "E"}));
}

TEST_F(LayerSetTest, Compatibility) {
  struct Case {
    const char *layer;
    // A vector owns its elements. An `ArrayRef` member would point into the braces' temporary
    // array, which is gone once the table is initialised.
    std::vector<StringRef> set;
    bool compatible;
  } cases[] = {
      {"A", {"A"}, true},
      {"A", {"A::B"}, true},
      {"A::B", {"A::B"}, true},
      {"A", {"A::B::C"}, true},
      {"A::B", {"A"}, false},
      {"A::B::D", {"A::B"}, false},
      {"A::B", {"A::C"}, false},
      {"D", {"A::B"}, false},
      {"A", {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.layer);
    // A layer fits when the set has that layer or one nested in it: `A` fits {`A::B::C`}, but
    // `A::B` does not fit {`A`}, as a parent does not imply its child.
    EXPECT_EQ(isLayerCompatibleWith(ref(c.layer), set(c.set)), c.compatible);
  }
  // A null reference must be answered with false, even for a set that has members.
  EXPECT_FALSE(isLayerCompatibleWith(SymbolRefAttr(), set({"A"})));
}

TEST_F(LayerSetTest, AmbientLayers) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.layer @A bind {
        firrtl.layer @B bind {}
      }
      firrtl.layer @X bind {}
      firrtl.module @M() attributes {layers = [@X]} {
        "test.op"() {direct} : () -> ()
        "firrtl.layerblock"() ({
          "firrtl.layerblock"() ({
            "test.op"() {inner} : () -> ()
          }) {layerName = @A::@B} : () -> ()
        }) {layerName = @A} : () -> ()
      }
      firrtl.class @C() {
        "test.op"() {inClass} : () -> ()
      }
    }
    "test.op"() {outside} : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  EXPECT_EQ(sorted(getAmbientLayersAt(tagged(*module, "direct"))), refs({"X"}));
  // Both enclosing layer blocks add their layer, and the module around them adds `@X`.
  EXPECT_EQ(sorted(getAmbientLayersAt(tagged(*module, "inner"))),
            refs({"A", "A::B", "X"}));
  // Neither a class nor the top level supplies layers, and a null op gives the empty set as well.
  EXPECT_TRUE(getAmbientLayersAt(tagged(*module, "inClass")).empty());
  EXPECT_TRUE(getAmbientLayersAt(tagged(*module, "outside")).empty());
  EXPECT_TRUE(getAmbientLayersAt(nullptr).empty());

  // A module-like op itself: exactly its own layers.
  Operation *m = tagged(*module, "direct")->getParentOp();
  EXPECT_EQ(sorted(getAmbientLayersAt(m)), refs({"X"}));
}

TEST_F(LayerSetTest, LayersOfValues) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M(in %port: !firrtl.uint<1>) attributes {layers = [@X]} {
        %w = "test.wire"() : () -> !firrtl.bundle<a: uint<1>>
        "firrtl.layerblock"() ({
          %p = "test.probe"() : () -> !firrtl.probe<uint<1>, @A>
          %f = "firrtl.subfield"(%w) {fieldIndex = 0 : i32} : (!firrtl.bundle<a: uint<1>>) -> !firrtl.uint<1>
          %s = "firrtl.ref.sub"(%p) {index = 0 : i32} : (!firrtl.probe<uint<1>, @A>) -> !firrtl.probe<uint<1>>
          "test.use"(%p, %f, %s) {use} : (!firrtl.probe<uint<1>, @A>, !firrtl.uint<1>, !firrtl.probe<uint<1>>) -> ()
        }) {layerName = @B} : () -> ()
        "test.use"(%port) {portUse} : (!firrtl.uint<1>) -> ()
      }
    }
  )mlir");
  ASSERT_TRUE(module);
  // The circuit declares none of `@A`, `@B` and `@X`. The text still parses because verification
  // is off, and the layers are taken from the attributes and types alone.
  Operation *use = tagged(*module, "use");
  // Where the probe is made, plus its own layer.
  EXPECT_EQ(sorted(getLayersFor(use->getOperand(0))), refs({"A", "B", "X"}));
  // A field of a wire made outside the layer block has the wire's layers.
  EXPECT_EQ(sorted(getLayersFor(use->getOperand(1))), refs({"X"}));
  // Probe indexing steps back to the probe; the result type has no layer.
  EXPECT_EQ(sorted(getLayersFor(use->getOperand(2))), refs({"B", "X"}));
  // A port is defined by the module itself.
  EXPECT_EQ(sorted(getLayersFor(tagged(*module, "portUse")->getOperand(0))),
            refs({"X"}));
}

TEST_F(LayerSetTest, CheckCompatibilityListsMissingLayersInOrder) {
  auto module = parse(R"mlir(
    "test.op"() {here} : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  Operation *op = tagged(*module, "here");
  LogicalResult result = success();
  auto lines = diagnose([&] {
    // `A` is dropped because the second set has it. `A::X` stays missing, since holding the parent
    // is not enough, and the note lists the rest sorted, not in the order given here.
    result = checkLayerCompatibility(op, set({"D", "A::X", "B", "A"}),
                                     set({"A"}), "references unknown layers",
                                     "unknown layers");
  });
  EXPECT_TRUE(failed(result));
  EXPECT_EQ(lines, std::vector<std::string>(
                       {"error: 'test.op' op references unknown layers",
                        "note: unknown layers: @A::@X, @B, @D"}));

  lines = diagnose([&] {
    // `A` is covered by `A::B`, so the single member of the second set satisfies both layers and
    // nothing is reported.
    result = checkLayerCompatibility(op, set({"A", "A::B"}), set({"A::B"}),
                                     "e", "n");
  });
  EXPECT_TRUE(succeeded(result));
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(succeeded(checkLayerCompatibility(op, {}, {}, "e", "n")));
}

TEST_F(LayerSetTest, VerifyProbeType) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.layer @A bind {
        firrtl.layer @B bind {}
      }
      firrtl.extmodule @M() loc("m.fir":1:1)
    }
  )mlir");
  ASSERT_TRUE(module);
  Operation *circuit = &module->getBody()->front();
  SymbolTableCollection symbolTables;
  // The file name differs from the `m.fir` of the external module, so that a note's location tells
  // which of the two it came from.
  Location loc = FileLineColLoc::get(&context, "port.fir", 2, 3);
  auto probe = [&](StringRef layer) {
    auto base = UIntType::get(&context, 1);
    // An empty path stands for a probe type without a layer.
    return RefType::get(base, false, layer.empty() ? SymbolRefAttr() : ref(layer));
  };
  auto check = [&](StringRef layer, LogicalResult &result) {
    return diagnose([&] {
      // The `Twine` refers to temporaries that live until the end of this call; stored in a
      // variable first, it would dangle.
      result = verifyProbeType(probe(layer), loc, circuit, symbolTables,
                               Twine("probe port '") + "p" + "' is");
    });
  };

  // Starts as failure, so the success expected next has to come from the check itself.
  LogicalResult result = failure();
  EXPECT_TRUE(check("", result).empty());
  EXPECT_TRUE(succeeded(result));
  EXPECT_TRUE(check("A::B", result).empty());
  EXPECT_TRUE(succeeded(result));

  // `@A` exists but has no `@C` inside, so the lookup fails at the nested step and gives one error
  // without a note.
  EXPECT_EQ(check("A::C", result),
            std::vector<std::string>(
                {"error: probe port 'p' is associated with layer '@A::@C', "
                 "but this layer was not defined"}));
  EXPECT_TRUE(failed(result));

  std::vector<std::string> lines;
  // Collects by hand instead of through `diagnose`, because the location of the note has to be
  // examined as well as its text.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    lines.push_back(diag.str());
    for (Diagnostic &note : diag.getNotes()) {
      lines.push_back(note.str());
      auto noteLoc = dyn_cast<FileLineColLoc>(note.getLocation());
      EXPECT_TRUE(noteLoc && noteLoc.getFilename() == "m.fir");
    }
    return success();
  });
  // `@M` does resolve, but to an external module. The message therefore differs from that for an
  // undefined layer, and a note points at the op found.
  EXPECT_TRUE(failed(verifyProbeType(probe("M"), loc, circuit, symbolTables,
                                     "probe port 'p' is")));
  EXPECT_EQ(lines, std::vector<std::string>(
                       {"probe port 'p' is associated with layer '@M', but "
                        "symbol '@M' does not refer to a 'firrtl.layer' op",
                        "symbol refers to this op"}));
}

} // namespace

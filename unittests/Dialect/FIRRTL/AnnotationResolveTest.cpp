//===- AnnotationResolveTest.cpp - Resolving target paths -----------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"
#include "orbek/HW/FieldIDTypeInterface.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"
#include <string>

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Top instantiates Mid twice; Mid instantiates Leaf. Leaf has a port and a
// wire both named `dup`, two wires named `twice`, a memory, a probe port and
// a vector of bundles. Class C may not be targeted.
constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top() {
    firrtl.instance m1 @Mid()
    firrtl.instance m2 @Mid()
    %x = firrtl.wire : !firrtl.uint<1>
  }
  firrtl.module private @Mid() {
    %l_in, %l_dup, %l_p = firrtl.instance l @Leaf(in in: !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 3>>, in dup: !firrtl.uint<1>, out p: !firrtl.probe<uint<1>>)
  }
  firrtl.module private @Leaf(in %in: !firrtl.bundle<a: uint<1>, b: vector<uint<2>, 3>>, in %dup: !firrtl.uint<1>, out %p: !firrtl.probe<uint<1>>) {
    %dup_0 = firrtl.wire {name = "dup"} : !firrtl.uint<8>
    %twice = firrtl.wire {name = "twice"} : !firrtl.uint<1>
    %twice_0 = firrtl.wire {name = "twice"} : !firrtl.uint<2>
    %v = firrtl.wire : !firrtl.vector<bundle<x: uint<1>, y flip: bundle<z: uint<4>>>, 2>
    %al = firrtl.wire : !firrtl.alias<A, vector<uint<1>, 2>>
    %big = firrtl.wire : !firrtl.vector<uint<1>, 8589934592>
    %m_r, %m_w = firrtl.mem Undefined {depth = 4 : i64, name = "m", portNames = ["r", "w"], readLatency = 0 : i32, writeLatency = 1 : i32} : !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data flip: uint<8>>, !firrtl.bundle<addr: uint<2>, en: uint<1>, clk: clock, data: uint<8>, mask: uint<1>>
  }
  firrtl.class private @C() {}
}
)mlir";

class AnnotationResolveTest : public orbek::firrtl::test::ParsedCircuitFixture {
protected:
  void SetUp() override {
    context.loadDialect<chirrtl::CHIRRTLDialect>();
    ASSERT_NO_FATAL_FAILURE(parse(circuitIR));
    circuit = getCircuit();
    symTbl.emplace(circuit);
  }

  /// Resolves `path`; gives a description of the result, or the messages of
  /// the diagnostics when it fails.
  std::string resolve(StringRef path) {
    std::string messages;
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      messages += diag.str() + "\n";
      return success();
    });
    std::optional<AnnoPathValue> value =
        resolvePath(path, circuit, *symTbl, cache);
    if (!value)
      return messages;
    EXPECT_TRUE(messages.empty()) << messages;
    std::string out;
    for (InstanceOp inst : value->instances)
      out += inst.getName().str() + "/";
    Operation *op = value->ref.getOp();
    out += op->getName().getStringRef().str();
    if (auto name = op->getAttrOfType<StringAttr>("name"))
      out += " " + name.getValue().str();
    else if (auto sym = op->getAttrOfType<StringAttr>("sym_name"))
      out += " @" + sym.getValue().str();
    if (auto port = value->ref.dyn_cast<PortAnnoTarget>())
      out += " port " + std::to_string(port.getPortNo());
    if (auto type = dyn_cast_or_null<FIRRTLBaseType>(value->ref.getType()))
      if (op->getName().getStringRef() == "firrtl.wire")
        out += " : " + std::to_string(hw::FieldIdImpl::getMaxFieldID(type));
    out += " #" + std::to_string(value->fieldIdx);
    return out;
  }

  CircuitOp circuit;
  std::optional<SymbolTable> symTbl;
  CircuitTargetCache cache;
};

TEST_F(AnnotationResolveTest, Targets) {
  struct Case {
    const char *path, *result;
  } cases[] = {
      // The circuit itself, in either form, and without a circuit name.
      {"Top", "firrtl.circuit Top #0"},
      {"~Top", "firrtl.circuit Top #0"},
      {"~|Leaf", "firrtl.module @Leaf #0"},
      {"Top.Leaf", "firrtl.module @Leaf #0"},
      // A port shadows an op of the same name; of two ops the first wins.
      {"~Top|Leaf>dup", "firrtl.module @Leaf port 1 #0"},
      {"~Top|Leaf>twice", "firrtl.wire twice : 0 #0"},
      // Instances resolve to the instantiated module, or to its port.
      {"~Top|Top/m1:Mid>l", "m1/l/firrtl.module @Leaf #0"},
      {"~Top|Mid>l.in", "l/firrtl.module @Leaf port 0 #0"},
      {"~Top|Mid>l.in.b[2]", "l/firrtl.module @Leaf port 0 #5"},
      {"~Top|Top/m2:Mid/l:Leaf>in.a", "m2/l/firrtl.module @Leaf port 0 #1"},
      // Field IDs add up along the steps.
      {"~Top|Leaf>v[1].y.z", "firrtl.wire v : 8 #8"},
      {"~Top|Leaf>v[0]", "firrtl.wire v : 8 #1"},
      {"~Top|Leaf>al[1]", "firrtl.wire al : 2 #2"},
      // The first step into a memory names a port, even as an index.
      {"~Top|Leaf>m.w.mask", "firrtl.mem m port 1 #5"},
      {"~Top|Leaf>m[r]", "firrtl.mem m port 0 #0"},
      {"~Top|Leaf>m", "firrtl.mem m #0"},
      {"~Top|Leaf>big[4294967293]", "firrtl.wire big : 8589934592 #4294967294"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(resolve(c.path), c.result) << c.path;
}

TEST_F(AnnotationResolveTest, Errors) {
  struct Case {
    const char *path, *message;
  } cases[] = {
      {"~Top|Leaf>r[3]x", "Cannot tokenize annotation path ~Top|Leaf>r[3]x"},
      {"~Other|Leaf", "circuit name doesn't match annotation 'Other'"},
      {"~Top|Nope/a:Leaf", "module doesn't exist 'Nope'"},
      {"~Top|C/a:Leaf", "module doesn't exist 'C'"},
      {"~Top|Top/x:Mid", "cannot find instance 'x' in 'Top'"},
      {"~Top|Top/q:Mid", "cannot find instance 'q' in 'Top'"},
      {"~Top|Nope", "module doesn't exist 'Nope'"},
      {"~Top|C", "annotations cannot target classes"},
      {"~Top|Leaf>nope", "cannot find name 'nope' in Leaf"},
      {"~Top|Leaf>p", "cannot target reference-type 'p' in Leaf"},
      {"~Top|Mid>l[0]", "illegal target '~Top|Mid>l[0]' indexes into an instance"},
      {"~Top|Mid>l.nope", "cannot find port 'nope' in module Leaf"},
      {"~Top|Mid>l.p",
       "annotation cannot target reference-type port 'p' in module Leaf"},
      {"~Top|Leaf>m.x", "Cannot find port with name x"},
      {"~Top|Leaf.f", "field access in annotation not supported for this operation"},
      {"~Top|Leaf[0]", "index access in annotation not supported for this operation"},
      {"~Top|Leaf>v[a]", "Cannot convert 'a' to an integer"},
      {"~Top|Leaf>v[]", "Cannot convert '' to an integer"},
      {"~Top|Leaf>v[-1]", "Cannot convert '-1' to an integer"},
      {"~Top|Leaf>v[18446744073709551616]",
       "Cannot convert '18446744073709551616' to an integer"},
      {"~Top|Leaf>twice[0]",
       "index access '0' into non-vector type '!firrtl.uint<1>'"},
      {"~Top|Leaf>twice.a",
       "field access 'a' into non-bundle type '!firrtl.uint<1>'"},
      {"~Top|Leaf>v[0].q",
       "cannot resolve field 'q' in subtype '!firrtl.bundle<x: uint<1>, y flip: bundle<z: uint<4>>>'"},
      // Indices past the end, 2^32 included, name no element of the vector.
      {"~Top|Leaf>v[2]",
       "index access '2' is out of range of vector type "
       "'!firrtl.vector<bundle<x: uint<1>, y flip: bundle<z: uint<4>>>, 2>'"},
      {"~Top|Leaf>al[4294967296]",
       "index access '4294967296' is out of range of vector type "
       "'!firrtl.alias<A, vector<uint<1>, 2>>'"},
      // Field IDs are 32-bit: one beyond is refused rather than wrapped.
      {"~Top|Leaf>big[4294967296]",
       "field ID 4294967297 of annotation target '~Top|Leaf>big[4294967296]' "
       "does not fit in 32 bits"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(resolve(c.path), std::string(c.message) + "\n") << c.path;
}

TEST_F(AnnotationResolveTest, UnverifiedInstance) {
  // An instance of a module that does not exist is reported, not followed.
  constexpr StringLiteral ir = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top() {
    firrtl.instance g @Gone()
  }
}
)mlir";
  ASSERT_NO_FATAL_FAILURE(parse(ir, /*verifyInput=*/false));
  circuit = getCircuit();
  symTbl.emplace(circuit);
  EXPECT_EQ(resolve("~Top|Top>g"), "module doesn't exist 'Gone'\n");
  EXPECT_EQ(resolve("~Top|Top/g:Gone"), "module doesn't exist 'Gone'\n");
}

TEST_F(AnnotationResolveTest, CacheKeepsWhatItGathered) {
  auto leaf = cast<FModuleLike>(symTbl->lookup("Leaf"));
  AnnoTarget wire = cache.lookup(leaf, "twice");
  ASSERT_TRUE(wire);
  // A rename after the module was gathered is not seen.
  wire.getOp()->setAttr("name", StringAttr::get(&context, "renamed"));
  EXPECT_EQ(cache.lookup(leaf, "twice"), wire);
  EXPECT_FALSE(cache.lookup(leaf, "renamed"));
  cache.invalidate();
  EXPECT_TRUE(cache.lookup(leaf, "renamed"));
  EXPECT_FALSE(cache.lookup(FModuleLike(), "renamed"));
}

TEST_F(AnnotationResolveTest, PrintsAreNamedTargets) {
  // Print statements are told by op name; other unnamed or unknown ops are
  // not targets.
  context.allowUnregisteredDialects();
  auto leaf = cast<FModuleOp>(symTbl->lookup("Leaf"));
  OpBuilder builder(&context);
  builder.setInsertionPointToEnd(leaf.getBodyBlock());
  auto make = [&](StringRef opName, StringRef name) {
    OperationState state(UnknownLoc::get(&context), opName);
    state.addAttribute("name", builder.getStringAttr(name));
    return builder.create(state);
  };
  Operation *printf = make("firrtl.printf", "pf");
  Operation *fprintf = make("firrtl.fprintf", "fpf");
  make("other.op", "o");
  EXPECT_EQ(cache.lookup(leaf, "pf").getOp(), printf);
  EXPECT_EQ(cache.lookup(leaf, "fpf").getOp(), fprintf);
  EXPECT_FALSE(cache.lookup(leaf, "o"));
}

TEST_F(AnnotationResolveTest, HierPathCache) {
  OpBuilder builder(&context);
  builder.setInsertionPointToStart(circuit.getBodyBlock());
  auto ref = [&](StringRef name) { return FlatSymbolRefAttr::get(&context, name); };
  ArrayAttr existing = builder.getArrayAttr({ref("Top"), ref("Mid")});
  auto old = hw::HierPathOp::create(builder, UnknownLoc::get(&context),
                                    builder.getStringAttr("nla"), existing);
  symTbl->insert(old);

  HierPathCache paths(circuit, *symTbl);
  EXPECT_EQ(paths.getOpFor(existing), old);
  ArrayAttr fresh = builder.getArrayAttr({ref("Mid"), ref("Leaf")});
  hw::HierPathOp made = paths.getOpFor(fresh);
  ASSERT_TRUE(made);
  EXPECT_EQ(paths.getOpFor(fresh), made);
  EXPECT_NE(made.getSymName(), "nla");
  EXPECT_EQ(SymbolTable::getSymbolVisibility(made),
            SymbolTable::Visibility::Private);
  // Made paths stand before what was first in the body when the cache was
  // built, in creation order.
  hw::HierPathOp second =
      paths.getOpFor(builder.getArrayAttr({ref("Top"), ref("Leaf")}));
  EXPECT_EQ(made->getNextNode(), second.getOperation());
  EXPECT_EQ(second->getNextNode(), old.getOperation());
}

} // namespace

//===- OpInterfacesTest.cpp - Connect, namable, instance interfaces -------===//

#include "InterfaceTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Each test parses its own module, while the context lives in the fixture. Attributes are uniqued
// per context, so what str() builds can be compared directly with attributes read from the parsed
// ops.
class OpInterfacesTest : public ::testing::Test {
protected:
  OpInterfacesTest() {
    // Both dialects are loaded before any parsing: the tests mix ifacetest ops in generic form
    // with FIRRTL types, attributes and ops.
    context.loadDialect<FIRRTLDialect, ifacetest::IfaceTestDialect>();
  }

  OwningOpRef<ModuleOp> parse(StringRef text) {
    // Verification is off so that invalid IR still comes back as a module.
    // InnerSymbolTableNeedsNamespaceParent relies on this to run the verifier itself and catch its
    // message.
    auto module = parseSourceString<ModuleOp>(
        text, ParserConfig(&context, /*verifyAfterParse=*/false));
    // A fatal assertion cannot be used in a function that returns a value, so a failed parse is
    // recorded here and a null module is returned. Callers must check the result before
    // dereferencing it.
    EXPECT_TRUE(module) << text.str();
    return module;
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }

  MLIRContext context;
};

TEST_F(OpInterfacesTest, ConnectLike) {
  // The two connects take the same values in opposite order, so a getter that mixed up destination
  // and source would fail on both.
  auto module = parse(R"mlir(
    %a = "ifacetest.decl"() : () -> !firrtl.uint<1>
    %b = "ifacetest.decl"() : () -> !firrtl.uint<1>
    "ifacetest.connect"(%a, %b) : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
    "ifacetest.define"(%b, %a) : (!firrtl.uint<1>, !firrtl.uint<1>) -> ()
  )mlir");
  ASSERT_TRUE(module);
  // The iterator steps through the ops in text order, so the two declarations must stay ahead of
  // the connects. Each cast also checks that the op implements the interface.
  auto ops = module->getBody()->getOperations().begin();
  Value a = (ops++)->getResult(0);
  Value b = (ops++)->getResult(0);
  auto connect = cast<FConnectLike>(&*ops++);
  auto define = cast<FConnectLike>(&*ops);

  EXPECT_EQ(connect.getDest(), a);
  EXPECT_EQ(connect.getSrc(), b);
  EXPECT_EQ(connect.getConnectBehaviorKind(), ConnectBehaviorKind::LastConnect);
  EXPECT_TRUE(connect.hasLastConnectBehavior());
  EXPECT_FALSE(connect.hasStaticSingleConnectBehavior());

  EXPECT_EQ(define.getDest(), b);
  EXPECT_EQ(define.getSrc(), a);
  EXPECT_EQ(define.getConnectBehaviorKind(),
            ConnectBehaviorKind::StaticSingleConnect);
  EXPECT_TRUE(define.hasStaticSingleConnectBehavior());
  EXPECT_FALSE(define.hasLastConnectBehavior());
}

TEST_F(OpInterfacesTest, Namable) {
  auto module = parse(R"mlir(
    %0 = "ifacetest.decl"() {name = "n", nameKind = #firrtl<name_kind interesting_name>} : () -> !firrtl.uint<1>
  )mlir");
  ASSERT_TRUE(module);
  auto op = cast<FNamableOp>(&module->getBody()->front());
  EXPECT_EQ(op.getName(), "n");
  EXPECT_EQ(op.getNameAttr(), str("n"));
  EXPECT_EQ(op.getNameKind(), NameKindEnum::InterestingName);
  EXPECT_FALSE(op.hasDroppableName());

  // Setters are checked from both sides: setName against the raw attribute, setNameAttr through
  // the getter. That shows both work on the same "name" attribute.
  op.setName("m");
  EXPECT_EQ(op->getAttr("name"), str("m"));
  op.setNameAttr(str("k"));
  EXPECT_EQ(op.getName(), "k");

  op.setNameKind(NameKindEnum::DroppableName);
  EXPECT_EQ(op->getAttr("nameKind"),
            NameKindEnumAttr::get(&context, NameKindEnum::DroppableName));
  EXPECT_TRUE(op.hasDroppableName());
  op.setNameKindAttr(
      NameKindEnumAttr::get(&context, NameKindEnum::InterestingName));
  EXPECT_FALSE(op.hasDroppableName());
}

TEST_F(OpInterfacesTest, InstanceLike) {
  // The ports differ in name, width and direction, and only the middle one has a domain entry, so
  // an index that is off by one shows up.
  auto module = parse(R"mlir(
    %0:3 = "ifacetest.instance"() {
        name = "inst", moduleNames = ["Child"],
        portDirections = array<i1: true, false, true>,
        portNames = ["a", "b", "c"], inner_sym = #hw<innerSym@s>,
        domainInfo = [[], [0 : ui32], []], layers = [@A]
      } : () -> (!firrtl.uint<1>, !firrtl.uint<2>, !firrtl.uint<3>) loc("inst.fir":4:5)
  )mlir");
  ASSERT_TRUE(module);
  auto inst = cast<FInstanceLike>(&module->getBody()->front());
  EXPECT_EQ(inst.getNumPorts(), 3u);
  // A true bit means output: [true, false, true] makes port 0 Out and port 1 In.
  EXPECT_EQ(inst.getPortDirection(0), Direction::Out);
  EXPECT_EQ(inst.getPortDirection(1), Direction::In);
  EXPECT_EQ(inst.getPortDirections(), ArrayRef<bool>({true, false, true}));
  EXPECT_EQ(inst.getPortNameAttr(2), str("c"));
  EXPECT_EQ(inst.getPortName(1), "b");
  // The text gives no locations for single ports, so each port reports the location of the
  // instance itself.
  for (size_t i = 0; i != 3; ++i)
    EXPECT_EQ(inst.getPortLocation(i), inst->getLoc());
  EXPECT_EQ(inst.getInnerSymAttr(), hw::InnerSymAttr::get(str("s")));
  ASSERT_TRUE(inst.getPortDomain(1));
  EXPECT_EQ(cast<ArrayAttr>(inst.getPortDomain(1)).size(), 1u);
  EXPECT_EQ(inst.getLayersAttr().size(), 1u);

  // With an empty domain array there is no entry to index, and asking for port 0 gives null
  // instead of reading past the end.
  inst.setDomainInfoAttr(ArrayAttr::get(&context, {}));
  EXPECT_FALSE(inst.getPortDomain(0));
  inst.setLayersAttr(ArrayAttr::get(&context, {}));
  EXPECT_TRUE(inst.getLayersAttr().empty());

  // Through the instance-graph base.
  EXPECT_EQ(inst.getInstanceName(), "inst");
  SmallVector<StringRef, 1> referenced = inst.getReferencedModuleNames();
  EXPECT_EQ(referenced, ArrayRef<StringRef>({"Child"}));
}

TEST_F(OpInterfacesTest, ClassLikeIsModuleLike) {
  auto module = parse(R"mlir(
    firrtl.circuit "C" {
      firrtl.class @C(in %i: !firrtl.string, out %o: !firrtl.integer) {}
    }
  )mlir");
  ASSERT_TRUE(module);
  // Stays null unless the walk finds a class, which the assertion below checks before the handle
  // is used.
  ClassLike classOp;
  module->walk([&](ClassLike op) { classOp = op; });
  ASSERT_TRUE(classOp);
  // The implicit conversion is part of the test: it compiles only while ClassLike can be used as
  // an FModuleLike without a cast.
  FModuleLike asModule = classOp;
  EXPECT_EQ(asModule.getModuleName(), "C");
  EXPECT_EQ(asModule.getPorts().size(), 2u);
  EXPECT_EQ(classOp.getInstanceType().getNumElements(), 2u);
  // A class must match the instance type derived from itself. The lambda supplies the diagnostic
  // to report on a mismatch.
  EXPECT_TRUE(succeeded(classOp.verifyType(
      classOp.getInstanceType(), [&] { return classOp.emitOpError(); })));
}

TEST_F(OpInterfacesTest, InnerSymbolTableNeedsNamespaceParent) {
  auto module = parse(R"mlir(
    "ifacetest.table"() ({}) : () -> ()
  )mlir");
  ASSERT_TRUE(module);
  std::string message;
  // The handler must be in place before verify runs. Returning success marks the diagnostic as
  // handled, so it is not passed on to other handlers.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    message = diag.str();
    return success();
  });
  // The table sits directly in the builtin module, which is not an InnerRefNamespace, so
  // verification has to fail.
  EXPECT_TRUE(failed(verify(*module)));
  EXPECT_EQ(message, "InnerSymbolTable must have InnerRefNamespace parent");
}

TEST_F(OpInterfacesTest, BlockArgumentNames) {
  auto module = parse(R"mlir(
    firrtl.circuit "M" {
      firrtl.module @M(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1>) {}
    }
  )mlir");
  ASSERT_TRUE(module);
  // Steps from the builtin module to the circuit, then to the first op in the circuit's body,
  // which is @M.
  Operation *m = &module->getBody()->front().getRegion(0).front().front();
  Region &body = m->getRegion(0);
  SmallVector<std::string> named;
  // Joins argument number and name, so "1b" shows that name b went to argument 1.
  auto collect = [&](Value value, StringRef name) {
    named.push_back(std::to_string(cast<BlockArgument>(value).getArgNumber()) +
                    name.str());
  };
  getAsmBlockArgumentNamesImpl(m, body, collect);
  EXPECT_EQ(named, SmallVector<std::string>({"0a", "1b"}));

  // Nothing when the names do not match the block, or are not an array.
  named.clear();
  // One name for two arguments: the counts differ, so nothing is recorded.
  m->setAttr("portNames", ArrayAttr::get(&context, {str("a")}));
  getAsmBlockArgumentNamesImpl(m, body, collect);
  // The counts match again, but the empty name is skipped, leaving only "0x" from both calls.
  m->setAttr("portNames", ArrayAttr::get(&context, {str("x"), str("")}));
  getAsmBlockArgumentNamesImpl(m, body, collect);
  EXPECT_EQ(named, SmallVector<std::string>({"0x"}));
  // A region without blocks has no arguments to name, so the count stays at 1.
  Region empty;
  getAsmBlockArgumentNamesImpl(m, empty, collect);
  EXPECT_EQ(named.size(), 1u);
}

} // namespace

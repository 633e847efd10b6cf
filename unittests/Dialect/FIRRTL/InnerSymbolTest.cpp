//===- InnerSymbolUtilsTest.cpp - Finding and adding inner symbols -------------===//

#include "InnerSymbolTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLInnerSymbolUtils.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

static const char *const circuitSource = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1> sym @a,
                     in %b: !firrtl.uint<1>,
                     out %c: !firrtl.uint<2>) {
    %w = "annotest.decl"() : () -> !firrtl.uint<1>
    "unreg.when"() ({
      %n = "annotest.decl"() : () -> !firrtl.uint<3>
    }) : () -> ()
    %t:2 = "unreg.pair"() : () -> (!firrtl.uint<1>, !firrtl.uint<2>)
  }
  firrtl.extmodule @Ext(in x: !firrtl.uint<1>, out y: !firrtl.uint<2>,
                        out z: !firrtl.uint<3>)
  firrtl.class @Cls(in %p: !firrtl.string) {
    %d = "annotest.decl"() : () -> !firrtl.string
  }
}
)mlir";

/// A namespace callback that counts how often it is asked. The callbacks are
/// returned as lambdas so that they outlive the call they are passed to.
struct CountingNamespace {
  hw::InnerSymbolNamespace ns;
  unsigned calls = 0;
  SmallVector<Operation *> modules;

  auto callback() {
    return [this]() -> hw::InnerSymbolNamespace & {
      ++calls;
      return ns;
    };
  }
  auto moduleCallback() {
    return [this](FModuleLike module) -> hw::InnerSymbolNamespace & {
      ++calls;
      modules.push_back(module);
      return ns;
    };
  }
};

class InnerSymbolUtilsTest : public ::testing::Test {
protected:
  InnerSymbolUtilsTest() {
    context.allowUnregisteredDialects();
    context.loadDialect<FIRRTLDialect, annotest::AnnoTestDialect>();
  }

  void SetUp() override {
    top = parseSourceString<ModuleOp>(circuitSource, &context);
    ASSERT_TRUE(top);
    SmallVector<Operation *> decls;
    top->walk([&](Operation *op) {
      if (auto m = dyn_cast<FModuleOp>(op))
        module = m;
      else if (auto e = dyn_cast<FExtModuleOp>(op))
        ext = e;
      else if (auto c = dyn_cast<ClassOp>(op))
        cls = c;
      else if (isa<annotest::DeclOp>(op))
        decls.push_back(op);
      else if (op->getName().getStringRef() == "unreg.pair")
        pair = op;
    });
    ASSERT_TRUE(module && ext && cls && pair);
    ASSERT_EQ(decls.size(), 3u);
    wire = decls[0];
    nested = decls[1];
    classDecl = decls[2];
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  hw::InnerSymPropertiesAttr prop(StringRef name, uint64_t fieldID) {
    return hw::InnerSymPropertiesAttr::get(&context, str(name), fieldID,
                                           "public");
  }
  hw::InnerSymAttr symOf(Operation *op) {
    return op->getAttrOfType<hw::InnerSymAttr>("inner_sym");
  }

  MLIRContext context;
  OwningOpRef<ModuleOp> top;
  FModuleOp module;
  FExtModuleOp ext;
  ClassOp cls;
  Operation *wire = nullptr, *nested = nullptr, *classDecl = nullptr,
            *pair = nullptr;
};

TEST_F(InnerSymbolUtilsTest, GetOrAddToSymbolAttr) {
  CountingNamespace names;
  names.ns.add("sym");

  // From nothing: one public symbol for the field, named from "sym".
  auto [created, name] =
      getOrAddInnerSym(&context, {}, 0, names.callback());
  EXPECT_EQ(names.calls, 1u);
  EXPECT_EQ(name, str("sym_0"));
  EXPECT_EQ(created, hw::InnerSymAttr::get(&context, {prop("sym_0", 0)}));
  EXPECT_EQ(created.getProps()[0].getSymVisibility(), str("public"));

  // An existing symbol for the field is returned as is.
  auto [same, sameName] =
      getOrAddInnerSym(&context, created, 0, names.callback());
  EXPECT_EQ(same, created);
  EXPECT_EQ(sameName, name);
  EXPECT_EQ(names.calls, 1u);

  // A new field's symbol goes in field-ID order.
  auto sparse =
      hw::InnerSymAttr::get(&context, {prop("f0", 0), prop("f5", 5)});
  auto [ordered, newName] =
      getOrAddInnerSym(&context, sparse, 3, names.callback());
  ASSERT_EQ(ordered.getProps().size(), 3u);
  SmallVector<uint64_t> fieldIDs;
  for (auto p : ordered.getProps())
    fieldIDs.push_back(p.getFieldID());
  EXPECT_EQ(fieldIDs, (SmallVector<uint64_t>{0, 3, 5}));
  EXPECT_EQ(ordered.getSymIfExists(3), newName);
  EXPECT_EQ(names.calls, 2u);
}

TEST_F(InnerSymbolUtilsTest, GetOrAddOnDeclarations) {
  CountingNamespace names;
  StringAttr name = getOrAddInnerSym(hw::InnerSymTarget(wire), names.callback());
  EXPECT_EQ(name, str("sym"));
  EXPECT_EQ(symOf(wire), hw::InnerSymAttr::get(&context, {prop("sym", 0)}));
  EXPECT_EQ(getOrAddInnerSym(hw::InnerSymTarget(wire), names.callback()),
            name);
  EXPECT_EQ(names.calls, 1u);

  // An op that cannot carry a symbol gives a null name and is left alone.
  EXPECT_FALSE(getOrAddInnerSym(hw::InnerSymTarget(pair), names.callback()));
  EXPECT_FALSE(pair->getAttr("inner_sym"));
  EXPECT_EQ(names.calls, 1u);

  // The module-aware form asks for the namespace of the enclosing module.
  StringAttr nestedName =
      getOrAddInnerSym(hw::InnerSymTarget(nested), names.moduleCallback());
  EXPECT_EQ(nestedName, str("sym_0"));
  ASSERT_EQ(names.modules.size(), 1u);
  EXPECT_EQ(names.modules[0], module.getOperation());
}

TEST_F(InnerSymbolUtilsTest, GetOrAddOnPorts) {
  FModuleLike extLike = ext;
  ASSERT_TRUE(extLike.getPortSymbolsAttr().empty());
  CountingNamespace names;
  StringAttr name = getOrAddInnerSym(hw::InnerSymTarget(1, ext),
                                     names.moduleCallback());
  EXPECT_EQ(name, str("sym"));
  ASSERT_EQ(names.modules.size(), 1u);
  EXPECT_EQ(names.modules[0], ext.getOperation());
  // The other ports hold the empty symbol.
  auto empty = hw::InnerSymAttr::get(&context);
  EXPECT_EQ(extLike.getPortSymbolsAttr(),
            ArrayAttr::get(&context, {empty, hw::InnerSymAttr::get(str("sym")),
                                      empty}));

  // A port whose entry is the empty symbol has none: a new one replaces it.
  FModuleLike moduleLike = module;
  ASSERT_EQ(moduleLike.getPortSymbolsAttr().size(), 3u);
  ASSERT_FALSE(moduleLike.getPortSymbolAttr(1));
  hw::InnerSymbolNamespace moduleNames(module);
  StringAttr portName = getOrAddInnerSym(
      hw::InnerSymTarget(1, module),
      [&]() -> hw::InnerSymbolNamespace & { return moduleNames; });
  EXPECT_EQ(portName, str("sym"));
  EXPECT_EQ(moduleLike.getPortSymbolAttr(1), hw::InnerSymAttr::get(portName));
  // The existing symbol of port 0 is found without making a new one.
  unsigned calls = 0;
  EXPECT_EQ(getOrAddInnerSym(hw::InnerSymTarget(0, module),
                             [&]() -> hw::InnerSymbolNamespace & {
                               ++calls;
                               return moduleNames;
                             }),
            str("a"));
  EXPECT_EQ(calls, 0u);

  // Ports of ops that are not module-like cannot carry symbols.
  EXPECT_FALSE(getOrAddInnerSym(hw::InnerSymTarget(1, pair), names.callback()));
}

TEST_F(InnerSymbolUtilsTest, TargetsAndFieldRefs) {
  // A value defined by a multi-result op names the op, not a port.
  hw::InnerSymTarget ofResult = getTargetFor(FieldRef(pair->getResult(1), 4));
  EXPECT_EQ(ofResult.getOp(), pair);
  EXPECT_FALSE(ofResult.isPort());
  EXPECT_EQ(ofResult.getField(), 4u);

  Value argC = module.getArgument(2);
  hw::InnerSymTarget ofPort = getTargetFor(FieldRef(argC, 1));
  EXPECT_EQ(ofPort.getOp(), module.getOperation());
  EXPECT_TRUE(ofPort.isPort());
  EXPECT_EQ(ofPort.getPort(), 2u);
  EXPECT_EQ(ofPort.getField(), 1u);

  // And back.
  EXPECT_EQ(getFieldRefForTarget(ofPort), FieldRef(argC, 1));
  EXPECT_EQ(getFieldRefForTarget(hw::InnerSymTarget(wire, 2)),
            FieldRef(wire->getResult(0), 2));
  EXPECT_EQ(getFieldRefForTarget(getTargetFor(FieldRef(wire->getResult(0), 0))),
            FieldRef(wire->getResult(0), 0));

  // No value stands for an external module's port, nor for an op without
  // the inner-symbol interface.
  EXPECT_FALSE(getFieldRefForTarget(hw::InnerSymTarget(0, ext)));
  EXPECT_FALSE(getFieldRefForTarget(hw::InnerSymTarget(pair)));
  EXPECT_FALSE(getFieldRefForTarget(hw::InnerSymTarget(5, module)));
}

TEST_F(InnerSymbolUtilsTest, InnerRefs) {
  CountingNamespace names;
  names.ns = hw::InnerSymbolNamespace(module);

  // A declaration nested in a region of the module.
  hw::InnerRefAttr ref = getInnerRefTo(nested, names.moduleCallback());
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref.getModule(), str("Top"));
  EXPECT_EQ(ref.getName(), str("sym"));
  EXPECT_EQ(hw::InnerSymbolTable::getInnerSymbol(nested), str("sym"));
  EXPECT_EQ(getInnerRefTo(hw::InnerSymTarget(nested), names.moduleCallback()),
            ref);
  EXPECT_EQ(names.calls, 1u);

  // Ports, of a module and of an external module.
  EXPECT_EQ(getInnerRefTo(module, 0, names.moduleCallback()),
            hw::InnerRefAttr::get(str("Top"), str("a")));
  hw::InnerRefAttr extRef = getInnerRefTo(ext, 2, names.moduleCallback());
  ASSERT_TRUE(extRef);
  EXPECT_EQ(extRef.getModule(), str("Ext"));
  EXPECT_EQ(FModuleLike(ext).getPortSymbolAttr(2),
            hw::InnerSymAttr::get(extRef.getName()));

  // Outside a `firrtl.module` there is nothing to refer into: no reference,
  // no symbol, no namespace asked for.
  unsigned callsBefore = names.calls;
  EXPECT_FALSE(getInnerRefTo(classDecl, names.moduleCallback()));
  EXPECT_FALSE(classDecl->getAttr("inner_sym"));
  EXPECT_FALSE(getInnerRefTo(pair, names.moduleCallback()));
  EXPECT_FALSE(getInnerRefTo(hw::InnerSymTarget(0, pair),
                             names.moduleCallback()));
  EXPECT_EQ(names.calls, callsBefore);

  // The symbols made are valid and unique within their modules.
  EXPECT_TRUE(succeeded(verify(*top)));
}

} // namespace

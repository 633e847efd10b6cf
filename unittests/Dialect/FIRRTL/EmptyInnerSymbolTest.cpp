//===- EmptyInnerSymbolTest.cpp - Inner symbols with empty names ----------===//
//
// The text cannot spell an empty inner symbol name; IR built in C++ can. Such
// names print as a marker that does not read back, so the verifiers of ops
// and ports with inner symbols reject them.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/HWAttributes.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

TEST(EmptyInnerSymbolTest, OpAndPortSymbolsMustHaveNames) {
  MLIRContext context;
  context.printOpOnDiagnostic(false);
  context.loadDialect<FIRRTLDialect>();
  auto module = parseSourceString<ModuleOp>(R"mlir(
    firrtl.circuit "Top" {
      firrtl.extmodule @Ext(in a: !firrtl.uint<1>)
      firrtl.module @Top(in %a: !firrtl.uint<1> sym @a) {
        %e_a = firrtl.instance e sym @e @Ext(in a: !firrtl.uint<1>)
      }
    }
  )mlir",
                                            &context);
  ASSERT_TRUE(module);

  std::string message;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    if (message.empty())
      message = diag.str();
    return success();
  });
  auto verifyMessage = [&]() {
    message.clear();
    bool failed = mlir::failed(mlir::verify(*module));
    EXPECT_EQ(failed, !message.empty());
    return message;
  };
  ASSERT_EQ(verifyMessage(), "");

  FModuleOp top;
  InstanceOp instance;
  module->walk([&](FModuleOp op) { top = op; });
  module->walk([&](InstanceOp op) { instance = op; });
  ASSERT_TRUE(top && instance);
  auto empty = hw::InnerSymAttr::get(StringAttr::get(&context, ""));

  Attribute portSymbols = top->getAttr("portSymbols");
  top->setAttr("portSymbols", ArrayAttr::get(&context, {empty}));
  EXPECT_EQ(verifyMessage(), "'firrtl.module' op port 'a' has an inner "
                             "symbol with an empty name");
  top->setAttr("portSymbols", portSymbols);

  // A per-field list with an empty name among good ones.
  auto props = hw::InnerSymAttr::get(
      &context, {hw::InnerSymPropertiesAttr::get(
                    &context, StringAttr::get(&context, ""), 0, "public")});
  Attribute innerSym = instance->getAttr("inner_sym");
  for (hw::InnerSymAttr bad : {empty, props}) {
    instance->setAttr("inner_sym", bad);
    EXPECT_EQ(verifyMessage(),
              "'firrtl.instance' op has an inner symbol with an empty name");
  }
  instance->setAttr("inner_sym", innerSym);
  EXPECT_EQ(verifyMessage(), "");
}

} // namespace

//===- ParameterNamesTest.cpp - Typed parameter names are rejected --------===//
//
// A parameter's name is a string attribute, which may carry a type when it
// is built in C++ or read from bytecode; no text spells one, because the
// header of a module prints each name bare. The ops with parameters reject
// such a name at verification.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "VerifyMessage.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

constexpr StringLiteral circuitIR = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top() {}
  firrtl.extmodule private @Ext<W: i32 = 2>()
  firrtl.intmodule private @Int<N: i32 = 1>() attributes {intrinsic = "x"}
}
)mlir";

class ParameterNamesTest : public ::testing::Test {
protected:
  ParameterNamesTest() {
    context.printOpOnDiagnostic(false);
    context.loadDialect<FIRRTLDialect>();
  }

  std::string verifyMessage(Operation *op) { return test::firstVerifyError(op); }

  MLIRContext context;
};

TEST_F(ParameterNamesTest, TypedNameIsRejected) {
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>(circuitIR, &context);
  ASSERT_TRUE(module);
  auto circuit = cast<CircuitOp>(module->getBody()->front());
  Builder builder(&context);
  Type i8 = builder.getIntegerType(8);

  // Each op with parameters: swap its parameter for one whose name carries
  // a type, then back for the same name without one.
  unsigned checked = 0;
  for (Operation &op : circuit.getBodyBlock()->getOperations()) {
    auto params = op.getAttrOfType<ArrayAttr>("parameters");
    if (!params)
      continue;
    SCOPED_TRACE(op.getName().getStringRef().str());
    auto param = cast<ParamDeclAttr>(params[0]);
    StringAttr untyped = param.getName();
    ASSERT_TRUE(isa<NoneType>(untyped.getType()));

    auto typedName = StringAttr::get(untyped.getValue(), i8);
    op.setAttr("parameters", builder.getArrayAttr(ParamDeclAttr::get(
                                 typedName, cast<TypedAttr>(param.getValue()))));
    EXPECT_EQ(verifyMessage(&op),
              "'" + op.getName().getStringRef().str() +
                  "' op attribute 'parameters' failed to satisfy constraint: "
                  "parameter array attribute");

    op.setAttr("parameters", builder.getArrayAttr(ParamDeclAttr::get(
                                 untyped, cast<TypedAttr>(param.getValue()))));
    EXPECT_EQ(verifyMessage(&op), "");
    ++checked;
  }
  // The external and the intrinsic module.
  EXPECT_EQ(checked, 2u);
}

} // namespace

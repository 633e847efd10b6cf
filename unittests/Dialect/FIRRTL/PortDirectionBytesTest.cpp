//===- PortDirectionBytesTest.cpp - Port directions that are no booleans --===//
//
// A boolean dense array keeps one byte per element, and bytecode may give it
// any byte. Port-direction arrays holding a byte other than 0 or 1 must fail
// verification on every op that has them, also when read from bytecode,
// and the direction helpers must not read such a byte as a `bool`.
//
//===----------------------------------------------------------------------===//

#include "mlir/Bytecode/BytecodeWriter.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "VerifyMessage.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

constexpr const char *circuitText = R"mlir(
firrtl.circuit "Top" {
  firrtl.extmodule @Ext(in a: !firrtl.uint<1>, out b: !firrtl.uint<1>)
  firrtl.module @Top(in %a: !firrtl.uint<1>, out %b: !firrtl.uint<1>) {
    %e_a, %e_b = firrtl.instance e @Ext(in a: !firrtl.uint<1>, out b: !firrtl.uint<1>)
  }
}
)mlir";

class PortDirectionBytesTest : public ::testing::Test {
protected:
  PortDirectionBytesTest() {
    context.printOpOnDiagnostic(false);
    context.loadDialect<FIRRTLDialect>();
    module = parseSourceString<ModuleOp>(circuitText, &context);
  }

  /// Two ports, the second with the byte `second`.
  DenseBoolArrayAttr directions(char second) {
    char bytes[] = {0, second};
    return cast<DenseBoolArrayAttr>(DenseArrayAttr::get(
        &context, IntegerType::get(&context, 1), 2, ArrayRef<char>(bytes)));
  }

  std::string verifyMessage(Operation *op) { return test::firstVerifyError(op); }

  MLIRContext context;
  OwningOpRef<ModuleOp> module;
};

TEST_F(PortDirectionBytesTest, VerifiersRejectBytesOtherThanZeroAndOne) {
  ASSERT_TRUE(module);
  ASSERT_EQ(verifyMessage(*module), "");
  SmallVector<Operation *> ops;
  module->walk([&](Operation *op) {
    if (isa<FExtModuleOp, FModuleOp, InstanceOp>(op))
      ops.push_back(op);
  });
  ASSERT_EQ(ops.size(), 3u);

  for (Operation *op : ops) {
    SCOPED_TRACE(op->getName().getStringRef().str());
    Attribute original = op->getAttr("portDirections");
    for (char byte : {2, 0x7f, -1}) {
      op->setAttr("portDirections", directions(byte));
      EXPECT_EQ(verifyMessage(op),
                "'" + op->getName().getStringRef().str() +
                    "' op attribute 'portDirections' failed to satisfy "
                    "constraint: i1 dense array attribute whose bytes are all "
                    "0 or 1");
    }
    // The same array with a 1 is the original one and verifies.
    op->setAttr("portDirections", directions(1));
    EXPECT_EQ(op->getAttr("portDirections"), original);
    EXPECT_EQ(verifyMessage(*module), "");
  }
}

TEST_F(PortDirectionBytesTest, BytecodeWithSuchBytesDoesNotVerify) {
  ASSERT_TRUE(module);
  Operation *ext = nullptr;
  module->walk([&](FExtModuleOp op) { ext = op; });
  ASSERT_TRUE(ext);
  ext->setAttr("portDirections", directions(2));

  std::string bytecode;
  llvm::raw_string_ostream os(bytecode);
  ASSERT_TRUE(succeeded(writeBytecodeToFile(*module, os)));

  std::string message;
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    if (message.empty())
      message = diag.str();
    return success();
  });
  auto read = parseSourceString<ModuleOp>(bytecode, &context);
  EXPECT_FALSE(read);
  EXPECT_NE(message.find("attribute 'portDirections' failed to satisfy "
                         "constraint"),
            std::string::npos)
      << message;
}

TEST_F(PortDirectionBytesTest, UnpackingReadsAnyNonZeroByteAsOutput) {
  EXPECT_EQ(direction::unpackAttribute(directions(2)),
            (SmallVector<Direction>{Direction::In, Direction::Out}));
  EXPECT_EQ(direction::unpackAttribute(directions(0)),
            (SmallVector<Direction>{Direction::In, Direction::In}));
}

} // namespace

//===- PrintVerifOpsTest.cpp - Verification, print and bind statements ----===//

#include "CircuitTestFixture.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

/// A module `M(in clk: clock, in en: uint<1>, in x: uint<8>)` whose body the
/// builder fills.
class PrintVerifOpsTest : public orbek::firrtl::test::CircuitFixture {
protected:
  PrintVerifOpsTest() {
    SmallVector<PortInfo> ports = {
        PortInfo(str("clk"), ClockType::get(&context), Direction::In),
        PortInfo(str("en"), UIntType::get(&context, 1), Direction::In),
        PortInfo(str("x"), UIntType::get(&context, 8), Direction::In)};
    module = FModuleOp::create(builder, loc("m"), str("M"), internal(), ports);
    builder.setInsertionPointToEnd(module.getBodyBlock());
  }

  Value clk() { return module.getArgument(0); }
  Value en() { return module.getArgument(1); }
  Value x() { return module.getArgument(2); }

  /// The custom form of `op`, printed without verifying it first.
  static std::string print(Operation *op) {
    std::string text;
    llvm::raw_string_ostream os(text);
    op->print(os, OpPrintingFlags().assumeVerified());
    return text;
  }

  /// The first line of what `op` reports when verified.
  std::string verifyError(Operation *op) {
    std::string messages = diagnose([&] { (void)verify(op); });
    return messages.substr(0, messages.find('\n'));
  }

  FModuleOp module;
};

TEST_F(PrintVerifOpsTest, VerifBuildersFillDefaults) {
  // The attribute builder leaves null flags to the defaults.
  auto assertOp = AssertOp::create(builder, loc("a"), clk(), en(), en(),
                                   str("m"), ValueRange{x()}, str(""),
                                   BoolAttr(), EventControlAttr());
  EXPECT_FALSE(assertOp.getIsConcurrent());
  EXPECT_EQ(assertOp.getEventControl(), EventControl::AtPosEdge);
  EXPECT_TRUE(succeeded(verify(assertOp)));
  EXPECT_EQ(print(assertOp),
            "firrtl.assert %clk, %en, %en, \"m\"(%x) : !firrtl.clock, "
            "!firrtl.uint<1>, !firrtl.uint<1>, !firrtl.uint<8>  "
            "{eventControl = 0 : i32, isConcurrent = false}");

  // The plain builder stores every value it is given.
  auto cover = CoverOp::create(builder, loc("c"), clk(), en(), en(), "msg",
                               ValueRange(), "n", /*isConcurrent=*/true,
                               EventControl::AtNegEdge);
  EXPECT_EQ(cover.getMessage(), "msg");
  EXPECT_EQ(cover.getName(), "n");
  EXPECT_TRUE(cover.getIsConcurrent());
  EXPECT_EQ(cover.getEventControl(), EventControl::AtNegEdge);
  EXPECT_TRUE(cover.getSubstitutions().empty());

  // The plain builder's edge defaults to posedge.
  auto assume = AssumeOp::create(builder, loc("u"), clk(), en(), en(), "m",
                                 ValueRange(), "", false);
  EXPECT_EQ(assume.getEventControl(), EventControl::AtPosEdge);
  assume.setEventControl(EventControl::AtEdge);
  assume.getSubstitutionsMutable().append(x());
  EXPECT_EQ(assume.getEventControlAttr().getInt(), 2);
  EXPECT_EQ(assume.getSubstitutions().size(), 1u);
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(PrintVerifOpsTest, StopExitCodeIsUnsigned32Bits) {
  auto stop = StopOp::create(builder, loc("s"), clk(), en(), ~uint32_t(0),
                             "done");
  EXPECT_EQ(stop.getExitCode(), ~uint32_t(0));
  EXPECT_TRUE(stop.getExitCodeAttr().getType().isSignlessInteger(32));
  EXPECT_EQ(print(stop), "firrtl.stop %clk, %en, -1 {name = \"done\"} : "
                         "!firrtl.clock, !firrtl.uint<1>");
  EXPECT_TRUE(succeeded(verify(stop)));

  auto wide = StopOp::create(builder, loc("w"), clk(), en(),
                             builder.getI64IntegerAttr(1), str(""));
  EXPECT_EQ(verifyError(wide),
            "'firrtl.stop' op attribute 'exitCode' failed to satisfy "
            "constraint: 32-bit signless integer attribute");
}

TEST_F(PrintVerifOpsTest, FPrintFSegmentSizesFollowTheGroups) {
  auto fprintf = FPrintFOp::create(builder, loc("f"), clk(), en(), "t%d.log",
                                   ValueRange{x()}, "v", ValueRange{}, "");
  EXPECT_EQ(ArrayRef<int32_t>(fprintf.getProperties().operandSegmentSizes),
            ArrayRef<int32_t>({1, 1, 1, 0}));
  // The mutable ranges keep their counts up to date.
  fprintf.getSubstitutionsMutable().append(ValueRange{x(), x()});
  fprintf.getOutputFileSubstitutionsMutable().clear();
  EXPECT_EQ(ArrayRef<int32_t>(fprintf.getProperties().operandSegmentSizes),
            ArrayRef<int32_t>({1, 1, 0, 2}));
  EXPECT_TRUE(succeeded(verify(fprintf)));
  EXPECT_EQ(print(fprintf), "firrtl.fprintf %clk, %en, \"t%d.log\", "
                            "\"v\"(%x, %x) : !firrtl.clock, "
                            "!firrtl.uint<1>, !firrtl.uint<8>, "
                            "!firrtl.uint<8>");

  // The older key is answered and accepted; an array of another length is
  // ignored.
  auto legacy = fprintf->getInherentAttr("operand_segment_sizes");
  ASSERT_TRUE(legacy.has_value());
  EXPECT_EQ(*legacy, builder.getDenseI32ArrayAttr({1, 1, 0, 2}));
  fprintf->setAttr("operand_segment_sizes",
                   builder.getDenseI32ArrayAttr({1, 1, 0}));
  EXPECT_EQ(ArrayRef<int32_t>(fprintf.getProperties().operandSegmentSizes),
            ArrayRef<int32_t>({1, 1, 0, 2}));
  fprintf->setAttr("operand_segment_sizes",
                   builder.getDenseI32ArrayAttr({1, 1, 1, 1}));
  EXPECT_EQ(ArrayRef<int32_t>(fprintf.getProperties().operandSegmentSizes),
            ArrayRef<int32_t>({1, 1, 1, 1}));
  EXPECT_EQ(fprintf.getOutputFileSubstitutions().size(), 1u);
}

TEST_F(PrintVerifOpsTest, BrokenSegmentSizesPrintGenerically) {
  auto fprintf = FPrintFOp::create(builder, loc("f"), clk(), en(), "f",
                                   ValueRange{}, "v", ValueRange{x()}, "");
  // Counts that claim more operands than there are: the custom form would
  // read past the operands, so the op prints in the generic form.
  fprintf->setAttr("operandSegmentSizes",
                   builder.getDenseI32ArrayAttr({1, 1, 5, 5}));
  std::string text = print(fprintf);
  EXPECT_NE(text.find("firrtl.fprintf(%clk, %en, %x)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("operandSegmentSizes = array<i32: 1, 1, 5, 5>"),
            std::string::npos)
      << text;
  EXPECT_NE(verifyError(fprintf).find("operandSegmentSizes"),
            std::string::npos);
}

TEST_F(PrintVerifOpsTest, FFlushOutputFile) {
  auto flush = FFlushOp::create(builder, loc("f"), clk(), en());
  EXPECT_FALSE(flush.getOutputFile().has_value());
  EXPECT_EQ(flush->getNumOperands(), 2u);
  EXPECT_TRUE(succeeded(verify(flush)));
  EXPECT_EQ(print(flush),
            "firrtl.fflush %clk, %en : !firrtl.clock, !firrtl.uint<1>");

  flush.setOutputFile(StringRef("t.log"));
  EXPECT_EQ(print(flush), "firrtl.fflush %clk, %en, \"t.log\"() : "
                          "!firrtl.clock, !firrtl.uint<1>");

  // Substitutions without a file are built and then rejected; the op still
  // prints, in the generic form that keeps its operands.
  auto bad = FFlushOp::create(builder, loc("b"), clk(), en(), StringAttr(),
                              ValueRange{x()});
  EXPECT_EQ(verifyError(bad), "'firrtl.fflush' op substitutions without "
                              "output file are not allowed");
  EXPECT_EQ(print(bad), "firrtl.fflush(%clk, %en, %x) : "
                        "(!firrtl.clock, !firrtl.uint<1>, !firrtl.uint<8>) "
                        "-> ()");
  bad.setOutputFile(StringRef("o%d"));
  EXPECT_TRUE(succeeded(verify(bad)));
  bad.setOutputFile(std::nullopt);
  EXPECT_FALSE(bad.getOutputFileAttr());
}

TEST_F(PrintVerifOpsTest, FormatStringOpsInferTheirType) {
  auto time = TimeOp::create(builder, loc("t"));
  auto name = HierarchicalModuleNameOp::create(builder, loc("h"));
  for (Operation *op : {time.getOperation(), name.getOperation()}) {
    EXPECT_EQ(op->getNumOperands(), 0u);
    ASSERT_EQ(op->getNumResults(), 1u);
    EXPECT_EQ(op->getResult(0).getType(), FStringType::get(&context));
    EXPECT_TRUE(isMemoryEffectFree(op));
    EXPECT_TRUE(isPure(op));
  }
  PrintFOp::create(builder, loc("p"), clk(), en(), "%T %m",
                   ValueRange{time, name}, "");
  EXPECT_TRUE(succeeded(verify(module)));
}

TEST_F(PrintVerifOpsTest, BindBuildsTheReference) {
  builder.setInsertionPointToEnd(circuit.getBodyBlock());
  auto bind = BindOp::create(builder, loc("b"), str("M"), str("i"));
  EXPECT_EQ(bind.getInstance(),
            hw::InnerRefAttr::get(str("M"), str("i")));
  EXPECT_EQ(print(bind), "firrtl.bind <@M::@i>");
  // The reference does not resolve: reported at the bind, without prefix.
  std::string messages = diagnose([&] { (void)verify(top.get()); });
  EXPECT_NE(messages.find("target #hw.innerNameRef<@M::@i> cannot be "
                          "resolved"),
            std::string::npos)
      << messages;
}

TEST_F(PrintVerifOpsTest, OpsWithoutAttributesPrintAndFailVerification) {
  // Built without their required attributes, each op prints without
  // crashing, even in its custom form, and verification names what is
  // missing.
  struct Case {
    Operation *op;
    const char *message;
  };
  TypeRange none;
  Case cases[] = {
      {AssertOp::create(builder, loc("a"), none, ValueRange{clk(), en(), en()}),
       "'firrtl.assert' op requires attribute 'message'"},
      {StopOp::create(builder, loc("s"), none, ValueRange{clk(), en()}),
       "'firrtl.stop' op requires attribute 'exitCode'"},
      {PrintFOp::create(builder, loc("p"), none, ValueRange{clk(), en()}),
       "'firrtl.printf' op requires attribute 'formatString'"},
      {FPrintFOp::create(builder, loc("f"), none, ValueRange{clk(), en()}),
       // The segment sizes, all zero, are checked first.
       "'firrtl.fprintf' op operand count (2) does not match with the total "
       "size (0) specified in attribute 'operandSegmentSizes'"},
      {BindOp::create(builder, loc("b"), none, ValueRange{}),
       "'firrtl.bind' op requires attribute 'instance'"},
      // Too few operands for the names the custom forms give them.
      {FFlushOp::create(builder, loc("l"), none, ValueRange{clk()}),
       "'firrtl.fflush' op expected 2 or more operands, but found 1"},
      {StopOp::create(builder, loc("t"), none, ValueRange{clk()},
                      {builder.getNamedAttr("exitCode",
                                            builder.getI32IntegerAttr(0)),
                       builder.getNamedAttr("name", str(""))}),
       "'firrtl.stop' op expected 2 operands, but found 1"},
      // A name missing: the custom form would read back with an empty one.
      {PrintFOp::create(builder, loc("q"), none, ValueRange{clk(), en()},
                        {builder.getNamedAttr("formatString", str("a"))}),
       "'firrtl.printf' op requires attribute 'name'"},
  };
  for (const Case &c : cases) {
    std::string text = print(c.op);
    EXPECT_NE(text.find(c.op->getName().getStringRef()), std::string::npos)
        << text;
    EXPECT_EQ(verifyError(c.op), c.message);
    // The default printer verifies first and falls back to the generic form.
    std::string checked;
    llvm::raw_string_ostream os(checked);
    c.op->print(os);
    EXPECT_NE(checked.find("\"" + c.op->getName().getStringRef().str() + "\""),
              std::string::npos)
        << checked;
  }
}

TEST_F(PrintVerifOpsTest, AdaptorsReportMissingAttributesInOrder) {
  // Before an op exists: each adaptor names the first missing attribute,
  // the op-name prefix written out, at the given location.
  auto check = [&](auto adaptor) {
    return diagnose([&] { (void)adaptor.verify(loc("adaptor")); });
  };
  EXPECT_EQ(check(AssertOpAdaptor(ValueRange{})),
            "'firrtl.assert' op requires attribute 'message'\n");
  CoverOp::Properties cover;
  cover.message = str("m");
  EXPECT_EQ(check(CoverOpAdaptor(ValueRange{}, nullptr, cover)),
            "'firrtl.cover' op requires attribute 'name'\n");

  StopOp::Properties stop;
  EXPECT_EQ(check(StopOpAdaptor(ValueRange{}, nullptr, stop)),
            "'firrtl.stop' op requires attribute 'exitCode'\n");
  stop.exitCode = builder.getI32IntegerAttr(0);
  EXPECT_EQ(check(StopOpAdaptor(ValueRange{}, nullptr, stop)),
            "'firrtl.stop' op requires attribute 'name'\n");
  stop.name = str("");
  stop.exitCode = builder.getI64IntegerAttr(0);
  EXPECT_EQ(check(StopOpAdaptor(ValueRange{}, nullptr, stop)),
            "'firrtl.stop' op attribute 'exitCode' failed to satisfy "
            "constraint: 32-bit signless integer attribute\n");

  PrintFOp::Properties printf;
  printf.formatString = str("a");
  EXPECT_EQ(check(PrintFOpAdaptor(ValueRange{}, nullptr, printf)),
            "'firrtl.printf' op requires attribute 'name'\n");
  FPrintFOp::Properties fprintf;
  fprintf.formatString = str("a");
  fprintf.name = str("");
  EXPECT_EQ(check(FPrintFOpAdaptor(ValueRange{}, nullptr, fprintf)),
            "'firrtl.fprintf' op requires attribute 'outputFile'\n");
}

} // namespace

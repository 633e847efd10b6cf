//===- ClassBuilderTest.cpp - Class builders, class types and ports -------===//

#include "CircuitTestFixture.h"
#include "mlir/IR/Verifier.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Checks how class ops are built and kept consistent: from field names and types, from port
// records, through the instance type derived from their ports, and through later port insertion
// and erasure. Each test adds its ops with the inherited builder, which stands at the end of the
// circuit's body, and then inspects the port list and the body side by side. These two must agree
// in count, order and type. Tests that end by verifying `top` check the whole tree, so everything
// built earlier in the same test has to be valid as well.
class ClassBuilderTest : public orbek::firrtl::test::CircuitFixture {
protected:
  Type string() { return StringType::get(&context); }
  Type integer() { return FIntegerType::get(&context); }
};

TEST_F(ClassBuilderTest, PassThroughClass) {
  // A block of ops that the builder must leave the insertion point in.
  Block *before = builder.getInsertionBlock();
  // Three names meet two types, and the types decide the field count: `ignored` has no type beside
  // it and yields no port.
  auto cls = ClassOp::create(builder, loc("c"), "Pass",
                             ArrayRef<StringRef>{"a", "b", "ignored"},
                             ArrayRef<Type>{string(), integer()});
  EXPECT_EQ(builder.getInsertionBlock(), before);
  // A block's end is a fixed sentinel, so inserting the class before it does not move it, and the
  // comparison holds even though `end()` is read after the class was added.
  EXPECT_EQ(builder.getInsertionPoint(), before->end());

  // Fields alternate: input `<f>_in`, then output `<f>`.
  struct Expected {
    StringRef name;
    Direction direction;
    Type type;
  } expected[] = {{"a_in", Direction::In, string()},
                  {"a", Direction::Out, string()},
                  {"b_in", Direction::In, integer()},
                  {"b", Direction::Out, integer()}};
  // Asserted rather than expected, because the loop indexes `expected` by port number and the
  // table has only four entries.
  ASSERT_EQ(cls.getNumPorts(), 4u);
  for (auto [i, port] : llvm::enumerate(cls.getPorts())) {
    EXPECT_EQ(port.getName(), expected[i].name);
    EXPECT_EQ(port.direction, expected[i].direction);
    EXPECT_EQ(port.type, expected[i].type);
    EXPECT_FALSE(port.sym);
    EXPECT_TRUE(port.annotations.empty());
    // The port list and the block arguments are parallel, so argument `i` has to carry the type of
    // port `i`.
    EXPECT_EQ(cls.getArgument(i).getType(), expected[i].type);
  }

  // Each output is driven from its input by a property assignment,
  // destination first.
  auto &ops = cls.getBodyBlock()->getOperations();
  // Exactly two ops for two fields also shows that the body has no terminator. It keeps `k` at 0
  // or 1, so the argument numbers below stay within 0 to 3.
  ASSERT_EQ(ops.size(), 2u);
  for (auto [k, op] : llvm::enumerate(ops)) {
    EXPECT_EQ(op.getName().getStringRef(), "firrtl.propassign");
    EXPECT_TRUE(isa<PropAssignOp>(op));
    EXPECT_TRUE(op.isRegistered());
    EXPECT_EQ(op.getLoc(), loc("c"));
    ASSERT_EQ(op.getNumOperands(), 2u);
    // For `k` = 1 the destination is argument 3, the output `b`, and the source is argument 2, the
    // input `b_in`.
    EXPECT_EQ(op.getOperand(0), cls.getArgument(2 * k + 1));
    EXPECT_EQ(op.getOperand(1), cls.getArgument(2 * k));
    EXPECT_EQ(op.getNumResults(), 0u);
    EXPECT_TRUE(op.getAttrs().empty());
  }
}

TEST_F(ClassBuilderTest, PassThroughWithoutInsertionPoint) {
  // A builder with no insertion point keeps none; the class is then
  // inserted by hand.
  OpBuilder detached(&context);
  // Calling `build` only fills this state and inserts nothing, which is what lets the test run the
  // class builder without an insertion point.
  OperationState state(loc("c"), ClassOp::getOperationName());
  ClassOp::build(detached, state, "Pass", ArrayRef<StringRef>{"x"},
                 ArrayRef<Type>{string()});
  EXPECT_FALSE(detached.getInsertionBlock());
  // The new op belongs to no block until `push_back` hands it to the circuit's body, which then
  // owns it.
  Operation *op = Operation::create(state);
  circuit.getBodyBlock()->push_back(op);
  auto cls = cast<ClassOp>(op);
  EXPECT_EQ(cls.getNumPorts(), 2u);
  // The single field still gets its assignment, so filling the body does not depend on where the
  // builder stood.
  EXPECT_EQ(cls.getBodyBlock()->getOperations().size(), 1u);
}

TEST_F(ClassBuilderTest, ClassFromPortRecords) {
  SmallVector<PortInfo> ports = {
      PortInfo(str("in"), string(), Direction::In, {}, loc("pin")),
      PortInfo(str("out"), integer(), Direction::Out, {}, loc("pout"))};
  // Annotations of the records are not kept by classes.
  ports[0].annotations = AnnotationSet(
      ArrayAttr::get(&context,
                     {DictionaryAttr::get(&context, {NamedAttribute(
                                                        str("class"),
                                                        str("x"))})}),
      &context);
  auto cls = ClassOp::create(builder, loc("c"), str("C"), ports);
  ASSERT_EQ(cls.getBodyBlock()->getNumArguments(), 2u);
  // The argument takes the location of its port record, `pin`, not the location `c` of the class.
  EXPECT_EQ(cls.getArgument(0).getLoc(), loc("pin"));
  EXPECT_EQ(cls.getArgument(1).getType(), integer());
  EXPECT_TRUE(cls.getPortAnnotations().empty());
  // Looking the attribute up by name shows that it is absent, which an empty result from the
  // accessor alone would not tell.
  EXPECT_FALSE(cls->getAttr("portAnnotations"));
  EXPECT_EQ(cls.getConvention(), Convention::Internal);
  EXPECT_TRUE(cls.getLayers().empty());
  EXPECT_FALSE(cls.getParameters());
  EXPECT_FALSE(cls.canDiscardOnUseEmpty());
  EXPECT_TRUE(succeeded(verify(*top)));

  auto ext = ExtClassOp::create(builder, loc("e"), str("E"), ports);
  // An external class has no block at all, so its port count of 2 cannot come from block arguments
  // as it could for `cls`.
  EXPECT_TRUE(ext.getBody().empty());
  EXPECT_EQ(ext.getNumPorts(), 2u);
  EXPECT_FALSE(ext.canDiscardOnUseEmpty());
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(ClassBuilderTest, InstanceType) {
  SmallVector<PortInfo> ports = {PortInfo(str("a"), string(), Direction::In),
                                 PortInfo(str("b"), integer(), Direction::Out)};
  auto cls = ClassOp::create(builder, loc("c"), str("C"), ports);
  auto ext = ExtClassOp::create(builder, loc("e"), str("E"), ports);
  // Both ops are handled through the `ClassLike` interface, so a class with a body and one without
  // must give the same kind of type: the op's symbol name, then one element per port in port
  // order.
  for (ClassLike op : {ClassLike(cls), ClassLike(ext)}) {
    ClassType type = op.getInstanceType();
    EXPECT_EQ(type.getNameAttr().getAttr(),
              SymbolTable::getSymbolName(op));
    ASSERT_EQ(type.getNumElements(), 2u);
    EXPECT_EQ(type.getElement(0), ClassElement(str("a"), string(),
                                               Direction::In));
    EXPECT_EQ(type.getElement(1), ClassElement(str("b"), integer(),
                                               Direction::Out));
    // A class has to accept the type it hands out itself; the callback supplies the diagnostic for
    // a mismatch.
    EXPECT_TRUE(succeeded(
        op.verifyType(type, [&]() { return mlir::emitError(op.getLoc()); })));
  }
}

TEST_F(ClassBuilderTest, VerifyTypeMismatches) {
  SmallVector<PortInfo> ports = {PortInfo(str("a"), string(), Direction::In),
                                 PortInfo(str("b"), integer(), Direction::Out)};
  auto cls = ClassOp::create(builder, loc("c"), str("C"), ports);
  auto empty = ClassOp::create(builder, loc("e"), str("Empty"), {});
  auto name = [&](StringRef n) {
    return FlatSymbolRefAttr::get(str(n));
  };
  ClassElement a(str("a"), string(), Direction::In);
  ClassElement b(str("b"), integer(), Direction::Out);

  // Checking stops at the first mismatch. In the `order` case, element `b` meets port `a` and
  // differs in type and direction too, yet only the name is reported, and port 1 is not mentioned.
  struct Case {
    const char *what;
    ClassLike against;
    ClassType type;
    const char *message;
  } cases[] = {
      {"name", cls, ClassType::get(name("D"), {a, b}),
       "type has wrong name, got D, expected C"},
      {"count", empty, ClassType::get(name("Empty"), {a}),
       "has wrong number of ports, got 1, expected 0"},
      {"order", cls, ClassType::get(name("C"), {b, a}),
       "port #0 has wrong name, got b, expected a"},
      // The direction is compared before the type.
      {"direction", cls,
       ClassType::get(name("C"),
                      {ClassElement(str("a"), integer(), Direction::Out), b}),
       "port a has wrong direction, got out, expected in"},
      {"type", cls,
       ClassType::get(name("C"),
                      {a, ClassElement(str("b"), string(), Direction::Out)}),
       "port b has wrong type, got '!firrtl.string', expected "
       "'!firrtl.integer'"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    LogicalResult result = success();
    // `diagnose` returns only the messages, so the verdict leaves the lambda through the captured
    // `result`.
    std::string messages = diagnose([&] {
      result = c.against.verifyType(
          c.type, [&]() { return mlir::emitError(c.against.getLoc()); });
    });
    EXPECT_TRUE(failed(result));
    // Comparing the whole string demands exactly one diagnostic, since `diagnose` ends each one
    // with a newline.
    EXPECT_EQ(messages, std::string(c.message) + "\n");
  }
}

TEST_F(ClassBuilderTest, HardwarePortFailsClass) {
  auto cls = ClassOp::create(
      builder, loc("c"), str("C"),
      {PortInfo(str("clock"), ClockType::get(&context), Direction::In)});
  std::string messages = diagnose([&] { EXPECT_TRUE(failed(verify(cls))); });
  EXPECT_NE(messages.find("'firrtl.class' op ports on a class must be "
                          "properties"),
            std::string::npos)
      << messages;

  // Without a body nothing restricts the port types.
  ExtClassOp::create(
      builder, loc("e"), str("E"),
      {PortInfo(str("clock"), ClockType::get(&context), Direction::In)});
  // The class with the clock port has to go first, or verifying the whole tree would fail on it
  // again.
  cls->erase();
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(ClassBuilderTest, PortEditingKeepsBodyInStep) {
  SmallVector<PortInfo> ports;
  for (StringRef n : {"p0", "p1", "p2", "p3"})
    ports.emplace_back(str(n), string(), Direction::In, hw::InnerSymAttr(),
                       loc(n));
  auto cls = ClassOp::create(builder, loc("c"), str("C"), ports);

  // The bits refer to ports as numbered before the erasure. Clearing out 0 and 2 leaves `p1` and
  // `p3`, which become ports 0 and 1.
  llvm::BitVector erase(4);
  erase.set(0);
  erase.set(2);
  cls.erasePorts(erase);
  ASSERT_EQ(cls.getNumPorts(), 2u);
  EXPECT_EQ(cls.getPortName(0), "p1");
  EXPECT_EQ(cls.getPortName(1), "p3");
  ASSERT_EQ(cls.getBodyBlock()->getNumArguments(), 2u);
  // Had the last two arguments been dropped instead of the marked ones, this location would be
  // `p1`.
  EXPECT_EQ(cls.getArgument(1).getLoc(), loc("p3"));

  // One new port before old port 0 and one before old port 1.
  PortInfo n0(str("n0"), integer(), Direction::Out, {}, loc("n0"));
  PortInfo n1(str("n1"), integer(), Direction::Out, {}, loc("n1"));
  // Both indices count the ports present before the call. Applied one after the other, index 1
  // would put `n1` ahead of `p1`, whereas here it lands at position 2, before `p3`.
  cls.insertPorts({{0, n0}, {1, n1}});
  SmallVector<StringRef> names;
  for (unsigned i = 0; i != cls.getNumPorts(); ++i)
    names.push_back(cls.getPortName(i));
  EXPECT_EQ(names, (SmallVector<StringRef>{"n0", "p1", "n1", "p3"}));
  ASSERT_EQ(cls.getBodyBlock()->getNumArguments(), 4u);
  EXPECT_EQ(cls.getArgument(0).getType(), integer());
  EXPECT_EQ(cls.getArgument(2).getLoc(), loc("n1"));
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(ClassBuilderTest, ClassesSurviveSymbolDeletion) {
  // A private class and a private memory module with no users: only the
  // memory module may be dropped.
  auto cls = ClassOp::create(builder, loc("c"), str("C"), {});
  // MLIR's default lets a symbol be dropped once it is not public, so only a private class shows
  // that classes refuse this by themselves.
  cls.setPrivate();
  auto mem = FMemModuleOp::create(builder, loc("m"), str("M"), {}, 1, 1, 0, 8,
                                  1, 0, 1, 16, RUWBehavior::Undefined);
  mem.setPrivate();
  EXPECT_FALSE(cls.canDiscardOnUseEmpty());
  EXPECT_TRUE(mem.canDiscardOnUseEmpty());
}

} // namespace

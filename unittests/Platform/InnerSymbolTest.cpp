/*
 * Exercises inner symbols, the names that a module gives to its ports, its ops and single fields
 * of their values. The fixture parses one circuit and keeps handles into it; the first tests look
 * names up through a module's table and through the circuit-wide namespace, rewrite them through
 * the op interface and generate fresh names beside them. The later tests mostly verify small
 * circuits written as text and compare the full list of diagnostics in order. That list is kept by
 * the shared fixture base, where a note follows its error after a bar.
 */
#include "PlatformTestDialect.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/IR/Verifier.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace ptest;
using namespace orbek::hw;

namespace {

// Module A defines symbols on a port (whole port and field 1), on a wire
// (whole value and field 2), on an instance, and on a wire nested in a
// region.
constexpr StringLiteral circuitIR = R"mlir(
"ptest.circuit"() ({
  "ptest.module"() ({
    %w = "ptest.wire"() {inner_sym = #hw<innerSym[<@w,0,public>, <@w_f2,2,private>]>} : () -> !ptest.agg<3>
    "ptest.instance"() {name = "u", modules = ["B"], inner_sym = #hw<innerSym@u>} : () -> ()
    sv.ifdef @M {
      %n = "ptest.wire"() {inner_sym = #hw<innerSym@nested>} : () -> !ptest.agg<0>
    }
    "ptest.ref"() {target = #hw.innerNameRef<@A::@w_f2>} : () -> ()
  }) {sym_name = "A", ports = [
        {name = "p", type = !ptest.agg<1>, sym = #hw<innerSym[<@p,0,public>, <@p1,1,public>]>},
        {name = "q", type = i1, out}]} : () -> ()
  "ptest.module"() ({
  }) {sym_name = "B", ports = []} : () -> ()
}) : () -> ()
)mlir";

class InnerSymbolTest : public PlatformTestBase, public ::testing::Test {
protected:
  // The setup is here and not in a constructor because ASSERT macros return from the enclosing
  // function, which a constructor does not allow. When one of them fails here, the test body is
  // not run.
  void SetUp() override {
    module = parse(circuitIR);
    ASSERT_TRUE(module);
    circuit = cast<TestCircuitOp>(&module->getBody()->front());
    moduleA = findOp<TestModuleOp>(circuit, "sym_name", "A");
    moduleB = findOp<TestModuleOp>(circuit, "sym_name", "B");
    instance = findOp<TestInstanceOp>(circuit, "name", "u");
    ASSERT_TRUE(moduleA && moduleB && instance);
    // Only ops directly in the body are visited, so the wire inside sv.ifdef is passed over and
    // the one carrying w and w_f2 is found. The member needs this-> because the loop variable has
    // the same name.
    for (Operation &op : *moduleA.getBodyBlock())
      if (auto wire = dyn_cast<TestWireOp>(op))
        this->wire = wire;
    ASSERT_TRUE(wire);
  }

  StringAttr str(StringRef text) { return StringAttr::get(&context, text); }
  InnerRefAttr ref(StringRef module, StringRef name) {
    return InnerRefAttr::get(str(module), str(name));
  }

  // Owns the parsed IR. The handles below only point into it and are valid as long as it lives.
  OwningOpRef<mlir::ModuleOp> module;
  TestCircuitOp circuit;
  TestModuleOp moduleA, moduleB;
  TestWireOp wire;
  TestInstanceOp instance;
};

TEST_F(InnerSymbolTest, TableLooksUpPortsOpsAndFields) {
  auto table = InnerSymbolTable::get(moduleA);
  ASSERT_TRUE(succeeded(table));
  EXPECT_TRUE(diagnostics.empty());
  EXPECT_EQ(table->getOp(), moduleA.getOperation());

  struct Case {
    StringRef name;
    Operation *op;
    size_t port;
    uint64_t field;
  };
  // A port symbol has the module itself as its op and is told apart by its port index; symbols on
  // ops carry this marker instead. For example, p1 is field 1 of port 0 of A, while w_f2 is field
  // 2 of the wire and has no port.
  const size_t noPort = InnerSymTarget::invalidPort;
  Case cases[] = {
      {"p", moduleA, 0, 0},  {"p1", moduleA, 0, 1}, {"w", wire, noPort, 0},
      {"w_f2", wire, noPort, 2}, {"u", instance, noPort, 0},
  };
  for (const Case &c : cases) {
    InnerSymTarget target = table->lookup(c.name);
    ASSERT_TRUE(target) << c.name.str();
    EXPECT_EQ(target.getOp(), c.op) << c.name.str();
    EXPECT_EQ(target.getPort(), c.port) << c.name.str();
    EXPECT_EQ(target.getField(), c.field) << c.name.str();
  }
  // Symbols in nested regions belong to the module's table too.
  InnerSymTarget nested = table->lookup("nested");
  ASSERT_TRUE(nested);
  EXPECT_TRUE(isa<TestWireOp>(nested.getOp()));
  EXPECT_TRUE(nested.isOpOnly());

  EXPECT_FALSE(table->lookup("missing"));
  // Only a symbol naming an op as a whole gives an op.
  EXPECT_EQ(table->lookupOp(str("w")), wire.getOperation());
  // The typed form gives the same op already cast to the requested class.
  EXPECT_EQ(table->lookupOp<TestWireOp>(str("w")), wire);
  EXPECT_EQ(table->lookupOp(str("w_f2")), nullptr);
  EXPECT_EQ(table->lookupOp(str("p")), nullptr);
  EXPECT_EQ(table->lookupOp(str("missing")), nullptr);
}

TEST_F(InnerSymbolTest, WalkSymbolsVisitsPortsThenOpsInPreOrder) {
  std::vector<std::string> names;
  // Ports come first with their symbols in field order, then the ops as they appear. The wire in
  // the ifdef region comes last because its parent follows the instance.
  InnerSymbolTable::walkSymbols(
      moduleA, [&](StringAttr name) { names.push_back(name.str()); });
  EXPECT_EQ(names, (std::vector<std::string>{"p", "p1", "w", "w_f2", "u",
                                             "nested"}));

  // A failing callback stops the walk.
  unsigned visited = 0;
  LogicalResult result = InnerSymbolTable::walkSymbols(
      moduleA, [&](StringAttr, const InnerSymTarget &) {
        // failure(condition) fails only when the condition is true, so the first two calls succeed
        // and the third, for w, stops the walk with three of the six symbols visited.
        return failure(++visited == 3);
      });
  EXPECT_TRUE(failed(result));
  EXPECT_EQ(visited, 3u);
}

TEST_F(InnerSymbolTest, InnerRefNamespaceResolvesReferences) {
  // A reference is resolved in two steps: the symbol table finds the module by its name, then that
  // module's inner symbol table finds the inner name.
  SymbolTable symbolTable(circuit);
  InnerSymbolTableCollection tables;
  // Builds the tables of the whole circuit up front, and fails if one of them cannot be built.
  ASSERT_TRUE(succeeded(tables.populateAndVerifyTables(circuit)));
  orbek::hw::InnerRefNamespace ns{symbolTable, tables};

  InnerSymTarget port = ns.lookup(ref("A", "p1"));
  // For a port the target's op is the module that declares it, so the port index is needed to know
  // what is meant.
  EXPECT_EQ(port.getOp(), moduleA.getOperation());
  EXPECT_EQ(port.getPort(), 0u);
  EXPECT_EQ(port.getField(), 1u);

  InnerSymTarget field = ns.lookup(ref("A", "w_f2"));
  EXPECT_EQ(field.getOp(), wire.getOperation());
  EXPECT_FALSE(field.isPort());
  EXPECT_EQ(field.getField(), 2u);

  EXPECT_EQ(ns.lookupOp(ref("A", "u")), instance.getOperation());
  EXPECT_EQ(ns.lookupOp<TestInstanceOp>(ref("A", "u")), instance);
  EXPECT_EQ(ns.lookupOp(ref("A", "p")), nullptr); // a port, not an op

  // A name of another module, a missing module, a missing name.
  EXPECT_FALSE(ns.lookup(ref("B", "w")));
  // The circuit has no module C, so this fails at the first step, before an inner name is looked
  // up.
  EXPECT_FALSE(ns.lookup(ref("C", "w")));
  EXPECT_FALSE(ns.lookup(ref("A", "missing")));
  // A null reference is accepted and gives an empty target.
  EXPECT_FALSE(ns.lookup(InnerRefAttr()));

  // Tables are built on demand too.
  InnerSymbolTableCollection lazy;
  orbek::hw::InnerRefNamespace lazyNS{symbolTable, lazy};
  // Nothing has filled this collection, so the lookup succeeds only because the table of A is
  // built when it is first asked for.
  EXPECT_EQ(lazyNS.lookupOp(ref("A", "w")), wire.getOperation());
}

TEST_F(InnerSymbolTest, InnerSymbolOpInterfaceDefaults) {
  auto wireSym = cast<InnerSymbolOpInterface>(wire.getOperation());
  // The wire has symbols on fields 0 and 2. The inner name is the one on field 0, and the
  // reference joins it with the name of the enclosing module, giving A::w.
  EXPECT_EQ(wireSym.getInnerNameAttr(), str("w"));
  EXPECT_EQ(wireSym.getInnerName(), std::optional<StringRef>("w"));
  EXPECT_EQ(wireSym.getInnerRef(), ref("A", "w"));
  EXPECT_EQ(wireSym.getTargetResult(), wire->getResult(0));
  EXPECT_EQ(InnerSymbolTable::getInnerSymbol(wire), str("w"));

  auto instSym = cast<InnerSymbolOpInterface>(instance.getOperation());
  // An instance can be named only as a whole and has no result that the symbol stands for, so both
  // result queries come back empty.
  EXPECT_FALSE(instSym.supportsPerFieldSymbols());
  EXPECT_EQ(instSym.getTargetResultIndex(), std::nullopt);
  EXPECT_FALSE(instSym.getTargetResult());

  // Replaces the symbol u. Storing a plain name gives the same attribute as the one-name form, and
  // the reference follows the new name at once.
  instSym.setInnerSymbol(str("v"));
  EXPECT_EQ(instSym.getInnerSymAttr(), InnerSymAttr::get(str("v")));
  EXPECT_EQ(instSym.getInnerRef(), ref("A", "v"));

  // A symbol list without a field-0 entry has no inner name or reference.
  wireSym.setInnerSymbolAttr(InnerSymAttr::get(
      &context, {InnerSymPropertiesAttr::get(&context, str("f"), 1,
                                             "public")}));
  EXPECT_FALSE(wireSym.getInnerNameAttr());
  EXPECT_EQ(wireSym.getInnerName(), std::nullopt);
  EXPECT_FALSE(wireSym.getInnerRef());

  // Null and empty lists remove the attribute.
  wireSym.setInnerSymbolAttr(InnerSymAttr::get(&context));
  EXPECT_FALSE(wire->hasAttr("inner_sym"));
  // A null attribute clears the symbol just as an empty list does, and the name query then gives
  // null.
  instSym.setInnerSymbolAttr(InnerSymAttr());
  EXPECT_FALSE(instance->hasAttr("inner_sym"));
  EXPECT_FALSE(instSym.getInnerNameAttr());

  // Outside any inner symbol table there is no reference.
  OpBuilder builder(&context);
  // The builder has no insertion point, so the op belongs to no block and must be erased by hand
  // at the end of the test.
  auto detached = TestInstanceOp::create(builder, builder.getUnknownLoc(),
                                         "d", {"B"});
  auto detachedSym = cast<InnerSymbolOpInterface>(detached.getOperation());
  // The op is given a name first, so the missing reference can only be due to the missing module
  // around it.
  detachedSym.setInnerSymbol(str("d"));
  EXPECT_FALSE(detachedSym.getInnerRef());
  detached->erase();
}

TEST_F(InnerSymbolTest, InnerSymAttrKeepsFieldOrder) {
  auto prop = [&](StringRef name, uint64_t field) {
    return InnerSymPropertiesAttr::get(&context, str(name), field, "public");
  };
  // The entries are passed in the order 5, 0, 3 and stored sorted by field ID as 0, 3, 5. Lookup
  // by field and the walk below both rely on this order or show it, whatever order the caller
  // used.
  InnerSymAttr sym =
      InnerSymAttr::get(&context, {prop("c", 5), prop("a", 0), prop("b", 3)});
  ASSERT_EQ(sym.size(), 3u);
  EXPECT_EQ(sym.getProps()[0].getFieldID(), 0u);
  EXPECT_EQ(sym.getProps()[1].getFieldID(), 3u);
  EXPECT_EQ(sym.getProps()[2].getFieldID(), 5u);
  EXPECT_EQ(sym.getSymName(), str("a"));
  EXPECT_EQ(sym.getSymIfExists(3), str("b"));
  EXPECT_FALSE(sym.getSymIfExists(4));

  // Attributes are immutable, so erasing returns a new list and leaves the old one alone; the walk
  // over sym below still meets all three names. Without its field-0 entry the new list has no
  // symbol name.
  InnerSymAttr erased = sym.erase(0);
  EXPECT_EQ(erased.size(), 2u);
  EXPECT_FALSE(erased.getSymName());
  EXPECT_EQ(erased.erase(4), erased); // nothing to erase
  EXPECT_TRUE(erased.erase(3).erase(5).empty());

  std::vector<std::string> names;
  sym.walkSymbols([&](StringAttr name) { names.push_back(name.str()); });
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));

  InnerSymAttr empty = InnerSymAttr::get(&context);
  EXPECT_TRUE(empty.empty());
  EXPECT_FALSE(empty.getSymName());
  // Attributes are uniqued in the context, so two lists with equal contents compare equal even
  // when they are built in different ways.
  EXPECT_EQ(empty, InnerSymAttr::get(&context, {}));

  // The one-name form is a public field-0 symbol, equal to its list form.
  EXPECT_EQ(InnerSymAttr::get(str("a")), InnerSymAttr::get(&context, {prop("a", 0)}));
  EXPECT_EQ(InnerSymAttr::get(str("a")).getProps()[0].getSymVisibility(),
            str("public"));
}

TEST_F(InnerSymbolTest, NamespaceAvoidsExistingSymbols) {
  // The namespace starts out with the symbols of module A, including those on ports and in nested
  // regions. That is why w, nested and p1 get a suffix on the first request, while fresh is
  // returned unchanged once.
  InnerSymbolNamespace ns(moduleA);
  // Each request comes back unique, with the counter of the requested name.
  EXPECT_EQ(ns.newName("w"), "w_0");
  EXPECT_EQ(ns.newName("w"), "w_1");
  EXPECT_EQ(ns.newName("fresh"), "fresh");
  EXPECT_EQ(ns.newName("fresh"), "fresh_0");
  EXPECT_EQ(ns.newName("nested"), "nested_0");
  EXPECT_EQ(ns.newName("p1"), "p1_0");
  EXPECT_EQ(ns.newName(""), "_0");

  InnerSymbolNamespace seeded;
  // With x and x_0 taken, a request for x tries x_0, finds it used and settles on x_1; the next
  // request goes on to x_2.
  seeded.add("x");
  seeded.add("x_0");
  EXPECT_EQ(seeded.newName("x"), "x_1");
  EXPECT_EQ(seeded.newName("x"), "x_2");
  // The counter lives with the requested name, not with derived names.
  EXPECT_EQ(seeded.newName("x_0"), "x_0_0");
  // A taken suffix is skipped.
  EXPECT_EQ(seeded.newName("y_1"), "y_1");
  // The name y_1 was handed out just above. The requests for y therefore give y, then y_0, and
  // then y_2, since y_1 is already in use.
  EXPECT_EQ(seeded.newName("y"), "y");
  EXPECT_EQ(seeded.newName("y"), "y_0");
  EXPECT_EQ(seeded.newName("y"), "y_2");
  EXPECT_EQ(seeded.newName(""), "_0");
}

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

TEST_F(InnerSymbolTest, ValidCircuitVerifies) {
  // The fixture's circuit must verify without errors, so that a failure after a test changes it
  // can be put down to that change.
  EXPECT_TRUE(succeeded(verify(*module)));
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(InnerSymbolTest, VerificationRejectsBadSymbols) {
  // Each case: the body and ports of a module "A" in a circuit beside an
  // empty module "B", and the diagnostics verification reports.
  struct Case {
    const char *body;
    const char *ports;
    // One string for each diagnostic, in the order reported. An error and its note share a string,
    // so the last case with two strings expects two separate errors.
    std::vector<std::string> expected;
  };
  // The highest field ID comes from the type: i1 has only field 0, while ptest.agg<3> goes up to
  // 3, so ID 4 is refused there. In messages a port is shown by its name, or by its index when the
  // name is empty.
  Case cases[] = {
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym[<@a,0,public>, <@b,4,public>]>} : () -> !ptest.agg<3>)",
       "[]",
       {"'ptest.wire' op field id:'4' is greater than the maximum field "
        "id:'3'"}},
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym[<@a,1,public>]>} : () -> i1)",
       "[]",
       {"'ptest.wire' op field id:'1' is greater than the maximum field "
        "id:'0'"}},
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym[]>} : () -> i1)", "[]",
       {"'ptest.wire' op has empty list of inner symbols"}},
      {R"("ptest.instance"() {name = "i", modules = ["B"], inner_sym = #hw<innerSym[<@a,1,public>]>} : () -> ())",
       "[]",
       {"'ptest.instance' op does not support per-field inner symbols"}},
      {R"("ptest.instance"() {name = "i", modules = ["B"], inner_sym = #hw<innerSym[<@a,0,public>, <@b,1,public>]>} : () -> ())",
       "[]",
       {"'ptest.instance' op does not support per-field inner symbols"}},
      {R"("ptest.instance"() {name = "i", modules = []} : () -> ())", "[]",
       {"'ptest.instance' op expected a non-empty list of referenced "
        "modules"}},
      // Two ops, or a port and an op, defining one name.
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym@x>} : () -> i1
          %1 = "ptest.wire"() {inner_sym = #hw<innerSym[<@y,0,public>, <@x,1,public>]>} : () -> !ptest.agg<1>)",
       "[]",
       {"redefinition of inner symbol named 'x' | note: see existing inner "
        "symbol definition here"}},
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym@x>} : () -> i1)",
       R"([{name = "p", type = i1, sym = #hw<innerSym@x>}])",
       {"redefinition of inner symbol named 'x' | note: see existing inner "
        "symbol definition here"}},
      // Port symbols.
      {"", R"([{name = "p", type = !ptest.agg<1>, sym = #hw<innerSym[<@a,2,public>]>}])",
       {"'ptest.module' op port 'p' field id:'2' is greater than the maximum "
        "field id:'1'"}},
      {"", R"([{name = "", type = i1, sym = #hw<innerSym[<@a,1,public>]>}])",
       {"'ptest.module' op port #0 field id:'1' is greater than the maximum "
        "field id:'0'"}},
      {"", R"([{name = "a", type = i1, sym = #hw<innerSym@x>}, {name = "b", type = i1, sym = #hw<innerSym@x>}])",
       {"'ptest.module' op port 'b' redefines inner symbol named 'x' already "
        "defined on port #0"}},
      // Every unresolved reference is reported.
      {R"("ptest.ref"() {target = #hw.innerNameRef<@A::@missing>} : () -> ()
          "ptest.ref"() {target = #hw.innerNameRef<@C::@x>} : () -> ())",
       "[]",
       {"'ptest.ref' op cannot resolve #hw.innerNameRef<@A::@missing>",
        "'ptest.ref' op cannot resolve #hw.innerNameRef<@C::@x>"}},
  };
  for (const Case &c : cases) {
    // The body and the port list are spliced into module A as text. The result has to parse
    // although it is invalid, because the failure must come from the verify call and not from the
    // parser.
    std::string text = std::string(R"("ptest.circuit"() ({
      "ptest.module"() ({
        )") + c.body + R"(
      }) {sym_name = "A", ports = )" + c.ports + R"(} : () -> ()
      "ptest.module"() ({}) {sym_name = "B", ports = []} : () -> ()
    }) : () -> ())";
    // Drops the messages of the previous case, so that the comparison covers this circuit alone.
    diagnostics.clear();
    auto parsed = parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_TRUE(failed(verify(*parsed))) << text;
    EXPECT_EQ(diagnostics, c.expected) << text;
  }
}

TEST_F(InnerSymbolTest, NamespaceChecksEveryModuleInBlockOrder) {
  // Each case: the bodies of modules A, B and C of one circuit (A with a
  // symbol on its port), and the diagnostics verification reports, in
  // order. The modules are checked in parallel; the diagnostics still come
  // as a walk of the circuit meets them.
  struct Case {
    std::string a, b, c;
    std::vector<std::string> expected;
  };
  // Hides the fixture's method of the same name. This one gives the text of a ptest.ref op, ending
  // in a newline so that several can be joined into one body.
  auto ref = [](StringRef target) {
    return "\"ptest.ref\"() {target = #hw.innerNameRef<" + target.str() +
           ">} : () -> ()\n";
  };
  auto unresolved = [](StringRef target) {
    return "'ptest.ref' op cannot resolve #hw.innerNameRef<" + target.str() +
           ">";
  };
  // The second reference sits in a region between the other two. Its error must come between
  // theirs, which shows that nested ops are met in walk order and not put off to the end.
  std::string nestedRefs = ref("@A::@a1") + "sv.ifdef @M {\n" +
                           ref("@A::@a2") + "}\n" + ref("@A::@a3");
  // The first two targets exist, p on the port of A and w on its wire. The name w is asked of B as
  // well, where it must fail, since a name counts only within its own module.
  std::string resolving = ref("@A::@p") + ref("@A::@w") + ref("@B::@w") +
                          ref("@C::@c");
  // Defines x twice within one module. The text is used for both A and C, so one error is expected
  // from each; the same name in two different modules is no clash.
  const char *twice = R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym@x>} : () -> i1
      %1 = "ptest.wire"() {inner_sym = #hw<innerSym@x>} : () -> i1)";
  std::string redefined = "redefinition of inner symbol named 'x' | note: see "
                          "existing inner symbol definition here";
  Case cases[] = {
      // References in two modules, one nested in a region.
      {nestedRefs, "", ref("@C::@c1"),
       {unresolved("@A::@a1"), unresolved("@A::@a2"), unresolved("@A::@a3"),
        unresolved("@C::@c1")}},
      // Names on a port and an op of A resolve; B and C define none.
      {R"(%0 = "ptest.wire"() {inner_sym = #hw<innerSym@w>} : () -> i1)", "",
       resolving, {unresolved("@B::@w"), unresolved("@C::@c")}},
      // Names defined twice in two modules: both are reported, and no
      // reference is checked.
      {twice, ref("@A::@missing"), twice, {redefined, redefined}},
  };
  for (const Case &c : cases) {
    std::string text = std::string(R"("ptest.circuit"() ({
      "ptest.module"() ({
        )") + c.a + R"(
      }) {sym_name = "A", ports = [{name = "p", type = i1, sym = #hw<innerSym@p>}]} : () -> ()
      "ptest.module"() ({
        )" + c.b + R"(
      }) {sym_name = "B", ports = []} : () -> ()
      "ptest.module"() ({
        )" + c.c + R"(
      }) {sym_name = "C", ports = []} : () -> ()
    }) : () -> ())";
    diagnostics.clear();
    auto parsed = parse(text);
    ASSERT_TRUE(parsed) << text;
    // Ties the outcome to the list: a case with no expected messages would have to verify, and one
    // with messages has to fail.
    EXPECT_EQ(failed(verify(*parsed)), !c.expected.empty()) << text;
    EXPECT_EQ(diagnostics, c.expected) << text;
  }
}

TEST_F(InnerSymbolTest, VerificationRejectsRepeatedFieldIDs) {
  // The parser refuses a repeated field ID, so build one.
  auto prop = [&](StringRef name) {
    // Both names are put on field 1, which the wire's type allows, so the ID is in range and only
    // its repetition is wrong.
    return InnerSymPropertiesAttr::get(&context, str(name), 1, "public");
  };
  // This replaces the wire's whole list, so w_f2 is gone although the ptest.ref op in A still
  // targets it. The expected list holds just the repeated field error and none for that reference.
  cast<InnerSymbolOpInterface>(wire.getOperation())
      .setInnerSymbolAttr(InnerSymAttr::get(&context, {prop("a"), prop("b")}));
  EXPECT_TRUE(failed(verify(*module)));
  EXPECT_EQ(diagnostics,
            (std::vector<std::string>{"'ptest.wire' op cannot assign multiple "
                                      "symbol names to the field id:'1'"}));
}

TEST_F(InnerSymbolTest, InnerSymbolTableNeedsNamespaceParent) {
  // The module sits directly in the builtin module, with no ptest.circuit around it to act as the
  // namespace.
  auto parsed = parse(R"(
    "ptest.module"() ({}) {sym_name = "A", ports = []} : () -> ()
  )");
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(failed(verify(*parsed)));
  EXPECT_EQ(diagnostics, (std::vector<std::string>{
                             "InnerSymbolTable must have InnerRefNamespace "
                             "parent"}));
}

TEST_F(InnerSymbolTest, NamespaceCheckNeedsSymbolTable) {
  // Calls the check directly on a ptest.module, which is not a symbol table. The check must refuse
  // it, as module names could not be looked up there.
  EXPECT_TRUE(failed(orbek::hw::detail::verifyInnerRefNamespace(moduleA)));
  EXPECT_EQ(diagnostics, (std::vector<std::string>{
                             "expected operation to be a symbol table"}));
}

TEST_F(InnerSymbolTest, CombDataFlowDispatches) {
  auto parsed = parse(R"(
    %0 = "ptest.wire"() : () -> i1
    %1 = "ptest.comb"(%0) : (i1) -> i1
  )");
  ASSERT_TRUE(parsed);
  // The wire is the first op in the body and the comb op the second, so one step from the
  // beginning reaches it.
  Operation *comb = &*std::next(parsed->getBody()->begin());
  // The cast goes through the interface, so the call reaches the op's own implementation. Each
  // pair holds a result first and then the operand it depends on, here %1 and %0.
  auto flow = cast<orbek::hw::CombDataFlow>(comb).computeDataFlow();
  ASSERT_EQ(flow.size(), 1u);
  EXPECT_EQ(flow[0].first.getValue(), comb->getResult(0));
  EXPECT_EQ(flow[0].second.getValue(), comb->getOperand(0));
}

} // namespace

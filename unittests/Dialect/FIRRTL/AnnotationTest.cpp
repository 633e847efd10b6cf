//===- AnnotationTest.cpp - Annotations, annotation sets and targets ------===//

#include "InnerSymbolTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Tests annotations from a single dictionary, through sets and their edits, to the attributes
// stored on ops and ports and the targets that refer to them. The base fixture builds small
// annotations carrying an integer member "n", so a test can compare a set with a list of numbers
// and see order and duplicates directly. The first tests use detached, unregistered ops; a derived
// fixture then parses a circuit to cover modules, classes, inner symbols and references. Many
// checks rely on attributes being uniqued, so equality means the same stored attribute.
class AnnotationTest : public ::testing::Test {
protected:
  AnnotationTest() {
    // Needed for names such as "unreg.op" and "unreg.pair", which belong to no loaded dialect.
    context.allowUnregisteredDialects();
    context.loadDialect<FIRRTLDialect, annotest::AnnoTestDialect>();
  }

  StringAttr str(StringRef s) { return StringAttr::get(&context, s); }
  IntegerAttr i64(int64_t v) {
    return IntegerAttr::get(IntegerType::get(&context, 64), v);
  }

  /// An annotation dictionary of class `cls` (none when null) with an
  /// integer member "n" identifying it.
  DictionaryAttr anno(std::optional<StringRef> cls, int64_t n = 0) {
    SmallVector<NamedAttribute> members;
    if (cls)
      members.emplace_back(str("class"), str(*cls));
    members.emplace_back(str("n"), i64(n));
    return DictionaryAttr::get(&context, members);
  }

  // The cast requires an integer "n" to be present. The don't-touch annotation has no such member,
  // so this and the list helper below must not be used on a set that still holds it.
  static int64_t idOf(Annotation a) {
    return cast<IntegerAttr>(a.getMember("n")).getInt();
  }
  static SmallVector<int64_t> ids(const AnnotationSet &set) {
    SmallVector<int64_t> result;
    for (Annotation a : set)
      result.push_back(idOf(a));
    return result;
  }

  /// A detached unregistered op with `numResults` i1 results.
  Operation *makeOp(StringRef name, unsigned numResults = 0,
                    ArrayRef<NamedAttribute> attrs = {}) {
    OperationState state(UnknownLoc::get(&context), name);
    state.addTypes(SmallVector<Type>(numResults, IntegerType::get(&context, 1)));
    state.addAttributes(attrs);
    Operation *op = Operation::create(state);
    // The op sits in no block, so nothing else would free it; recording it here hands it to the
    // fixture's destructor.
    owned.push_back(op);
    return op;
  }

  // Gives a null module when the source does not parse, so callers have to test the result before
  // walking it.
  OwningOpRef<ModuleOp> parse(StringRef source) {
    return parseSourceString<ModuleOp>(source, &context);
  }

  // Runs before the members are destroyed, so the context is still alive while the detached ops
  // are freed. Ops are destroyed in creation order, which works as long as none uses a result of
  // an earlier one.
  ~AnnotationTest() override {
    for (Operation *op : owned)
      op->destroy();
  }

  // Declared ahead of the other members, and a base member of the derived fixture, so it outlives
  // a parsed circuit held there.
  MLIRContext context;
  SmallVector<Operation *> owned;
};

//===----------------------------------------------------------------------===//
// Annotation
//===----------------------------------------------------------------------===//

TEST_F(AnnotationTest, ClassAndFieldID) {
  Annotation withClass(anno("x"));
  EXPECT_EQ(withClass.getClass(), "x");
  EXPECT_EQ(withClass.getClassAttr(), str("x"));

  // A missing or non-string "class" reads as the empty class name.
  Annotation noClass(anno(std::nullopt));
  EXPECT_EQ(noClass.getClass(), "");
  EXPECT_FALSE(noClass.getClassAttr());
  Annotation intClass(DictionaryAttr::get(
      &context, {NamedAttribute(str("class"), i64(3))}));
  EXPECT_EQ(intClass.getClass(), "");
  EXPECT_FALSE(intClass.getClassAttr());

  // A null entry means the member is not set at all. An absent member and a string "7" both read
  // as field 0, and just the integer form yields 7.
  struct {
    Attribute fieldID;
    uint64_t expected;
  } cases[] = {{nullptr, 0}, {i64(7), 7}, {str("7"), 0}};
  for (auto &c : cases) {
    Annotation a(anno("x"));
    if (c.fieldID)
      a.setMember("orbek.fieldID", c.fieldID);
    EXPECT_EQ(a.getFieldID(), c.expected);
  }
}

TEST_F(AnnotationTest, SetAndRemoveMembersKeepSortedOrder) {
  auto memberNames = [](Annotation a) {
    SmallVector<StringRef> names;
    for (NamedAttribute m : a.getDict())
      names.push_back(m.getName().getValue());
    return names;
  };
  // Starting from b and d lets the three insertions below land in the middle, at the front and at
  // the end of the sorted members.
  Annotation a(DictionaryAttr::get(
      &context, {NamedAttribute(str("b"), i64(1)),
                 NamedAttribute(str("d"), i64(2))}));

  a.setMember("c", i64(3));
  // Names are accepted as plain strings and as string attributes, so both overloads are run for
  // setting and for removing.
  a.setMember(str("a"), i64(0));
  a.setMember("z", i64(9));
  EXPECT_EQ(memberNames(a),
            (SmallVector<StringRef>{"a", "b", "c", "d", "z"}));

  // An existing member is replaced in place.
  a.setMember("c", str("three"));
  EXPECT_EQ(memberNames(a),
            (SmallVector<StringRef>{"a", "b", "c", "d", "z"}));
  EXPECT_EQ(a.getMember("c"), str("three"));

  // Removing an absent member keeps the very same dictionary.
  DictionaryAttr before = a.getDict();
  a.removeMember("nope");
  a.removeMember(str("nope2"));
  EXPECT_EQ(a.getDict(), before);

  // Removes an inner member and then the last one, so the rest must close up without losing their
  // order.
  a.removeMember("b");
  a.removeMember(str("z"));
  EXPECT_EQ(memberNames(a), (SmallVector<StringRef>{"a", "c", "d"}));
}

//===----------------------------------------------------------------------===//
// AnnotationSet: construction and lookup
//===----------------------------------------------------------------------===//

TEST_F(AnnotationTest, SetsReadFromOpsAreNeverNull) {
  auto array = ArrayAttr::get(&context, {anno("x")});
  Operation *none = makeOp("unreg.op");
  Operation *notArray =
      makeOp("unreg.op", 0, {NamedAttribute(str("annotations"), str("x"))});
  Operation *withArray =
      makeOp("unreg.op", 0, {NamedAttribute(str("annotations"), array)});

  for (AnnotationSet set :
       {AnnotationSet(&context), AnnotationSet(ArrayAttr(), &context),
        AnnotationSet(none), AnnotationSet(notArray)}) {
    // Even a missing attribute or one of the wrong kind yields an empty array, so code using a set
    // need not test its array for null.
    ASSERT_TRUE(set.getArrayAttr());
    EXPECT_TRUE(set.empty());
  }
  EXPECT_EQ(AnnotationSet(withArray).getArrayAttr(), array);
  // Building from a list of dictionaries or of annotations ends in the same uniqued array as the
  // one made by hand.
  EXPECT_EQ(AnnotationSet({anno("x")}, &context).getArrayAttr(), array);
  EXPECT_EQ(AnnotationSet({Annotation(anno("x"))}, &context).getArrayAttr(),
            array);
}

TEST_F(AnnotationTest, LookupByClass) {
  // The "n" values equal the positions. Entries 1 and 3 have no string class, 3 because its class
  // is an integer, while 4 has a class that is the empty string.
  AnnotationSet set({anno("x", 0), anno(std::nullopt, 1), anno("x", 2),
                     DictionaryAttr::get(
                         &context, {NamedAttribute(str("class"), i64(5)),
                                    NamedAttribute(str("n"), i64(3))}),
                     anno("", 4), anno("y", 5)},
                    &context);
  // Entries 0 and 2 both have class x; the lookup returns the first in set order.
  EXPECT_EQ(idOf(set.getAnnotationImpl("x")), 0);
  EXPECT_EQ(idOf(set.getAnnotationImpl(str("x"))), 0);
  EXPECT_EQ(idOf(set.getAnnotationImpl("y")), 5);
  // An empty name finds the first annotation without a string class; a null
  // class attribute likewise.
  EXPECT_EQ(idOf(set.getAnnotationImpl(StringRef())), 1);
  EXPECT_EQ(idOf(set.getAnnotationImpl(StringAttr())), 1);
  // The attribute form matches the empty string only as that attribute.
  EXPECT_EQ(idOf(set.getAnnotationImpl(str(""))), 4);

  EXPECT_FALSE(set.getAnnotationImpl("z"));
  EXPECT_FALSE(set.hasAnnotationImpl("z"));
  EXPECT_FALSE(set.hasAnnotationImpl(str("z")));
  EXPECT_TRUE(set.hasAnnotationImpl("y"));
  EXPECT_TRUE(set.hasAnnotationImpl(str("y")));
}

//===----------------------------------------------------------------------===//
// AnnotationSet: editing
//===----------------------------------------------------------------------===//

TEST_F(AnnotationTest, AddAnnotations) {
  auto array = ArrayAttr::get(&context, {anno("a", 1), anno("b", 2)});

  // Adding to an empty set takes the given array itself.
  AnnotationSet set(&context);
  set.addAnnotations(array);
  EXPECT_EQ(set.getArrayAttr(), array);

  // Null or empty additions change nothing.
  set.addAnnotations(ArrayAttr());
  set.addAnnotations(ArrayRef<Attribute>());
  set.addAnnotations(ArrayRef<Annotation>());
  EXPECT_EQ(set.getArrayAttr(), array);

  // Covers the overloads for attributes, annotations and a whole array. Each appends at the end,
  // so the numbers come out in the order added.
  set.addAnnotations(ArrayRef<Attribute>{anno("c", 3)});
  set.addAnnotations({Annotation(anno("d", 4))});
  set.addAnnotations(ArrayAttr::get(&context, {anno("e", 5)}));
  EXPECT_EQ(ids(set), (SmallVector<int64_t>{1, 2, 3, 4, 5}));

  AnnotationSet fromList(&context);
  // The list form on an empty set must give the same uniqued array as adding the array itself.
  fromList.addAnnotations(ArrayRef<Attribute>{anno("a", 1), anno("b", 2)});
  EXPECT_EQ(fromList.getArrayAttr(), array);
}

TEST_F(AnnotationTest, RemoveAnnotationsCallsPredicateOncePerAnnotation) {
  AnnotationSet set({anno("x", 0), anno("y", 1), anno("x", 2), anno("z", 3),
                     anno("x", 4)},
                    &context);
  // Records the visiting order, so a predicate with side effects is known to run once per
  // annotation, front to back, whether or not the annotation is removed.
  SmallVector<int64_t> seen;
  EXPECT_TRUE(set.removeAnnotations([&](Annotation a) {
    seen.push_back(idOf(a));
    return a.getClass() == "x";
  }));
  EXPECT_EQ(seen, (SmallVector<int64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ids(set), (SmallVector<int64_t>{1, 3}));

  // No match: false, and the set keeps its array.
  ArrayAttr before = set.getArrayAttr();
  EXPECT_FALSE(set.removeAnnotations([](Annotation) { return false; }));
  EXPECT_EQ(set.getArrayAttr(), before);

  AnnotationSet empty(&context);
  // The return value alone would not tell whether the predicate ran on the empty set, hence the
  // flag.
  bool called = false;
  EXPECT_FALSE(empty.removeAnnotations([&](Annotation) {
    called = true;
    return true;
  }));
  EXPECT_FALSE(called);
}

TEST_F(AnnotationTest, RemoveAnnotationByClassOrIdentity) {
  // One dictionary is placed in the set twice, at positions 1 and 3, to show that removal by
  // identity does not stop at the first copy.
  DictionaryAttr dup = anno("x", 7);
  AnnotationSet set({anno("x", 0), dup, anno("y", 1), dup, anno("x", 2)},
                    &context);
  EXPECT_TRUE(set.removeAnnotation(Annotation(dup)));
  EXPECT_EQ(ids(set), (SmallVector<int64_t>{0, 1, 2}));
  // Both copies went in the call above, so the result is false: it tells whether something was
  // removed.
  EXPECT_FALSE(set.removeAnnotation(Attribute(dup)));

  EXPECT_TRUE(set.removeAnnotation("x"));
  EXPECT_EQ(ids(set), (SmallVector<int64_t>{1}));
  EXPECT_FALSE(set.removeAnnotation("x"));
  // This dictionary is built anew, yet it matches because equal dictionaries are uniqued to the
  // same attribute.
  EXPECT_TRUE(set.removeAnnotation(Attribute(anno("y", 1))));
  EXPECT_TRUE(set.empty());
}

TEST_F(AnnotationTest, DontTouchOnSets) {
  AnnotationSet set({anno("x", 0)}, &context);
  EXPECT_FALSE(set.hasDontTouch());
  // The result says whether the set changed, so a second add returns false and leaves a single
  // copy.
  EXPECT_TRUE(set.addDontTouch());
  EXPECT_FALSE(set.addDontTouch());
  EXPECT_TRUE(set.hasDontTouch());
  // Fatal on purpose: the next statement reads the entry at index 1.
  ASSERT_EQ(set.size(), 2u);
  // The don't-touch annotation is the dictionary with only its class.
  DictionaryAttr dontTouch = set.getAnnotation(1).getDict();
  EXPECT_EQ(dontTouch,
            DictionaryAttr::get(
                &context,
                {NamedAttribute(
                    str("class"),
                    str("firrtl.transforms.DontTouchAnnotation"))}));

  // Removal drops every copy.
  set.addAnnotations(ArrayRef<Attribute>{dontTouch});
  // The set now holds the don't-touch annotation twice. Clearing has to drop both, or the list of
  // numbers below would meet an entry without "n".
  EXPECT_TRUE(set.setDontTouch(false));
  EXPECT_EQ(ids(set), (SmallVector<int64_t>{0}));
  EXPECT_FALSE(set.removeDontTouch());
  EXPECT_TRUE(set.setDontTouch(true));
  EXPECT_FALSE(set.setDontTouch(true));
}

//===----------------------------------------------------------------------===//
// Writing back to ops
//===----------------------------------------------------------------------===//

TEST_F(AnnotationTest, ApplyToOperation) {
  Operation *op = makeOp("unreg.op");
  AnnotationSet empty(&context);
  // A missing attribute differs from an empty array, so the first write of an empty set counts as
  // a change and stores the array. The second finds the same value and returns false.
  EXPECT_TRUE(empty.applyToOperation(op));
  EXPECT_EQ(op->getAttr("annotations"), ArrayAttr::get(&context, {}));
  EXPECT_FALSE(empty.applyToOperation(op));

  AnnotationSet set({anno("x")}, &context);
  EXPECT_TRUE(set.applyToOperation(op));
  EXPECT_EQ(AnnotationSet(op), set);
}

TEST_F(AnnotationTest, StaticEditsOnOps) {
  // Without an annotation array nothing is removed or written.
  Operation *none = makeOp("unreg.op");
  Operation *notArray =
      makeOp("unreg.op", 0, {NamedAttribute(str("annotations"), str("x"))});
  for (Operation *op : {none, notArray}) {
    // Attribute dictionaries are uniqued, so comparing them before and after shows that no
    // attribute was added, dropped or rewritten.
    DictionaryAttr before = op->getRawDictionaryAttrs();
    EXPECT_FALSE(AnnotationSet::removeAnnotations(op, "x"));
    EXPECT_FALSE(
        AnnotationSet::removeAnnotations(op, [](Annotation) { return true; }));
    EXPECT_FALSE(AnnotationSet::removeDontTouch(op));
    EXPECT_EQ(op->getRawDictionaryAttrs(), before);
  }

  Operation *op = makeOp(
      "unreg.op", 0,
      {NamedAttribute(str("annotations"),
                      ArrayAttr::get(&context, {anno("x", 0), anno("y", 1)}))});
  DictionaryAttr before = op->getRawDictionaryAttrs();
  EXPECT_FALSE(AnnotationSet::removeAnnotations(op, "z"));
  EXPECT_EQ(op->getRawDictionaryAttrs(), before);
  // The class form rewrites the op's array without the match, leaving the annotation numbered 1.
  EXPECT_TRUE(AnnotationSet::removeAnnotations(op, "x"));
  EXPECT_EQ(ids(AnnotationSet(op)), (SmallVector<int64_t>{1}));

  EXPECT_FALSE(AnnotationSet::hasDontTouch(op));
  EXPECT_TRUE(AnnotationSet::addDontTouch(op));
  EXPECT_FALSE(AnnotationSet::addDontTouch(op));
  EXPECT_TRUE(AnnotationSet::hasDontTouch(op));
  // Setting a state the op already has reports no change, as the sets do.
  EXPECT_FALSE(AnnotationSet::setDontTouch(op, true));
  EXPECT_TRUE(AnnotationSet::setDontTouch(op, false));
  EXPECT_FALSE(AnnotationSet::hasDontTouch(op));
  EXPECT_EQ(ids(AnnotationSet(op)), (SmallVector<int64_t>{1}));

  // Adding don't-touch to an op without annotations creates the array.
  EXPECT_TRUE(AnnotationSet::addDontTouch(none));
  EXPECT_TRUE(AnnotationSet::hasDontTouch(none));
}

TEST_F(AnnotationTest, PortAnnotationsOfAMemoryLikeOp) {
  // Ports of ops that are not module-like are counted by their results.
  Operation *mem = makeOp("unreg.mem", 3);
  ArrayAttr empty = ArrayAttr::get(&context, {});
  EXPECT_TRUE(AnnotationSet::forPortOf(mem, 1).empty());

  AnnotationSet set({anno("x", 0), anno("y", 1)}, &context);
  // The op has no port annotations yet, so the count of 3 sizes the new array: writing port 1
  // gives one empty entry, the set, and another empty entry.
  EXPECT_TRUE(set.applyToPortOf(mem, 1, mem->getNumResults()));
  EXPECT_EQ(mem->getAttr("portAnnotations"),
            ArrayAttr::get(&context, {empty, set.getArrayAttr(), empty}));
  // The entry already equals the set, so nothing is rewritten and the result is false.
  EXPECT_FALSE(set.applyToPortOf(mem, 1, mem->getNumResults()));
  EXPECT_EQ(AnnotationSet::forPortOf(mem, 1), set);
  EXPECT_TRUE(AnnotationSet::forPortOf(mem, 2).empty());

  // The port sets are not the op's set.
  EXPECT_TRUE(AnnotationSet::get(mem->getResult(1)).empty());
  // A result of such an op reads the op's own annotations. After this write result 1 yields number
  // 9, not the 0 and 1 stored for port 1.
  AnnotationSet({anno("m", 9)}, &context).applyToOperation(mem);
  EXPECT_EQ(ids(AnnotationSet::get(mem->getResult(1))),
            (SmallVector<int64_t>{9}));

  // A port index past the entries of a malformed attribute changes nothing.
  EXPECT_FALSE(set.applyToPortOf(mem, 5, 3));
  EXPECT_TRUE(AnnotationSet::forPortOf(mem, 5).empty());
}

TEST_F(AnnotationTest, RemovePortAnnotations) {
  Operation *mem = makeOp("unreg.mem", 3);
  // Without the attribute there is nothing to visit, and even a predicate accepting everything
  // must not cause an array to be created.
  EXPECT_FALSE(AnnotationSet::removePortAnnotations(
      mem, [](unsigned, Annotation) { return true; }));
  EXPECT_FALSE(mem->getAttr("portAnnotations"));

  // Ports 0 and 2 get annotations and port 1 keeps an empty entry, so the visit below has a gap to
  // step over.
  AnnotationSet({anno("x", 0), anno("y", 1)}, &context)
      .applyToPortOf(mem, 0, 3);
  AnnotationSet({anno("x", 2)}, &context).applyToPortOf(mem, 2, 3);

  // Empty entries are skipped; each annotation is seen with its port.
  SmallVector<std::pair<unsigned, int64_t>> seen;
  Attribute before = mem->getAttr("portAnnotations");
  EXPECT_FALSE(AnnotationSet::removePortAnnotations(
      mem, [&](unsigned port, Annotation a) {
        seen.emplace_back(port, idOf(a));
        return false;
      }));
  EXPECT_EQ(seen, (SmallVector<std::pair<unsigned, int64_t>>{
                      {0, 0}, {0, 1}, {2, 2}}));
  EXPECT_EQ(mem->getAttr("portAnnotations"), before);

  // The predicate sees both port and annotation: on port 0 it takes y and leaves number 0, and on
  // port 2 it takes the sole annotation.
  EXPECT_TRUE(AnnotationSet::removePortAnnotations(
      mem, [](unsigned port, Annotation a) {
        return port == 2 || a.getClass() == "y";
      }));
  EXPECT_EQ(ids(AnnotationSet::forPortOf(mem, 0)), (SmallVector<int64_t>{0}));
  EXPECT_TRUE(AnnotationSet::forPortOf(mem, 2).empty());
  // The entries stay one per port.
  EXPECT_EQ(cast<ArrayAttr>(mem->getAttr("portAnnotations")).size(), 3u);
}

//===----------------------------------------------------------------------===//
// Module-like ops
//===----------------------------------------------------------------------===//

static const char *const circuitSource = R"mlir(
firrtl.circuit "Top" {
  firrtl.module @Top(in %a: !firrtl.uint<1> sym @a,
                     in %b: !firrtl.uint<1>,
                     in %c: !firrtl.uint<1> [{class = "firrtl.transforms.DontTouchAnnotation"}]) {
    %w = "annotest.decl"() : () -> !firrtl.uint<1>
    %t:2 = "unreg.pair"() : () -> (!firrtl.uint<1>, !firrtl.uint<2>)
  }
  firrtl.extmodule @Ext(in x: !firrtl.uint<1>, out y: !firrtl.uint<2>)
  firrtl.class @Cls(in %p: !firrtl.string, out %q: !firrtl.string) {}
}
)mlir";

// The module reference owns the parsed IR. The other members are plain handles into it and become
// invalid once it is released or their ops are erased.
struct ParsedCircuit {
  OwningOpRef<ModuleOp> top;
  FModuleOp module;
  FExtModuleOp ext;
  ClassOp cls;
  Operation *decl = nullptr;
  Operation *pair = nullptr;
};

class ModuleAnnotationTest : public AnnotationTest {
protected:
  // Set up here rather than in a constructor because fatal assertions return from the enclosing
  // function; a failure here also keeps the test body from running.
  void SetUp() override {
    ir.top = parse(circuitSource);
    ASSERT_TRUE(ir.top);
    // Registered ops are told by their type. The pair op belongs to no loaded dialect, so its name
    // is the one thing to go by.
    ir.top->walk([&](Operation *op) {
      if (auto m = dyn_cast<FModuleOp>(op))
        ir.module = m;
      else if (auto e = dyn_cast<FExtModuleOp>(op))
        ir.ext = e;
      else if (auto c = dyn_cast<ClassOp>(op))
        ir.cls = c;
      else if (isa<annotest::DeclOp>(op))
        ir.decl = op;
      else if (op->getName().getStringRef() == "unreg.pair")
        ir.pair = op;
    });
    ASSERT_TRUE(ir.module && ir.ext && ir.cls && ir.decl && ir.pair);
  }
  ParsedCircuit ir;
};

TEST_F(ModuleAnnotationTest, PortSetsOfModules) {
  FModuleLike module = ir.module;
  EXPECT_TRUE(AnnotationSet::forPort(module, 0).empty());
  EXPECT_TRUE(AnnotationSet::forPort(module, 2).hasDontTouch());
  // Starting from the block argument must lead to the same port entry as asking by index.
  EXPECT_TRUE(AnnotationSet::get(ir.module.getArgument(2)).hasDontTouch());
  EXPECT_TRUE(AnnotationSet::get(ir.module.getArgument(1)).empty());

  // Writing to a port of a module without port annotations fills one entry
  // per port.
  FModuleLike ext = ir.ext;
  // An empty array, not one empty entry per port, is the starting state here; the write below has
  // to expand it to two entries.
  ASSERT_TRUE(ext.getPortAnnotationsAttr().empty());
  AnnotationSet set({anno("x", 3)}, &context);
  EXPECT_TRUE(set.applyToPort(ext, 1));
  ArrayAttr empty = ArrayAttr::get(&context, {});
  EXPECT_EQ(ext.getPortAnnotationsAttr(),
            ArrayAttr::get(&context, {empty, set.getArrayAttr()}));
  EXPECT_FALSE(set.applyToPort(ext, 1));
  // An empty set does not collapse the entries back.
  EXPECT_TRUE(AnnotationSet(&context).applyToPort(ext, 1));
  EXPECT_EQ(ext.getPortAnnotationsAttr(),
            ArrayAttr::get(&context, {empty, empty}));

  // Classes keep no port annotations: nothing is stored on them.
  Operation *cls = ir.cls;
  DictionaryAttr before = cls->getAttrDictionary();
  // No change is reported for a class, and setting through a port target is likewise silently
  // dropped.
  EXPECT_FALSE(set.applyToPort(FModuleLike(ir.cls), 0));
  PortAnnoTarget(ir.cls, 0).setAnnotations(set);
  EXPECT_EQ(cls->getAttrDictionary(), before);
  EXPECT_TRUE(PortAnnoTarget(ir.cls, 0).getAnnotations().empty());
}

TEST_F(ModuleAnnotationTest, ModuleAnnotationsAreInherent) {
  // The module keeps `annotations` as a property, an empty array by default:
  // storing an empty set there changes nothing.
  Operation *op = ir.module;
  EXPECT_FALSE(AnnotationSet(&context).applyToOperation(op));
  AnnotationSet set({anno("x", 1)}, &context);
  EXPECT_TRUE(set.applyToOperation(op));
  EXPECT_EQ(ir.module.getAnnotationsAttr(), set.getArrayAttr());
  // The value went to the module's property. A discardable attribute of the same name would be a
  // second copy that the typed getter does not read.
  EXPECT_FALSE(op->getDiscardableAttr("annotations"));
  EXPECT_EQ(AnnotationSet(op), set);

  // Edits by the static helpers must reach the same property, which is why the result is read back
  // through the typed getter.
  EXPECT_TRUE(AnnotationSet::addDontTouch(op));
  EXPECT_TRUE(AnnotationSet(ir.module.getAnnotationsAttr(), &context)
                  .hasDontTouch());
  EXPECT_TRUE(AnnotationSet::removeAnnotations(op, "x"));
  // The set held x and don't-touch, so removing class x leaves one annotation.
  EXPECT_EQ(ir.module.getAnnotationsAttr().size(), 1u);
  EXPECT_TRUE(op->getDiscardableAttrDictionary().empty());
  EXPECT_TRUE(succeeded(verify(op)));
}

TEST_F(ModuleAnnotationTest, DontTouchOfOpsAndValues) {
  // An inner symbol makes an op don't-touch, even one without properties.
  EXPECT_FALSE(hasDontTouch(ir.decl));
  EXPECT_FALSE(hasDontTouch(ir.decl->getResult(0)));
  // No name is given to this symbol: on an op the presence of the attribute is enough, unlike on
  // port 1 below, whose empty symbol does not count.
  ir.decl->setAttr("inner_sym", hw::InnerSymAttr::get(&context));
  EXPECT_TRUE(hasDontTouch(ir.decl));
  EXPECT_TRUE(hasDontTouch(ir.decl->getResult(0)));
  // The symbol goes first, so that the next positive answer can come just from the annotation.
  ir.decl->removeAttr("inner_sym");
  AnnotationSet::addDontTouch(ir.decl);
  EXPECT_TRUE(hasDontTouch(ir.decl->getResult(0)));

  // Module ports: a symbol with a property or a don't-touch annotation.
  EXPECT_TRUE(hasDontTouch(ir.module.getArgument(0)));
  EXPECT_FALSE(hasDontTouch(ir.module.getArgument(1)));
  EXPECT_TRUE(hasDontTouch(ir.module.getArgument(2)));
  // Port 1 holds the empty inner symbol.
  ASSERT_EQ(ir.module.getPortSymbolsAttr().size(), 3u);

  // Class ports are never don't-touch.
  Block &classBody = ir.cls.getBody().front();
  // Port 0 of the class gets a named symbol, which would make a module port don't-touch, so the
  // negative answer below is due to the class.
  cast<FModuleLike>(ir.cls.getOperation())
      .setPortSymbolAttr(0, hw::InnerSymAttr::get(str("p")));
  EXPECT_FALSE(hasDontTouch(classBody.getArgument(0)));

  // A block argument of a block without a parent op.
  Block detached;
  Value arg = detached.addArgument(IntegerType::get(&context, 1),
                                   UnknownLoc::get(&context));
  EXPECT_FALSE(hasDontTouch(arg));
  EXPECT_TRUE(AnnotationSet::get(arg).empty());
}

TEST_F(ModuleAnnotationTest, TargetsOfOps) {
  OpAnnoTarget declTarget(ir.decl);
  EXPECT_TRUE(declTarget.isOpTarget());
  EXPECT_EQ(declTarget.getModule(), FModuleLike(ir.module));
  EXPECT_EQ(declTarget.getType(), ir.decl->getResult(0).getType());
  // Two results and no inner-symbol interface: no type.
  EXPECT_FALSE(OpAnnoTarget(ir.pair).getType());
  // For a module the enclosing module is the op itself, not something further out.
  EXPECT_EQ(OpAnnoTarget(ir.module).getModule(), FModuleLike(ir.module));

  AnnotationSet set({anno("x", 1)}, &context);
  // Writing through the target stores on the op, so a set read straight from the op agrees with
  // the one read through the target.
  declTarget.setAnnotations(set);
  EXPECT_EQ(AnnotationSet(ir.decl), set);
  EXPECT_EQ(declTarget.getAnnotations(), set);

  // A module is referred to by its symbol and gains nothing.
  hw::InnerSymbolNamespace ns(ir.module);
  DictionaryAttr moduleAttrs = ir.module->getAttrDictionary();
  EXPECT_EQ(OpAnnoTarget(ir.module).getNLAReference(ns),
            FlatSymbolRefAttr::get(str("Top")));
  EXPECT_EQ(ir.module->getAttrDictionary(), moduleAttrs);

  // A declaration without a symbol gets one named from the namespace.
  auto ref = dyn_cast_or_null<hw::InnerRefAttr>(declTarget.getNLAReference(ns));
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref.getModule(), str("Top"));
  EXPECT_EQ(ref.getName(), str("sym"));
  // Asking for a reference is not a pure query: it has put the symbol on the op.
  EXPECT_EQ(hw::InnerSymbolTable::getInnerSymbol(ir.decl), str("sym"));
  // Asking again reuses it.
  EXPECT_EQ(declTarget.getNLAReference(ns), ref);

  // An op that cannot carry a symbol has no reference.
  EXPECT_FALSE(OpAnnoTarget(ir.pair).getNLAReference(ns));
}

TEST_F(ModuleAnnotationTest, TargetsOfPorts) {
  PortAnnoTarget portB(ir.module, 1);
  EXPECT_TRUE(portB.isPortTarget());
  EXPECT_FALSE(portB.isOpTarget());
  EXPECT_EQ(portB.getPortNo(), 1u);
  EXPECT_EQ(portB.getModule(), FModuleLike(ir.module));
  EXPECT_EQ(portB.getType(), ir.module.getPortType(1));
  // An external module has no body and so no block arguments; the type has to come from its port
  // list.
  EXPECT_EQ(PortAnnoTarget(ir.ext, 1).getType(),
            cast<FModuleLike>(ir.ext.getOperation()).getPortType(1));

  // Casting between the target kinds.
  AnnoTarget any = portB;
  EXPECT_TRUE(any.isa<PortAnnoTarget>());
  EXPECT_FALSE(any.isa<OpAnnoTarget>());
  EXPECT_EQ(any.cast<PortAnnoTarget>().getPortNo(), 1u);
  EXPECT_FALSE(any.dyn_cast<OpAnnoTarget>());
  EXPECT_TRUE(AnnoTarget(OpAnnoTarget(ir.decl)).isa<OpAnnoTarget>());

  AnnotationSet set({anno("x", 1)}, &context);
  portB.setAnnotations(set);
  EXPECT_EQ(portB.getAnnotations(), set);
  EXPECT_EQ(AnnotationSet::forPort(FModuleLike(ir.module), 1), set);
  EXPECT_EQ(AnnotationSet::get(ir.module.getArgument(1)), set);
  // The other ports keep theirs.
  EXPECT_TRUE(AnnotationSet::forPort(FModuleLike(ir.module), 2).hasDontTouch());
  EXPECT_TRUE(AnnotationSet::forPort(FModuleLike(ir.module), 0).empty());

  // A port gets an inner symbol when referred to; an existing one is reused.
  hw::InnerSymbolNamespace ns(ir.module);
  auto refB = dyn_cast_or_null<hw::InnerRefAttr>(portB.getNLAReference(ns));
  ASSERT_TRUE(refB);
  EXPECT_EQ(refB.getModule(), str("Top"));
  // The expected name is read back from the port rather than spelled out. Field 0 stands for the
  // whole port, so the symbol must sit there.
  EXPECT_EQ(refB, hw::InnerRefAttr::get(
                      str("Top"), FModuleLike(ir.module)
                                      .getPortSymbolAttr(1)
                                      .getSymIfExists(0)));
  // Port 0 already uses "a" in this module, so the namespace has to hand out another name.
  EXPECT_NE(refB.getName(), str("a"));
  // Port 0 was declared with @a, and its reference must name that symbol instead of adding a
  // second one.
  EXPECT_EQ(PortAnnoTarget(ir.module, 0).getNLAReference(ns),
            hw::InnerRefAttr::get(str("Top"), str("a")));
}

} // namespace

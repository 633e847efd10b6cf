//===- PathRefTest.cpp - Path references to ops ---------------------------===//

#include "ParsedCircuitFixture.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/Utils/FIRRTLUtils.h"
#include "orbek/HW/HWDialect.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// Each test passes an op and the shared builder to createPathRef, then uses the target of the
// returned path as the id to find the matching tracker annotation on that op.
class PathRefTest : public test::ParsedCircuitFixture {
protected:
  // The setup is here and not in a constructor because fatal assertions need a function returning
  // void. The hw dialect is loaded before parsing since the text holds a hw.hierpath.
  void SetUp() override {
    context.loadDialect<hw::HWDialect>();
    parse(R"mlir(
firrtl.circuit "Top" {
  hw.hierpath private @nla [@Top::@sym, @Child]
  firrtl.module private @Child() {}
  firrtl.module @Top() {
    firrtl.instance c sym @sym @Child()
    %w = firrtl.wire {annotations = [{class = "other"}]} : !firrtl.uint<1>
  }
  firrtl.class @Paths() {}
}
)mlir");
    top->walk([&](Operation *op) {
      // The builder points at the end of the body of @Paths, so new path ops land inside the
      // class.
      if (auto cls = dyn_cast<ClassOp>(op))
        builder.emplace(cls.getLoc(), cls.getBodyBlock(),
                        cls.getBodyBlock()->end());
      if (auto p = dyn_cast<hw::HierPathOp>(op))
        nla = p;
      if (auto inst = dyn_cast<InstanceOp>(op))
        instance = inst;
      // @Top is an FModuleOp as well, so the name decides which module is kept.
      if (auto mod = dyn_cast<FModuleOp>(op); mod && mod.getName() == "Child")
        child = mod;
    });
    ASSERT_TRUE(builder && nla && instance && child);
  }

  /// The tracker annotation of `op` carrying `id`, or null.
  DictionaryAttr tracker(Operation *op, DistinctAttr id) {
    // Annotations without an id, such as the wire's "other", give a null member and do not match.
    for (Annotation anno : AnnotationSet(op))
      if (anno.getMember("id") == id)
        return anno.getDict();
    return {};
  }

  // Optional because the builder needs a location and a block, which exist only after parsing.
  std::optional<ImplicitLocOpBuilder> builder;
  hw::HierPathOp nla;
  InstanceOp instance;
  FModuleOp child;
};

TEST_F(PathRefTest, WireIsAReference) {
  Operation *wire = value("w").getDefiningOp();
  // The empty second argument means no hierarchical path, so the tracker gets no "orbek.nonlocal"
  // member.
  PathOp path = createPathRef(wire, {}, *builder);
  ASSERT_TRUE(path);
  EXPECT_EQ(path.getTargetKind(), TargetKind::Reference);
  // The existing annotation stays; the tracker is added after it.
  AnnotationSet annos(wire);
  ASSERT_EQ(annos.size(), 2u);
  EXPECT_TRUE(annos.hasAnnotation("other"));
  DictionaryAttr anno = tracker(wire, path.getTarget());
  ASSERT_TRUE(anno);
  EXPECT_EQ(anno.get("class"), StringAttr::get(&context, "orbek.tracker"));
  EXPECT_FALSE(anno.get("orbek.nonlocal"));
  // The two members are the class and the id.
  EXPECT_EQ(anno.size(), 2u);
  EXPECT_TRUE(succeeded(verify(*top)));
}

TEST_F(PathRefTest, InstancesAndModulesAreInstances) {
  // Given a hierarchical path, the tracker refers to it by symbol name, here @nla.
  PathOp toInstance = createPathRef(instance, nla, *builder);
  EXPECT_EQ(toInstance.getTargetKind(), TargetKind::Instance);
  DictionaryAttr anno = tracker(instance, toInstance.getTarget());
  ASSERT_TRUE(anno);
  EXPECT_EQ(anno.get("orbek.nonlocal"),
            FlatSymbolRefAttr::get(&context, "nla"));

  PathOp toModule = createPathRef(child, {}, *builder);
  EXPECT_EQ(toModule.getTargetKind(), TargetKind::Instance);
  EXPECT_TRUE(tracker(child, toModule.getTarget()));
  // Every path gets an identifier of its own.
  EXPECT_NE(toModule.getTarget(), toInstance.getTarget());
}

TEST_F(PathRefTest, WithoutAnOpOnlyThePathIsMade) {
  // Counting ops before and after shows that just one op, the path itself, is added. The wire
  // still has its single "other" annotation.
  size_t before = 0;
  top->walk([&](Operation *) { ++before; });
  PathOp path = createPathRef(nullptr, {}, *builder);
  ASSERT_TRUE(path);
  EXPECT_EQ(path.getTargetKind(), TargetKind::Reference);
  size_t after = 0;
  top->walk([&](Operation *) { ++after; });
  EXPECT_EQ(after, before + 1);
  EXPECT_TRUE(AnnotationSet(value("w").getDefiningOp()).size() == 1);
}

} // namespace

//===- TraitQueryTest.cpp - Trait queries of the registered op classes ----===//
//
// The primitive, module-like and circuit ops answer MLIR's trait query from
// a list built once per class. Whatever answers it, the registered op must
// name exactly the traits and interfaces of its class: MLIR's own scan over
// the class's trait list is the reference, asked about every trait id of
// every class below and about ids that none of them has.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

template <typename ConcreteOp, template <typename> class... Traits>
void appendTraitIds(const Op<ConcreteOp, Traits...> *,
                    llvm::SmallVectorImpl<TypeID> &ids) {
  (ids.push_back(TypeID::get<Traits>()), ...);
}

template <typename ConcreteOp, template <typename> class... Traits>
bool referenceHasTrait(const Op<ConcreteOp, Traits...> *, TypeID id) {
  return op_definition_impl::hasTrait<Traits...>(id);
}

template <typename... Ops>
struct OpList {};

// Ops that answer from the cached list (primitive ops of every shape,
// module-likes, the circuit), and ops that keep MLIR's query.
using CheckedOps =
    OpList<AddPrimOp, AndPrimOp, BitsPrimOp, HeadPrimOp, CatPrimOp,
           MuxPrimOp, NotPrimOp, AsSIntPrimOp, DShlPrimOp, EQPrimOp,
           FModuleOp, FExtModuleOp, FIntModuleOp, FMemModuleOp, ClassOp,
           ExtClassOp, CircuitOp, ConstantOp, WireOp, NodeOp,
           MatchingConnectOp, InstanceOp>;

template <typename... Ops>
void appendAllTraitIds(OpList<Ops...>, llvm::SmallVectorImpl<TypeID> &ids) {
  (appendTraitIds(static_cast<const Ops *>(nullptr), ids), ...);
}

template <typename OpTy>
void checkOp(MLIRContext &context, llvm::ArrayRef<TypeID> ids) {
  auto name = RegisteredOperationName::lookup(OpTy::getOperationName(),
                                              &context);
  ASSERT_TRUE(name.has_value()) << OpTy::getOperationName().str();
  for (auto [index, id] : llvm::enumerate(ids))
    EXPECT_EQ(name->hasTrait(id),
              referenceHasTrait(static_cast<const OpTy *>(nullptr), id))
        << OpTy::getOperationName().str() << " id #" << index;
}

template <typename... Ops>
void checkAll(OpList<Ops...>, MLIRContext &context,
              llvm::ArrayRef<TypeID> ids) {
  (checkOp<Ops>(context, ids), ...);
}

TEST(TraitQueryTest, RegisteredOpsNameExactlyTheirClassTraits) {
  MLIRContext context;
  context.getOrLoadDialect<FIRRTLDialect>();
  llvm::SmallVector<TypeID> ids;
  appendAllTraitIds(CheckedOps{}, ids);
  // Ids that some or none of the classes carry: a builtin op's traits, a
  // terminator's, and the id of no trait at all.
  appendTraitIds(static_cast<const ModuleOp *>(nullptr), ids);
  ids.push_back(TypeID::get<FIRRTLDialect>());
  ids.push_back(TypeID::get<OpTrait::IsTerminator>());
  checkAll(CheckedOps{}, context, ids);

  // A few answers the rewrite driver and the verifier rely on, stated
  // directly.
  auto has = [&](StringRef name, TypeID id) {
    return RegisteredOperationName::lookup(name, &context)->hasTrait(id);
  };
  EXPECT_TRUE(has("firrtl.module", TypeID::get<OpTrait::NoTerminator>()));
  EXPECT_FALSE(has("firrtl.module", TypeID::get<OpTrait::IsTerminator>()));
  EXPECT_TRUE(has("firrtl.circuit", TypeID::get<OpTrait::SymbolTable>()));
  EXPECT_FALSE(has("firrtl.circuit",
                   TypeID::get<OpTrait::HasRecursiveMemoryEffects>()));
  EXPECT_TRUE(has("firrtl.add", TypeID::get<OpTrait::IsCommutative>()));
  EXPECT_FALSE(has("firrtl.add", TypeID::get<OpTrait::ConstantLike>()));
  EXPECT_FALSE(has("firrtl.sub", TypeID::get<OpTrait::IsCommutative>()));
  EXPECT_TRUE(has("firrtl.constant", TypeID::get<OpTrait::ConstantLike>()));
}

} // namespace

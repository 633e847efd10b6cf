//===- TraitQueryTest.cpp - Trait queries of the registered op classes ----===//
//
// Every firrtl and chirrtl op answers MLIR's trait query from a list built
// once per class. Whatever answers it, the registered op must name exactly
// the traits and interfaces of its class: MLIR's own scan over the class's
// trait list is the reference, asked about every trait id of every class of
// both dialects and about ids that none of them has.
//
//===----------------------------------------------------------------------===//

#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/CHIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringSet.h"
#include "gtest/gtest.h"

#include <type_traits>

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

// Every op class of each dialect, from the generated op lists.
using FIRRTLOps = OpList<
#define GET_OP_LIST
#include "FIRRTLOpList.inc"
    >;
using CHIRRTLOps = OpList<
#define GET_OP_LIST
#include "orbek/Dialect/FIRRTL/IR/CHIRRTL.cpp.inc"
    >;

template <typename... Ops>
void appendAllTraitIds(OpList<Ops...>, llvm::SmallVectorImpl<TypeID> &ids) {
  (appendTraitIds(static_cast<const Ops *>(nullptr), ids), ...);
}

template <typename OpTy>
void checkOp(MLIRContext &context, llvm::ArrayRef<TypeID> ids,
             llvm::StringSet<> &checked) {
  StringRef opName = OpTy::getOperationName();
  checked.insert(opName);
  // The class hides `mlir::Op`'s query with the one built once.
  EXPECT_TRUE((std::is_same_v<decltype(OpTy::getHasTraitFn()),
                              decltype(orbek::firrtl::detail::getHasTraitFn<OpTy>())>))
      << opName.str() << " keeps MLIR's trait query";
  auto name = RegisteredOperationName::lookup(opName, &context);
  ASSERT_TRUE(name.has_value()) << opName.str();
  for (auto [index, id] : llvm::enumerate(ids))
    EXPECT_EQ(name->hasTrait(id),
              referenceHasTrait(static_cast<const OpTy *>(nullptr), id))
        << opName.str() << " id #" << index;
}

template <typename... Ops>
void checkAll(OpList<Ops...>, MLIRContext &context, llvm::ArrayRef<TypeID> ids,
              llvm::StringSet<> &checked) {
  (checkOp<Ops>(context, ids, checked), ...);
}

TEST(TraitQueryTest, RegisteredOpsNameExactlyTheirClassTraits) {
  MLIRContext context;
  context.getOrLoadDialect<FIRRTLDialect>();
  context.getOrLoadDialect<orbek::chirrtl::CHIRRTLDialect>();

  llvm::SmallVector<TypeID> allIds;
  appendAllTraitIds(FIRRTLOps{}, allIds);
  appendAllTraitIds(CHIRRTLOps{}, allIds);
  // Ids that some or none of the classes carry: a builtin op's traits, a
  // terminator's, and the id of no trait at all.
  appendTraitIds(static_cast<const ModuleOp *>(nullptr), allIds);
  allIds.push_back(TypeID::get<FIRRTLDialect>());
  allIds.push_back(TypeID::get<OpTrait::IsTerminator>());
  llvm::SmallVector<TypeID> ids;
  llvm::DenseSet<TypeID> seen;
  for (TypeID id : allIds)
    if (seen.insert(id).second)
      ids.push_back(id);

  llvm::StringSet<> checked;
  checkAll(FIRRTLOps{}, context, ids, checked);
  checkAll(CHIRRTLOps{}, context, ids, checked);

  // The lists cover every op the two dialects register.
  size_t numRegistered = 0;
  for (RegisteredOperationName name : context.getRegisteredOperations()) {
    StringRef dialect = name.getDialectNamespace();
    if (dialect != "firrtl" && dialect != "chirrtl")
      continue;
    ++numRegistered;
    EXPECT_TRUE(checked.contains(name.getStringRef()))
        << name.getStringRef().str() << " is not checked";
  }
  EXPECT_EQ(numRegistered, checked.size());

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
  EXPECT_FALSE(has("firrtl.module", TypeID::get<OpTrait::SymbolTable>()));
  EXPECT_FALSE(has("firrtl.when", TypeID::get<OpTrait::SymbolTable>()));
  EXPECT_TRUE(has("firrtl.when", TypeID::get<OpTrait::NoTerminator>()));
  EXPECT_TRUE(has("firrtl.instance",
                  TypeID::get<SymbolUserOpInterface::Trait>()));
  EXPECT_TRUE(has("firrtl.add", TypeID::get<OpTrait::IsCommutative>()));
  EXPECT_FALSE(has("firrtl.add", TypeID::get<OpTrait::ConstantLike>()));
  EXPECT_FALSE(has("firrtl.sub", TypeID::get<OpTrait::IsCommutative>()));
  EXPECT_TRUE(has("firrtl.constant", TypeID::get<OpTrait::ConstantLike>()));
  EXPECT_TRUE(has("chirrtl.memoryport",
                  TypeID::get<OpAsmOpInterface::Trait>()));
  EXPECT_FALSE(has("chirrtl.combmem", TypeID::get<OpTrait::ConstantLike>()));
}

} // namespace

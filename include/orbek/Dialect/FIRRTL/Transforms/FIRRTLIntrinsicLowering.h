//===- FIRRTLIntrinsicLowering.h - Lowering of generic intrinsics -*- C++ -*-=//
//
// A registry maps intrinsic names to converters and rewrites the generic
// intrinsic ops of one module into the ops their names stand for. Dialects
// contribute converters through `IntrinsicLoweringDialectInterface`; a caller
// fills a registry through `IntrinsicLoweringInterfaceCollection` (or
// `addConverter`) and calls `lower` once per module.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICLOWERING_H
#define ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICLOWERING_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLGenericIntrinsic.h"
#include "mlir/IR/DialectInterface.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Support/TypeID.h"
#include "llvm/ADT/DenseMap.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include <memory>

namespace orbek::firrtl {
class IntrinsicLoweringDialectInterface;
} // namespace orbek::firrtl

MLIR_DECLARE_EXPLICIT_TYPE_ID(orbek::firrtl::IntrinsicLoweringDialectInterface)

namespace orbek::firrtl {

/// Turns one generic intrinsic op into the op its name stands for. A
/// converter overrides either `checkAndConvert` or both `check` and
/// `convert`; converters hold no state.
class IntrinsicConverter {
public:
  virtual void anchor();
  virtual ~IntrinsicConverter() = default;

  /// True when the op is malformed; the error has been emitted.
  virtual bool check(GenericIntrinsic gi);
  /// Builds the replacement and replaces the op.
  virtual void convert(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                       mlir::PatternRewriter &rewriter);
  /// `check`, then `convertChecked` when the op is well formed.
  virtual mlir::LogicalResult
  checkAndConvert(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                  mlir::PatternRewriter &rewriter);

protected:
  /// Replaces an op that `check` accepted: `convert`, which cannot fail.
  virtual mlir::LogicalResult convertChecked(GenericIntrinsic gi,
                                             GenericIntrinsicOpAdaptor adaptor,
                                             mlir::PatternRewriter &rewriter);
};

/// A converter whose replacement is one op made by `build`. Its
/// `checkAndConvert` verifies the new op and makes sure the generic op's
/// result types can be reached from the new op's (through the lowering's
/// wire bridge) before replacing; otherwise the new op is erased and the
/// conversion fails with an error, so no malformed op is ever left behind.
class IntrinsicBuildingConverter : public IntrinsicConverter {
public:
  /// Creates the replacement op at the rewriter's insertion point.
  virtual mlir::Operation *build(GenericIntrinsic gi,
                                 GenericIntrinsicOpAdaptor adaptor,
                                 mlir::PatternRewriter &rewriter) = 0;

  void convert(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
               mlir::PatternRewriter &rewriter) override;

protected:
  mlir::LogicalResult convertChecked(GenericIntrinsic gi,
                                     GenericIntrinsicOpAdaptor adaptor,
                                     mlir::PatternRewriter &rewriter) override;
};

/// A converter that builds `Op` from all inputs of the generic op and no
/// attributes; subclasses supply `check`. The result types are those `Op`
/// infers, so a declared result that the op's verifier would not accept
/// (a const one, say) never reaches the op: the wire bridge adapts it or
/// the conversion fails.
template <typename Op>
class IntrinsicOpConverter : public IntrinsicBuildingConverter {
public:
  mlir::Operation *build(GenericIntrinsic gi, GenericIntrinsicOpAdaptor adaptor,
                         mlir::PatternRewriter &rewriter) override {
    mlir::Operation *op = gi.getOp();
    mlir::ValueRange operands = adaptor.getOperands();
    llvm::SmallVector<mlir::Type> types;
    bool inferred = false;
    if constexpr (Op::template hasTrait<mlir::InferTypeOpInterface::Trait>())
      inferred = mlir::succeeded(Op::inferReturnTypes(
          rewriter.getContext(), op->getLoc(), operands,
          mlir::DictionaryAttr(), mlir::OpaqueProperties(nullptr),
          mlir::RegionRange(), types));
    if (!inferred)
      types.assign(op->result_type_begin(), op->result_type_end());
    mlir::OperationState state(op->getLoc(), Op::getOperationName(), operands,
                               types);
    return rewriter.create(state);
  }
};

/// The converters of intrinsic names, and the driver that applies them.
class IntrinsicLowerings {
public:
  using ConversionMapTy =
      llvm::DenseMap<mlir::StringAttr, std::unique_ptr<IntrinsicConverter>>;

  explicit IntrinsicLowerings(mlir::MLIRContext *context)
      : context(context) {}

  /// Registers a `T` under `name`; the converter registered first under a
  /// name stays.
  template <typename T> void addConverter(llvm::StringRef name) {
    static_assert(std::is_base_of_v<IntrinsicConverter, T>,
                  "converters derive from IntrinsicConverter");
    conversions.try_emplace(mlir::StringAttr::get(context, name),
                            std::make_unique<T>());
  }

  /// Converts the generic intrinsic ops nested in `module`: the number of
  /// ops converted, or failure. With `allowUnknown`, ops whose name has no
  /// converter stay as they are; otherwise they are errors.
  mlir::FailureOr<size_t> lower(FModuleOp module, bool allowUnknown = false);

  /// The converter registered under `name`, or null.
  const IntrinsicConverter *lookup(llvm::StringRef name) const;
  /// The number of registered names.
  size_t size() const { return conversions.size(); }

  mlir::MLIRContext *getContext() const { return context; }

private:
  mlir::MLIRContext *context;
  ConversionMapTy conversions;
};

/// Whether a value of type `actual` can stand for one of type `requested`
/// through a wire: both are hardware types, equivalent and the requested one
/// at least as wide.
bool canBridgeIntrinsicResult(mlir::Type requested, mlir::Type actual);

/// A dialect's contribution of intrinsic converters.
class IntrinsicLoweringDialectInterface
    : public mlir::DialectInterface::Base<IntrinsicLoweringDialectInterface> {
public:
  IntrinsicLoweringDialectInterface(mlir::Dialect *dialect) : Base(dialect) {}
  ~IntrinsicLoweringDialectInterface() override;
  virtual void populateIntrinsicLowerings(IntrinsicLowerings &lowering) const = 0;
};

/// The intrinsic-lowering interfaces of every loaded dialect that has one.
struct IntrinsicLoweringInterfaceCollection
    : public mlir::DialectInterfaceCollection<
          IntrinsicLoweringDialectInterface> {
  using Base::Base;
  /// Asks each interface in turn to fill `lowering`.
  void populateIntrinsicLowerings(IntrinsicLowerings &lowering) const;
};

/// The `firrtl` dialect's interface: its table of intrinsics.
struct FIRRTLIntrinsicLoweringDialectInterface
    : public IntrinsicLoweringDialectInterface {
  using IntrinsicLoweringDialectInterface::IntrinsicLoweringDialectInterface;
  void populateIntrinsicLowerings(IntrinsicLowerings &lowering) const override;
};

/// Registers the `firrtl` dialect's intrinsics, each under "orbek." and
/// "orbek_" names.
void populateFIRRTLIntrinsicLowerings(IntrinsicLowerings &lowering);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICLOWERING_H

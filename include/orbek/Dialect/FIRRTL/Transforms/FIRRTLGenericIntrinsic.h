//===- FIRRTLGenericIntrinsic.h - Checks of generic intrinsics --*- C++ -*-===//
//
// `GenericIntrinsic` views one `firrtl.int.generic` op for the converters of
// intrinsic lowering: counts, parameter lookup, and one check per structural
// rule a converter may demand. Every failing check emits one error on the op
// whose text starts with the intrinsic's name, so a converter that runs its
// checks in turn and stops at the first failure reports exactly one error.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLGENERICINTRINSIC_H
#define ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLGENERICINTRINSIC_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Support/LogicalResult.h"
#include "llvm/ADT/STLFunctionalExtras.h"

namespace orbek::firrtl {

class GenericIntrinsic {
public:
  GenericIntrinsic(GenericIntrinsicOp op) : op(op) {}

  GenericIntrinsicOp getOp() const { return op; }
  llvm::StringRef getName() const {
    return GenericIntrinsicOp(op).getIntrinsic();
  }

  /// An error on the op whose text so far is the intrinsic's name.
  mlir::InFlightDiagnostic emitError();

  unsigned getNumInputs();

  /// The first parameter called `name`, or null.
  ParamDeclAttr getParamByName(llvm::StringRef name);

  /// The value of the first parameter called `name` as a `T`, or null when
  /// there is none or its value is not a `T`.
  template <typename T> T getParamValue(llvm::StringRef name) {
    ParamDeclAttr param = getParamByName(name);
    return param ? llvm::dyn_cast_or_null<T>(param.getValue()) : T();
  }

  /// The integer parameter `name` as a signless 64-bit attribute of its low
  /// 64 bits read as unsigned; null when there is no integer parameter of
  /// that name.
  mlir::IntegerAttr getParamAsUInt64Attr(llvm::StringRef name);

  //===--------------------------------------------------------------------===//
  // Counts
  //===--------------------------------------------------------------------===//

  /// Between n and n + c inputs.
  mlir::ParseResult hasNInputs(unsigned n, unsigned c = 0);
  /// Between n and n + c parameters.
  mlir::ParseResult hasNParam(unsigned n, unsigned c = 0);
  /// A result that is exactly a bundle of n fields.
  mlir::ParseResult hasNOutputElements(unsigned n);
  mlir::ParseResult hasNoOutput();
  mlir::ParseResult hasOutput();

  //===--------------------------------------------------------------------===//
  // Parameters
  //===--------------------------------------------------------------------===//

  /// A parameter `name` holding a string; absence passes when `optional`.
  mlir::ParseResult namedParam(llvm::StringRef name, bool optional = false);
  /// A parameter `name` holding an integer; absence passes when `optional`.
  mlir::ParseResult namedIntParam(llvm::StringRef name, bool optional = false);

  //===--------------------------------------------------------------------===//
  // Inputs
  //===--------------------------------------------------------------------===//

  /// Input n exists and its type satisfies `predicate`; otherwise the error
  /// " input n <message>" (or " missing input n").
  mlir::ParseResult
  checkInputType(unsigned n, const llvm::Twine &message,
                 llvm::function_ref<bool(mlir::Type)> predicate);

  template <typename T> mlir::ParseResult typedInput(unsigned n) {
    return checkInputType(n, "not of correct type",
                          [](mlir::Type type) { return llvm::isa<T>(type); });
  }

  template <typename T> mlir::ParseResult sizedInput(unsigned n, int32_t size) {
    return checkInputType(n, "not size " + llvm::Twine(size),
                          [size](mlir::Type type) {
                            return hasExactWidth<T>(type, size);
                          });
  }

  mlir::ParseResult hasResetInput(unsigned n);

  //===--------------------------------------------------------------------===//
  // Output
  //===--------------------------------------------------------------------===//

  template <typename T> mlir::ParseResult typedOutput() {
    if (failed(hasOutput()))
      return mlir::failure();
    if (llvm::isa<T>(op.getResult().getType()))
      return mlir::success();
    return emitError() << " output not of correct type";
  }

  template <typename T> mlir::ParseResult sizedOutput(int32_t size) {
    if (failed(typedOutput<T>()))
      return mlir::failure();
    if (hasExactWidth<T>(op.getResult().getType(), size))
      return mlir::success();
    return emitError() << " output not size " << size;
  }

  /// Field n of the result bundle exists, is called `name` and its type
  /// (const when the bundle is) satisfies `predicate`.
  mlir::ParseResult
  checkOutputElement(unsigned n, llvm::StringRef name,
                     const llvm::Twine &message,
                     llvm::function_ref<bool(mlir::Type)> predicate);

  template <typename T>
  mlir::ParseResult sizedOutputElement(unsigned n, llvm::StringRef name,
                                       int32_t size) {
    return checkOutputElement(n, name, "not size " + llvm::Twine(size),
                              [size](mlir::Type type) {
                                return hasExactWidth<T>(type, size);
                              });
  }

  mlir::ParseResult hasOutputElement(unsigned n, llvm::StringRef name);

private:
  /// Exactly a `T` with a known width equal to `size`.
  template <typename T> static bool hasExactWidth(mlir::Type type, int32_t size) {
    auto typed = llvm::dyn_cast<T>(type);
    return typed && typed.getWidthOrSentinel() >= 0 &&
           typed.getWidthOrSentinel() == size;
  }

  /// The shared body of the two named-parameter checks.
  mlir::ParseResult checkNamedParam(llvm::StringRef name, bool optional,
                                    llvm::StringRef kind,
                                    llvm::function_ref<bool(mlir::Attribute)>
                                        isKind);

  GenericIntrinsicOp op;
};

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_TRANSFORMS_FIRRTLGENERICINTRINSIC_H

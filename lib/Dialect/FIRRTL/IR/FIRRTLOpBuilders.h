//===- FIRRTLOpBuilders.h - Builders shared by every op -------*- C++ -*-===//
//
// What the attribute-list builders of every op (declared once by the op base
// class in FIRRTLOps.td) share. MLIR's generated builders of that shape turn
// the list into properties with no diagnostic callback, and an entry of the
// wrong kind calls it; these report the entry at the op's location and stop
// the program with "Property conversion failed.", the fatal error of a
// builder misused by its caller.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPBUILDERS_H
#define ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPBUILDERS_H

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OperationSupport.h"
#include "llvm/Support/ErrorHandling.h"

#include <type_traits>

namespace orbek::firrtl::impl {

/// The generated property conversion of an op class.
template <typename PropertiesT>
using PropertiesFromAttr = llvm::LogicalResult (*)(
    PropertiesT &, mlir::Attribute,
    llvm::function_ref<mlir::InFlightDiagnostic()>);

/// Adds `operands`, `attributes` and `numRegions` empty regions to `state`.
void addAttributeListParts(mlir::OperationState &state,
                           mlir::ValueRange operands,
                           llvm::ArrayRef<mlir::NamedAttribute> attributes,
                           unsigned numRegions);

/// Reports the failed conversion of the attributes of `state` into
/// properties and stops the program.
[[noreturn]] void reportPropertyConversionFailure();

/// Fills `state` from an attribute list as MLIR's generated builders do, and
/// turns a non-empty list into the op's properties through `convert`; an
/// entry of the wrong kind is reported at the state's location and stops the
/// program. The result types are left to the caller.
template <typename PropertiesT>
void buildFromAttributeList(mlir::OperationState &state,
                            mlir::ValueRange operands,
                            llvm::ArrayRef<mlir::NamedAttribute> attributes,
                            unsigned numRegions,
                            PropertiesFromAttr<PropertiesT> convert) {
  addAttributeListParts(state, operands, attributes, numRegions);
  if constexpr (!std::is_same_v<PropertiesT, mlir::EmptyProperties>) {
    if (attributes.empty())
      return;
    auto &properties = state.getOrAddProperties<PropertiesT>();
    if (failed(convert(properties,
                       state.attributes.getDictionary(state.getContext()),
                       [&] { return mlir::emitError(state.location); })))
      reportPropertyConversionFailure();
  }
}

} // namespace orbek::firrtl::impl

#endif // ORBEK_LIB_DIALECT_FIRRTL_FIRRTLOPBUILDERS_H

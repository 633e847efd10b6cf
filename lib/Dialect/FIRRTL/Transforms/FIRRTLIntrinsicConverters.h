//===- FIRRTLIntrinsicConverters.h - Converters of the intrinsic table ----===//
//
// The converter classes behind the firrtl dialect's table of intrinsic names,
// declared here so that the table can name them; each is defined with its
// family (view, verification, clock/reset/utility). Converters are
// stateless: an object is only its virtual table.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICCONVERTERS_H
#define ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICCONVERTERS_H

#include "orbek/Dialect/FIRRTL/Transforms/FIRRTLIntrinsicLowering.h"

namespace orbek::firrtl::intrinsics {

//===----------------------------------------------------------------------===//
// Shared helpers
//===----------------------------------------------------------------------===//

/// The text of the string parameter `name` as a string without a type, or
/// null when there is none. A parameter's string may carry a type
/// (`label: i64 = "x"`), but the ops built from it take their names, labels,
/// messages and file names untyped, as their custom forms print them bare;
/// every converter reads its string parameters through this.
inline mlir::StringAttr getStringParam(GenericIntrinsic gi,
                                       llvm::StringRef name) {
  auto value = gi.getParamValue<mlir::StringAttr>(name);
  if (!value)
    return value;
  return mlir::StringAttr::get(value.getContext(), value.getValue());
}

/// The pieces of a ";"-separated list, empty pieces dropped, in order.
inline llvm::SmallVector<llvm::StringRef>
splitListPieces(llvm::StringRef text) {
  llvm::SmallVector<llvm::StringRef> pieces;
  text.split(pieces, ';', /*MaxSplit=*/-1, /*KeepEmpty=*/false);
  return pieces;
}

/// The pieces of a ";"-separated list as an array of strings.
inline mlir::ArrayAttr splitList(mlir::Builder &builder, llvm::StringRef text) {
  return builder.getStrArrayAttr(splitListPieces(text));
}

/// Declares a building converter whose `check` and `build` are defined out
/// of line with its family; the other converter headers use it too.
#define ORBEK_BUILDING_CONVERTER(NAME)                                         \
  class NAME : public IntrinsicBuildingConverter {                             \
  public:                                                                      \
    bool check(GenericIntrinsic gi) override;                                  \
    mlir::Operation *build(GenericIntrinsic gi,                                \
                           GenericIntrinsicOpAdaptor adaptor,                  \
                           mlir::PatternRewriter &rewriter) override;          \
  }

//===----------------------------------------------------------------------===//
// View
//===----------------------------------------------------------------------===//

class ViewConverter : public IntrinsicConverter {
public:
  mlir::LogicalResult checkAndConvert(GenericIntrinsic gi,
                                      GenericIntrinsicOpAdaptor adaptor,
                                      mlir::PatternRewriter &rewriter) override;
};

//===----------------------------------------------------------------------===//
// Verification
//===----------------------------------------------------------------------===//

/// hdl_assert, hdl_assume and, with `ifElseFatal`, hdl_ifelsefatal.
template <typename OpTy, bool ifElseFatal>
class OrbekAssertConverter : public IntrinsicConverter {
public:
  mlir::LogicalResult checkAndConvert(GenericIntrinsic gi,
                                      GenericIntrinsicOpAdaptor adaptor,
                                      mlir::PatternRewriter &rewriter) override;
};

ORBEK_BUILDING_CONVERTER(OrbekCoverConverter);
ORBEK_BUILDING_CONVERTER(OrbekUnclockedAssumeConverter);

/// The property-level verification intrinsics, one per op.
template <typename OpTy> ORBEK_BUILDING_CONVERTER(OrbekVerifConverter);

//===----------------------------------------------------------------------===//
// Clock division, plus-args, DPI calls and mux cells
//===----------------------------------------------------------------------===//

ORBEK_BUILDING_CONVERTER(OrbekClockDividerConverter);
ORBEK_BUILDING_CONVERTER(OrbekDPICallConverter);
ORBEK_BUILDING_CONVERTER(OrbekMux2CellConverter);
ORBEK_BUILDING_CONVERTER(OrbekMux4CellConverter);
ORBEK_BUILDING_CONVERTER(OrbekPlusArgTestConverter);
ORBEK_BUILDING_CONVERTER(OrbekPlusArgValueConverter);

} // namespace orbek::firrtl::intrinsics

#endif // ORBEK_LIB_DIALECT_FIRRTL_TRANSFORMS_FIRRTLINTRINSICCONVERTERS_H

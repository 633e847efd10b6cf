//===- InitAllDialects.h - The dialects of the tools -------------*- C++ -*-===//
//
// The dialects a driver registers to read and write IR of this library: the
// firrtl and chirrtl dialects and the platform dialects beside them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_INITALLDIALECTS_H
#define ORBEK_INITALLDIALECTS_H

#include "orbek/Dialect/FIRRTL/IR/CHIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/OM/OMDialect.h"
#include "orbek/SV/SVDialect.h"
#include "orbek/Seq/SeqDialect.h"
#include "mlir/IR/DialectRegistry.h"

namespace orbek {

inline void registerAllDialects(mlir::DialectRegistry &registry) {
  registry.insert<firrtl::FIRRTLDialect, chirrtl::CHIRRTLDialect,
                  hw::HWDialect, om::OMDialect, sv::SVDialect,
                  seq::SeqDialect>();
}

} // namespace orbek

#endif // ORBEK_INITALLDIALECTS_H

//===- FIRRTLMemoryTaps.h - Memory-tap annotations --------------*- C++ -*-===//
//
// The handler of the memory-tap annotation, which makes the whole contents
// of a behavioral memory visible at a sink elsewhere in the design. It builds
// the value next to the memory (one read port per address without reference
// types, a debug port otherwise) and records a wiring problem for the caller
// to solve.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLMEMORYTAPS_H
#define ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLMEMORYTAPS_H

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationHelper.h"

namespace orbek::firrtl {

/// The class of the memory-tap annotation.
inline constexpr llvm::StringLiteral memTapClass =
    "velmar.enterprise.meridor.MemTapAnnotation";

/// Applies a memory-tap annotation: its "source" names a `chirrtl.combmem`
/// and the first entry of its "sink" the op whose first result receives the
/// memory's contents as a vector; "sink" has one entry per address. The
/// target the annotation was attached to is not used. On success one wiring
/// problem is added to `state`; failures are reported as errors.
mlir::LogicalResult applyMRTMemTaps(const AnnoPathValue &target,
                                    mlir::DictionaryAttr anno,
                                    ApplyState &state);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_UTILS_FIRRTLMEMORYTAPS_H

//===- FIRRTLInnerSymbolUtils.h - Finding and adding inner symbols -*- C++ -*-//
//
// Inner symbols name declarations and ports inside a module so that they can
// be referred to from outside as (module, symbol). These functions translate
// between field references and inner-symbol targets, and find or add the
// symbol of a target. New symbols are named "sym" (made unique by the
// module's inner-symbol namespace), are public and name the target's field.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLINNERSYMBOLUTILS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLINNERSYMBOLUTILS_H

#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/InnerSymbolNamespace.h"
#include "orbek/HW/InnerSymbolTable.h"
#include "orbek/Support/FieldRef.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include <utility>

namespace orbek::firrtl {

class FModuleLike;

/// Supplies the namespace to name a new symbol from; called only when a
/// symbol has to be made, at most once per call.
using GetNamespaceCallback = llvm::function_ref<hw::InnerSymbolNamespace &()>;
/// As above, given the module the symbol is made in.
using GetModuleNamespaceCallback =
    llvm::function_ref<hw::InnerSymbolNamespace &(FModuleLike)>;

/// The inner-symbol target of a field reference: a port of the op owning the
/// block for a block argument, else the defining op itself (whatever result
/// the value is).
hw::InnerSymTarget getTargetFor(FieldRef ref);

/// The field reference an inner-symbol target names: the op's symbol target
/// result, or the body argument of a `firrtl.module` port. Null when the
/// target has no such value (an op without `hw::InnerSymbolOpInterface` or
/// without a target result, a port of any other op).
FieldRef getFieldRefForTarget(const hw::InnerSymTarget &target);

/// Returns `attr` and its symbol for `fieldID` when it has one; otherwise
/// `attr` with a new public symbol for `fieldID` added in field-ID order,
/// and that symbol's name.
std::pair<hw::InnerSymAttr, mlir::StringAttr>
getOrAddInnerSym(mlir::MLIRContext *context, hw::InnerSymAttr attr,
                 uint64_t fieldID, GetNamespaceCallback getNamespace);

/// The name of the target's symbol, adding one (stored on the op or port)
/// when needed. Null when the target cannot carry a symbol: an op without
/// `hw::InnerSymbolOpInterface`, or a port of an op that is not module-like.
mlir::StringAttr getOrAddInnerSym(const hw::InnerSymTarget &target,
                                  GetNamespaceCallback getNamespace);
/// As above; the callback is given the target's module: the nearest
/// enclosing `firrtl.module` of an op (null when there is none, e.g. inside a
/// class), or the module-like op of a port.
mlir::StringAttr getOrAddInnerSym(const hw::InnerSymTarget &target,
                                  GetModuleNamespaceCallback getNamespace);

/// An inner reference (module name, symbol) to the target, adding a symbol
/// when needed. Null when the target has no module to refer into (an op
/// outside any `firrtl.module`, a port of an op that is not module-like) or
/// cannot carry a symbol.
hw::InnerRefAttr getInnerRefTo(const hw::InnerSymTarget &target,
                               GetModuleNamespaceCallback getNamespace);

/// An inner reference to the op as a whole (field 0).
hw::InnerRefAttr getInnerRefTo(mlir::Operation *op,
                               GetModuleNamespaceCallback getNamespace);

/// An inner reference to port `portNo` of a module-like op (field 0).
hw::InnerRefAttr getInnerRefTo(FModuleLike module, size_t portNo,
                               GetModuleNamespaceCallback getNamespace);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLINNERSYMBOLUTILS_H

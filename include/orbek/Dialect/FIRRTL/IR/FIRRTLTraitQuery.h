//===- FIRRTLTraitQuery.h - Trait queries from a list built once -*- C++ -*-===//
//
// MLIR answers `Operation::hasTrait` by building the op class's list of trait
// ids anew on every call: one guarded static per trait and interface. The
// greedy rewrite driver asks it of every op it visits (is it a constant, a
// terminator, does it have recursive effects), of the defining op of every
// operand it folds, and of every enclosing module and circuit again after
// each change inside them; the symbol-table check after verification asks
// every op of the circuit whether it is a symbol table. Every firrtl and
// chirrtl op declares `getHasTraitFn` (which hides `mlir::Op`'s) as the one
// below: the same list, built once per op class.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_H

#include "mlir/IR/OpDefinition.h"
#include "mlir/Support/TypeID.h"

namespace orbek {
namespace firrtl {
namespace detail {

/// Whether `id` names one of the traits or interfaces of the op class
/// `ConcreteOp`, given as its `mlir::Op` base (a null pointer selects it).
template <typename ConcreteOp, template <typename> class... Traits>
bool hasTraitOf(const mlir::Op<ConcreteOp, Traits...> *, mlir::TypeID id) {
  if constexpr (sizeof...(Traits) == 0) {
    return false;
  } else {
    static const mlir::TypeID ids[] = {mlir::TypeID::get<Traits>()...};
    // A loop of known length, which the compiler unrolls.
    for (mlir::TypeID trait : ids)
      if (trait == id)
        return true;
    return false;
  }
}

/// The trait query of `ConcreteOp`, in the form MLIR's op registration calls.
template <typename ConcreteOp>
auto getHasTraitFn() {
  return [](mlir::TypeID id) {
    return hasTraitOf(static_cast<const ConcreteOp *>(nullptr), id);
  };
}

} // namespace detail
} // namespace firrtl
} // namespace orbek

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_H

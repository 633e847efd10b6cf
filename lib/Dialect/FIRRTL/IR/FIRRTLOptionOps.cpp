//===- FIRRTLOptionOps.cpp - Options and option cases ---------------------===//
//
// Options and their cases are declarative; the one hand-written check is
// that a case's `case_macro` names a macro declaration of the circuit.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/SV/SVOps.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

LogicalResult
OptionCaseOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  FlatSymbolRefAttr caseMacro = getCaseMacroAttr();
  if (!caseMacro)
    return success();

  // Macros are declared at the top of the circuit.
  auto circuit = (*this)->getParentOfType<CircuitOp>();
  Operation *macro =
      circuit ? symbolTables.lookupSymbolIn(circuit, caseMacro) : nullptr;
  if (!macro)
    return emitOpError("case_macro references an undefined symbol: ")
           << caseMacro;
  if (!isa<sv::MacroDeclOp>(macro))
    return emitOpError("case_macro must reference a macro declaration");
  return success();
}

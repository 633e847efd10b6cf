//===- InstanceChoiceMacroTable.cpp - Macros of option cases --------------===//

#include "orbek/Dialect/FIRRTL/Utils/InstanceChoiceMacroTable.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "mlir/IR/BuiltinOps.h"

using namespace mlir;
using namespace orbek::firrtl;

InstanceChoiceMacroTable::InstanceChoiceMacroTable(Operation *op) {
  Operation *circuit = op;
  // A builtin module stands for its first circuit. Null, a module without a circuit or any other
  // op leaves the table empty.
  if (auto module = dyn_cast_or_null<ModuleOp>(op)) {
    auto circuits = module.getBody()->getOps<CircuitOp>();
    circuit = circuits.empty() ? nullptr : *circuits.begin();
  }
  if (!isa_and_nonnull<CircuitOp>(circuit))
    return;
  // Walking the blocks lets an empty region contribute nothing. The key pairs option and case,
  // since different options may use the same case name. The table is a snapshot and does not
  // follow later changes to the ops.
  for (Block &block : circuit->getRegion(0))
    for (auto option : block.getOps<OptionOp>())
      for (Block &caseBlock : option->getRegion(0))
        for (auto optionCase : caseBlock.getOps<OptionCaseOp>())
          macros[{option.getSymNameAttr(), optionCase.getSymNameAttr()}] =
              optionCase.getCaseMacroAttr();
}

FlatSymbolRefAttr
InstanceChoiceMacroTable::getMacro(StringAttr optionName,
                                   StringAttr caseName) const {
  // find leaves the map unchanged for an unknown pair, which yields a null reference.
  auto it = macros.find({optionName, caseName});
  return it == macros.end() ? FlatSymbolRefAttr() : it->second;
}

#ifndef ORBEK_SEQ_SEQTYPES_TD
#define ORBEK_SEQ_SEQTYPES_TD

include "orbek/Seq/SeqDialect.td"
include "mlir/IR/AttrTypeBase.td"

def ClockType : TypeDef<SeqDialect, "Clock"> {
  let mnemonic = "clock";
  let summary = "A clock signal";
  let description = [{
    The type of a clock in lowered hardware: `!seq.clock`.
  }];
}

#endif // ORBEK_SEQ_SEQTYPES_TD

// One op of a downstream dialect, over the installed firrtl types.
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.td"

def Downstream_Dialect : Dialect {
  let name = "downstream";
  let cppNamespace = "::downstream";
  let dependentDialects = ["::orbek::firrtl::FIRRTLDialect"];
}

// The sum of a value and itself, one bit wider.
def Downstream_DoubleOp : Op<Downstream_Dialect, "double", [Pure]> {
  let arguments = (ins UIntType:$input);
  let results = (outs UIntType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `->` type($result)";
}

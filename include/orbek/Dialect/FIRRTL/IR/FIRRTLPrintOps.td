//===- FIRRTLPrintOps.td - Print statements -*- tablegen -*-===//
//
// The print and flush statements and the special substitutions (simulation
// time, hierarchical module name) that their format strings may use. The
// format strings are stored as written: the stages that lower the ops read
// them.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLPRINTOPS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLPRINTOPS_TD

include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// printf
//===----------------------------------------------------------------------===//

def PrintFOp : FIRRTLOp<"printf"> {
  let summary = "prints a formatted message at a clock edge";
  let description = [{
      firrtl.printf %clk, %en, "a" {name = "p"} (%x) : !firrtl.clock,
          !firrtl.uint<1>, !firrtl.uint<8>
  }];

  let arguments = (ins AnyClockType:$clock, UInt1Type:$cond,
                       UntypedStrAttr:$formatString,
                       Variadic<PrintfOperandType>:$substitutions,
                       UntypedStrAttr:$name);
  let results = (outs);

  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// fprintf
//===----------------------------------------------------------------------===//

def FPrintFOp : FIRRTLOp<"fprintf", [AttrSizedOperandSegments]> {
  let summary = "prints a formatted message to a file at a clock edge";
  let description = [{
    The output file's name is itself a format string, with substitutions of
    its own.

      firrtl.fprintf %clk, %en, "t%d.log"(%i), "v=%x"(%v) {name = "f"} :
          !firrtl.clock, !firrtl.uint<1>, !firrtl.uint<4>, !firrtl.uint<16>
  }];

  let arguments = (ins AnyClockType:$clock, UInt1Type:$cond,
                       UntypedStrAttr:$outputFile,
                       Variadic<PrintfOperandType>:$outputFileSubstitutions,
                       UntypedStrAttr:$formatString,
                       Variadic<PrintfOperandType>:$substitutions,
                       UntypedStrAttr:$name);
  let results = (outs);

  let hasCustomAssemblyFormat = 1;
}

//===----------------------------------------------------------------------===//
// fflush
//===----------------------------------------------------------------------===//

def FFlushOp : FIRRTLOp<"fflush"> {
  let summary = "flushes print output at a clock edge";
  let description = [{
    Without an output file the op names no file; with one, the file's name
    is a format string with substitutions, as in `firrtl.fprintf`.

      firrtl.fflush %clk, %en : !firrtl.clock, !firrtl.uint<1>
      firrtl.fflush %clk, %en, "t%d.log"(%i) : !firrtl.clock, !firrtl.uint<1>,
          !firrtl.uint<4>
  }];

  let arguments = (ins AnyClockType:$clock, UInt1Type:$cond,
                       OptionalAttr<UntypedStrAttr>:$outputFile,
                       Variadic<PrintfOperandType>:$outputFileSubstitutions);
  let results = (outs);

  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Value":$clock, "::mlir::Value":$cond), [{
      build($_builder, $_state, clock, cond, ::mlir::StringAttr(),
            ::mlir::ValueRange());
    }]>
  ];

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Special substitutions
//===----------------------------------------------------------------------===//

// An op making the format-string value that stands for `what`; its result
// is named `resultName`.
class FStringOp<string mnemonic, string what, string resultName>
    : FIRRTLOp<mnemonic, [Pure,
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "the substitution of " # what # " in a format string";
  let description = [{
      %}] # resultName # [{ = firrtl.}] # mnemonic # [{ : !firrtl.fstring
  }];

  let arguments = (ins);
  let results = (outs FormatStringType:$result);
  let assemblyFormat = "attr-dict `:` type($result)";

  let extraClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setNameFn) {
      setNameFn(getResult(), "}] # resultName # [{");
    }
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *context, ::std::optional<::mlir::Location>,
        ::mlir::ValueRange, ::mlir::DictionaryAttr, ::mlir::OpaqueProperties,
        ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      inferredReturnTypes.push_back(::orbek::firrtl::FStringType::get(context));
      return ::mlir::success();
    }
  }];
}

def TimeOp : FStringOp<"fstring.time", "the simulation time", "time">;
def HierarchicalModuleNameOp
    : FStringOp<"fstring.hierarchicalmodulename",
                "the hierarchical name of the printing module instance",
                "hierarchicalmodulename">;

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLPRINTOPS_TD

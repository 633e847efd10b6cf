//===- CHIRRTL.td - Ops of the chirrtl dialect -------------*- tablegen -*-===//
//
// Behavioral memories, their ports and debug ports. The hand-written parts
// live in CHIRRTLMemories.cpp (the memory declarations and the assembly
// helpers they share) and CHIRRTLPorts.cpp (memory and debug ports).
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_CHIRRTL_TD
#define ORBEK_DIALECT_FIRRTL_CHIRRTL_TD

include "orbek/Dialect/FIRRTL/IR/CHIRRTLTypes.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLConstraints.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLOpBuilders.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.td"
include "orbek/Dialect/FIRRTL/IR/FIRRTLTraitQuery.td"
include "orbek/HW/InnerSymbolTable.td"

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"

class CHIRRTLOp<string mnemonic, list<Trait> traits = []>
    : OpWithAttrListBuilders<CHIRRTLDialect, mnemonic, traits> {
  let extraClassDeclaration = traitQueryDeclaration;
}

// A memory port's direction, a signless 32-bit integer restricted to the
// cases of `MemDirAttr`.
def MemDirAttrConstraint : DescribedAttr<MemDirAttr, "Memory Direction Enum">;

//===----------------------------------------------------------------------===//
// Behavioral memories
//===----------------------------------------------------------------------===//

// What the two memory declarations share: a named declaration without ports,
// whose result type gives the word type and the depth.
class CHIRRTLMemoryOp<string mnemonic> : CHIRRTLOp<mnemonic, [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InnerSymbolOpInterface, FNamableOp]> {
  let results = (outs CMemoryType:$result);

  dag memoryArguments = (ins
    UntypedStrAttr:$name,
    NameKindAttrConstraint:$nameKind,
    AnnotationArrayAttr:$annotations,
    OptionalAttr<InnerSymAttrConstraint>:$inner_sym,
    OptionalAttr<MemoryInitAttrConstraint>:$init,
    OptionalAttr<UntypedStrAttr>:$prefix
  );

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The inner symbol names the memory op itself.
    static ::std::optional<size_t> getTargetResultIndex() {
      return ::std::nullopt;
    }
  }];
}

def CombMemOp : CHIRRTLMemoryOp<"combmem"> {
  let summary = "a behavioral memory with combinational reads";
  let description = [{
      %mem = chirrtl.combmem : !chirrtl.cmemory<uint<8>, 16>
  }];
  let arguments = memoryArguments;
  let assemblyFormat = [{
    (`sym` $inner_sym^)? `` custom<NameKind>($nameKind)
    `` custom<CHIRRTLOp>(attr-dict, "getOperationName()") `:`
    custom<AnyType>(type($result))
  }];
  let builders = attrListBuilders # [
    // A memory of `numElements` words of `elementType`, with an inner symbol
    // when `innerSym` is given.
    OpBuilder<(ins "::orbek::firrtl::FIRRTLBaseType":$elementType,
                   "uint64_t":$numElements, "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::mlir::ArrayAttr":$annotations,
                   CArg<"::mlir::StringAttr", "{}">:$innerSym,
                   CArg<"::orbek::firrtl::MemoryInitAttr", "{}">:$init)>
  ];
}

def SeqMemOp : CHIRRTLMemoryOp<"seqmem"> {
  let summary = "a behavioral memory with sequential reads";
  let description = [{
      %mem = chirrtl.seqmem Undefined : !chirrtl.cmemory<uint<8>, 16>
  }];
  let arguments = !con((ins RUWBehaviorAttrConstraint:$ruw), memoryArguments);
  let assemblyFormat = [{
    (`sym` $inner_sym^)? `` custom<NameKind>($nameKind) $ruw
    custom<CHIRRTLOp>(attr-dict, "getOperationName()") `:`
    custom<AnyType>(type($result))
  }];
  let builders = attrListBuilders # [
    OpBuilder<(ins "::orbek::firrtl::FIRRTLBaseType":$elementType,
                   "uint64_t":$numElements,
                   "::orbek::firrtl::RUWBehavior":$ruw,
                   "::llvm::StringRef":$name,
                   "::orbek::firrtl::NameKindEnum":$nameKind,
                   "::mlir::ArrayAttr":$annotations,
                   CArg<"::mlir::StringAttr", "{}">:$innerSym,
                   CArg<"::orbek::firrtl::MemoryInitAttr", "{}">:$init)>
  ];
}

//===----------------------------------------------------------------------===//
// Memory ports
//===----------------------------------------------------------------------===//

def MemoryPortOp : CHIRRTLOp<"memoryport", [
    DeclareOpInterfaceMethods<InferTypeOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "declares a port of a behavioral memory";
  let description = [{
    Yields the port's data value, of the memory's element type, and the port
    handle, which exactly one `chirrtl.memoryport.access` binds to an address
    and a clock.

      %r_data, %r_port = chirrtl.memoryport Read %mem {name = "r"}
          : (!chirrtl.cmemory<uint<8>, 16>) -> (!firrtl.uint<8>,
                                                !chirrtl.cmemoryport)
  }];
  let arguments = (ins CMemoryType:$memory,
                       MemDirAttrConstraint:$direction,
                       UntypedStrAttr:$name,
                       AnnotationArrayAttr:$annotations);
  let results = (outs BaseType:$data, CMemoryPortType:$port);
  let assemblyFormat = [{
    custom<MemoryPortDirection>($direction) $memory
    `` custom<MemoryPortAttrDict>(attr-dict, "getOperationName()") `:`
    functional-type(operands, results)
  }];
  let hasVerifier = 1;
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Type":$dataType, "::mlir::Value":$memory,
                   "::orbek::firrtl::MemDirAttr":$direction,
                   CArg<"::llvm::StringRef", "{}">:$name,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations)>
  ];
  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The access op that holds the first use of the port handle; null when
    /// the handle has no use or its user is of another kind.
    MemoryPortAccessOp getAccess();
  }];
}

def MemoryPortAccessOp : CHIRRTLOp<"memoryport.access"> {
  let summary = "binds a memory port to an address and a clock";
  let description = [{
      chirrtl.memoryport.access %r_port[%addr], %clk
          : !chirrtl.cmemoryport, !firrtl.uint<4>, !firrtl.clock
  }];
  let arguments = (ins CMemoryPortType:$port, AnyIntType:$index,
                       AnyClockType:$clock);
  let assemblyFormat = [{
    $port `[` $index `]` `,` $clock attr-dict `:` type(operands)
  }];
}

//===----------------------------------------------------------------------===//
// Debug ports
//===----------------------------------------------------------------------===//

def MemoryDebugPortOp : CHIRRTLOp<"debugport", [
    DeclareOpInterfaceMethods<InferTypeOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "a probe of the whole contents of a behavioral memory";
  let description = [{
      %d_data = chirrtl.debugport %mem {name = "d"}
          : (!chirrtl.cmemory<uint<8>, 16>) -> !firrtl.probe<vector<uint<8>, 16>>
  }];
  let arguments = (ins CMemoryType:$memory,
                       UntypedStrAttr:$name,
                       AnnotationArrayAttr:$annotations);
  let results = (outs ReferenceType:$data);
  let assemblyFormat = [{
    $memory custom<MemoryPortAttrDict>(attr-dict, "getOperationName()") `:`
    functional-type(operands, results)
  }];
  let builders = attrListBuilders # [
    OpBuilder<(ins "::mlir::Type":$resultType, "::mlir::Value":$memory,
                   CArg<"::llvm::StringRef", "{}">:$name,
                   CArg<"::llvm::ArrayRef<::mlir::Attribute>", "{}">:
                       $annotations)>
  ];
}

#endif // ORBEK_DIALECT_FIRRTL_CHIRRTL_TD

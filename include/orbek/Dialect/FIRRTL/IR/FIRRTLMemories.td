//===- FIRRTLMemories.td - Memory ops of the firrtl dialect -*- tablegen -*-===//
//
// Memories: `firrtl.mem` and its port bundles. The port kinds, port types and
// memory-wide queries are hand-written in FIRRTLMemOpPorts.cpp, the verifier
// in FIRRTLMemOpVerifier.cpp, the syntax in FIRRTLMemOpSyntax.cpp and the
// canonicalization patterns in FIRRTLMemoryCanonicalizations.cpp.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD

def MemOp : FIRRTLOp<"mem", [ParentOneOf<DeclarationParents>,
    DeclareOpInterfaceMethods<CombDataFlow>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    InnerSymbolOpInterface, FNamableOp]> {
  let summary = "a memory with explicit port bundles";
  let description = [{
    An array of `depth` words of one data type, reached through its ports.
    Result i is port i, named `portNames[i]`; its kind (read, write,
    read-write or debug) follows from the field names of its bundle type,
    and the whole bundle type then follows from the kind, the depth, the data
    type and the mask width.

      %mem_r = firrtl.mem Undefined {depth = 16 : i64, name = "mem",
                 portNames = ["r"], readLatency = 0 : i32,
                 writeLatency = 1 : i32}
                 : !firrtl.bundle<addr: uint<4>, en: uint<1>, clk: clock,
                                  data flip: uint<8>>
  }];

  let arguments = (ins
    NonNegativeI32Attr:$readLatency,
    PositiveI32Attr:$writeLatency,
    PositiveI64Attr:$depth,
    RUWBehaviorAttrConstraint:$ruw,
    UntypedStrArrayAttr:$portNames,
    UntypedStrAttr:$name,
    NameKindAttrConstraint:$nameKind,
    AnnotationArrayAttr:$annotations,
    PortAnnotationsAttr:$portAnnotations,
    OptionalAttr<InnerSymAttrConstraint>:$inner_sym,
    OptionalAttr<MemoryInitAttrConstraint>:$init,
    OptionalAttr<UntypedStrAttr>:$prefix
  );
  let results = (outs Variadic<AnyFIRRTLType>:$results);

  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasCanonicalizer = 1;

  let extraClassDeclaration = traitQueryDeclaration # [{
    /// The kind of a port, read off the field names of its bundle type.
    enum PortKind : uint32_t { Read = 0, Write = 1, ReadWrite = 2, Debug = 3 };

    /// The name of port `index`; null past the last name.
    ::mlir::StringAttr getPortNameAttr(size_t index);
    /// The type of port `index`.
    ::orbek::firrtl::FIRRTLType getPortType(size_t index);
    /// The kind of port `index`.
    PortKind getPortKind(size_t index);
    /// The first port of that name, or null.
    ::mlir::Value getPortNamed(::mlir::StringAttr name);
    ::mlir::Value getPortNamed(::llvm::StringRef name);
    /// The kind of the port of that name; `Debug`, which carries no data
    /// fields, when no port has it.
    PortKind getPortKind(::llvm::StringRef portName);
    /// (name, kind) of every port, in port order.
    ::llvm::SmallVector<std::pair<::mlir::StringAttr, PortKind>> getPorts();
    /// Counts the ports of each kind.
    void getNumPorts(size_t &numReadPorts, size_t &numWritePorts,
                     size_t &numReadWritePorts, size_t &numDbgsPorts);
    /// The annotations of port `index`; null past the last entry or when the
    /// entry is not an array.
    ::mlir::ArrayAttr getPortAnnotation(unsigned index);
    /// Replaces the annotations of all ports.
    void setAllPortAnnotations(::llvm::ArrayRef<::mlir::Attribute> annotations);

    /// The data type, read from port 0; null when the memory has no ports or
    /// port 0 does not hold one.
    ::orbek::firrtl::FIRRTLBaseType getDataType();
    /// The mask width of the first write or read-write port with a ground
    /// mask; 0 when there is none.
    size_t getMaskBits();
    /// The width of an address numbering `depth` words; at least 1.
    size_t getAddrBits();
    /// The width of an address numbering `depth` words; at least 1.
    static size_t getAddrBits(uint64_t depth);

    /// The port type of a port of kind `portKind`. A mask width of 0 stands
    /// for the data type's own mask type.
    static ::orbek::firrtl::FIRRTLType
    getTypeForPort(uint64_t depth, ::orbek::firrtl::FIRRTLBaseType dataType,
                   PortKind portKind, size_t maskBits = 0);

    /// The memory's configuration and module name, `FIRRTLMem_...` unless a
    /// "modName" attribute names the module. A data type without a known
    /// width (or a memory without ports) is reported as an error and counts
    /// as width 0. The `struct` keyword declares `FirMemory` in the
    /// enclosing namespace; FIRRTLMemories.h defines it.
    struct FirMemory getSummary();

    /// The inner symbol names the memory op itself, never a port.
    static ::std::optional<size_t> getTargetResultIndex() {
      return ::std::nullopt;
    }
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLMEMORIES_TD

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_TD

include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.td"
include "orbek/HW/FieldIDTypeInterface.td"
include "mlir/IR/AttrTypeBase.td"

// Marks the types that carry a width parameter.
def WidthQualifiedTypeTrait : NativeTypeTrait<"WidthQualifiedTypeTrait"> {
  let cppNamespace = "::orbek::firrtl";
}

// Every firrtl type is printed and parsed by the dialect's own type hooks, so
// none of them has a mnemonic; the type name is given explicitly instead.
class FIRRTLDialectType<string name, string shortName, list<Trait> traits = [],
                        string baseCppClass = "::orbek::firrtl::FIRRTLType">
    : TypeDef<FIRRTLDialect, name, traits, baseCppClass> {
  let typeName = "firrtl." # shortName;
}

class FIRRTLBaseDialectType<string name, string shortName,
                            list<Trait> traits = [],
                            string baseCppClass =
                                "::orbek::firrtl::FIRRTLBaseType">
    : FIRRTLDialectType<name, shortName, traits, baseCppClass>;

// The definitions below are in registration order.

//===----------------------------------------------------------------------===//
// Ground types
//===----------------------------------------------------------------------===//

// Integer and analog types: a width (-1 when uninferred) and a const flag.
class WidthDialectType<string name, string shortName, string baseCppClass>
    : FIRRTLBaseDialectType<name, shortName, [WidthQualifiedTypeTrait],
                            baseCppClass> {
  let parameters = (ins "int32_t":$width, "bool":$isConst);
  let genStorageClass = 0;
  let storageClass = "WidthTypeStorage";
  let genAccessors = 0;
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "int32_t":$width, CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, width, isConst);
    }]>,
    TypeBuilder<(ins "std::optional<int32_t>":$width,
                     CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, width ? *width : -1, isConst);
    }]>,
    TypeBuilder<(ins), [{ return $_get($_ctxt, -1, false); }]>,
  ];
  let extraClassDeclaration = [{
    /// The width, or -1 when it is not yet inferred.
    int32_t getWidthOrSentinel() const;
    /// The width, when inferred.
    std::optional<int32_t> getWidth() const;
    bool hasWidth() const { return getWidthOrSentinel() >= 0; }
    /// The same type with the given const flag.
  }] # name # "Type getConstType(bool isConst) const;\n";
}

def SIntType : WidthDialectType<"SInt", "sint", "::orbek::firrtl::IntType"> {
  let summary = "signed integer of a given or inferred width";
}

def UIntType : WidthDialectType<"UInt", "uint", "::orbek::firrtl::IntType"> {
  let summary = "unsigned integer of a given or inferred width";
}

// Parameterless hardware types: only the const flag.
class FlagDialectType<string name, string shortName>
    : FIRRTLBaseDialectType<name, shortName> {
  let parameters = (ins "bool":$isConst);
  let genStorageClass = 0;
  let storageClass = "FIRRTLBaseTypeStorage";
  let genAccessors = 0;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, isConst);
    }]>,
  ];
  let extraClassDeclaration = name # "Type getConstType(bool isConst) const;\n";
}

def ClockType : FlagDialectType<"Clock", "clock"> {
  let summary = "clock signal";
}
def ResetType : FlagDialectType<"Reset", "reset"> {
  let summary = "reset of a kind not yet inferred";
}
def AsyncResetType : FlagDialectType<"AsyncReset", "asyncreset"> {
  let summary = "asynchronous reset";
}

def AnalogType : WidthDialectType<"Analog", "analog",
                                  "::orbek::firrtl::FIRRTLBaseType"> {
  let summary = "analog wire of a given or inferred width";
}

//===----------------------------------------------------------------------===//
// Vectors and bundles
//===----------------------------------------------------------------------===//

defvar FieldIDMethods = DeclareTypeInterfaceMethods<FieldIDTypeInterface>;

def FVectorType : FIRRTLBaseDialectType<"FVector", "vector", [FieldIDMethods]> {
  let summary = "fixed-length vector of a hardware type";
  let parameters = (ins "::orbek::firrtl::FIRRTLBaseType":$elementType,
                        "uint64_t":$numElements, "bool":$isConst);
  let genStorageClass = 0;
  let genAccessors = 0;
  // Rejects a vector whose field IDs do not fit in 64 bits.
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins
        "::orbek::firrtl::FIRRTLBaseType":$elementType,
        "uint64_t":$numElements, CArg<"bool", "false">:$isConst), [{
      return $_get(elementType.getContext(), elementType, numElements,
                   isConst);
    }]>,
  ];
  let extraClassDeclaration = [{
    ::orbek::firrtl::FIRRTLBaseType getElementType() const;
    uint64_t getNumElements() const;
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    /// The element type, made const when the vector is const.
    ::orbek::firrtl::FIRRTLBaseType getElementTypePreservingConst() const;

    FVectorType getConstType(bool isConst) const;
    ::orbek::firrtl::FIRRTLBaseType getPassiveType() const;
    ::orbek::firrtl::FIRRTLBaseType getAnonymousType() const;
    ::orbek::firrtl::FIRRTLBaseType getAllConstDroppedType() const;
  }];
}

def OpenVectorType : FIRRTLDialectType<"OpenVector", "openvector",
                                       [FieldIDMethods]> {
  let summary = "fixed-length vector of any firrtl type";
  let parameters = (ins "::orbek::firrtl::FIRRTLType":$elementType,
                        "uint64_t":$numElements, "bool":$isConst);
  let genStorageClass = 0;
  let genAccessors = 0;
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins
        "::orbek::firrtl::FIRRTLType":$elementType,
        "uint64_t":$numElements, CArg<"bool", "false">:$isConst), [{
      return $_get(elementType.getContext(), elementType, numElements,
                   isConst);
    }]>,
  ];
  let extraClassDeclaration = [{
    ::orbek::firrtl::FIRRTLType getElementType() const;
    uint64_t getNumElements() const;
    bool isConst() const;
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    /// The element type, made const when the vector is const.
    ::orbek::firrtl::FIRRTLType getElementTypePreservingConst() const;

    OpenVectorType getConstType(bool isConst) const;
  }];
}

def BundleType : FIRRTLBaseDialectType<"Bundle", "bundle", [FieldIDMethods]> {
  let summary = "record of named, possibly flipped hardware fields";
  let parameters = (ins ArrayRefParameter<"BundleElement">:$elements,
                        "bool":$isConst);
  let genStorageClass = 0;
  let genAccessors = 0;
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<BundleElement>":$elements,
                     CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, elements, isConst);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// One field: its name, whether it is flipped, and its type.
    struct BundleElement {
      ::mlir::StringAttr name;
      bool isFlip;
      ::orbek::firrtl::FIRRTLBaseType type;

      BundleElement(::mlir::StringAttr name, bool isFlip,
                    ::orbek::firrtl::FIRRTLBaseType type)
          : name(name), isFlip(isFlip), type(type) {}
      bool operator==(const BundleElement &other) const {
        return name == other.name && isFlip == other.isFlip &&
               type == other.type;
      }
      bool operator!=(const BundleElement &other) const {
        return !(*this == other);
      }
      friend ::llvm::hash_code hash_value(const BundleElement &element) {
        return ::llvm::hash_combine(element.name, element.isFlip,
                                    element.type);
      }
    };

    using ElementType = BundleElement;

    ::llvm::ArrayRef<BundleElement> getElements() const;
    size_t getNumElements() const { return getElements().size(); }
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    std::optional<unsigned> getElementIndex(::mlir::StringAttr name) const;
    std::optional<unsigned> getElementIndex(::llvm::StringRef name) const;
    ::mlir::StringAttr getElementNameAttr(size_t index) const;
    ::llvm::StringRef getElementName(size_t index) const;
    std::optional<BundleElement> getElement(::mlir::StringAttr name) const;
    std::optional<BundleElement> getElement(::llvm::StringRef name) const;
    BundleElement getElement(size_t index) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(::mlir::StringAttr name) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(::llvm::StringRef name) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(size_t index) const;

    /// The type of field `index`, made const when the bundle is const.
    ::orbek::firrtl::FIRRTLBaseType getElementTypePreservingConst(size_t index) const;

    BundleType getConstType(bool isConst) const;
    ::orbek::firrtl::FIRRTLBaseType getPassiveType() const;
    ::orbek::firrtl::FIRRTLBaseType getAnonymousType() const;
    ::orbek::firrtl::FIRRTLBaseType getAllConstDroppedType() const;

    using iterator = ::llvm::ArrayRef<BundleElement>::iterator;
    iterator begin() const { return getElements().begin(); }
    iterator end() const { return getElements().end(); }
  }];
}

def OpenBundleType : FIRRTLDialectType<"OpenBundle", "openbundle",
                                       [FieldIDMethods]> {
  let summary = "record of named, possibly flipped fields of any firrtl type";
  let parameters = (ins ArrayRefParameter<"BundleElement">:$elements,
                        "bool":$isConst);
  let genStorageClass = 0;
  let genAccessors = 0;
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<BundleElement>":$elements,
                     CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, elements, isConst);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// One field: its name, whether it is flipped, and its type.
    struct BundleElement {
      ::mlir::StringAttr name;
      bool isFlip;
      ::orbek::firrtl::FIRRTLType type;

      BundleElement(::mlir::StringAttr name, bool isFlip,
                    ::orbek::firrtl::FIRRTLType type)
          : name(name), isFlip(isFlip), type(type) {}
      bool operator==(const BundleElement &other) const {
        return name == other.name && isFlip == other.isFlip &&
               type == other.type;
      }
      bool operator!=(const BundleElement &other) const {
        return !(*this == other);
      }
      friend ::llvm::hash_code hash_value(const BundleElement &element) {
        return ::llvm::hash_combine(element.name, element.isFlip,
                                    element.type);
      }
    };

    using ElementType = BundleElement;

    ::llvm::ArrayRef<BundleElement> getElements() const;
    size_t getNumElements() const { return getElements().size(); }
    bool isConst() const;
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    std::optional<unsigned> getElementIndex(::mlir::StringAttr name) const;
    std::optional<unsigned> getElementIndex(::llvm::StringRef name) const;
    ::mlir::StringAttr getElementNameAttr(size_t index) const;
    ::llvm::StringRef getElementName(size_t index) const;
    std::optional<BundleElement> getElement(::mlir::StringAttr name) const;
    std::optional<BundleElement> getElement(::llvm::StringRef name) const;
    BundleElement getElement(size_t index) const;
    ::orbek::firrtl::FIRRTLType getElementType(::mlir::StringAttr name) const;
    ::orbek::firrtl::FIRRTLType getElementType(::llvm::StringRef name) const;
    ::orbek::firrtl::FIRRTLType getElementType(size_t index) const;

    /// The type of field `index`, made const when the bundle is const.
    ::orbek::firrtl::FIRRTLType getElementTypePreservingConst(size_t index) const;

    OpenBundleType getConstType(bool isConst) const;

    using iterator = ::llvm::ArrayRef<BundleElement>::iterator;
    iterator begin() const { return getElements().begin(); }
    iterator end() const { return getElements().end(); }
  }];
}

//===----------------------------------------------------------------------===//
// Enums
//===----------------------------------------------------------------------===//

def FEnumType : FIRRTLBaseDialectType<"FEnum", "enum"> {
  let summary = "tagged union of named variants with hardware payloads";
  let parameters = (ins ArrayRefParameter<"EnumElement">:$elements,
                        "bool":$isConst);
  let genStorageClass = 0;
  let genAccessors = 0;
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<EnumElement>":$elements,
                     CArg<"bool", "false">:$isConst), [{
      return $_get($_ctxt, elements, isConst);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// One variant: its name, its tag value and its payload type.
    struct EnumElement {
      ::mlir::StringAttr name;
      ::mlir::IntegerAttr value;
      ::orbek::firrtl::FIRRTLBaseType type;

      EnumElement(::mlir::StringAttr name, ::mlir::IntegerAttr value,
                  ::orbek::firrtl::FIRRTLBaseType type)
          : name(name), value(value), type(type) {}
      bool operator==(const EnumElement &other) const {
        return name == other.name && value == other.value &&
               type == other.type;
      }
      bool operator!=(const EnumElement &other) const {
        return !(*this == other);
      }
      friend ::llvm::hash_code hash_value(const EnumElement &element) {
        return ::llvm::hash_combine(element.name, element.value,
                                    element.type);
      }
    };

    using ElementType = EnumElement;

    ::llvm::ArrayRef<EnumElement> getElements() const;
    size_t getNumElements() const { return getElements().size(); }
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    std::optional<unsigned> getElementIndex(::mlir::StringAttr name) const;
    std::optional<unsigned> getElementIndex(::llvm::StringRef name) const;
    ::mlir::StringAttr getElementNameAttr(size_t index) const;
    ::llvm::StringRef getElementName(size_t index) const;
    ::mlir::IntegerAttr getElementValueAttr(size_t index) const;
    ::llvm::APInt getElementValue(size_t index) const;
    std::optional<EnumElement> getElement(::mlir::StringAttr name) const;
    std::optional<EnumElement> getElement(::llvm::StringRef name) const;
    EnumElement getElement(size_t index) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(::mlir::StringAttr name) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(::llvm::StringRef name) const;
    ::orbek::firrtl::FIRRTLBaseType getElementType(size_t index) const;

    /// The payload of variant `index`, made const when the enum is const.
    ::orbek::firrtl::FIRRTLBaseType getElementTypePreservingConst(size_t index) const;

    /// The width of the tag values (0 without variants).
    uint32_t getTagWidth() const;
    /// The largest payload width, payload aliases counting the bits of
    /// their inner types. 2^64 - 1 when a payload is wider than a signed
    /// 64-bit number can count.
    uint64_t getDataWidth() const;
    /// Data width plus tag width; 2^64 - 1 when the data width is.
    uint64_t getBitWidth() const;

    FEnumType getConstType(bool isConst) const;
    ::orbek::firrtl::FIRRTLBaseType getAnonymousType() const;
    ::orbek::firrtl::FIRRTLBaseType getAllConstDroppedType() const;

    using iterator = ::llvm::ArrayRef<EnumElement>::iterator;
    iterator begin() const { return getElements().begin(); }
    iterator end() const { return getElements().end(); }
  }];
}

//===----------------------------------------------------------------------===//
// Probes, left-hand sides and aliases
//===----------------------------------------------------------------------===//

def RefType : FIRRTLDialectType<"Ref", "ref"> {
  let summary = "probe or read-write probe of a hardware value";
  let parameters = (ins "::orbek::firrtl::FIRRTLBaseType":$type,
                        "bool":$forceable,
                        "::mlir::SymbolRefAttr":$layer);
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins
        "::orbek::firrtl::FIRRTLBaseType":$type,
        CArg<"bool", "false">:$forceable,
        CArg<"::mlir::SymbolRefAttr", "{}">:$layer), [{
      return $_get(type.getContext(), type, forceable, layer);
    }]>,
  ];
  let extraClassDeclaration = [{
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;
  }];
}

def LHSType : FIRRTLDialectType<"LHS", "lhs"> {
  let summary = "left-hand side of a hardware type";
  let parameters = (ins "::orbek::firrtl::FIRRTLBaseType":$type);
  let genVerifyDecl = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins
        "::orbek::firrtl::FIRRTLBaseType":$type), [{
      return $_get(type.getContext(), type);
    }]>,
  ];
}

def BaseTypeAliasType : FIRRTLBaseDialectType<"BaseTypeAlias", "alias",
                                              [FieldIDMethods]> {
  let summary = "named alias of a hardware type";
  let parameters = (ins "::mlir::StringAttr":$name,
                        "::orbek::firrtl::FIRRTLBaseType":$innerType);
  let genStorageClass = 0;
  let storageClass = "BaseTypeAliasStorage";
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::StringAttr":$name,
        "::orbek::firrtl::FIRRTLBaseType":$innerType), [{
      return $_get(name.getContext(), name, innerType);
    }]>,
  ];
  let extraClassDeclaration = [{
    ::orbek::firrtl::RecursiveTypeProperties
    getRecursiveTypeProperties() const;

    /// Keep the alias when `type` is its inner type, else drop it.
    ::orbek::firrtl::FIRRTLBaseType
    getModifiedType(::orbek::firrtl::FIRRTLBaseType type) const;

    ::orbek::firrtl::FIRRTLBaseType getAnonymousType() const;
    ::orbek::firrtl::FIRRTLBaseType getPassiveType() const;
    ::orbek::firrtl::FIRRTLBaseType getAllConstDroppedType() const;
    ::orbek::firrtl::FIRRTLBaseType getConstType(bool isConst) const;
  }];
}

//===----------------------------------------------------------------------===//
// Property types
//===----------------------------------------------------------------------===//

def ClassType : FIRRTLDialectType<"Class", "propClass", [FieldIDMethods]> {
  let summary = "type of an object of a class";
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$name,
                        ArrayRefParameter<"::orbek::firrtl::ClassElement">:
                            $elements);
  let genStorageClass = 0;
  let genAccessors = 0;
  // Rejects a class whose field IDs do not fit in 64 bits.
  let genVerifyDecl = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::FlatSymbolRefAttr":$name,
        "::llvm::ArrayRef<::orbek::firrtl::ClassElement>":$elements), [{
      return $_get(name.getContext(), name, elements);
    }]>,
    TypeBuilder<(ins "::mlir::FlatSymbolRefAttr":$name,
        "::llvm::ArrayRef<::orbek::firrtl::ClassElement>":$elements), [{
      return $_get($_ctxt, name, elements);
    }]>,
  ];
  let extraClassDeclaration = [{
    ::mlir::FlatSymbolRefAttr getNameAttr() const;
    ::llvm::StringRef getName() const;
    ::llvm::ArrayRef<::orbek::firrtl::ClassElement> getElements() const;
    size_t getNumElements() const { return getElements().size(); }
    const ::orbek::firrtl::ClassElement &getElement(size_t index) const;
    const ::orbek::firrtl::ClassElement &
    getElement(::mlir::IntegerAttr index) const;
    std::optional<uint64_t> getElementIndex(::llvm::StringRef name) const;

    /// The class interface: `@Name(in a: T, out b: U)`.
    void printInterface(::mlir::AsmPrinter &printer) const;
    static ::mlir::ParseResult parseInterface(::mlir::AsmParser &parser,
                                              ClassType &result);
  }];
}

def AnyRefType : FIRRTLDialectType<"AnyRef", "propAnyRef"> {
  let summary = "reference to an object of any class";
}
def StringType : FIRRTLDialectType<"String", "propString"> {
  let summary = "string property";
}
def FIntegerType : FIRRTLDialectType<"FInteger", "propInteger"> {
  let summary = "integer property of arbitrary precision";
}

def ListType : FIRRTLDialectType<"List", "propList"> {
  let summary = "list of property values";
  let parameters = (ins "::orbek::firrtl::PropertyType":$elementType);
}

def PathType : FIRRTLDialectType<"Path", "propPath"> {
  let summary = "path to a hardware entity";
}
def BoolType : FIRRTLDialectType<"Bool", "propBool"> {
  let summary = "boolean property";
}
def DoubleType : FIRRTLDialectType<"Double", "propDouble"> {
  let summary = "double-precision floating-point property";
}

//===----------------------------------------------------------------------===//
// Format strings and domains
//===----------------------------------------------------------------------===//

def FStringType : FIRRTLDialectType<"FString", "fstring"> {
  let summary = "format string";
}

def DomainType : FIRRTLDialectType<"Domain", "domain", [FieldIDMethods]> {
  let summary = "value of a domain";
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$name,
                        "::mlir::ArrayAttr":$fields);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::FlatSymbolRefAttr":$name,
                                        "::mlir::ArrayAttr":$fields), [{
      return $_get(name.getContext(), name, fields);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// Field `index` (no bounds check).
    ::orbek::firrtl::DomainFieldAttr getField(size_t index) const;
    size_t getNumFields() const { return getFields().size(); }
    std::optional<size_t> getFieldIndex(::llvm::StringRef name) const;

    /// The type of values of the domain that `op` declares.
    static DomainType getFromDomainOp(::orbek::firrtl::DomainOp op);

    /// Checks that the type names a domain of the circuit around `user`
    /// and lists that domain's fields; errors are reported on `user`.
    ::llvm::LogicalResult
    verifySymbolUses(::mlir::Operation *user,
                     ::mlir::SymbolTableCollection &symbolTables) const;

    /// The domain interface: `@Name(a: T, b: U)`.
    static ::mlir::ParseResult parseInterface(::mlir::AsmParser &parser,
                                              DomainType &result);
  }];
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTYPES_TD

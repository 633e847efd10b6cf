#ifndef ORBEK_HW_HWTYPES_TD
#define ORBEK_HW_HWTYPES_TD

include "orbek/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"

class HWType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def StructType : HWType<"Struct", "struct"> {
  let summary = "A structure of named fields";
  let description = [{
    Fields in order, each a name and a type: `!hw.struct<a: i1, b: i2>`.
    Field names are unique.
  }];
  let parameters = (ins ArrayRefParameter<
      "::orbek::hw::StructType::FieldInfo", "fields">:$elements);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    using FieldInfo = ::orbek::hw::detail::FieldInfo;
    /// The index of the field named `name`, if there is one.
    std::optional<unsigned> getFieldIndex(::llvm::StringRef name) const;
  }];
}

def ArrayType : HWType<"Array", "array"> {
  let summary = "A fixed-size array of one element type";
  let description = [{
    A number of elements, all of one type: `!hw.array<4xi8>`.
  }];
  let parameters = (ins "::mlir::Type":$elementType, "uint64_t":$size);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "uint64_t":$size), [{
      return $_get(elementType.getContext(), elementType, size);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
}

def UnionType : HWType<"Union", "union"> {
  let summary = "A union of named members, each at a bit offset";
  let description = [{
    Members in order, each a name, a type and a bit offset inside the union;
    the offset is printed only when it is not zero:
    `!hw.union<a: i1, b: i8 offset 4>`. Member names are unique.
  }];
  let parameters = (ins ArrayRefParameter<
      "::orbek::hw::UnionType::FieldInfo", "members">:$elements);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    using FieldInfo = ::orbek::hw::detail::OffsetFieldInfo;
    /// The index of the member named `name`, if there is one.
    std::optional<unsigned> getFieldIndex(::llvm::StringRef name) const;
  }];
}

def TypeAliasType : HWType<"TypeAlias", "typealias"> {
  let summary = "A named alias of another type";
  let description = [{
    A type declaration `@scope::@name` standing for an inner type:
    `!hw.typealias<@Types::@word, i32>`. The canonical type is the inner
    type with every alias removed.
  }];
  let parameters = (ins "::mlir::SymbolRefAttr":$ref,
                        "::mlir::Type":$innerType);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::SymbolRefAttr":$ref,
                                        "::mlir::Type":$innerType), [{
      return $_get(innerType.getContext(), ref, innerType);
    }]>
  ];
  let assemblyFormat = "`<` $ref `,` $innerType `>`";
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// The inner type with every level of alias removed.
    ::mlir::Type getCanonicalType() const;
  }];
}

#endif // ORBEK_HW_HWTYPES_TD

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

#endif // ORBEK_HW_HWTYPES_TD

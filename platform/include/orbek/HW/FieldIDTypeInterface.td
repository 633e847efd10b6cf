#ifndef ORBEK_HW_FIELDIDTYPEINTERFACE_TD
#define ORBEK_HW_FIELDIDTYPEINTERFACE_TD

include "mlir/IR/OpBase.td"

def FieldIDTypeInterface : TypeInterface<"FieldIDTypeInterface"> {
  let cppNamespace = "::orbek::hw";
  let description = [{
    A type whose values form a tree of fields, each named by a field ID:
    0 is the whole value and every field occupies a contiguous ID range.
  }];
  let methods = [
    InterfaceMethod<"Return the largest field ID this type uses.",
      "uint64_t", "getMaxFieldID">,
    InterfaceMethod<[{Return the type of the child that holds `fieldID`,
      and `fieldID` relative to that child.}],
      "std::pair<::mlir::Type, uint64_t>", "getSubTypeByFieldID",
      (ins "uint64_t":$fieldID)>,
    InterfaceMethod<[{Return `fieldID` relative to child `index`, and whether
      `fieldID` lies inside that child.}],
      "std::pair<uint64_t, bool>", "projectToChildFieldID",
      (ins "uint64_t":$fieldID, "uint64_t":$index)>,
    InterfaceMethod<"Return the index of the child that holds `fieldID`.",
      "uint64_t", "getIndexForFieldID", (ins "uint64_t":$fieldID)>,
    InterfaceMethod<"Return the field ID of child `index`.",
      "uint64_t", "getFieldID", (ins "uint64_t":$index)>,
    InterfaceMethod<[{Return the child index holding `fieldID` and the
      field ID relative to that child.}],
      "std::pair<uint64_t, uint64_t>", "getIndexAndSubfieldID",
      (ins "uint64_t":$fieldID)>,
  ];
}

#endif // ORBEK_HW_FIELDIDTYPEINTERFACE_TD

#ifndef ORBEK_HW_HWATTRIBUTES_TD
#define ORBEK_HW_HWATTRIBUTES_TD

include "orbek/HW/HWDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinAttributeInterfaces.td"

class HWAttr<string name, string attrMnemonic, list<Trait> traits = []>
    : AttrDef<HWDialect, name, traits> {
  let mnemonic = attrMnemonic;
}

def InnerSymPropertiesAttr : HWAttr<"InnerSymProperties", "innerSymProps"> {
  let summary = "One inner symbol: a name for one field of a value";
  let description = [{
    Names the field `fieldID` of the value an op or port defines (0 is the
    whole value), with a symbol visibility of "public", "private" or
    "nested". Written `<@name,fieldID,visibility>`.
  }];
  let parameters = (ins "::mlir::StringAttr":$name, "uint64_t":$fieldID,
                        "::mlir::StringAttr":$sym_visibility);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$sym), [{
      return get(sym.getContext(), sym, 0,
                 ::mlir::StringAttr::get(sym.getContext(), "public"));
    }]>,
    AttrBuilder<(ins "::mlir::StringAttr":$sym, "uint64_t":$fieldID,
                     "::llvm::StringRef":$visibility), [{
      return $_get($_ctxt, sym, fieldID,
                   ::mlir::StringAttr::get($_ctxt, visibility));
    }]>,
  ];
  let hasCustomAssemblyFormat = 1;
}

def InnerSymAttr : HWAttr<"InnerSym", "innerSym"> {
  // The summary doubles as the constraint text when ops use this class as
  // an attribute constraint.
  let summary = "Inner symbol definition";
  let description = [{
    A list of `InnerSymPropertiesAttr` kept in ascending field-ID order. The
    short form `@name` is one public symbol for the whole value (field 0);
    otherwise the list is written `[<@a,0,public>, <@b,2,private>]`. An empty
    list (`[]`) names nothing.
  }];
  let parameters = (ins ArrayRefParameter<"InnerSymPropertiesAttr">:$props);
  let skipDefaultBuilders = 1;
  let builders = [
    // One public symbol for the whole value.
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$sym), [{
      return $_get(sym.getContext(),
                   ::llvm::ArrayRef<InnerSymPropertiesAttr>(
                       InnerSymPropertiesAttr::get(sym)));
    }]>,
    // Any list; it is stored sorted by field ID (stable for equal IDs).
    AttrBuilder<(ins "::llvm::ArrayRef<InnerSymPropertiesAttr>":$props)>,
    // The empty list.
    AttrBuilder<(ins), [{
      return $_get($_ctxt, ::llvm::ArrayRef<InnerSymPropertiesAttr>());
    }]>,
  ];
  let extraClassDeclaration = [{
    /// The name of the symbol for field 0 (the whole value), or null.
    ::mlir::StringAttr getSymName() const { return getSymIfExists(0); }
    /// The name of the symbol for `fieldID`, or null.
    ::mlir::StringAttr getSymIfExists(uint64_t fieldID) const;
    size_t size() const { return getProps().size(); }
    bool empty() const { return getProps().empty(); }
    using iterator = ::llvm::ArrayRef<InnerSymPropertiesAttr>::iterator;
    iterator begin() const { return getProps().begin(); }
    iterator end() const { return getProps().end(); }
    /// This symbol list without the entry for `fieldID` (itself when it has
    /// none).
    InnerSymAttr erase(uint64_t fieldID) const;
    /// Call `callback` with the name of every symbol in the list.
    void walkSymbols(::llvm::function_ref<void(::mlir::StringAttr)> callback)
        const;
  }];
  let hasCustomAssemblyFormat = 1;
}

def InnerRefAttr : HWAttr<"InnerRef", "innerNameRef"> {
  let summary = "Refer to a name inside a module";
  let description = [{
    The pair (module symbol, inner symbol name), written
    `<@Module::@name>`.
  }];
  let parameters = (ins "::mlir::FlatSymbolRefAttr":$moduleRef,
                        "::mlir::StringAttr":$name);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$module,
                                        "::mlir::StringAttr":$name), [{
      return $_get(module.getContext(),
                   ::mlir::FlatSymbolRefAttr::get(module), name);
    }]>,
  ];
  let extraClassDeclaration = [{
    /// The name of the module the reference points into.
    ::mlir::StringAttr getModule() const { return getModuleRef().getAttr(); }
  }];
  let hasCustomAssemblyFormat = 1;
}

def ParamVerbatimAttr : HWAttr<"ParamVerbatim", "param.verbatim",
                                [TypedAttrInterface]> {
  let summary = "A parameter value given as literal text";
  let description = [{
    Text handed to an external module as a parameter value. It is a typed
    attribute, so that it can stand wherever a typed parameter value is
    expected; its type is the expected type it was read with, `none` when
    there is none, and prints as a trailing `: type` unless it is `none`.
  }];
  let parameters = (ins "::mlir::StringAttr":$value,
                        AttributeSelfTypeParameter<"">:$type);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$value), [{
      return $_get(value.getContext(), value,
                   ::mlir::NoneType::get(value.getContext()));
    }]>,
  ];
  let assemblyFormat = "`<` $value `>`";
}

#endif // ORBEK_HW_HWATTRIBUTES_TD

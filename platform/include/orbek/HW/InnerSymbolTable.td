#ifndef ORBEK_HW_INNERSYMBOLTABLE_TD
#define ORBEK_HW_INNERSYMBOLTABLE_TD

include "mlir/IR/OpBase.td"

// An op whose body defines inner symbols: names of ops, ports and fields
// inside it, unique within the op. Its parent must be an InnerRefNamespace.
def InnerSymbolTable : NativeOpTrait<"InnerSymbolTable"> {
  let cppNamespace = "::orbek::hw::OpTrait";
}

// An op (also a symbol table) in which inner references
// (@module::@name) resolve: its children that are inner symbol tables are
// checked for unique names and every inner-reference user below it is
// verified against them.
def InnerRefNamespace : NativeOpTrait<"InnerRefNamespace"> {
  let cppNamespace = "::orbek::hw::OpTrait";
}

def InnerSymbolOpInterface : OpInterface<"InnerSymbolOpInterface"> {
  let cppNamespace = "::orbek::hw";
  let description = [{
    An op that may carry inner symbols in its "inner_sym" attribute (an
    `InnerSymAttr`). The symbol for field 0 names the op itself, or the
    target result as a whole; per-field symbols name fields of the target
    result when the op supports them.
  }];
  let methods = [
    InterfaceMethod<"The name of the symbol for field 0, or null.",
      "::mlir::StringAttr", "getInnerNameAttr", (ins), [{}], [{
        if (auto attr = $_op.getInnerSymAttr())
          return attr.getSymIfExists(0);
        return {};
      }]>,
    InterfaceMethod<"The text of the symbol for field 0, if there is one.",
      "std::optional<::llvm::StringRef>", "getInnerName", (ins), [{}], [{
        if (auto name = $_op.getInnerNameAttr())
          return name.getValue();
        return std::nullopt;
      }]>,
    InterfaceMethod<"Give the op one public symbol `name` for field 0.",
      "void", "setInnerSymbol", (ins "::mlir::StringAttr":$name), [{}], [{
        $_op.setInnerSymbolAttr(name ? ::orbek::hw::InnerSymAttr::get(name)
                                     : ::orbek::hw::InnerSymAttr());
      }]>,
    InterfaceMethod<[{Store `sym` as the op's inner symbols; a null or empty
      list removes them.}],
      "void", "setInnerSymbolAttr", (ins "::orbek::hw::InnerSymAttr":$sym),
      [{}], [{
        auto attrName = ::orbek::hw::InnerSymbolTable::getInnerSymbolAttrName();
        if (sym && !sym.empty())
          $_op->setAttr(attrName, sym);
        else
          $_op->removeAttr(attrName);
      }]>,
    InterfaceMethod<[{A reference to the field-0 symbol from the nearest
      enclosing inner symbol table; null when there is no such table, it has
      no symbol name, or the op has no field-0 symbol.}],
      "::orbek::hw::InnerRefAttr", "getInnerRef", (ins), [{}], [{
        auto *table = $_op->template getParentWithTrait<
            ::orbek::hw::OpTrait::InnerSymbolTable>();
        if (!table)
          return {};
        auto tableName = table->template getAttrOfType<::mlir::StringAttr>(
            ::mlir::SymbolTable::getSymbolAttrName());
        auto sym = ::orbek::hw::InnerSymbolTable::getInnerSymbol($_op);
        if (!tableName || !sym)
          return {};
        return ::orbek::hw::InnerRefAttr::get(tableName, sym);
      }]>,
    InterfaceMethod<"The op's inner symbols, or null.",
      "::orbek::hw::InnerSymAttr", "getInnerSymAttr", (ins), [{}], [{
        return $_op->template getAttrOfType<::orbek::hw::InnerSymAttr>(
            ::orbek::hw::InnerSymbolTable::getInnerSymbolAttrName());
      }]>,
    InterfaceMethod<"Whether symbols may name fields other than field 0.",
      "bool", "supportsPerFieldSymbols", (ins), [{}], [{ return false; }]>,
    InterfaceMethod<[{The index of the result the symbols name; none when
      they name the op itself.}],
      "std::optional<size_t>", "getTargetResultIndex", (ins), [{}],
      [{ return std::nullopt; }]>,
    InterfaceMethod<"The result the symbols name, or null.",
      "::mlir::OpResult", "getTargetResult", (ins), [{}], [{
        auto index = $_op.getTargetResultIndex();
        if (!index || *index >= $_op->getNumResults())
          return {};
        return $_op->getResult(*index);
      }]>,
  ];
  let verify = [{
    return ::orbek::hw::verifyInnerSymOp(
        ::llvm::cast<::orbek::hw::InnerSymbolOpInterface>($_op));
  }];
}

def InnerRefUserOpInterface : OpInterface<"InnerRefUserOpInterface"> {
  let cppNamespace = "::orbek::hw";
  let description = [{
    An op that refers to inner symbols. Its references are verified when the
    enclosing inner-reference namespace verifies.
  }];
  let methods = [
    InterfaceMethod<"Check the op's inner references against `ns`.",
      "::mlir::LogicalResult", "verifyInnerRefs",
      (ins "::orbek::hw::InnerRefNamespace &":$ns)>,
  ];
}

#endif // ORBEK_HW_INNERSYMBOLTABLE_TD

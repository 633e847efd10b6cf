// A small dialect of test ops that implement the platform's inner-symbol and
// instance-graph interfaces, so the platform libraries can be tested without
// the dialects that use them. Everything is inline: the test sources include
// this header.

#ifndef ORBEK_UNITTESTS_PLATFORM_PLATFORMTESTDIALECT_H
#define ORBEK_UNITTESTS_PLATFORM_PLATFORMTESTDIALECT_H

#include "orbek/HW/FieldIDTypeInterface.h"
#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/HWDialect.h"
#include "orbek/HW/HWOpInterfaces.h"
#include "orbek/HW/InnerSymbolTable.h"
#include "orbek/SV/SVDialect.h"
#include "orbek/Support/InstanceGraphInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/IR/TypeSupport.h"
#include "mlir/Parser/Parser.h"
#include <string>
#include <vector>

namespace ptest {

using namespace mlir;
namespace hw = orbek::hw;
namespace igraph = orbek::igraph;

//===----------------------------------------------------------------------===//
// !ptest.agg<N>: a type whose values have the fields 0 to N.
//===----------------------------------------------------------------------===//

struct AggTypeStorage : public TypeStorage {
  using KeyTy = uint64_t;
  // The parameter shadows the member, yet `maxFieldID(maxFieldID)` still copies the argument into
  // the field, because the name outside the parentheses is looked up as a member.
  explicit AggTypeStorage(uint64_t maxFieldID) : maxFieldID(maxFieldID) {}
  // The context's type uniquer compares a requested key with stored instances here, so two
  // requests for `agg<3>` share one storage and the types compare equal by pointer.
  bool operator==(const KeyTy &key) const { return key == maxFieldID; }
  static AggTypeStorage *construct(TypeStorageAllocator &allocator,
                                   const KeyTy &key) {
    // Placement new into the uniquer's arena: the context owns this memory, so nothing may delete
    // a storage object by hand.
    return new (allocator.allocate<AggTypeStorage>()) AggTypeStorage(key);
  }
  uint64_t maxFieldID;
};

// Only getMaxFieldID depends on the type's parameter. The other field queries return fixed answers
// or echo their input, so the type has no real child structure to descend into.
class AggType : public Type::TypeBase<AggType, Type, AggTypeStorage,
                                      hw::FieldIDTypeInterface::Trait> {
public:
  using Base::Base;
  static constexpr StringLiteral name = "ptest.agg";
  static AggType get(MLIRContext *context, uint64_t maxFieldID) {
    return Base::get(context, maxFieldID);
  }
  uint64_t getMaxFieldID() const { return getImpl()->maxFieldID; }
  // Whatever ID is asked for, the answer is this same type with field 0 left over: ID 2 of
  // `agg<3>` gives {`agg<3>`, 0}.
  std::pair<Type, uint64_t> getSubTypeByFieldID(uint64_t) const {
    return {*this, 0};
  }
  // The child index is ignored: the ID comes back unchanged and the flag is true even for an ID
  // above the maximum.
  std::pair<uint64_t, bool> projectToChildFieldID(uint64_t fieldID,
                                                  uint64_t) const {
    return {fieldID, true};
  }
  uint64_t getIndexForFieldID(uint64_t) const { return 0; }
  uint64_t getFieldID(uint64_t) const { return 0; }
  std::pair<uint64_t, uint64_t> getIndexAndSubfieldID(uint64_t) const {
    return {0, 0};
  }
};

//===----------------------------------------------------------------------===//
// Ops
//===----------------------------------------------------------------------===//

/// "ptest.circuit": a symbol table in which inner references resolve.
class TestCircuitOp
    : public Op<TestCircuitOp, OpTrait::OneRegion, OpTrait::ZeroResults,
                OpTrait::ZeroOperands, OpTrait::NoTerminator,
                OpTrait::SingleBlock, OpTrait::SymbolTable,
                hw::OpTrait::InnerRefNamespace> {
public:
  // Defines the TypeID inside the class, so no matching definition macro is needed in a source
  // file. The other ops and the dialect do likewise.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestCircuitOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.circuit"; }
  // With no attribute names registered, the ops below fetch their attributes by string from the
  // operation.
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
};

/// "ptest.module": a module whose ports are listed in its `ports` attribute,
/// an array of dictionaries {name, type, out (optional unit), sym
/// (optional inner symbol)}.
class TestModuleOp
    : public Op<TestModuleOp, OpTrait::OneRegion, OpTrait::ZeroResults,
                OpTrait::ZeroOperands, OpTrait::NoTerminator,
                OpTrait::SingleBlock, SymbolOpInterface::Trait,
                hw::PortList::Trait, igraph::ModuleOpInterface::Trait,
                hw::OpTrait::InnerSymbolTable> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestModuleOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.module"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }

  // Gives an empty array when `ports` is absent or is not an array, so callers can index and count
  // without a null check.
  ArrayAttr getPortsAttr() {
    if (auto ports = (*this)->getAttrOfType<ArrayAttr>("ports"))
      return ports;
    return ArrayAttr::get(getContext(), {});
  }

  // Builds a fresh description from the attribute on each call, so changing the returned value
  // leaves the IR alone. `index` must be below getNumPorts().
  hw::PortInfo getPort(size_t index) {
    // An entry that is not a dictionary leaves `dict` null. Each read below tests for that and
    // falls back to a null name, a null type, an input direction and no symbol.
    auto dict = dyn_cast<DictionaryAttr>(getPortsAttr()[index]);
    hw::PortInfo port;
    port.name = dict ? dict.getAs<StringAttr>("name") : StringAttr();
    auto type = dict ? dict.getAs<TypeAttr>("type") : TypeAttr();
    port.type = type ? type.getValue() : Type();
    // The presence of `out` decides, not its value: even `out = false` makes the port an output.
    port.dir = dict && dict.get("out") ? hw::ModulePort::Output
                                       : hw::ModulePort::Input;
    // This is the position among all ports, inputs and outputs together; nthPort returns it as the
    // port ID.
    port.argNum = index;
    SmallVector<NamedAttribute> attrs;
    if (auto sym = dict ? dict.getAs<hw::InnerSymAttr>("sym")
                        : hw::InnerSymAttr())
      attrs.push_back(NamedAttribute(
          StringAttr::get(getContext(), hw::PortInfo::getInnerSymAttrName()),
          sym));
    // The dictionary is empty rather than null when the port has no symbol.
    port.attrs = DictionaryAttr::get(getContext(), attrs);
    port.loc = getLoc();
    return port;
  }
  SmallVector<hw::PortInfo> getPortList() {
    SmallVector<hw::PortInfo> ports;
    for (size_t i = 0, e = getNumPorts(); i != e; ++i)
      ports.push_back(getPort(i));
    return ports;
  }
  size_t getNumPorts() { return getPortsAttr().size(); }
  // Counted as the remainder, so inputs and outputs add up to the port count: in, out, in gives 3
  // - 1 = 2.
  size_t getNumInputPorts() { return getNumPorts() - getNumOutputPorts(); }
  size_t getNumOutputPorts() {
    size_t count = 0;
    for (auto &port : getPortList())
      count += port.isOutput();
    return count;
  }
  size_t getPortIdForInputId(size_t n) { return nthPort(n, false); }
  size_t getPortIdForOutputId(size_t n) { return nthPort(n, true); }

  // The region must already hold a block, since front() has no valid result on an empty region.
  Block *getBodyBlock() { return &getRegion().front(); }

private:
  // Finds the zero-based `n`th port of one direction. The direction test comes first so that `n`
  // drops only on a match. For ports in, out, in with `n` = 1 and inputs wanted, port 0 lowers `n`
  // to 0, port 1 is passed over and port 2 is returned.
  size_t nthPort(size_t n, bool output) {
    for (auto &port : getPortList())
      if (port.isOutput() == output && n-- == 0)
        return port.argNum;
    // The largest size_t marks that fewer than `n` + 1 ports have this direction; callers must
    // check for it before indexing.
    return ~size_t(0);
  }
};

/// "ptest.wire": a declaration whose inner symbols name its result and the
/// result's fields.
class TestWireOp
    : public Op<TestWireOp, OpTrait::ZeroRegions, OpTrait::OneResult,
                OpTrait::ZeroOperands, hw::InnerSymbolOpInterface::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestWireOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.wire"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
  bool supportsPerFieldSymbols() { return true; }
  // The optional holds the value 0, the index of the sole result; it is not an empty optional.
  std::optional<size_t> getTargetResultIndex() { return 0; }
};

/// "ptest.instance": an instance named `name` of each module in `modules`;
/// its inner symbol names the op itself.
class TestInstanceOp
    : public Op<TestInstanceOp, OpTrait::ZeroRegions, OpTrait::ZeroResults,
                OpTrait::ZeroOperands, igraph::InstanceOpInterface::Trait,
                hw::InnerSymbolOpInterface::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestInstanceOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.instance"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
  StringAttr getInstanceNameAttr() {
    return (*this)->getAttrOfType<StringAttr>("name");
  }
  // The order of the array matters: the instance graph tests expect one record per name in this
  // order, and a name need not belong to an existing module.
  ArrayAttr getReferencedModuleNamesAttr() {
    return (*this)->getAttrOfType<ArrayAttr>("modules");
  }
  // Inserts the op at the builder's insertion point, so successive calls place ops one after
  // another. PTestDialect must be loaded in the builder's context, or the op name is unregistered
  // and the final cast cannot succeed.
  static TestInstanceOp create(OpBuilder &builder, Location loc, StringRef name,
                           ArrayRef<StringRef> modules) {
    OperationState state(loc, getOperationName());
    SmallVector<Attribute> names;
    for (StringRef module : modules)
      names.push_back(builder.getStringAttr(module));
    state.addAttribute("name", builder.getStringAttr(name));
    state.addAttribute("modules", builder.getArrayAttr(names));
    return cast<TestInstanceOp>(builder.create(state));
  }
};

/// "ptest.ref": refers to the inner symbol `target`; fails its inner-ref
/// check when the target does not resolve.
class TestRefOp : public Op<TestRefOp, OpTrait::ZeroRegions, OpTrait::ZeroResults,
                        OpTrait::ZeroOperands,
                        hw::InnerRefUserOpInterface::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestRefOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.ref"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
  LogicalResult verifyInnerRefs(hw::InnerRefNamespace &ns) {
    auto target = (*this)->getAttrOfType<hw::InnerRefAttr>("target");
    // emitOpError puts the op's name before the text, and the diagnostic it returns converts to
    // failure.
    if (!ns.lookup(target))
      return emitOpError("cannot resolve ") << target;
    return success();
  }
};

/// "ptest.comb": its result depends combinationally on its operand.
class TestCombOp
    : public Op<TestCombOp, OpTrait::ZeroRegions, OpTrait::OneResult,
                OpTrait::OneOperand, hw::CombDataFlow::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TestCombOp)
  using Op::Op;
  static StringRef getOperationName() { return "ptest.comb"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }
  // Each pair puts the dependent value first and its source second: field 0 of the result, then
  // field 0 of the operand.
  SmallVector<std::pair<orbek::FieldRef, orbek::FieldRef>> computeDataFlow() {
    return {{orbek::FieldRef(getOperation()->getResult(0), 0),
             orbek::FieldRef(getOperation()->getOperand(0), 0)}};
  }
};

class PTestDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PTestDialect)
  explicit PTestDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context, TypeID::get<PTestDialect>()) {
    addTypes<AggType>();
    // A new test op must be added to this list, or the parser will not recognise its name.
    addOperations<TestCircuitOp, TestModuleOp, TestWireOp, TestInstanceOp, TestRefOp, TestCombOp>();
  }
  static StringRef getDialectNamespace() { return "ptest"; }

  // Runs after the `!ptest.` prefix has been consumed. Each parser call returns true on failure,
  // so the chain stops at the first error, which the parser has already reported, and a null type
  // results. `agg<3>` passes the four steps and yields a maximum of 3.
  Type parseType(DialectAsmParser &parser) const override {
    uint64_t maxFieldID = 0;
    if (parser.parseKeyword("agg") || parser.parseLess() ||
        parser.parseInteger(maxFieldID) || parser.parseGreater())
      return {};
    return AggType::get(getContext(), maxFieldID);
  }
  // Must mirror parseType for printed IR to parse again; MLIR writes the `!ptest.` prefix itself.
  // The cast holds because AggType is the dialect's one registered type.
  void printType(Type type, DialectAsmPrinter &printer) const override {
    printer << "agg<" << cast<AggType>(type).getMaxFieldID() << ">";
  }
};

//===----------------------------------------------------------------------===//
// Test support
//===----------------------------------------------------------------------===//

/// A context with the hw, sv and test dialects that parses IR and collects
/// the diagnostics it reports.
class PlatformTestBase {
public:
  // Stores each diagnostic as one string with its notes appended, such as "text | note: more".
  // Returning success marks it as handled, so it goes no further. The lambda captures `this`, so
  // the object must stay at its address.
  PlatformTestBase() : handler(&context, [this](Diagnostic &diag) {
    std::string text = diag.str();
    for (Diagnostic &note : diag.getNotes())
      text += " | note: " + note.str();
    diagnostics.push_back(text);
    return success();
  }) {
    context.loadDialect<hw::HWDialect, orbek::sv::SVDialect, PTestDialect>();
    // Otherwise emitOpError would attach a note with the printed op, and that note would end up in
    // the collected text.
    context.printOpOnDiagnostic(false);
  }

  /// Parse `text` without verifying it.
  OwningOpRef<mlir::ModuleOp> parse(StringRef text) {
    // Skipping verification lets tests hold IR that a verifier would reject. Unless the text is
    // itself a single builtin module, its ops are wrapped in a new one, which is why a test
    // reaches its circuit as the front of the body. On a parse error the result is null and
    // `diagnostics` has the reason.
    return parseSourceString<mlir::ModuleOp>(
        text, ParserConfig(&context, /*verifyAfterParse=*/false));
  }

  // Owns the storage of types and attributes, so it must outlive parsed modules. A module kept as
  // a member of a derived fixture is destroyed before this base.
  MLIRContext context;
  std::vector<std::string> diagnostics;

private:
  // Declared last so that it is constructed after, and destroyed before, the context it registers
  // with and the vector it fills.
  ScopedDiagnosticHandler handler;
};

/// The first op of kind `OpTy` under `root` whose attribute `attrName` is the
/// string `value` (an inner symbol's field-0 name counts too).
template <typename OpTy>
OpTy findOp(Operation *root, StringRef attrName, StringRef value) {
  OpTy found;
  // The default walk is post-order, so a nested match is found before an enclosing one. It visits
  // `root` too and runs to the end; `!found` keeps the first match.
  root->walk([&](OpTy op) {
    Attribute attr = op->getAttr(attrName);
    if (auto str = dyn_cast_or_null<StringAttr>(attr))
      if (str.getValue() == value && !found)
        found = op;
  });
  // Null when nothing matched, so callers should test the result before using it.
  return found;
}

} // namespace ptest

#endif // ORBEK_UNITTESTS_PLATFORM_PLATFORMTESTDIALECT_H

//===- InterfaceTestOps.h - Stand-in ops for interface tests ----*- C++ -*-===//
//
// The declarations, connects and instances that implement the firrtl op
// interfaces are built elsewhere; the interface tests use these stand-ins,
// which keep their state in discardable attributes and answer the interface
// methods without a default the way those ops do:
//
//   ifacetest.decl      Forceable and FNamableOp; any operands and results
//   ifacetest.connect   FConnectLike, last-connect semantics
//   ifacetest.define    FConnectLike, static single-connect semantics
//   ifacetest.instance  FInstanceLike; one result per port
//   ifacetest.module    FModuleLike over discardable port attributes; any
//                       number of regions
//   ifacetest.table     an inner symbol table with nothing else
//   ifacetest.use       any operands; a user of values
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_UNITTESTS_FIRRTL_INTERFACETESTOPS_H
#define ORBEK_UNITTESTS_FIRRTL_INTERFACETESTOPS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/HW/InnerSymbolTable.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpDefinition.h"

namespace ifacetest {

/// A declaration: forceable and named.
class DeclOp
    : public mlir::Op<DeclOp, mlir::OpTrait::ZeroRegions,
                      mlir::OpTrait::VariadicResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::VariadicOperands,
                      orbek::firrtl::Forceable::Trait,
                      orbek::firrtl::FNamableOp::Trait> {
public:
  // Defines the TypeID inline in the header, so registration and casts work in each source file
  // that includes it without a separate definition elsewhere.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(DeclOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.decl"; }
  // The empty list registers no attribute names for the op. The accessors below therefore look
  // their attributes up by string, and a key must match exactly in reader, writer and test.
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }

  // Gives null when `name` is absent or is not a string. getName dereferences this result, so a
  // test must set a string `name` before calling it.
  mlir::StringAttr getNameAttr() {
    return (*this)->getAttrOfType<mlir::StringAttr>("name");
  }
  // Hides the op-name accessor, as the generated accessor of a `name`
  // attribute does.
  llvm::StringRef getName() { return getNameAttr().getValue(); }
  void setNameAttr(mlir::StringAttr name) { (*this)->setAttr("name", name); }
  // Null when `nameKind` is absent or holds another kind of attribute; no default kind is
  // substituted here.
  orbek::firrtl::NameKindEnumAttr getNameKindAttr() {
    return (*this)->getAttrOfType<orbek::firrtl::NameKindEnumAttr>(
        "nameKind");
  }
  void setNameKindAttr(orbek::firrtl::NameKindEnumAttr kind) {
    (*this)->setAttr("nameKind", kind);
  }
};

/// A connect with last-connect semantics.
class ConnectOp
    : public mlir::Op<ConnectOp, mlir::OpTrait::ZeroRegions,
                      mlir::OpTrait::ZeroResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::NOperands<2>::Impl,
                      orbek::firrtl::FConnectLike::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ConnectOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.connect"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
  // Static, because the behavior belongs to the op class and not to one op: no attribute is
  // consulted, so a test picks the semantics by choosing between ConnectOp and DefineOp.
  static orbek::firrtl::ConnectBehaviorKind getConnectBehaviorKind() {
    return orbek::firrtl::ConnectBehaviorKind::LastConnect;
  }
};

/// A connect with static single-connect semantics.
class DefineOp
    : public mlir::Op<DefineOp, mlir::OpTrait::ZeroRegions,
                      mlir::OpTrait::ZeroResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::NOperands<2>::Impl,
                      orbek::firrtl::FConnectLike::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(DefineOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.define"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
  // Apart from the operation name, this answer is the only thing that sets the op apart from
  // ConnectOp; both take exactly two operands and have no results.
  static orbek::firrtl::ConnectBehaviorKind getConnectBehaviorKind() {
    return orbek::firrtl::ConnectBehaviorKind::StaticSingleConnect;
  }
};

/// An instance: one result per port, with the port directions, names,
/// domain associations and layers copied onto it. Port editing is not
/// modelled; the cloning methods answer null.
class InstanceOp
    : public mlir::Op<InstanceOp, mlir::OpTrait::ZeroRegions,
                      mlir::OpTrait::VariadicResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::ZeroOperands,
                      orbek::igraph::InstanceOpInterface::Trait,
                      orbek::firrtl::FInstanceLike::Trait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(InstanceOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.instance"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }

  // Shared lookup behind the getters below. It yields null both for an absent attribute and for
  // one of another kind: with `layers` set to a string, getLayersAttr returns null just as if it
  // were unset.
  template <typename AttrTy>
  AttrTy get(llvm::StringRef name) {
    return (*this)->getAttrOfType<AttrTy>(name);
  }

  mlir::StringAttr getInstanceNameAttr() { return get<mlir::StringAttr>("name"); }
  // Holds an array, not a single name, so one instance can refer to several modules.
  mlir::ArrayAttr getReferencedModuleNamesAttr() {
    return get<mlir::ArrayAttr>("moduleNames");
  }
  mlir::DenseBoolArrayAttr getPortDirectionsAttr() {
    return get<mlir::DenseBoolArrayAttr>("portDirections");
  }
  mlir::ArrayAttr getPortNamesAttr() { return get<mlir::ArrayAttr>("portNames"); }
  // This key is spelled with an underscore, unlike the camel-case keys around it; a test that sets
  // `innerSym` would leave the getter returning null.
  orbek::hw::InnerSymAttr getInnerSymAttr() {
    return get<orbek::hw::InnerSymAttr>("inner_sym");
  }
  mlir::ArrayAttr getDomainInfoAttr() {
    return get<mlir::ArrayAttr>("domainInfo");
  }
  // Adds the attribute or replaces the whole array already there; nothing is merged, and the array
  // is not checked against the number of results.
  void setDomainInfoAttr(mlir::ArrayAttr attr) {
    (*this)->setAttr("domainInfo", attr);
  }
  mlir::ArrayAttr getLayersAttr() { return get<mlir::ArrayAttr>("layers"); }
  void setLayersAttr(mlir::ArrayAttr attr) { (*this)->setAttr("layers", attr); }

  using Insertions =
      llvm::ArrayRef<std::pair<unsigned, orbek::firrtl::PortInfo>>;
  // The argument is unnamed because it is ignored. The result is a null interface handle, so a
  // caller must test it before use; no op is created and this one stays as it was.
  orbek::firrtl::FInstanceLike cloneWithInsertedPorts(Insertions) {
    return {};
  }
  // No uses are replaced either: users of the results still refer to this instance after the call.
  orbek::firrtl::FInstanceLike cloneWithInsertedPortsAndReplaceUses(Insertions) {
    return {};
  }
  // Answers null whatever bits are set, even for an empty vector that would erase nothing.
  orbek::firrtl::FInstanceLike cloneWithErasedPorts(const llvm::BitVector &) {
    return {};
  }
  orbek::firrtl::FInstanceLike
  cloneWithErasedPortsAndReplaceUses(const llvm::BitVector &) {
    return {};
  }
};

/// A module-like op whose port attributes are ordinary attributes, so that
/// any of them may be missing or of any kind.
class ModuleLikeOp
    : public mlir::Op<ModuleLikeOp, mlir::OpTrait::VariadicRegions,
                      mlir::OpTrait::ZeroResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::ZeroOperands,
                      mlir::SymbolOpInterface::Trait,
                      orbek::hw::PortList::Trait,
                      orbek::igraph::ModuleOpInterface::Trait,
                      orbek::firrtl::FModuleLike::Trait,
                      orbek::firrtl::FModuleLikeTrait> {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ModuleLikeOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.module"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }

  // Same lookup as in InstanceOp: null for an absent attribute or one of another kind, which lets
  // a test leave out or mistype a port attribute and still call the plain getters.
  template <typename AttrTy>
  AttrTy get(llvm::StringRef name) {
    return (*this)->getAttrOfType<AttrTy>(name);
  }
  // Overwrites the value under `name` without checking its kind or length, so keeping the port
  // arrays the same length is up to the test.
  void set(llvm::StringRef name, mlir::Attribute value) {
    (*this)->setAttr(name, value);
  }

  // One flag per port: false marks an input and true an output, as the two counting methods below
  // read them. The counts and the port id lookups start from this attribute.
  mlir::DenseBoolArrayAttr getPortDirectionsAttr() {
    return get<mlir::DenseBoolArrayAttr>("portDirections");
  }
  mlir::ArrayAttr getPortNamesAttr() { return get<mlir::ArrayAttr>("portNames"); }
  mlir::ArrayAttr getPortTypesAttr() { return get<mlir::ArrayAttr>("portTypes"); }
  void setPortTypesAttr(mlir::ArrayAttr a) { set("portTypes", a); }
  mlir::ArrayAttr getPortAnnotationsAttr() {
    return get<mlir::ArrayAttr>("portAnnotations");
  }
  void setPortAnnotationsAttr(mlir::ArrayAttr a) { set("portAnnotations", a); }
  mlir::ArrayAttr getPortSymbolsAttr() {
    return get<mlir::ArrayAttr>("portSymbols");
  }
  void setPortSymbolsAttr(mlir::ArrayAttr a) { set("portSymbols", a); }
  mlir::ArrayAttr getPortLocationsAttr() {
    return get<mlir::ArrayAttr>("portLocations");
  }
  mlir::ArrayAttr getDomainInfoAttr() {
    return get<mlir::ArrayAttr>("domainInfo");
  }
  void setDomainInfoAttr(mlir::ArrayAttr a) { set("domainInfo", a); }

  // Hands the op itself to the dialect's helper instead of assembling the list here, so port list
  // behavior is changed in that helper and not in this class.
  llvm::SmallVector<orbek::hw::PortInfo> getPortList() {
    return orbek::firrtl::detail::getHWPortList(*this);
  }
  orbek::hw::PortInfo getPort(size_t index) {
    return orbek::firrtl::detail::getHWPort(*this, index);
  }
  // The qualified name is required. An unqualified call would find this member first, which takes
  // no argument, and would not compile.
  size_t getNumPorts() { return orbek::firrtl::getNumPorts(*this); }
  // Counts the false flags: directions [false, true, false] give 2 inputs, and 1 output from the
  // method below. Needs `portDirections` to be present, since the attribute is dereferenced
  // without a null test.
  size_t getNumInputPorts() {
    return llvm::count(getPortDirectionsAttr().asArrayRef(), false);
  }
  size_t getNumOutputPorts() {
    return llvm::count(getPortDirectionsAttr().asArrayRef(), true);
  }
  // Passes false, the flag of an input port; getPortIdForOutputId makes the same call with true.
  // The two must stay in step with the counting methods above.
  size_t getPortIdForInputId(size_t index) {
    return orbek::firrtl::detail::getPortIdForDirection(
        getPortDirectionsAttr(), false, index);
  }
  size_t getPortIdForOutputId(size_t index) {
    return orbek::firrtl::detail::getPortIdForDirection(
        getPortDirectionsAttr(), true, index);
  }
};

/// An inner symbol table and nothing else.
class TableOp
    : public mlir::Op<TableOp, mlir::OpTrait::OneRegion,
                      mlir::OpTrait::ZeroResults,
                      mlir::OpTrait::ZeroSuccessors,
                      mlir::OpTrait::ZeroOperands,
                      orbek::hw::OpTrait::InnerSymbolTable> {
public:
  // The op has exactly one region and no symbol or module interface, so inner symbol table
  // behavior can be tested apart from that of modules.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(TableOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.table"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
};

/// Uses its operands.
class UseOp : public mlir::Op<UseOp, mlir::OpTrait::ZeroRegions,
                              mlir::OpTrait::ZeroResults,
                              mlir::OpTrait::ZeroSuccessors,
                              mlir::OpTrait::VariadicOperands> {
public:
  // Having neither results nor regions, the op serves only to give values a user, for instance
  // when a test inspects or replaces uses.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(UseOp)
  using Op::Op;
  static llvm::StringRef getOperationName() { return "ifacetest.use"; }
  static llvm::ArrayRef<llvm::StringRef> getAttributeNames() { return {}; }
};

// Ties the ops above to a context. It has to be loaded into the MLIRContext before a test creates
// one of them.
class IfaceTestDialect : public mlir::Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(IfaceTestDialect)
  explicit IfaceTestDialect(mlir::MLIRContext *context)
      : mlir::Dialect(getDialectNamespace(), context,
                      mlir::TypeID::get<IfaceTestDialect>()) {
    // Registration records each op's traits and interfaces under its name. A new op class must be
    // added here too, or building it through its class fails because the context does not know it.
    addOperations<DeclOp, ConnectOp, DefineOp, InstanceOp, ModuleLikeOp, TableOp,
                  UseOp>();
  }
  // Static, since the constructor calls it while the base class is still to be built. The string
  // must equal the prefix of the operation names, the part before the dot in `ifacetest.decl`.
  static llvm::StringRef getDialectNamespace() { return "ifacetest"; }
};

} // namespace ifacetest

#endif // ORBEK_UNITTESTS_FIRRTL_INTERFACETESTOPS_H

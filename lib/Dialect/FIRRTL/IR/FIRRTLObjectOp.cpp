//===- FIRRTLObjectOp.cpp - Objects of classes ----------------------------===//
//
// `firrtl.object` creates an object of a class. The class is not stored on
// the op: it is the name of the result's class type, whose ports must agree
// with the class.
//
//   %obj = firrtl.object @Counter(in width: !firrtl.integer,
//                                 out count: !firrtl.integer)
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLSingleConnect.h"
#include "orbek/Support/ImplicitSSAName.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

void ObjectOp::build(OpBuilder &builder, OperationState &result,
                     ClassLike classOp, StringRef name) {
  build(builder, result, classOp.getInstanceType(),
        builder.getStringAttr(name));
}

/// The class type of the result; null only for an op that failed its
/// invariant check.
static ClassType getObjectType(ObjectOp op) {
  return dyn_cast<ClassType>(op->getResult(0).getType());
}

StringAttr ObjectOp::getClassNameAttr() {
  ClassType type = getObjectType(*this);
  return type ? type.getNameAttr().getAttr() : StringAttr();
}

StringRef ObjectOp::getClassName() {
  ClassType type = getObjectType(*this);
  return type ? type.getName() : StringRef();
}

ArrayAttr ObjectOp::getReferencedModuleNamesAttr() {
  StringAttr className = getClassNameAttr();
  if (!className)
    return ArrayAttr::get(getContext(), {});
  return ArrayAttr::get(getContext(), {className});
}

ClassLike ObjectOp::getReferencedClass(const SymbolTable &symbolTable) {
  ClassType type = getObjectType(*this);
  if (!type)
    return {};
  return dyn_cast_or_null<ClassLike>(
      symbolTable.lookup(type.getNameAttr().getLeafReference()));
}

Operation *ObjectOp::getReferencedOperation(const SymbolTable &symbolTable) {
  return getReferencedClass(symbolTable);
}

LogicalResult ObjectOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  ClassType type = getObjectType(*this);
  if (!type)
    return emitOpError("result must be of class type");
  FlatSymbolRefAttr className = type.getNameAttr();
  auto circuit = (*this)->getParentOfType<CircuitOp>();
  auto classOp = dyn_cast_or_null<ClassLike>(
      circuit ? symbolTables.lookupSymbolIn(circuit, className) : nullptr);
  if (!classOp)
    return emitOpError() << "references unknown class " << className;
  return classOp.verifyType(type, [&] { return emitOpError(); });
}

/// Each input port has one driver, whichever field access reaches it.
LogicalResult ObjectOp::verify() {
  return checkSingleObjectPortDrivers(getResult());
}

void ObjectOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (StringAttr name = getNameAttr())
    setNameFn(getResult(), name.getValue());
}

ParseResult ObjectOp::parse(OpAsmParser &parser, OperationState &result) {
  ClassType type;
  if (parseImplicitSSAName(parser, result.attributes) ||
      ClassType::parseInterface(parser, type))
    return failure();
  result.addTypes(type);
  return success();
}

void ObjectOp::print(OpAsmPrinter &p) {
  // The whole dictionary, `name` included, so that a name the result's SSA
  // name does not carry is printed.
  printImplicitSSAName(p, *this, (*this)->getAttrDictionary());
  p << ' ';
  if (ClassType type = getObjectType(*this))
    type.printInterface(p);
  else
    p.printType(getResult().getType());
}

//===- FIRRTLValueQueries.cpp - What kind of value an op makes ------------===//
//
// The expression and constant tests, and reading an aggregate constant by
// field ID.
//
// The tests name op kinds by their registered mnemonics rather than by
// class, so that they cover the expression and declaration families that
// live in other files of the dialect (and ops of families that are added
// later) without this file depending on all of them. A registered
// mnemonic names exactly one op class, so this is the same test as one on
// the class.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLValueQueries.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringSet.h"

using namespace mlir;
using namespace orbek::firrtl;

//===----------------------------------------------------------------------===//
// Expressions
//===----------------------------------------------------------------------===//

/// The mnemonics of the expression ops, by family.
static const llvm::StringSet<> &getExpressionNames() {
  static const llvm::StringSet<> names = {
      // Constants and the invalid value.
      "firrtl.constant", "firrtl.specialconstant", "firrtl.aggregateconstant",
      "firrtl.invalidvalue",
      // Field, index and dynamic access.
      "firrtl.subfield", "firrtl.opensubfield", "firrtl.subaccess",
      "firrtl.multibit_mux", "firrtl.subindex", "firrtl.opensubindex",
      // Aggregate creation and enums.
      "firrtl.bundlecreate", "firrtl.vectorcreate", "firrtl.enumcreate",
      "firrtl.istag", "firrtl.subtag", "firrtl.tagextract",
      // Casts and verbatim expressions.
      "firrtl.bitcast", "firrtl.hwStructCast", "firrtl.constCast",
      "firrtl.resetCast", "firrtl.verbatim.expr",
      // Primitive operations.
      "firrtl.add", "firrtl.and", "firrtl.andr", "firrtl.asAsyncReset",
      "firrtl.asClock", "firrtl.asReset", "firrtl.asSInt", "firrtl.asUInt",
      "firrtl.bits", "firrtl.cat", "firrtl.cvt", "firrtl.div", "firrtl.dshl",
      "firrtl.dshlw", "firrtl.dshr", "firrtl.elementwise_and",
      "firrtl.elementwise_or", "firrtl.elementwise_xor", "firrtl.eq",
      "firrtl.geq", "firrtl.gt", "firrtl.head", "firrtl.leq", "firrtl.lt",
      "firrtl.mul", "firrtl.mux", "firrtl.neg", "firrtl.neq", "firrtl.not",
      "firrtl.or", "firrtl.orr", "firrtl.pad", "firrtl.rem", "firrtl.shl",
      "firrtl.shr", "firrtl.sub", "firrtl.tail", "firrtl.xor", "firrtl.xorr",
      // Format-string operands.
      "firrtl.fstring.time", "firrtl.fstring.hierarchicalmodulename",
      // Probes and references.
      "firrtl.ref.send", "firrtl.ref.resolve", "firrtl.ref.sub",
      "firrtl.ref.cast", "firrtl.ref.rwprobe", "firrtl.xmr.ref",
      "firrtl.xmr.deref",
      // Property constants and values.
      "firrtl.bool", "firrtl.double", "firrtl.integer", "firrtl.string",
      "firrtl.path", "firrtl.unresolved_path", "firrtl.unknown",
      // Property operations; "firrtl.integer.shl" is deliberately absent.
      "firrtl.bool.and", "firrtl.bool.or", "firrtl.bool.xor",
      "firrtl.integer.add", "firrtl.integer.mul", "firrtl.integer.shr",
      "firrtl.prop.eq", "firrtl.string.concat", "firrtl.list.create",
      "firrtl.list.concat", "firrtl.object.subfield",
      "firrtl.object.anyref_cast",
      // Domains.
      "firrtl.domain.subfield", "firrtl.unsafe_domain_cast",
      // Intrinsics that compute values.
      "firrtl.int.clock_div", "firrtl.int.clock_gate", "firrtl.int.clock_inv",
      "firrtl.int.has_been_reset", "firrtl.int.isX", "firrtl.int.sizeof",
      "firrtl.int.plusargs.test", "firrtl.int.plusargs.value",
      "firrtl.int.mux2cell", "firrtl.int.mux4cell",
      // Temporal-logic intrinsics.
      "firrtl.int.ltl.and", "firrtl.int.ltl.or", "firrtl.int.ltl.intersect",
      "firrtl.int.ltl.not", "firrtl.int.ltl.implication",
      "firrtl.int.ltl.until", "firrtl.int.ltl.eventually",
      "firrtl.int.ltl.concat", "firrtl.int.ltl.delay", "firrtl.int.ltl.repeat",
      "firrtl.int.ltl.goto_repeat", "firrtl.int.ltl.non_consecutive_repeat",
      "firrtl.int.ltl.clock", "firrtl.int.ltl.past",
  };
  return names;
}

/// The registered mnemonic of `op`, or the empty string for an op that is
/// not registered (which is never of a firrtl op class).
static StringRef getRegisteredName(Operation *op) {
  if (!op->isRegistered())
    return {};
  return op->getName().getStringRef();
}

bool orbek::firrtl::isExpression(Operation *op) {
  StringRef name = getRegisteredName(op);
  return !name.empty() && getExpressionNames().contains(name);
}

//===----------------------------------------------------------------------===//
// Constants
//===----------------------------------------------------------------------===//

bool orbek::firrtl::isConstant(Operation *op) {
  // Ops whose value is constant when nothing drives it: they hand the
  // question on to their users, which may only be further such accessors.
  auto isForwarding = [](StringRef name) {
    return name == "firrtl.wire" || name == "firrtl.subindex" ||
           name == "firrtl.subfield";
  };
  auto isConstantOp = [](StringRef name) {
    return name == "firrtl.constant" || name == "firrtl.specialconstant" ||
           name == "firrtl.aggregateconstant";
  };

  // Every op enters the worklist at most once, so the walk ends on any IR,
  // including cycles of accessors that only unverified IR can hold.
  llvm::SmallVector<Operation *, 8> worklist{op};
  llvm::SmallPtrSet<Operation *, 8> seen{op};
  while (!worklist.empty()) {
    Operation *current = worklist.pop_back_val();
    StringRef name = getRegisteredName(current);
    if (isConstantOp(name))
      continue;
    // Anything else, including a node or an asSInt/asUInt of a constant,
    // is not constant: following them through their input would lead back
    // to wires and their other users.
    if (!isForwarding(name) || current->getNumResults() == 0)
      return false;
    for (Operation *user : current->getResult(0).getUsers())
      if (seen.insert(user).second)
        worklist.push_back(user);
  }
  return true;
}

bool orbek::firrtl::isConstant(Value value) {
  Operation *op = value.getDefiningOp();
  return op && isConstant(op);
}

//===----------------------------------------------------------------------===//
// Aggregate constants by field ID
//===----------------------------------------------------------------------===//

Attribute orbek::firrtl::getAttributeFromFieldID(ArrayAttr fields, Type type,
                                                 uint64_t fieldID) {
  Attribute value = fields;
  uint64_t remaining = fieldID;
  while (remaining != 0) {
    auto array = dyn_cast_or_null<ArrayAttr>(value);
    if (!array)
      return {};

    uint64_t index, start;
    if (auto bundle = type_dyn_cast<BundleType>(type)) {
      if (remaining > bundle.getMaxFieldID())
        return {};
      index = bundle.getIndexForFieldID(remaining);
      start = bundle.getFieldID(index);
      type = bundle.getElementType(index);
    } else if (auto vector = type_dyn_cast<FVectorType>(type)) {
      if (remaining > vector.getMaxFieldID())
        return {};
      index = vector.getIndexForFieldID(remaining);
      start = vector.getFieldID(index);
      type = vector.getElementType();
    } else {
      return {};
    }

    if (index >= array.size())
      return {};
    value = array[index];
    remaining -= start;
  }
  return value;
}

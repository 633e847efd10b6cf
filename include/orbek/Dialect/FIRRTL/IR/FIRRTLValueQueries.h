//===- FIRRTLValueQueries.h - What kind of value an op makes ----*- C++ -*-===//
//
// Questions that other libraries of the toolchain ask about ops and values
// of the firrtl dialect: is an op an expression, is a value a constant, and
// which part of an aggregate constant holds a given field.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLVALUEQUERIES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLVALUEQUERIES_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/Value.h"
#include <cstdint>

namespace orbek::firrtl {

/// Whether `op` is a registered expression op of the firrtl dialect: one that
/// computes a value from its operands and attributes, as opposed to a
/// declaration, statement, instance, module-level op or op of another
/// dialect. Depends only on the op's kind. `op` must not be null.
bool isExpression(mlir::Operation *op);

/// Whether `op` counts as a constant: a constant op, or a wire, subfield or
/// subindex that nothing but further subfields and subindexes read (so that
/// nothing ever drives it). Every other op, including nodes and casts of
/// constants, answers false. Terminates on any IR, verified or not.
bool isConstant(mlir::Operation *op);

/// `isConstant` of the op defining `value`; false for a block argument.
bool isConstant(mlir::Value value);

/// The part of the aggregate constant `fields`, of aggregate type `type`,
/// that holds field `fieldID` of `type`: `fields` itself for field 0, an
/// integer attribute for a ground leaf, an array attribute for a
/// sub-aggregate. Null when `type` has no such field, when the path to it
/// passes through something other than bundles and vectors, or when
/// `fields` does not have the shape of `type`.
mlir::Attribute getAttributeFromFieldID(mlir::ArrayAttr fields,
                                        mlir::Type type, uint64_t fieldID);

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLVALUEQUERIES_H

//===- JSON.h - JSON values as attributes -----------------------*- C++ -*-===//
//
// Turns JSON into builtin attributes: objects into dictionaries (sorted by
// key), arrays into array attributes, strings into string attributes,
// integers into 64-bit integer attributes, doubles into f64 attributes,
// booleans into bool attributes and null into the unit attribute.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SUPPORT_JSON_H
#define ORBEK_SUPPORT_JSON_H

#include "mlir/IR/Attributes.h"
#include "mlir/IR/Location.h"
#include "llvm/Support/JSON.h"

namespace orbek {

/// The attribute of one JSON value. Integers that fit a signed 64-bit number
/// become signless i64; larger unsigned ones become ui64, so that no value
/// changes. Every JSON value has an attribute, so this gives null only for a
/// value whose kind it does not know, after reporting it through `path`.
mlir::Attribute convertJSONToAttribute(mlir::MLIRContext *context,
                                       const llvm::json::Value &value,
                                       llvm::json::Path path);

/// Parses `text` as one JSON value (nothing may follow it but whitespace) and
/// converts it; on malformed text emits an error at `loc` and gives null.
mlir::Attribute convertJSONToAttribute(mlir::MLIRContext *context,
                                       llvm::StringRef text,
                                       mlir::Location loc);

} // namespace orbek

#endif // ORBEK_SUPPORT_JSON_H

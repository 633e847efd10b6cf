/*
 * Defines and registers the seq dialect's types; registerTypes follows the GET_TYPEDEF_CLASSES
 * inclusion because addTypes needs the complete storage classes.
 */
#include "orbek/Seq/SeqTypes.h"
#include "orbek/Seq/SeqDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace orbek::seq;

#define GET_TYPEDEF_CLASSES
#include "orbek/Seq/SeqTypes.cpp.inc"

void SeqDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "orbek/Seq/SeqTypes.cpp.inc"
      >();
}

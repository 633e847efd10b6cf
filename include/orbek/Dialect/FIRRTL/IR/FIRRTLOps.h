//===- FIRRTLOps.h - Operations of the firrtl dialect -----------*- C++ -*-===//
//
// The op classes of the firrtl dialect, and the port-list syntax that the
// module-like ops share.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLOPS_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLOPS_H

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLConnects.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLEnums.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLExpressions.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTraitQuery.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/HWOpInterfaces.h"
#include "orbek/HW/InnerSymbolTable.h"
#include "orbek/SV/SVOps.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "llvm/ADT/APSInt.h"
#include "llvm/ADT/BitVector.h"

namespace orbek {
namespace firrtl {

class CircuitOp;

/// Prints a module-like op's port list, `(in %a: !firrtl.uint<1>, ...)`.
/// With `block`, ports are named by the block arguments' value names;
/// without, by their port names as keywords or strings. `portSymbols`,
/// `portAnnotations`, `portLocations` and `domainInfo` may be empty, meaning
/// none for any port. Returns true when some printed value name differs
/// from its port name, so that `portNames` must be printed as well.
bool printModulePorts(mlir::OpAsmPrinter &p, mlir::Block *block,
                      llvm::ArrayRef<bool> portDirections,
                      llvm::ArrayRef<mlir::Attribute> portNames,
                      llvm::ArrayRef<mlir::Attribute> portTypes,
                      llvm::ArrayRef<mlir::Attribute> portAnnotations,
                      llvm::ArrayRef<mlir::Attribute> portSymbols,
                      llvm::ArrayRef<mlir::Attribute> portLocations,
                      llvm::ArrayRef<mlir::Attribute> domainInfo);

/// Parses the port list that `printModulePorts` prints, appending one entry
/// per port to each list (`entryArgs` only with `hasSSAIdentifiers`,
/// `portSymbols` only with `supportsSymbols`, where a port without `sym`
/// gets null). `domainInfo` receives an array of ui32 port indices per port.
mlir::ParseResult
parseModulePorts(mlir::OpAsmParser &parser, bool hasSSAIdentifiers,
                 bool supportsSymbols, bool supportsDomains,
                 llvm::SmallVectorImpl<mlir::OpAsmParser::Argument> &entryArgs,
                 llvm::SmallVectorImpl<Direction> &portDirections,
                 llvm::SmallVectorImpl<mlir::Attribute> &portNames,
                 llvm::SmallVectorImpl<mlir::Attribute> &portTypes,
                 llvm::SmallVectorImpl<mlir::Attribute> &portAnnotations,
                 llvm::SmallVectorImpl<mlir::Attribute> &portSymbols,
                 llvm::SmallVectorImpl<mlir::Attribute> &portLocations,
                 llvm::SmallVectorImpl<mlir::Attribute> &domainInfo);

/// The symbol-use check of the ports of any module-like op: probe ports
/// against the layers of the circuit, class-typed ports against their
/// classes.
mlir::LogicalResult verifyPortSymbolUses(FModuleLike module,
                                         mlir::SymbolTableCollection &symbols);

namespace detail {
/// The ports of a module-like op as hardware port records: argument number
/// i is the port's position, and a port's inner symbol is the entry
/// "hw.exportPort" of its attribute dictionary.
llvm::SmallVector<hw::PortInfo> getHWPortList(FModuleLike module);
hw::PortInfo getHWPort(FModuleLike module, size_t index);
/// The position of the `index`-th port of the given direction, or all ones
/// when there are not that many.
size_t getPortIdForDirection(mlir::DenseBoolArrayAttr directions, bool output,
                             size_t index);

/// The class type of objects of a class-like op.
ClassType getInstanceTypeForClassLike(ClassLike classOp);
/// Checks a class type against a class-like op.
mlir::LogicalResult verifyTypeAgainstClassLike(
    ClassLike classOp, ClassType type,
    llvm::function_ref<mlir::InFlightDiagnostic()> emitError);
} // namespace detail

} // namespace firrtl
} // namespace orbek

#define GET_OP_CLASSES
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h.inc"

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLOPS_H

//===- FIRRTLOpInterfaces.h - Op interfaces of firrtl -----------*- C++ -*-===//
//
// The op interfaces of the firrtl dialect (`FModuleLike`, `ClassLike`,
// `FInstanceLike`, `FConnectLike`, `FNamableOp`, `Forceable`), the port
// record `PortInfo`, the op trait `FModuleLikeTrait` and the shared routines
// behind the interfaces' defaults: port verification, port insertion and
// erasure, block-argument naming and the forceability helpers.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_H
#define ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_H

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/SymbolTable.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAnnotations.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLAttributes.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDirection.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypes.h"
#include "orbek/HW/HWAttributes.h"
#include "orbek/HW/HWOpInterfaces.h"
#include "orbek/Support/InstanceGraphInterface.h"
#include "llvm/ADT/BitVector.h"
#include "llvm/ADT/SmallVector.h"
#include <optional>
#include <utility>

namespace orbek::firrtl {

class FModuleLike;
class Forceable;

/// The connect semantics of a connect-like op kind.
enum class ConnectBehaviorKind : uint32_t {
  /// The last connect to a destination wins.
  LastConnect = 0,
  /// A destination is driven exactly once.
  StaticSingleConnect = 1,
};

//===----------------------------------------------------------------------===//
// PortInfo
//===----------------------------------------------------------------------===//

/// One port of a module-like op, read out of or written into the op's
/// parallel port attributes.
struct PortInfo {
  mlir::StringAttr name;
  mlir::Type type;
  Direction direction;
  /// Null when the port has no inner symbol with a property.
  hw::InnerSymAttr sym = {};
  mlir::Location loc;
  AnnotationSet annotations;
  /// The port's `domainInfo` entry; null when the op keeps no domain
  /// information.
  mlir::Attribute domains = {};

  /// A port without a symbol, annotations and domains; the location defaults
  /// to the unknown location of the type's context.
  PortInfo(mlir::StringAttr name, mlir::Type type, Direction direction,
           hw::InnerSymAttr sym = {},
           std::optional<mlir::Location> location = {},
           std::optional<AnnotationSet> annotations = {},
           mlir::Attribute domains = {})
      : name(name), type(type), direction(direction), sym(sym),
        loc(location ? *location : mlir::UnknownLoc::get(type.getContext())),
        annotations(annotations ? *annotations
                                : AnnotationSet(type.getContext())),
        domains(domains) {}

  llvm::StringRef getName() const {
    return name ? name.getValue() : llvm::StringRef();
  }

  /// An output port whose type is not an in-out type.
  bool isOutput() const {
    return direction == Direction::Out && !isTypeInOut(type);
  }
  /// An input port whose type is not an in-out type.
  bool isInput() const {
    return direction == Direction::In && !isTypeInOut(type);
  }
  /// A port of in-out type, whatever its direction.
  bool isInOut() const { return isTypeInOut(type); }

  bool operator==(const PortInfo &other) const {
    return name == other.name && type == other.type &&
           direction == other.direction && sym == other.sym &&
           loc == other.loc && annotations == other.annotations &&
           domains == other.domains;
  }
  bool operator!=(const PortInfo &other) const { return !(*this == other); }
};

//===----------------------------------------------------------------------===//
// Free functions
//===----------------------------------------------------------------------===//

/// The number of ports of `op`: the port count of a module-like op, the
/// number of results of any other op (instances, memories).
uint64_t getNumPorts(mlir::Operation *op);

/// The checks every module-like op runs on its port attributes.
llvm::LogicalResult verifyModuleLikeOpInterface(FModuleLike module);

/// Suggests the port names as the names of the block arguments of `region`'s
/// first block, when the op's "portNames" has one entry per argument.
void getAsmBlockArgumentNamesImpl(mlir::Operation *op, mlir::Region &region,
                                  mlir::OpAsmSetValueNameFn setNameFn);

/// The domain array of an op after erasing the ports whose bit is set. With
/// `emptyMeansNone` an empty array stays empty; otherwise it becomes one
/// empty array per kept port.
mlir::ArrayAttr fixDomainInfoDeletions(mlir::MLIRContext *context,
                                       mlir::ArrayAttr domainInfo,
                                       const llvm::BitVector &portIndices,
                                       bool emptyMeansNone);

/// One port's domain entry after an insertion, with every port index i
/// replaced by `oldToNew[i]`.
mlir::Attribute fixDomainInfoInsertions(mlir::MLIRContext *context,
                                        mlir::Attribute portDomains,
                                        llvm::ArrayRef<unsigned> oldToNew);

namespace detail {

/// All ports of a module-like op as records.
llvm::SmallVector<PortInfo> getPortsImpl(FModuleLike module);

/// Sets the inner symbol of a port, keeping `portSymbols` empty while no port
/// has a symbol with a property.
void setPortSymbolAttr(FModuleLike module, size_t portIndex,
                       hw::InnerSymAttr symbol);

/// Rewrites the port attributes for the inserted ports. Pairs come in
/// non-decreasing order of index; index k places a port before old port k.
void insertPorts(FModuleLike module,
                 llvm::ArrayRef<std::pair<unsigned, PortInfo>> ports);
/// Rewrites the port attributes without the ports whose bit is set.
void erasePorts(FModuleLike module, const llvm::BitVector &portIndices);

/// `insertPorts`, then one argument per new port in the op's body block, if
/// it has one.
void insertPortsWithBody(FModuleLike module,
                         llvm::ArrayRef<std::pair<unsigned, PortInfo>> ports);
/// `erasePorts`, then the same arguments of the op's body block, if it has
/// one.
void erasePortsWithBody(FModuleLike module,
                        const llvm::BitVector &portIndices);

/// The type of the read-write probe result of a forceable declaration of
/// `type`, or null when there is none.
RefType getForceableResultType(bool forceable, mlir::Type type);

/// The checks every forceable declaration runs.
llvm::LogicalResult verifyForceableOp(Forceable op);

/// Rebuilds `op` with or without its read-write probe result and returns the
/// op in its place (`op` itself when nothing changes, or when the data type
/// cannot be forced). Without a rewriter the op is rebuilt through one that
/// notifies nobody.
Forceable replaceWithNewForceability(Forceable op, bool forceable,
                                     mlir::PatternRewriter *rewriter = nullptr);

/// Suggests `name` for the data result of a forceable declaration and
/// `name` + "_ref" for its probe result; nothing when `name` is empty.
void forceableAsmResultNames(Forceable op, llvm::StringRef name,
                             mlir::OpAsmSetValueNameFn setNameFn);

} // namespace detail

//===----------------------------------------------------------------------===//
// FModuleLikeTrait
//===----------------------------------------------------------------------===//

/// The op trait of the module-like ops. The ops' own classes answer the
/// hardware port-list view (`hw::PortList`).
template <typename ConcreteOp>
class FModuleLikeTrait
    : public mlir::OpTrait::TraitBase<ConcreteOp, FModuleLikeTrait> {
public:
  void setPortSymbolAttr(size_t portIndex, hw::InnerSymAttr symbol);
};

} // namespace orbek::firrtl

namespace orbek {

/// A copy of `input` without the elements whose bit is set. Elements beyond
/// the mask's size are kept; every set bit lies below the input's length.
template <typename T>
llvm::SmallVector<T> removeElementsAtIndices(llvm::ArrayRef<T> input,
                                             const llvm::BitVector &indices) {
  llvm::SmallVector<T> result;
  if (input.empty())
    return result;
  result.reserve(input.size() - std::min<size_t>(indices.count(),
                                                 input.size()));
  size_t next = 0;
  for (unsigned bit : indices.set_bits()) {
    if (bit >= input.size())
      break;
    if (bit > next)
      result.append(input.begin() + next, input.begin() + bit);
    next = bit + 1;
  }
  if (next < input.size())
    result.append(input.begin() + next, input.end());
  return result;
}

} // namespace orbek

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h.inc"

namespace orbek::firrtl {
template <typename ConcreteOp>
void FModuleLikeTrait<ConcreteOp>::setPortSymbolAttr(size_t portIndex,
                                                     hw::InnerSymAttr symbol) {
  detail::setPortSymbolAttr(llvm::cast<FModuleLike>(this->getOperation()),
                            portIndex, symbol);
}

} // namespace orbek::firrtl

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLOPINTERFACES_H

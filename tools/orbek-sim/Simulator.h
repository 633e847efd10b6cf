//===- Simulator.h - Cycle-accurate evaluation of a circuit -------*- C++ -*-===//
//
// Simulates the main module of a firrtl circuit, with every instance
// flattened. Every value is split into its ground leaves; each leaf carries a
// `BitValue`, so unknown bits (x) are tracked bit by bit.
//
// Time: each stimulus cycle passes three settled points. In the first the
// cycle's inputs are applied with every clock input low; in the second the
// clock inputs are high; in the third they are low again. Derived clocks are
// whatever the logic makes of that. Registers, memory ports and clocked
// forces each act on a rising edge of their own clock: a 0 in one settled
// point and a 1 in the next. An edge that may have happened (an x on either
// side) merges the state with what an edge would give. A change of state can
// raise further clocks, which act at once on the new settled point, until
// nothing changes. What an element samples at its edge is the merge of the
// values before and after the edge: a value that changes together with the
// clock is unknown. The outputs of a cycle are those of its first point.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_SIM_SIMULATOR_H
#define ORBEK_SIM_SIMULATOR_H

#include "BitValue.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/StringMap.h"
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace orbek::sim {

/// How a run ended.
enum class SimStatus { Ok = 0, Unsupported = 3, CombLoop = 4 };

/// One ground leaf of a type, in pre-order of the aggregate.
struct Leaf {
  unsigned width = 0;
  bool isSigned = false;
  bool flip = false;      // flipped an odd number of times from the root
  bool isClock = false;
  bool isAsyncReset = false;
  bool isReset = false;   // the uninferred reset type
  std::string suffix;     // `.field` and `[index]` from the root
};

/// The declarations: values that hold their own leaves or name one.
bool isDeclaration(llvm::StringRef name);

class Simulator {
public:
  explicit Simulator(firrtl::CircuitOp circuit);
  ~Simulator();

  /// Builds the flattened design. Fails with the status and message of the
  /// first construct it cannot simulate.
  SimStatus elaborate();

  /// Overrides the random input of `path` in `cycle`. A clock input so set
  /// keeps the value through the whole cycle.
  void setInput(unsigned cycle, const std::string &path, BitValue value);

  /// Runs `cycles` cycles, writing the outputs of each cycle to `os`.
  SimStatus run(unsigned cycles, uint64_t seed, llvm::raw_ostream &os);

  const std::string &getError() const { return error; }

private:
  /// A value of one instance context; values are held by their opaque
  /// pointer so that keys order.
  using Key = std::pair<unsigned, const void *>;
  /// One leaf of a value of one instance context.
  using LeafKey = std::tuple<unsigned, const void *, unsigned>;

  /// An instance of a module: the root is context 0.
  struct Context {
    firrtl::FModuleOp module;
    int parent = -1;
    mlir::Operation *instance = nullptr;
  };
  /// A one-bit condition: a when condition (possibly negated), or a dynamic
  /// index compared with `equals`, or found at least `atLeast`.
  struct Cond {
    unsigned ctx;
    mlir::Value value;
    bool negate = false;
    int64_t equals = -1;
    int64_t atLeast = -1;
  };
  /// A connect of one leaf, under its conditions. A null source drives x.
  struct Driver {
    std::vector<Cond> conds;
    unsigned ctx;
    mlir::Value src;
    unsigned srcLeaf;
  };
  /// The clock of a register, memory port or clocked force, and its value
  /// at the last settled point.
  struct ClockSite {
    unsigned ctx;
    mlir::Value value;
    unsigned leaf;
    BitValue last;
  };
  /// Whether a clock rose between two settled points.
  enum class Edge { None, Maybe, Rise };

  /// What a memory port takes in at an edge of its clock.
  struct PortSample {
    BitValue readEn, writeEn, addr;
    std::vector<BitValue> data, mask; // per data leaf
    bool operator==(const PortSample &o) const {
      return readEn == o.readEn && writeEn == o.writeEn && addr == o.addr &&
             data == o.data && mask == o.mask;
    }
  };
  /// A read on its way through the read latency: the word read and where.
  struct ReadStage {
    BitValue en, addr;
    std::vector<BitValue> data;
    bool operator==(const ReadStage &o) const {
      return en == o.en && addr == o.addr && data == o.data;
    }
  };
  struct MemPort {
    mlir::Value value;
    firrtl::MemOp::PortKind kind;
    unsigned addr = 0, en = 1, clk = 2, data = 0, mask = 0, wmode = 0,
             wdata = 0;
    ClockSite clock;
    PortSample sample;
    /// `readLatency` reads in flight, the visible one last.
    std::vector<ReadStage> reads;
    /// `writeLatency - 1` writes in flight, the next to commit last.
    std::vector<PortSample> writes;
  };
  struct Memory {
    unsigned ctx;
    firrtl::MemOp op;
    uint64_t depth;
    unsigned readLatency, writeLatency;
    firrtl::RUWBehavior ruw;
    mlir::Type dataType;
    std::vector<MemPort> ports;
    std::vector<std::vector<BitValue>> contents;
  };
  struct Register {
    unsigned ctx;
    mlir::Operation *op;
    ClockSite clock;
    /// Per leaf, the value the register takes at an edge.
    std::vector<BitValue> sample;
  };
  /// A probe forcing or releasing statement.
  struct Force {
    mlir::Operation *op;
    unsigned ctx;
    std::vector<Cond> conds;
    bool isRelease, isInitial;
    std::vector<LeafKey> targets;
    ClockSite clock;
    BitValue sample; // the predicate
  };
  /// A force in effect on one leaf. `Maybe` reads the forced value merged
  /// with the unforced one (the force was applied under an unknown
  /// predicate); `Unknown` reads x.
  struct ForceState {
    enum Mode { On, Maybe, Unknown } mode;
    unsigned ctx;
    mlir::Value src;
    unsigned srcLeaf;
    bool operator==(const ForceState &o) const {
      return mode == o.mode && ctx == o.ctx && src == o.src &&
             srcLeaf == o.srcLeaf;
    }
  };

  static mlir::Value value(const void *p) {
    return mlir::Value::getFromOpaquePointer(p);
  }
  static LeafKey leafKey(unsigned ctx, mlir::Value v, unsigned leaf) {
    return {ctx, v.getAsOpaquePointer(), leaf};
  }

  // Types.
  const std::vector<Leaf> *leaves(mlir::Type type);
  std::optional<std::pair<unsigned, unsigned>> fieldLeafRange(mlir::Type type,
                                                              uint64_t fieldID);
  unsigned fieldLeafOffset(mlir::Type type, unsigned index);

  // Elaboration.
  bool elaborateContext(unsigned ctx);
  bool walkBlock(unsigned ctx, mlir::Block &block,
                 const std::vector<Cond> &conds);
  bool addConnect(unsigned ctx, mlir::Operation *op, mlir::Value dest,
                  mlir::Value src, const std::vector<Cond> &conds,
                  bool isForce);
  /// A leaf that a connect may drive, under the conditions of the dynamic
  /// indices on the way; a poisoned one is made x by the connect (its index
  /// may be out of range).
  struct LhsLeaf {
    LeafKey key;
    std::vector<Cond> conds;
    bool poison = false;
  };
  /// Per leaf of a connect destination, the leaves it may drive.
  using LhsLeaves = std::vector<std::vector<LhsLeaf>>;
  bool lhsLeaves(unsigned ctx, mlir::Value dest, LhsLeaves &out,
                 bool anyValue = false);
  bool refTargets(unsigned ctx, mlir::Value ref, std::vector<LeafKey> &out,
                  unsigned depth = 0);
  bool addMemory(unsigned ctx, firrtl::MemOp op);
  Key canonical(unsigned ctx, mlir::Value value);
  bool isSlot(mlir::Value value);
  bool fail(SimStatus status, const std::string &message);
  bool unsupported(mlir::Operation *op);

  // Evaluation.
  BitValue eval(unsigned ctx, mlir::Value value, unsigned leaf);
  BitValue evalOp(unsigned ctx, mlir::Operation *op, mlir::Value value,
                  unsigned leaf);
  BitValue evalGround(unsigned ctx, mlir::Operation *op, const Leaf &result);
  BitValue readSlot(unsigned ctx, mlir::Value value, unsigned leaf);
  BitValue driven(const std::vector<Driver> *list, BitValue init,
                  const Leaf &dest);
  BitValue condOf(const std::vector<Cond> &conds);
  BitValue inputValue(const std::string &path, const Leaf &leaf);

  // Memories.
  BitValue readMemory(Memory &mem, MemPort &port, unsigned leaf);
  BitValue memRead(Memory &mem,
                   const std::vector<std::vector<BitValue>> &data,
                   const BitValue &addr, const BitValue &en, unsigned leaf);
  PortSample samplePort(Memory &mem, MemPort &port);
  bool stepMemory(Memory &mem, const std::vector<Edge> &edges,
                  const std::vector<PortSample> &samples);

  // Clocking.
  /// Moves to the next settled point after the inputs changed, acting on
  /// every clock that rises, until the state settles.
  bool advance();
  BitValue clockValue(const ClockSite &site);
  std::vector<BitValue> sampleRegister(const Register &reg);
  void settleAsyncResets();
  void settleClockGates();
  BitValue gateEnable(unsigned ctx, mlir::Operation *gate);
  void applyForce(const Force &f, const BitValue &pred);

  firrtl::CircuitOp circuit;
  mlir::SymbolTable symbols;
  std::vector<Context> contexts;
  llvm::DenseMap<mlir::Type, std::unique_ptr<std::vector<Leaf>>> leafCache;

  /// Drivers of the leaves of wires, ports, instance ports, registers and
  /// memory port fields, in program order; and the `firrtl.force`
  /// statements of each leaf.
  std::map<LeafKey, std::vector<Driver>> drivers, staticForces;
  /// The source of each defined probe.
  std::map<Key, Key> refDefines;
  /// The declaration and leaf offset that each `firrtl.ref.rwprobe` reaches.
  std::map<Key, std::pair<Key, unsigned>> rwTargets;
  /// Register state per leaf, and the registers of the design.
  std::map<LeafKey, BitValue> regState;
  std::vector<Register> registers;
  /// Memories, and each memory port value with its memory and port index.
  std::vector<std::unique_ptr<Memory>> memories;
  std::map<Key, std::pair<Memory *, unsigned>> memPorts;
  /// The clock gates, and the enable each latched while its clock was low.
  std::vector<std::pair<unsigned, mlir::Operation *>> clockGates;
  std::map<Key, BitValue> gateLatches;
  /// The probe forcing and releasing statements, in program order, and the
  /// forces in effect.
  std::vector<Force> forces;
  std::map<LeafKey, ForceState> forceStates;

  /// The leaves of the main module's ports.
  struct PortLeaf {
    std::string path;
    mlir::Value port;
    unsigned leaf;
    Leaf info;
    bool isOutput;
  };
  std::vector<PortLeaf> portLeaves;
  std::map<Key, unsigned> portLeafBase;
  std::vector<unsigned> printOrder;

  // Per-point state: the cycle, whether the clock inputs are high, and the
  // values computed at this settled point.
  unsigned cycle = 0;
  bool clockHigh = false;
  uint64_t seed = 0;
  unsigned depth = 0;
  llvm::DenseMap<LeafKey, BitValue> cache;
  llvm::DenseSet<LeafKey> inProgress;
  std::map<std::pair<unsigned, std::string>, BitValue> inputOverrides;

  SimStatus status = SimStatus::Ok;
  std::string error;
};

} // namespace orbek::sim

#endif // ORBEK_SIM_SIMULATOR_H

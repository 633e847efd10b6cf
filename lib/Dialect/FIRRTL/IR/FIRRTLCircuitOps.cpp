//===- FIRRTLCircuitOps.cpp - Circuit and layer ops -----------------------===//
//
// The circuit's builder and the checks that give a circuit its frame: the
// main module, external modules that share a definition name, and the
// design-under-test annotation. The layer op is entirely declarative.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"

#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallVector.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

/// The annotation that marks the module that is the design under test.
static constexpr llvm::StringLiteral dutAnnoClass =
    "velmar.enterprise.firrtl.MarkDUTAnnotation";

void CircuitOp::build(OpBuilder &builder, OperationState &result,
                      StringAttr name, ArrayAttr annotations) {
  auto &props = result.getOrAddProperties<Properties>();
  props.setName(name);
  props.setAnnotations(annotations ? annotations : builder.getArrayAttr({}));
  Region *body = result.addRegion();
  body->push_back(new Block());
}

/// Compares an external module `extModule` against `previous`, an earlier
/// external module of the same `defname`: the same number of ports, and port
/// by port the same names and types. Widths are ignored when either of them
/// takes parameters, since parameters may decide them.
static LogicalResult verifySameDefnamePorts(FExtModuleOp extModule,
                                            FExtModuleOp previous,
                                            StringAttr defname) {
  auto ports = extModule.getPorts();
  auto previousPorts = previous.getPorts();
  auto notePrevious = [&](InFlightDiagnostic &diag) {
    diag.attachNote(previous.getLoc())
        << "previous extmodule definition occurred here";
  };

  if (ports.size() != previousPorts.size()) {
    auto diag = extModule.emitOpError()
                << "with 'defname' attribute " << defname << " has "
                << ports.size()
                << " ports which is different from a previously defined "
                   "extmodule with the same 'defname' which has "
                << previousPorts.size() << " ports";
    notePrevious(diag);
    return failure();
  }

  bool parameterized = !extModule.getParameters().empty() ||
                       !previous.getParameters().empty();
  auto comparable = [&](Type type) -> Type {
    if (parameterized)
      if (auto base = dyn_cast<FIRRTLBaseType>(type))
        return base.getWidthlessType();
    return type;
  };

  for (auto [port, previousPort] : llvm::zip_equal(ports, previousPorts)) {
    if (port.name != previousPort.name) {
      auto diag = extModule.emitOpError()
                  << "with 'defname' attribute " << defname
                  << " has a port with name " << port.name
                  << " which does not match the name of the port in the same "
                     "position of a previously defined extmodule with the "
                     "same 'defname', expected port to have name "
                  << previousPort.name;
      notePrevious(diag);
      return failure();
    }
    Type type = comparable(port.type);
    Type previousType = comparable(previousPort.type);
    if (type != previousType) {
      auto diag = extModule.emitOpError()
                  << "with 'defname' attribute " << defname
                  << " has a port with name " << port.name
                  << " which has a different type " << type
                  << " which does not match the type of the port in the same "
                     "position of a previously defined extmodule with the "
                     "same 'defname', expected port to have type "
                  << previousType;
      notePrevious(diag);
      return failure();
    }
  }
  return success();
}

LogicalResult CircuitOp::verifyRegions() {
  StringRef mainName = getName();
  if (mainName.empty())
    return emitOpError("must have a non-empty name");

  // One table serves the main-module lookup and every defname lookup.
  mlir::SymbolTable symbolTable(getOperation());

  Operation *mainModule = symbolTable.lookup(mainName);
  if (!mainModule)
    return emitOpError("does not contain module with same name as circuit");
  if (!isa<FModuleLike>(mainModule))
    return mainModule->emitError(
        "entity with name of circuit must be a module");
  if (mlir::SymbolTable::getSymbolVisibility(mainModule) !=
      mlir::SymbolTable::Visibility::Public)
    return mainModule->emitError("main module must be public");

  // External modules of one defname must agree on their ports; each is
  // compared with the one recorded for its defname, preferring to record an
  // external module without parameters.
  DenseMap<StringAttr, FExtModuleOp> defnames;
  SmallVector<FModuleOp> dutModules;
  for (Operation &op : *getBodyBlock()) {
    if (auto module = dyn_cast<FModuleOp>(op)) {
      if (AnnotationSet(module.getOperation()).hasAnnotation(dutAnnoClass))
        dutModules.push_back(module);
      continue;
    }

    auto extModule = dyn_cast<FExtModuleOp>(op);
    if (!extModule)
      continue;
    StringAttr defname = extModule.getDefnameAttr();
    if (!defname)
      continue;

    if (auto collision = symbolTable.lookup<FModuleOp>(defname.getValue())) {
      auto diag = extModule.emitOpError()
                  << "attribute 'defname' with value " << defname
                  << " conflicts with the name of another module in the "
                     "circuit";
      diag.attachNote(collision.getLoc()) << "previous module declared here";
      return failure();
    }

    auto [it, inserted] = defnames.try_emplace(defname, extModule);
    if (inserted)
      continue;
    FExtModuleOp previous = it->second;
    if (!previous.getParameters().empty() &&
        extModule.getParameters().empty())
      it->second = extModule;
    if (failed(verifySameDefnamePorts(extModule, previous, defname)))
      return failure();
  }

  if (dutModules.size() > 1) {
    auto diag = dutModules.front().emitOpError()
                << "is annotated as the design-under-test (DUT), but other "
                   "modules are also annotated";
    for (FModuleOp module : llvm::drop_begin(dutModules))
      diag.attachNote(module.getLoc()) << "is also annotated as the DUT";
    return failure();
  }
  return success();
}

//===- PatternRecords.h - What a pattern hook adds, as data -----*- C++ -*-===//
//
// The pattern-hook tests compare what a hook added, pattern by pattern: its
// root, benefit, debug name and the ops it declares it creates.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_UNITTESTS_FIRRTL_PATTERNRECORDS_H
#define ORBEK_UNITTESTS_FIRRTL_PATTERNRECORDS_H

#include "mlir/IR/OperationSupport.h"
#include "mlir/IR/PatternMatch.h"
#include "gtest/gtest.h"

#include <ostream>
#include <string>
#include <vector>

namespace orbek::firrtl::test {

/// One pattern: the root op's name ("" for a pattern of any root), benefit,
/// debug name and the names of the ops it declares it creates.
struct PatternRecord {
  std::string root;
  unsigned benefit = 0;
  std::string debugName;
  std::vector<std::string> generatedOps = {};

  bool operator==(const PatternRecord &other) const {
    return root == other.root && benefit == other.benefit &&
           debugName == other.debugName && generatedOps == other.generatedOps;
  }

  /// "<root> <benefit> '<debug name>'", then the created ops; "?" stands
  /// for no root.
  std::string str() const {
    std::string text = root.empty() ? "?" : root;
    text += " " + std::to_string(benefit) + " '" + debugName + "'";
    for (const std::string &created : generatedOps)
      text += " " + created;
    return text;
  }
};

inline std::ostream &operator<<(std::ostream &os, const PatternRecord &record) {
  return os << record.str();
}

/// The native patterns of `set`, in order. The function pattern of the older
/// `insert` form is named after its class, which MLIR spells in full; it is
/// listed as "FnPattern".
inline std::vector<PatternRecord>
describePatterns(mlir::RewritePatternSet &set) {
  std::vector<PatternRecord> records;
  for (const auto &pattern : set.getNativePatterns()) {
    PatternRecord record;
    if (std::optional<mlir::OperationName> root = pattern->getRootKind())
      record.root = root->getStringRef().str();
    record.benefit = pattern->getBenefit().getBenefit();
    llvm::StringRef name = pattern->getDebugName();
    record.debugName = name.ends_with("::FnPattern") ? "FnPattern" : name.str();
    for (mlir::OperationName created : pattern->getGeneratedOps())
      record.generatedOps.push_back(created.getStringRef().str());
    records.push_back(std::move(record));
  }
  return records;
}

/// The patterns the canonicalization hook of `name` adds.
inline std::vector<PatternRecord>
describeHook(mlir::MLIRContext &context, mlir::RegisteredOperationName name) {
  mlir::RewritePatternSet set(&context);
  name.getCanonicalizationPatterns(set, &context);
  return describePatterns(set);
}

template <typename Op>
std::vector<PatternRecord> describeHook(mlir::MLIRContext &context) {
  mlir::RewritePatternSet set(&context);
  Op::getCanonicalizationPatterns(set, &context);
  return describePatterns(set);
}

} // namespace orbek::firrtl::test

#endif // ORBEK_UNITTESTS_FIRRTL_PATTERNRECORDS_H

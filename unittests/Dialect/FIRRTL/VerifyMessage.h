//===- VerifyMessage.h - The error that verifying an op reports -*- C++ -*-===//

#ifndef ORBEK_UNITTESTS_FIRRTL_VERIFYMESSAGE_H
#define ORBEK_UNITTESTS_FIRRTL_VERIFYMESSAGE_H

#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/Verifier.h"
#include "gtest/gtest.h"

#include <string>

namespace orbek::firrtl::test {

/// The first error of verifying `op`, empty when it verifies. Verification
/// fails exactly when an error is reported.
inline std::string firstVerifyError(mlir::Operation *op) {
  std::string message;
  mlir::ScopedDiagnosticHandler handler(op->getContext(),
                                        [&](mlir::Diagnostic &diag) {
                                          if (message.empty())
                                            message = diag.str();
                                          return mlir::success();
                                        });
  bool failed = mlir::failed(mlir::verify(op));
  EXPECT_EQ(failed, !message.empty());
  return message;
}

} // namespace orbek::firrtl::test

#endif // ORBEK_UNITTESTS_FIRRTL_VERIFYMESSAGE_H

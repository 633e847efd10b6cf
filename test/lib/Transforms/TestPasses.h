//===- TestPasses.h - Test-only passes ---------------------------*- C++ -*-===//

#ifndef ORBEK_TEST_LIB_TRANSFORMS_TESTPASSES_H
#define ORBEK_TEST_LIB_TRANSFORMS_TESTPASSES_H

namespace orbek::test {
void registerTestIntrinsicLoweringPass();
} // namespace orbek::test

#endif // ORBEK_TEST_LIB_TRANSFORMS_TESTPASSES_H

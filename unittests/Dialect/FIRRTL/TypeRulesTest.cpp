//===- TypeRulesTest.cpp - Result-type rules of the primitive ops ---------===//
//
// One table row per case: the rule, the operand types (and attribute
// values), and either the expected result type or the one error that the
// rule reports. Every row runs twice: with a location, where a failure must
// report exactly the expected error there, and without one, where the rule
// must give the same answer and report nothing.
//
//===----------------------------------------------------------------------===//

#include "orbek/Dialect/FIRRTL/IR/FIRRTLTypeRules.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;
namespace rules = orbek::firrtl::impl;
using rules::OptLoc;

namespace {

using Rule = FIRRTLType (*)(MLIRContext *, ArrayRef<Type>, int64_t, int64_t,
                            OptLoc);

// Adapts a two-operand rule to the common Rule signature so that one table can hold rules of
// different shapes. The rule is a template argument rather than a captured value, which makes each
// instantiation an ordinary function whose address fits the pointer type. A row using this adapter
// must list two operands, as they are indexed without a check here.
template <FIRRTLType (*F)(Type, Type, OptLoc)>
FIRRTLType binary(MLIRContext *, ArrayRef<Type> operands, int64_t, int64_t,
                  OptLoc loc) {
  return F(operands[0], operands[1], loc);
}

// Single-operand counterpart of binary. Attribute values set in a row that uses it would be
// dropped without notice.
template <FIRRTLType (*F)(Type, OptLoc)>
FIRRTLType unary(MLIRContext *, ArrayRef<Type> operands, int64_t, int64_t,
                 OptLoc loc) {
  return F(operands[0], loc);
}

// Adapter for rules that take one integer besides the type. The integer is the row's `a`, and `b`
// is ignored. It stays a signed 64-bit value, so rows can pass -1 and INT64_MAX to reach the range
// checks.
template <FIRRTLType (*F)(Type, int64_t, OptLoc)>
FIRRTLType amount(MLIRContext *, ArrayRef<Type> operands, int64_t n, int64_t,
                  OptLoc loc) {
  return F(operands[0], n, loc);
}

// The row's `a` is the high bit and `b` the low bit, both inclusive: 7 and 4 expect 7 - 4 + 1 = 4
// bits.
FIRRTLType bits(MLIRContext *, ArrayRef<Type> operands, int64_t hi, int64_t lo,
                OptLoc loc) {
  return rules::inferBitsResult(operands[0], hi, lo, loc);
}

// Takes the operand list whole because its length varies. The context is passed too, since an
// empty list holds no type to get one from, yet must give uint<0>.
FIRRTLType cat(MLIRContext *context, ArrayRef<Type> operands, int64_t, int64_t,
               OptLoc loc) {
  return rules::inferCatResult(context, operands, loc);
}

// The selector comes first, then the value for true, then the value for false. The expected
// messages rely on this order when they name the two values as $1 and $2.
FIRRTLType mux(MLIRContext *, ArrayRef<Type> operands, int64_t, int64_t,
               OptLoc loc) {
  return rules::inferMuxResult(operands[0], operands[1], operands[2], loc);
}

FIRRTLType mux2cell(MLIRContext *, ArrayRef<Type> operands, int64_t, int64_t,
                    OptLoc loc) {
  return rules::inferMux2CellResult(operands, loc);
}

// The selector is at index 0 and the four values follow: values of 1, 4, 2 and 3 bits expect the
// widest, uint<4>. The third value is therefore $3 in a message.
FIRRTLType mux4cell(MLIRContext *, ArrayRef<Type> operands, int64_t, int64_t,
                    OptLoc loc) {
  return rules::inferMux4CellResult(operands, loc);
}

// One bit more than the wider operand: 3 and 5 bits give 6, and two zero-width operands give 1. An
// operand of unknown width makes the result width unknown.
const Rule addSub = binary<rules::inferAddSubResult>;
// Widths add up, 3 + 4 = 7, so the largest legal width times uint<0> is still accepted.
const Rule mul = binary<rules::inferMulResult>;
// The dividend sets the width, so a divisor of unknown width does not matter. Signed division gets
// one bit more, because the minimum divided by -1 does not fit: -128 fits sint<8>, but 128 needs
// sint<9>.
const Rule div = binary<rules::inferDivResult>;
// The narrower operand sets the width: 8 and 3 bits give 3.
const Rule rem = binary<rules::inferRemResult>;
const Rule bitwise = binary<rules::inferBitwiseResult>;
// Works on the elements of two vectors. Constness of the vectors moves onto the element as well,
// so const.vector<uint<2>, 2> with const.vector<uint<3>, 2> gives const.vector<const.uint<3>, 2>.
// Unequal lengths or non-vectors yield null with no diagnostic, while mixed signedness is
// reported.
const Rule elementwise = binary<rules::inferElementwiseResult>;
// The result is one bit even for a clock and an i32, and it is const when both operands are.
const Rule compare = binary<rules::inferComparisonResult>;
// The largest possible shift sets the width, w + 2^n - 1 for an n-bit amount: 3 bits and a 2-bit
// amount give 3 + 4 - 1 = 6. A 31-bit amount lands exactly on the limit for uint<0> and exceeds it
// for uint<1>.
const Rule dshl = binary<rules::inferDShlResult>;
const Rule dshlw = binary<rules::inferDShlwResult>;
// Keeps the first operand's width, but a non-const amount makes the result non-const:
// const.sint<8> by uint<3> gives sint<8>.
const Rule dshr = binary<rules::inferDShrResult>;
const Rule reduce = unary<rules::inferReductionResult>;
const Rule asSInt = unary<rules::inferAsSIntResult>;
// Uses the operand's total bit count. For enum<a: uint<2>, b> that is a 1-bit tag plus 2 data
// bits, hence uint<3>.
const Rule asUInt = unary<rules::inferAsUIntResult>;
// Accepts one-bit operands and also a uint whose width is still open; uint<0> and uint<2> are both
// rejected.
const Rule asAsyncReset = unary<rules::inferAsAsyncResetResult>;
const Rule asReset = unary<rules::inferAsResetResult>;
const Rule asClock = unary<rules::inferAsClockResult>;
// An unsigned operand gains a sign bit, uint<4> giving sint<5>, while a signed one comes back
// unchanged, alias included.
const Rule cvt = unary<rules::inferCvtResult>;
// Adds a bit for signed operands too, since the negated minimum does not fit: -4 fits sint<3>, but
// 4 needs sint<4>.
const Rule neg = unary<rules::inferNegResult>;
// Unlike cvt, this drops an alias even when the kind already matches: alias<U, uint<4>> gives
// uint<4>.
const Rule notOp = unary<rules::inferNotResult>;
const Rule sizeOf = unary<rules::inferSizeOfResult>;
// The amount itself becomes the width, so an operand of unknown width still gives a known result:
// head 9 of uint is uint<9>.
const Rule head = amount<rules::inferHeadResult>;
const Rule tail = amount<rules::inferTailResult>;
// The larger of width and amount: sint<3> padded to 8 gives 8 bits, padded to 2 it stays at 3.
const Rule pad = amount<rules::inferPadResult>;
// Adds the amount to the width. For 4 bits, 2147483643 lands on the limit and 2147483644 goes one
// past it. With INT64_MAX the sum does not fit 64 bits, and the expected message shows it clamped
// to 9223372036854775807.
const Rule shl = amount<rules::inferShlResult>;
// Subtracts down to a floor that depends on the kind: 4 bits shifted by 10 leave uint<0> but
// sint<1>, as a signed value keeps its sign bit. The floor applies to a zero shift too, sint<0>
// giving sint<1>.
const Rule shr = amount<rules::inferShrResult>;

/// A table row. Types are written without the "!firrtl." prefix unless they
/// start with "!" or are builtin integer types. `message` may refer to the
/// printed operand types as $0, $1, ...; a failing row without a message
/// expects the rule to stay silent.
struct Case {
  // Shown in failure messages and appended to the test name, so it may hold only letters, digits
  // and underscores, as GoogleTest requires. It plays no part in choosing the rule.
  const char *rule;
  Rule fn;
  // Kept as text because a type belongs to the context that created it, and each test makes its
  // own context long after the table is built.
  std::vector<const char *> operands;
  const char *result;
  // Decides alone whether a diagnostic is expected; `result` is not consulted for that. Null thus
  // serves accepted rows and silently rejected ones alike.
  const char *message = nullptr;
  // Passed to the adapter in this order; adapters for rules without attributes ignore them.
  int64_t a = 0, b = 0;
};

// Shorthands for the rows: an accepted case, a rejected one, and the same
// with attribute values.
Case ok(const char *rule, Rule fn, std::vector<const char *> ops,
        const char *result, int64_t a = 0, int64_t b = 0) {
  // The values must follow the field order of Case, where `message` sits between `result` and the
  // attribute values.
  return {rule, fn, std::move(ops), result, nullptr, a, b};
}
Case fails(const char *rule, Rule fn, std::vector<const char *> ops,
           const char *message, int64_t a = 0, int64_t b = 0) {
  return {rule, fn, std::move(ops), nullptr, message, a, b};
}

// The text for a width exactly one past the limit, for example 2147483647 + 1 in cat, or bits
// 2147483647 down to 0. Rows that overshoot further spell out their own number.
const char *kTooWide = "result width 2147483648 exceeds the maximum width of "
                       "2147483647";

// A row's position becomes part of its test name, so inserting one renumbers those after it. Among
// the enum rows, 8 * 536870912 = 4294967296 fits 64 bits and is quoted in the error, whereas 8 *
// 2305843009213693952 is 2^64, which does not fit, so that message carries no number.
const Case kCases[] = {
    // Same integer kind, add and sub.
    ok("add", addSub, {"uint<3>", "uint<5>"}, "uint<6>"),
    ok("add", addSub, {"sint<4>", "sint"}, "sint"),
    ok("add", addSub, {"uint<0>", "uint<0>"}, "uint<1>"),
    ok("add", addSub, {"const.uint<2>", "uint<2>"}, "uint<3>"),
    ok("add", addSub, {"const.uint<2>", "const.uint<3>"}, "const.uint<4>"),
    ok("add", addSub, {"alias<A, uint<4>>", "uint<2>"}, "uint<5>"),
    ok("add", addSub, {"alias<A, const.sint<4>>", "const.sint<6>"},
       "const.sint<7>"),
    fails("add", addSub, {"clock", "uint<1>"},
          "first operand must be an integer type, not '$0'"),
    fails("add", addSub, {"uint<1>", "clock"},
          "second operand must be an integer type, not '$1'"),
    fails("add", addSub, {"clock", "reset"},
          "operands must be integer types, not '$0' and '$1'"),
    fails("add", addSub, {"i32", "uint<1>"},
          "first operand must be an integer type, not 'i32'"),
    fails("add", addSub, {"uint<1>", "sint<1>"},
          "operand signedness must match"),
    fails("add", addSub, {"alias<S, sint<1>>", "uint<1>"},
          "operand signedness must match"),
    ok("add", addSub, {"uint<2147483646>", "uint<1>"}, "uint<2147483647>"),
    fails("add", addSub, {"uint<2147483647>", "uint<3>"}, kTooWide),

    // mul, div, rem.
    ok("mul", mul, {"uint<0>", "uint<7>"}, "uint<7>"),
    ok("mul", mul, {"sint<3>", "sint<4>"}, "sint<7>"),
    ok("mul", mul, {"uint<4>", "uint"}, "uint"),
    ok("mul", mul, {"uint<2147483647>", "uint<0>"}, "uint<2147483647>"),
    fails("mul", mul, {"uint<2147483647>", "uint<2147483647>"},
          "result width 4294967294 exceeds the maximum width of 2147483647"),
    fails("mul", mul, {"sint<3>", "uint<4>"}, "operand signedness must match"),
    ok("div", div, {"uint<8>", "uint"}, "uint<8>"),
    ok("div", div, {"sint<8>", "sint<2>"}, "sint<9>"),
    ok("div", div, {"sint", "sint<2>"}, "sint"),
    ok("div", div, {"const.uint<8>", "const.uint<2>"}, "const.uint<8>"),
    ok("div", div, {"uint<2147483647>", "uint<1>"}, "uint<2147483647>"),
    fails("div", div, {"sint<2147483647>", "sint<1>"}, kTooWide),
    fails("div", div, {"uint<8>", "analog<2>"},
          "second operand must be an integer type, not '$1'"),
    ok("rem", rem, {"uint<8>", "uint<3>"}, "uint<3>"),
    ok("rem", rem, {"sint<2>", "sint<9>"}, "sint<2>"),
    ok("rem", rem, {"uint<0>", "uint<5>"}, "uint<0>"),
    ok("rem", rem, {"uint", "uint<5>"}, "uint"),

    // Bitwise ops give a uint for either kind.
    ok("and", bitwise, {"sint<4>", "sint<4>"}, "uint<4>"),
    ok("xor", bitwise, {"uint<1>", "uint<16>"}, "uint<16>"),
    ok("or", bitwise, {"sint<3>", "sint<5>"}, "uint<5>"),
    ok("or", bitwise, {"const.sint<3>", "const.sint"}, "const.uint"),
    fails("or", bitwise, {"uint<3>", "sint<3>"},
          "operand signedness must match"),

    // Comparisons and reductions check nothing.
    ok("eq", compare, {"const.sint<3>", "const.sint<9>"}, "const.uint<1>"),
    ok("eq", compare, {"const.uint<2>", "uint<2>"}, "uint<1>"),
    ok("eq", compare, {"sint<3>", "uint<3>"}, "uint<1>"),
    ok("eq", compare, {"clock", "i32"}, "uint<1>"),
    ok("andr", reduce, {"const.uint<8>"}, "const.uint<1>"),
    ok("andr", reduce, {"uint"}, "uint<1>"),
    ok("andr", reduce, {"alias<A, const.sint<3>>"}, "const.uint<1>"),

    // Elementwise ops.
    ok("elementwise_or", elementwise, {"vector<uint<3>, 4>", "vector<uint<5>, 4>"},
       "vector<uint<5>, 4>"),
    ok("elementwise_and", elementwise,
       {"vector<sint<4>, 3>", "vector<sint<4>, 3>"}, "vector<uint<4>, 3>"),
    ok("elementwise_and", elementwise, {"vector<uint<3>, 2>", "vector<uint, 2>"},
       "vector<uint, 2>"),
    ok("elementwise_and", elementwise,
       {"const.vector<uint<2>, 2>", "const.vector<uint<3>, 2>"},
       "const.vector<const.uint<3>, 2>"),
    ok("elementwise_and", elementwise,
       {"vector<const.uint<2>, 2>", "vector<const.uint<2>, 2>"},
       "vector<const.uint<2>, 2>"),
    ok("elementwise_xor", elementwise,
       {"alias<V, vector<uint<1>, 2>>", "vector<uint<2>, 2>"},
       "vector<uint<2>, 2>"),
    fails("elementwise_or", elementwise,
          {"vector<uint<3>, 4>", "vector<uint<3>, 5>"}, nullptr),
    fails("elementwise_or", elementwise, {"uint<3>", "uint<3>"}, nullptr),
    fails("elementwise_or", elementwise,
          {"vector<sint<3>, 2>", "vector<uint<3>, 2>"},
          "operand signedness must match"),

    // Concatenation.
    ok("cat", cat, {"uint<3>", "uint<4>", "uint<1>"}, "uint<8>"),
    ok("cat", cat, {"sint<2>", "sint<3>"}, "uint<5>"),
    ok("cat", cat, {"uint<3>", "uint"}, "uint"),
    ok("cat", cat, {}, "uint<0>"),
    ok("cat", cat, {"uint<5>"}, "uint<5>"),
    ok("cat", cat, {"const.uint<1>", "uint<1>"}, "uint<2>"),
    ok("cat", cat, {"const.uint<1>", "alias<C, const.uint<2>>"},
       "const.uint<3>"),
    fails("cat", cat, {"uint<1>", "sint<1>"},
          "all operands must have same signedness"),
    fails("cat", cat, {"uint<1>", "clock", "sint<1>"},
          "all operands must be Int type"),
    fails("cat", cat, {"clock", "uint<1>"}, "all operands must be Int type"),
    ok("cat", cat, {"uint<2147483646>", "uint<1>", "uint<0>"},
       "uint<2147483647>"),
    fails("cat", cat, {"uint<2147483647>", "uint<1>"}, kTooWide),

    // Dynamic shifts.
    ok("dshl", dshl, {"uint<3>", "uint<2>"}, "uint<6>"),
    ok("dshl", dshl, {"sint<8>", "uint<3>"}, "sint<15>"),
    ok("dshl", dshl, {"const.uint<3>", "const.uint<2>"}, "const.uint<6>"),
    ok("dshl", dshl, {"uint<0>", "uint<31>"}, "uint<2147483647>"),
    fails("dshl", dshl, {"uint<1>", "uint<31>"},
          "shift amount too large: first operand shifted by maximum amount "
          "exceeds maximum width"),
    fails("dshl", dshl, {"uint<3>", "uint<32>"},
          "shift amount too large: second operand of dshl is wider than 31 "
          "bits"),
    ok("dshl", dshl, {"uint", "uint<40>"}, "uint"),
    ok("dshl", dshl, {"uint<3>", "alias<N, uint<2>>"}, "uint<6>"),
    fails("dshl", dshl, {"uint<3>", "sint<2>"},
          "first operand should be integer, second unsigned int"),
    fails("dshl", dshl, {"clock", "uint<2>"},
          "first operand should be integer, second unsigned int"),
    ok("dshr", dshr, {"const.sint<8>", "const.uint<3>"}, "const.sint<8>"),
    ok("dshr", dshr, {"const.sint<8>", "uint<3>"}, "sint<8>"),
    ok("dshlw", dshlw, {"alias<A, uint<4>>", "uint<2>"}, "uint<4>"),
    ok("dshlw", dshlw, {"sint", "uint<2>"}, "sint"),
    fails("dshr", dshr, {"uint<4>", "sint<2>"},
          "first operand should be integer, second unsigned int"),

    // Bit casts.
    ok("asUInt", asUInt, {"clock"}, "uint<1>"),
    ok("asUInt", asUInt, {"analog<5>"}, "uint<5>"),
    ok("asUInt", asUInt, {"const.clock"}, "const.uint<1>"),
    ok("asUInt", asUInt, {"enum<a: uint<2>, b>"}, "uint<3>"),
    ok("asUInt", asUInt, {"alias<A, sint<7>>"}, "uint<7>"),
    ok("asSInt", asSInt, {"uint<4>"}, "sint<4>"),
    ok("asSInt", asSInt, {"uint"}, "sint"),
    fails("asUInt", asUInt, {"bundle<a: uint<1>>"},
          "operand must be a scalar type"),
    fails("asSInt", asSInt, {"vector<uint<1>, 2>"},
          "operand must be a scalar type"),
    fails("asUInt", asUInt, {"string"}, "operand must be a scalar base type"),
    fails("asSInt", asSInt, {"i32"}, "operand must be a scalar base type"),
    // Enums count the bits of their payload aliases, and are measured in 64
    // bits against the width limit.
    ok("asUInt", asUInt, {"enum<a: alias<B, uint<8>>, b>"}, "uint<9>"),
    ok("asSInt", asSInt, {"const.enum<a: alias<B, const.uint<4>>>"},
       "const.sint<4>"),
    ok("asUInt", asUInt, {"enum<a: uint<2147483646>, b>"},
       "uint<2147483647>"),
    fails("asUInt", asUInt, {"enum<a: uint<2147483647>, b: uint<1>>"},
          "result width 2147483648 exceeds the maximum width of 2147483647"),
    fails("asSInt", asSInt, {"alias<E, enum<a: vector<uint<8>, 536870912>>>"},
          "result width 4294967296 exceeds the maximum width of 2147483647"),
    fails("asUInt", asUInt, {"enum<a: vector<uint<8>, 2305843009213693952>>"},
          "result width exceeds the maximum width of 2147483647"),

    // Single-bit casts.
    ok("asAsyncReset", asAsyncReset, {"uint<1>"}, "asyncreset"),
    ok("asAsyncReset", asAsyncReset, {"uint"}, "asyncreset"),
    ok("asAsyncReset", asAsyncReset, {"const.clock"}, "const.asyncreset"),
    fails("asAsyncReset", asAsyncReset, {"uint<2>"},
          "operand must be single bit scalar type"),
    fails("asAsyncReset", asAsyncReset, {"uint<0>"},
          "operand must be single bit scalar type"),
    fails("asAsyncReset", asAsyncReset, {"bundle<a: uint<1>>"},
          "operand must be single bit scalar type"),
    fails("asAsyncReset", asAsyncReset, {"string"},
          "operand must be single bit scalar base type"),
    ok("asReset", asReset, {"const.uint<1>"}, "const.reset"),
    ok("asReset", asReset, {"clock"}, "reset"),
    ok("asReset", asReset, {"uint"}, "reset"),
    fails("asReset", asReset, {"probe<uint<1>>"},
          "operand must be a scalar base type"),
    ok("asClock", asClock, {"analog<1>"}, "clock"),
    ok("asClock", asClock, {"const.uint<1>"}, "const.clock"),
    ok("asClock", asClock, {"string"}, "clock"),

    // cvt, neg, not.
    ok("cvt", cvt, {"uint<4>"}, "sint<5>"),
    ok("cvt", cvt, {"sint<4>"}, "sint<4>"),
    ok("cvt", cvt, {"alias<S, sint<4>>"}, "alias<S, sint<4>>"),
    ok("cvt", cvt, {"const.uint"}, "const.sint"),
    fails("cvt", cvt, {"uint<2147483647>"}, kTooWide),
    fails("cvt", cvt, {"clock"}, "operand must have integer type"),
    ok("neg", neg, {"uint<4>"}, "sint<5>"),
    ok("neg", neg, {"uint<0>"}, "sint<1>"),
    ok("neg", neg, {"sint"}, "sint"),
    ok("neg", neg, {"const.sint<3>"}, "const.sint<4>"),
    fails("neg", neg, {"sint<2147483647>"}, kTooWide),
    fails("neg", neg, {"clock"}, "operand must have integer type"),
    ok("not", notOp, {"sint<4>"}, "uint<4>"),
    ok("not", notOp, {"const.uint<3>"}, "const.uint<3>"),
    ok("not", notOp, {"alias<U, uint<4>>"}, "uint<4>"),
    ok("not", notOp, {"sint"}, "uint"),
    fails("not", notOp, {"asyncreset"}, "operand must have integer type"),

    // Bit extraction.
    ok("bits", bits, {"uint<8>"}, "uint<8>", 7, 0),
    ok("bits", bits, {"uint<8>"}, "uint<4>", 7, 4),
    ok("bits", bits, {"const.sint<4>"}, "const.uint<2>", 1, 0),
    ok("bits", bits, {"uint"}, "uint<33>", 40, 8),
    ok("bits", bits, {"alias<A, uint<8>>"}, "uint<1>", 3, 3),
    fails("bits", bits, {"uint<8>"},
          "high must be smaller than the width of input, but got high = 8, "
          "width = 8",
          8, 0),
    fails("bits", bits, {"uint<8>"},
          "high must be equal or greater than low, but got high = 2, low = 3",
          2, 3),
    fails("bits", bits, {"uint<8>"}, "low must be non-negative but got -1", 3,
          -1),
    fails("bits", bits, {"clock"},
          "input type should be the int type but got '$0'", 0, 0),
    fails("bits", bits, {"uint<0>"},
          "high must be smaller than the width of input, but got high = 0, "
          "width = 0",
          0, 0),
    ok("bits", bits, {"uint"}, "uint<2147483647>", 2147483647, 1),
    fails("bits", bits, {"uint"}, kTooWide, 2147483647, 0),
    fails("bits", bits, {"uint"},
          "result width 9223372036854775807 exceeds the maximum width of "
          "2147483647",
          INT64_MAX, 0),

    // head, tail, pad, shl, shr.
    ok("head", head, {"uint<8>"}, "uint<8>", 8),
    ok("head", head, {"uint<8>"}, "uint<0>", 0),
    ok("head", head, {"uint"}, "uint<9>", 9),
    ok("head", head, {"const.sint<8>"}, "const.uint<3>", 3),
    fails("head", head, {"uint<8>"}, "amount larger than input width", 9),
    fails("head", head, {"uint<8>"},
          "operand must have integer type and amount must be >= 0", -1),
    fails("head", head, {"clock"},
          "operand must have integer type and amount must be >= 0", 1),
    fails("head", head, {"uint"}, kTooWide, 2147483648),
    ok("tail", tail, {"sint<8>"}, "uint<0>", 8),
    ok("tail", tail, {"sint<4>"}, "uint<3>", 1),
    ok("tail", tail, {"const.uint<4>"}, "const.uint<4>", 0),
    ok("tail", tail, {"uint"}, "uint", 3),
    fails("tail", tail, {"sint<8>"},
          "amount must be less than or equal operand width", 9),
    fails("tail", tail, {"uint<4>"},
          "tail input must be integer and amount must be >= 0", -1),
    ok("pad", pad, {"sint<3>"}, "sint<8>", 8),
    ok("pad", pad, {"sint<3>"}, "sint<3>", 2),
    ok("pad", pad, {"uint<4>"}, "uint<8>", 8),
    ok("pad", pad, {"alias<U, uint>"}, "uint", 5),
    ok("pad", pad, {"const.uint<1>"}, "const.uint<2>", 2),
    fails("pad", pad, {"uint<4>"},
          "pad input must be integer and amount must be >= 0", -1),
    fails("pad", pad, {"clock"},
          "pad input must be integer and amount must be >= 0", 2),
    fails("pad", pad, {"uint<4>"}, kTooWide, 2147483648),
    ok("shl", shl, {"uint<4>"}, "uint<7>", 3),
    ok("shl", shl, {"uint<4>"}, "uint<4>", 0),
    ok("shl", shl, {"sint"}, "sint", 3),
    ok("shl", shl, {"const.sint<1>"}, "const.sint<3>", 2),
    ok("shl", shl, {"uint<4>"}, "uint<2147483647>", 2147483643),
    fails("shl", shl, {"uint<4>"}, kTooWide, 2147483644),
    fails("shl", shl, {"uint<4>"},
          "result width 9223372036854775807 exceeds the maximum width of "
          "2147483647",
          INT64_MAX),
    fails("shl", shl, {"uint<4>"},
          "shl input must be integer and amount must be >= 0", -1),
    ok("shr", shr, {"sint<4>"}, "sint<1>", 10),
    ok("shr", shr, {"uint<4>"}, "uint<0>", 10),
    ok("shr", shr, {"uint<4>"}, "uint<3>", 1),
    ok("shr", shr, {"sint<0>"}, "sint<1>", 0),
    ok("shr", shr, {"const.uint<4>"}, "const.uint<3>", 1),
    ok("shr", shr, {"uint"}, "uint", 2),
    ok("shr", shr, {"uint<4>"}, "uint<0>", INT64_MAX),
    fails("shr", shr, {"uint<4>"},
          "shr input must be integer and amount must be >= 0", -1),

    // Size-of intrinsic.
    ok("sizeof", sizeOf, {"const.uint<4>"}, "uint<32>"),
    ok("sizeof", sizeOf, {"bundle<a: uint<1>>"}, "uint<32>"),

    // Mux: integers.
    ok("mux", mux, {"uint<1>", "uint<3>", "uint<5>"}, "uint<5>"),
    ok("mux", mux, {"uint<1>", "uint<5>", "uint<3>"}, "uint<5>"),
    ok("mux", mux, {"uint<1>", "uint<4>", "uint"}, "uint"),
    ok("mux", mux, {"uint<1>", "uint", "uint<4>"}, "uint"),
    fails("mux", mux, {"uint<1>", "sint<3>", "uint<3>"},
          "incompatible mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    // Mux: const.
    ok("mux", mux, {"const.uint<1>", "const.uint<3>", "const.uint<3>"},
       "const.uint<3>"),
    ok("mux", mux, {"uint<1>", "const.uint<3>", "const.uint<3>"}, "uint<3>"),
    ok("mux", mux, {"uint<1>", "const.uint<3>", "const.uint<5>"}, "uint<5>"),
    ok("mux", mux, {"const.uint<1>", "const.uint<3>", "const.uint<5>"},
       "const.uint<5>"),
    ok("mux", mux, {"const.uint<1>", "const.uint<4>", "uint<8>"}, "uint<8>"),
    ok("mux", mux,
       {"uint<1>", "const.bundle<a: const.uint<1>, b: vector<const.sint<2>, 2>>",
        "const.bundle<a: const.uint<1>, b: vector<const.sint<2>, 2>>"},
       "bundle<a: uint<1>, b: vector<sint<2>, 2>>"),
    // Mux: aliases merge by the kind they name.
    ok("mux", mux, {"uint<1>", "alias<A, uint<3>>", "uint<3>"},
       "alias<A, uint<3>>"),
    ok("mux", mux, {"uint<1>", "alias<A, const.uint<3>>", "const.uint<3>"},
       "uint<3>"),
    ok("mux", mux, {"uint<1>", "alias<A, uint<3>>", "uint<4>"}, "uint<4>"),
    // Mux: vectors.
    ok("mux", mux, {"uint<1>", "vector<uint<2>, 3>", "vector<uint<4>, 3>"},
       "vector<uint<4>, 3>"),
    ok("mux", mux,
       {"const.uint<1>", "const.vector<uint<2>, 3>",
        "const.vector<uint<4>, 3>"},
       "const.vector<const.uint<4>, 3>"),
    fails("mux", mux, {"uint<1>", "vector<uint<2>, 3>", "vector<uint<2>, 4>"},
          "invalid mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    // Mux: bundles.
    ok("mux", mux,
       {"uint<1>", "bundle<a: uint<1>, b: uint<2>>",
        "bundle<a: uint<3>, b: uint<1>>"},
       "bundle<a: uint<3>, b: uint<2>>"),
    ok("mux", mux, {"uint<1>", "bundle<>", "const.bundle<>"}, "bundle<>"),
    ok("mux", mux, {"const.uint<1>", "const.bundle<>", "const.bundle<>"},
       "const.bundle<>"),
    fails("mux", mux,
          {"uint<1>", "bundle<a: uint<1>, b: uint<2>>",
           "bundle<a: uint<3>, c: uint<1>>"},
          "incompatible mux operand bundle fields, true value type: '$1', "
          "false value type: '$2'"),
    fails("mux", mux,
          {"uint<1>", "bundle<a: uint<1>>", "bundle<a: uint<1>, b: uint<1>>"},
          "incompatible mux operand bundle fields, true value type: '$1', "
          "false value type: '$2'"),
    fails("mux", mux,
          {"uint<1>", "bundle<a: uint<1>>", "bundle<a flip: uint<1>>"},
          "incompatible mux operand bundle fields, true value type: '$1', "
          "false value type: '$2'"),
    fails("mux", mux, {"uint<1>", "bundle<a: uint<1>>", "bundle<a: sint<1>>"},
          "incompatible mux operand types, true value type: '!firrtl.uint<1>', "
          "false value type: '!firrtl.sint<1>'"),
    fails("mux", mux, {"uint<1>", "bundle<a: uint<1>>", "uint<1>"},
          "incompatible mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    // Mux: ground kinds that only an identical pair merges.
    fails("mux", mux, {"uint<1>", "const.clock", "clock"},
          "invalid mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    fails("mux", mux, {"uint<1>", "analog<1>", "analog<2>"},
          "invalid mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    ok("mux", mux, {"uint<1>", "const.clock", "const.clock"}, "clock"),
    // Mux: enums.
    ok("mux", mux,
       {"uint<1>", "enum<a: uint<2>, b: uint<1>>", "enum<a: uint<4>, b: uint<1>>"},
       "enum<a: uint<4>, b: uint<1>>"),
    fails("mux", mux,
          {"uint<1>", "enum<a: uint<2>, b: uint<1>>",
           "enum<a: uint<2>, b = 3: uint<1>>"},
          "incompatible mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    fails("mux", mux,
          {"uint<1>", "enum<a: uint<2>, b: uint<1>>", "enum<a: uint<2>>"},
          "incompatible mux operand types, true value type: '$1', false value "
          "type: '$2'"),
    fails("mux", mux,
          {"uint<1>", "alias<E, enum<a: uint<2>, b: uint<1>>>",
           "enum<a: uint<2>, c: uint<1>>"},
          "incompatible mux operand types, true value type: "
          "'!firrtl.enum<a: uint<2>, b: uint<1>>', false value type: '$2'"),
    // Mux: operands that are not base types.
    fails("mux", mux, {"uint<1>", "probe<uint<1>>", "uint<1>"},
          "operands must be base type"),
    fails("mux", mux, {"uint<1>", "uint<1>", "string"},
          "operands must be base type"),
    // Mux cells.
    ok("mux2cell", mux2cell, {"uint<1>", "uint<2>", "uint<7>"}, "uint<7>"),
    ok("mux4cell", mux4cell,
       {"uint<2>", "uint<1>", "uint<4>", "uint<2>", "uint<3>"}, "uint<4>"),
    fails("mux4cell", mux4cell,
          {"uint<2>", "uint<1>", "uint<4>", "bundle<a: uint<1>>", "uint<3>"},
          "incompatible mux operand types, true value type: '!firrtl.uint<4>', "
          "false value type: '$3'"),
    fails("mux4cell", mux4cell,
          {"uint<2>", "uint<1>", "uint<4>", "uint<2>", "string"},
          "operands must be base type"),
};

// Each row gets its own fixture object and so a fresh context; neither types nor diagnostic
// handlers carry over between rows.
class TypeRulesTest : public ::testing::TestWithParam<Case> {
protected:
  // Must happen before parse runs, because the dialect is what parses the text after "!firrtl.".
  TypeRulesTest() { context.getOrLoadDialect<FIRRTLDialect>(); }

  // Turns the table's short spelling into a type: "uint<3>" is read as "!firrtl.uint<3>", while
  // "i32" stays as it is. On a syntax error it records a test failure and returns null, which the
  // caller has to check.
  Type parse(StringRef text) {
    std::string full = text.str();
    // The digit tells a builtin integer such as i32 from a dialect type whose name merely begins
    // with i. The length check comes first so that text[1] exists when it is read.
    bool builtin = text.size() > 1 && text[0] == 'i' && isdigit(text[1]);
    if (!text.starts_with("!") && !builtin)
      full = "!firrtl." + full;
    Type type = parseType(full, &context);
    // An ASSERT macro would not compile here, as it needs a function returning void.
    EXPECT_TRUE(type) << "cannot parse " << full;
    return type;
  }

  // Types are uniqued per context, so equality compares identity. Operands and expected result
  // must therefore both come from this one.
  MLIRContext context;
};

// Gives the prefixed form that diagnostics show. The callers rule out a null type beforehand.
std::string printType(Type type) {
  std::string text;
  llvm::raw_string_ostream os(text);
  type.print(os);
  return text;
}

// Parses the row, expands its message, then calls the rule twice while a handler records the
// reports. Parsing has to be over before the handler is installed, or a parse error would be
// counted as one from the rule.
TEST_P(TypeRulesTest, Rule) {
  const Case &c = GetParam();
  SmallVector<Type> operands;
  for (const char *text : c.operands)
    operands.push_back(parse(text));
  // Stops the test if an operand did not parse, since the rule and the printing below would
  // otherwise receive a null type.
  ASSERT_FALSE(llvm::is_contained(operands, Type()));
  // Stays null for a rejected row, so the comparisons below demand a null result without a
  // separate branch.
  Type expected = c.result ? parse(c.result) : Type();

  std::string message = c.message ? c.message : "";
  // Counts down so that $10 would be replaced before $1 could match its first two characters. The
  // comparison precedes the decrement, so the unsigned index stops at 0 and an empty list skips
  // the body.
  for (size_t i = operands.size(); i-- > 0;) {
    std::string key = "$" + std::to_string(i);
    // Searches from the start after each replacement, so a placeholder may occur several times.
    // This ends because no printed operand contains its own placeholder.
    for (size_t pos; (pos = message.find(key)) != std::string::npos;)
      message.replace(pos, key.size(), printType(operands[i]));
  }

  SmallVector<Diagnostic *> diags;
  // Holds copies, because the Diagnostic is gone once the handler has returned.
  std::vector<std::string> texts;
  std::vector<Location> locs;
  // Declared after the vectors it fills, so it is removed before they are destroyed. A callback
  // that returns nothing counts as having handled the diagnostic, so it is not passed on to other
  // handlers.
  ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
    EXPECT_EQ(diag.getSeverity(), DiagnosticSeverity::Error);
    texts.push_back(diag.str());
    locs.push_back(diag.getLocation());
  });

  Location loc = FileLineColLoc::get(&context, "rules.mlir", 7, 3);
  FIRRTLType withLoc = c.fn(&context, operands, c.a, c.b, loc);
  EXPECT_EQ(withLoc, expected)
      << c.rule << ": got " << (withLoc ? printType(withLoc) : "null");
  // Silently rejected rows have neither result nor message; they take the else branch and must
  // leave texts empty.
  if (c.message) {
    // An ASSERT, as the next lines index the first entry. It also catches a rule that reports
    // twice.
    ASSERT_EQ(texts.size(), 1u) << c.rule;
    EXPECT_EQ(texts[0], message);
    EXPECT_EQ(locs[0], loc);
  } else {
    // The call to front() is evaluated only when the expectation fails, that is, when an entry
    // exists.
    EXPECT_TRUE(texts.empty()) << c.rule << ": " << texts.front();
  }

  // Without this, the error from the first call would count against the second.
  texts.clear();
  FIRRTLType withoutLoc = c.fn(&context, operands, c.a, c.b, std::nullopt);
  EXPECT_EQ(withoutLoc, expected) << c.rule << " without a location";
  EXPECT_TRUE(texts.empty()) << c.rule << " reported without a location";
}

// GoogleTest needs distinct names and rule names repeat, so the index is put in front: the first
// row becomes 0_add.
std::string caseName(const ::testing::TestParamInfo<Case> &info) {
  return std::to_string(info.index) + "_" + info.param.rule;
}

// The full names look like PrimOps/TypeRulesTest.Rule/0_add, so a filter ending in *_mux selects
// the rows of one rule.
INSTANTIATE_TEST_SUITE_P(PrimOps, TypeRulesTest, ::testing::ValuesIn(kCases),
                         caseName);

} // namespace

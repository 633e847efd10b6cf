//===- FIRRTLFormatString.cpp - Printf format strings ---------------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLFormatString.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOps.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

// Checks a printf format string and rewrites it together with its operand list. One pass from left
// to right copies plain text, takes the next value of `specOperands` for a `%b`, `%d`, `%x` or
// `%c`, and creates an op for a `{{name}}`, so `operands` follows the order of the placeholders.
// `formatStringResult` is set only on success, while `operands` may have grown before a failure.
ParseResult orbek::firrtl::parseFormatString(
    OpBuilder &builder, Location loc, StringRef formatString,
    ArrayRef<Value> specOperands, StringAttr &formatStringResult,
    SmallVectorImpl<Value> &operands) {
  SmallString<64> output;
  ArrayRef<Value> remaining = specOperands;

  auto takeOperand = [&]() -> ParseResult {
    if (remaining.empty())
      return emitError(loc, "not enough operands for format string");
    operands.push_back(remaining.front());
    remaining = remaining.drop_front();
    return success();
  };

  size_t size = formatString.size();
  for (size_t i = 0; i < size; ++i) {
    char c = formatString[i];

    if (c == '{' && i + 1 < size && formatString[i + 1] == '{') {
      // A special substitution runs to the first `}` and is closed by the
      // character after it. A text ending before that is incomplete.
      size_t nameStart = i + 2;
      size_t close = formatString.find('}', nameStart);
      if (close == StringRef::npos || close + 1 >= size)
        return emitError(loc, "unterminated printf substitution '")
               << formatString.substr(i) << "'";
      StringRef name = formatString.slice(nameStart, close);
      Value value;
      if (name == "HierarchicalModuleName")
        value = HierarchicalModuleNameOp::create(builder, loc);
      else if (name == "SimulationTime")
        value = TimeOp::create(builder, loc);
      else
        return emitError(loc, "unknown printf substitution '")
               << name << "' (did you misspell it?)";
      operands.push_back(value);
      // The name is dropped from the text, since the op just created carries the meaning as an
      // operand.
      output += "{{}}";
      // Stops on the closing character, which the loop's increment then skips. For
      // `{{SimulationTime}}` at 0, `close` is 16, `i` becomes 17 and the scan goes on at 18.
      i = close + 1;
      continue;
    }

    if (c != '%') {
      output.push_back(c);
      continue;
    }

    // A conversion: `%`, an optional decimal width, a conversion character.
    output.push_back('%');
    size_t widthStart = i + 1;
    size_t widthEnd = widthStart;
    while (widthEnd < size && llvm::isDigit(formatString[widthEnd]))
      ++widthEnd;
    StringRef width = formatString.slice(widthStart, widthEnd);
    // Must precede the read of the conversion character: in a text ending in `%12` there is none.
    if (widthEnd >= size)
      return emitError(loc, "unterminated printf substitution '%")
             << width << "'";
    char conversion = formatString[widthEnd];
    i = widthEnd;
    switch (conversion) {
    case '%':
      if (!width.empty())
        return emitError(loc,
                         "literal percents ('%%') may not specify a width");
      // With the percent pushed above, `%%` stays doubled in the output.
      output.push_back('%');
      break;
    case 'b':
    case 'd':
    case 'x':
      // `%08x` comes out unchanged, with `08` as the width.
      output += width;
      if (failed(takeOperand()))
        return failure();
      output.push_back(conversion);
      break;
    case 'c':
      if (!width.empty())
        return emitError(loc, "ASCII character format specifiers ('%c') may "
                              "not specify a width");
      if (failed(takeOperand()))
        return failure();
      output.push_back('c');
      break;
    default:
      return emitError(loc, "unknown printf substitution '%")
             << width << conversion << "'";
    }
  }

  formatStringResult = builder.getStringAttr(output);
  return success();
}

//===- PortsVerificationTest.cpp - Checks of port attributes --------------===//
//
// The module-like ops keep their port attributes as typed properties, so some
// faults (a missing attribute, a wrong region count) never reach the port
// verifier on them. The stand-in `ifacetest.module` keeps them as ordinary
// attributes and reaches every check.
//
//===----------------------------------------------------------------------===//

#include "InterfaceTestOps.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLDialect.h"
#include "orbek/Dialect/FIRRTL/IR/FIRRTLOpInterfaces.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek;
using namespace orbek::firrtl;

namespace {

// GoogleTest constructs a new fixture for each test, so no test sees a context or ops left by
// another.
class PortsVerificationTest : public ::testing::Test {
protected:
  PortsVerificationTest() {
    // An error emitted on an op otherwise carries a note that prints the op. The tests compare
    // only the error text.
    context.printOpOnDiagnostic(false);
    // The parser can only build ops and types of dialects the context knows, so both are loaded
    // before `check` parses its text.
    context.loadDialect<FIRRTLDialect, ifacetest::IfaceTestDialect>();
  }

  /// The error that the port verifier reports for an `ifacetest.module` with
  /// the given attributes and regions; empty when it passes.
  std::string check(StringRef attributes, StringRef regions = "({})") {
    // The op is written in the generic form, which accepts regions and attributes that a custom
    // form might refuse. `attributes` follows a comma and must therefore not be empty. An empty
    // `regions` gives an op without any region. The concatenation builds a Twine over temporaries,
    // so it is turned into a string within the same expression.
    std::string text = ("\"ifacetest.module\"() " + regions + " {sym_name = "
                        "\"M\", " + attributes + "} : () -> ()")
                           .str();
    // Parsing normally ends with a verifier run, which would reject the malformed op and return
    // null before the port verifier could be called on its own.
    auto module = parseSourceString<mlir::ModuleOp>(
        text, ParserConfig(&context, /*verifyAfterParse=*/false));
    EXPECT_TRUE(module) << text;
    // A null module must not be dereferenced. The returned text equals no expected message, so the
    // caller's comparison fails as well.
    if (!module)
      return "<no parse>";
    std::string message;
    // Installed after parsing, so only the verifier's diagnostics reach `message`. Returning
    // success marks each as handled, which keeps it from other handlers. A later diagnostic would
    // overwrite an earlier one.
    ScopedDiagnosticHandler handler(&context, [&](Diagnostic &diag) {
      message = diag.str();
      return success();
    });
    auto op = cast<FModuleLike>(&module->getBody()->front());
    // The variable's name is already in scope in its own initializer and hides the function, hence
    // the `mlir::` qualifier.
    bool failed = mlir::failed(verifyModuleLikeOpInterface(op));
    // The result and the report must agree: a failure needs a message, and a pass must stay
    // silent.
    EXPECT_EQ(failed, !message.empty()) << text;
    return message;
  }

  MLIRContext context;
};

/// Two well-formed ports, with attributes to replace.
struct Attrs {
  std::string types = "[!firrtl.uint<1>, !firrtl.uint<2>]";
  std::string directions = "array<i1: false, true>";
  std::string names = "[\"a\", \"b\"]";
  // An empty array passes for two ports here, as the unchanged first case of `Messages` shows,
  // while an array with a single entry is rejected for its count. Port locations have no such
  // short form.
  std::string annotations = "[]";
  std::string symbols = "[]";
  std::string locations = "[loc(unknown), loc(unknown)]";
  std::string domains = "[]";

  std::string str() const {
    std::string result;
    auto add = [&](StringRef name, const std::string &value) {
      // Skipping the attribute altogether differs from writing `[]`, which is present but has no
      // elements.
      if (value.empty())
        return;
      if (!result.empty())
        result += ", ";
      result += (name + " = " + value).str();
    };
    add("portTypes", types);
    add("portDirections", directions);
    add("portNames", names);
    add("portAnnotations", annotations);
    add("portSymbols", symbols);
    add("portLocations", locations);
    add("domainInfo", domains);
    return result;
  }
};

TEST_F(PortsVerificationTest, Messages) {
  // An empty value leaves the attribute out.
  struct Case {
    std::function<void(Attrs &)> change;
    const char *error;
  } cases[] = {
      {[](Attrs &) {}, ""},
      {[](Attrs &a) { a.types = ""; }, "requires valid port types"},
      {[](Attrs &a) {
         // Both the types and the directions are at fault here, and the message about the types is
         // the one expected.
         a.types = "[!firrtl.uint<1>, \"b\"]";
         a.directions = "";
       },
       "requires valid port types"},
      {[](Attrs &a) { a.directions = ""; }, "requires valid port direction"},
      {[](Attrs &a) { a.directions = "array<i1: true>"; },
       "requires 2 port directions"},
      {[](Attrs &a) { a.names = ""; }, "requires valid port names"},
      {[](Attrs &a) { a.names = "[\"a\"]"; }, "requires 2 port names"},
      {[](Attrs &a) { a.names = "[\"a\", @b]"; },
       "port names should all be string attributes"},
      {[](Attrs &a) { a.annotations = ""; }, "requires valid port annotations"},
      {[](Attrs &a) { a.annotations = "[[]]"; }, "requires 2 port annotations"},
      {[](Attrs &a) { a.annotations = "[[], {}]"; },
       "requires port annotations be array attributes"},
      {[](Attrs &a) { a.annotations = "[[], [{}, \"x\"]]"; },
       "annotations must be dictionaries or subannotations"},
      {[](Attrs &a) { a.symbols = ""; }, "requires valid port symbols"},
      {[](Attrs &a) { a.symbols = "[#hw<innerSym@x>]"; },
       "requires 2 port symbols"},
      {[](Attrs &a) { a.symbols = "[#hw<innerSym@x>, @y]"; },
       "port symbols should all be InnerSym attributes"},
      {[](Attrs &a) { a.locations = ""; }, "requires valid port locations"},
      {[](Attrs &a) { a.locations = "[]"; }, "requires 2 port locations"},
      {[](Attrs &a) { a.locations = "[loc(unknown), 1]"; },
       "port locations should all be locations"},
      {[](Attrs &a) { a.domains = ""; },
       "requires valid port domain associations"},
      {[](Attrs &a) { a.domains = "[[]]"; },
       "requires 2 port domain associations, but has 1"},
  };
  for (auto [i, c] : llvm::enumerate(cases)) {
    SCOPED_TRACE(i);
    // Each case starts again from the well-formed defaults, so its change is the only difference
    // from a passing op.
    Attrs attrs;
    c.change(attrs);
    // An empty `error` stands for a pass and must not get the prefix. The second case expects
    // "'ifacetest.module' op requires valid port types".
    std::string expected =
        *c.error ? std::string("'ifacetest.module' op ") + c.error : "";
    EXPECT_EQ(check(attrs.str()), expected);
  }
}

TEST_F(PortsVerificationTest, ZeroPortsWithEverythingEmpty) {
  Attrs attrs;
  // The remaining array attributes already default to `[]`. With zero ports, empty locations have
  // the right count, although the same value fails for two ports.
  attrs.types = attrs.names = attrs.locations = "[]";
  attrs.directions = "array<i1>";
  EXPECT_EQ(check(attrs.str()), "");
}

TEST_F(PortsVerificationTest, RegionCount) {
  Attrs attrs;
  // No region and two regions give the same message; the default argument of `check` supplies the
  // one region that passes.
  EXPECT_EQ(check(attrs.str(), ""), "'ifacetest.module' op requires one region");
  EXPECT_EQ(check(attrs.str(), "({}, {})"),
            "'ifacetest.module' op requires one region");
}

TEST_F(PortsVerificationTest, DomainIndicesAreUI32) {
  // The port list names the associated port and reads its index back as
  // ui32; an index of another type, even one naming a port in its low bits,
  // would change through the text.
  const char *prefix = "'ifacetest.module' op ";
  // 18446744073709551617 is 2^64 + 1, so its low 64 bits read as 1, the index of port 'b'. Only a
  // check of the attribute's type rejects it. Index 2 has the right type but lies past the last of
  // the two ports, 0 and 1.
  struct Case {
    const char *domains;
    const char *error;
  } cases[] = {
      {"[[1 : ui32], []]", ""},
      {"[[1 : i32], []]",
       "domain associations for port 'a' must be 'ui32' integers, but got "
       "1 : i32"},
      {"[[18446744073709551617 : i80], []]",
       "domain associations for port 'a' must be 'ui32' integers, but got "
       "18446744073709551617 : i80"},
      {"[[2 : ui32], []]", "has domain association 2 for port 'a', but the "
                           "module only has 2 ports"},
  };
  Attrs attrs;
  // Port 'b' becomes a domain, so that index 1 is an association port 'a' may have and the first
  // case passes.
  attrs.types = "[!firrtl.uint<1>, !firrtl.domain<@D()>]";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.domains);
    attrs.domains = c.domains;
    EXPECT_EQ(check(attrs.str()),
              *c.error ? prefix + std::string(c.error) : "");
  }
}

} // namespace

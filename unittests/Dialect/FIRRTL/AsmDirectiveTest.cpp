// The shared assembly directives, driven through MLIR's real parser and
// printer by two ops of a dialect that exists only in this test:
//
//   %x = asmtest.decl [interesting_name] {attr-dict} : type
//   asmtest.params<name: type [= value], ...> {attr-dict}

#include "orbek/Dialect/FIRRTL/IR/FIRRTLAsmDirectives.h"
#include "orbek/Support/ImplicitSSAName.h"
#include "mlir/AsmParser/AsmParser.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace orbek::firrtl;

namespace {

/// A named declaration: name kind, implicit-name dictionary, result type.
class DeclOp : public Op<DeclOp, OpTrait::ZeroRegions, OpTrait::OneResult,
                         OpTrait::OneTypedResult<Type>::Impl,
                         OpTrait::ZeroSuccessors, OpTrait::ZeroOperands,
                         OpAsmOpInterface::Trait> {
public:
  using Op::Op;
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(DeclOp)
  static StringRef getOperationName() { return "asmtest.decl"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }

  static ParseResult parse(OpAsmParser &parser, OperationState &result) {
    NameKindEnumAttr nameKind;
    Type type;
    if (parseNameKind(parser, nameKind) ||
        parseFIRRTLImplicitSSAName(parser, result.attributes) ||
        parser.parseColonType(type))
      return failure();
    result.addAttribute("nameKind", nameKind);
    result.addTypes(type);
    return success();
  }

  void print(OpAsmPrinter &p) {
    printNameKind(p, *this,
                  (*this)->getAttrOfType<NameKindEnumAttr>("nameKind"), {});
    SmallVector<StringRef> elides = {"nameKind"};
    auto annotations = (*this)->getAttrOfType<ArrayAttr>("annotations");
    if (annotations && annotations.empty())
      elides.push_back("annotations");
    orbek::printImplicitSSAName(p, *this, (*this)->getAttrDictionary(),
                                elides);
    p << " : " << getType();
  }

  void getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
    if (auto name = (*this)->getAttrOfType<StringAttr>("name"))
      if (!name.getValue().empty())
        setNameFn(getResult(), name.getValue());
  }
};

/// An op carrying a parameter list.
class ParamsOp
    : public Op<ParamsOp, OpTrait::ZeroRegions, OpTrait::ZeroResults,
                OpTrait::ZeroSuccessors, OpTrait::ZeroOperands> {
public:
  using Op::Op;
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(ParamsOp)
  static StringRef getOperationName() { return "asmtest.params"; }
  static ArrayRef<StringRef> getAttributeNames() { return {}; }

  static ParseResult parse(OpAsmParser &parser, OperationState &result) {
    SmallVector<Attribute> parameters;
    if (parseOptionalParameters(parser, parameters) ||
        parser.parseOptionalAttrDict(result.attributes))
      return failure();
    result.addAttribute("parameters",
                        ArrayAttr::get(parser.getContext(), parameters));
    return success();
  }

  void print(OpAsmPrinter &p) {
    printParameterList(p, *this,
                       (*this)->getAttrOfType<ArrayAttr>("parameters"));
    p.printOptionalAttrDict((*this)->getAttrs(), {"parameters"});
  }

  ArrayAttr getParameters() {
    return (*this)->getAttrOfType<ArrayAttr>("parameters");
  }
};

class AsmTestDialect : public Dialect {
public:
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(AsmTestDialect)
  explicit AsmTestDialect(MLIRContext *context)
      : Dialect(getDialectNamespace(), context,
                TypeID::get<AsmTestDialect>()) {
    addOperations<DeclOp, ParamsOp>();
  }
  static StringRef getDialectNamespace() { return "asmtest"; }
};

class AsmDirectiveTest : public ::testing::Test {
protected:
  AsmDirectiveTest() {
    context.loadDialect<FIRRTLDialect, AsmTestDialect>();
    context.getDiagEngine().registerHandler([this](Diagnostic &diag) {
      diagnostics.push_back(diag.str());
    });
  }

  /// Parses `source` as the body of a module.
  OwningOpRef<ModuleOp> parse(StringRef source) {
    diagnostics.clear();
    return parseSourceString<ModuleOp>(source, &context);
  }

  /// Prints a module's body, one op per line without indentation. The whole
  /// module is printed at once so that SSA names are chosen as in a file.
  static std::string printBody(ModuleOp module) {
    std::string text;
    llvm::raw_string_ostream os(text);
    module->print(os, OpPrintingFlags().assumeVerified());
    std::string body;
    SmallVector<StringRef> lines;
    StringRef(text).split(lines, '\n', /*MaxSplit=*/-1, /*KeepEmpty=*/false);
    for (StringRef line : lines) {
      line = line.trim();
      if (line == "module {" || line == "}")
        continue;
      body += line.str() + "\n";
    }
    return body;
  }

  template <typename OpTy>
  static OpTy first(ModuleOp module) {
    return cast<OpTy>(&module.getBody()->front());
  }

  MLIRContext context;
  std::vector<std::string> diagnostics;
};

TEST_F(AsmDirectiveTest, NameKindDefaultsToDroppableAndIsNotPrinted) {
  struct Case {
    const char *source;
    NameKindEnum kind;
    const char *printed;
  };
  Case cases[] = {
      {"%w = asmtest.decl : i8", NameKindEnum::DroppableName,
       "%w = asmtest.decl : i8\n"},
      {"%w = asmtest.decl droppable_name : i8", NameKindEnum::DroppableName,
       "%w = asmtest.decl : i8\n"},
      {"%w = asmtest.decl interesting_name : i8",
       NameKindEnum::InterestingName,
       "%w = asmtest.decl interesting_name : i8\n"},
  };
  for (const Case &c : cases) {
    auto module = parse(c.source);
    ASSERT_TRUE(module) << c.source;
    auto decl = first<DeclOp>(*module);
    EXPECT_EQ(decl->getAttrOfType<NameKindEnumAttr>("nameKind").getValue(),
              c.kind)
        << c.source;
    std::string printed = printBody(*module);
    EXPECT_EQ(printed, c.printed);
    // The printed text reads back to the same attributes.
    auto reparsed = parse(printed);
    ASSERT_TRUE(reparsed) << printed;
    EXPECT_EQ(first<DeclOp>(*reparsed)->getAttrDictionary(),
              decl->getAttrDictionary());
  }
}

TEST_F(AsmDirectiveTest, NameKindDoesNotConsumeOtherKeywords) {
  // A keyword that is not a name kind stays for the next element, which
  // here is the colon: parsing fails at it, not at the name-kind position.
  auto module = parse("%w = asmtest.decl interesting : i8");
  EXPECT_FALSE(module);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_NE(diagnostics.front().find("expected ':'"), std::string::npos)
      << diagnostics.front();
}

TEST_F(AsmDirectiveTest, ImplicitNameAndDefaultAnnotations) {
  auto module = parse(R"mlir(
    %a = asmtest.decl : i8
    %b = asmtest.decl {name = "other"} : i8
    %0 = asmtest.decl : i8
    %c = asmtest.decl {annotations = [{class = "x"}]} : i8
  )mlir");
  ASSERT_TRUE(module);
  SmallVector<DeclOp> decls;
  for (Operation &op : *module->getBody())
    decls.push_back(cast<DeclOp>(op));
  ASSERT_EQ(decls.size(), 4u);

  auto nameOf = [](DeclOp op) {
    return op->getAttrOfType<StringAttr>("name").getValue();
  };
  EXPECT_EQ(nameOf(decls[0]), "a");
  EXPECT_EQ(nameOf(decls[1]), "other"); // given names win over SSA names
  EXPECT_EQ(nameOf(decls[2]), "");      // numbered results are anonymous
  EXPECT_EQ(nameOf(decls[3]), "c");

  // Missing annotations become an empty array; given ones are kept.
  for (int i = 0; i < 3; ++i) {
    auto annotations = decls[i]->getAttrOfType<ArrayAttr>("annotations");
    ASSERT_TRUE(annotations) << i;
    EXPECT_TRUE(annotations.empty()) << i;
  }
  EXPECT_EQ(decls[3]->getAttrOfType<ArrayAttr>("annotations").size(), 1u);

  // Names the SSA name implies are left out; the others are kept, and the
  // whole body reads back to the same attributes.
  std::string printed = printBody(*module);
  EXPECT_EQ(printed, "%a = asmtest.decl : i8\n"
                     "%other = asmtest.decl : i8\n"
                     "%0 = asmtest.decl : i8\n"
                     "%c = asmtest.decl {annotations = [{class = \"x\"}]} "
                     ": i8\n");
  auto reparsed = parse(printed);
  ASSERT_TRUE(reparsed) << printed;
  auto it = reparsed->getBody()->begin();
  for (DeclOp decl : decls)
    EXPECT_EQ((it++)->getAttrDictionary(), decl->getAttrDictionary());
}

TEST_F(AsmDirectiveTest, ImplicitNameKeptWhenSSANameDiffers) {
  // Two ops with one name: the printer renames the second result, so its
  // name must be printed explicitly to survive.
  auto module = parse(R"mlir(
    %x = asmtest.decl : i8
    %y = asmtest.decl {name = "x"} : i8
    %z = asmtest.decl {name = ""} : i8
  )mlir");
  ASSERT_TRUE(module);
  std::string printed = printBody(*module);
  EXPECT_EQ(printed, "%x = asmtest.decl : i8\n"
                     "%x_0 = asmtest.decl {name = \"x\"} : i8\n"
                     "%0 = asmtest.decl : i8\n");
  auto reparsed = parse(printed);
  ASSERT_TRUE(reparsed) << printed;
  auto it = reparsed->getBody()->begin();
  for (Operation &op : *module->getBody())
    EXPECT_EQ((it++)->getAttrDictionary(), op.getAttrDictionary()) << printed;
}

TEST_F(AsmDirectiveTest, MalformedDictionaryFails) {
  EXPECT_FALSE(parse("%w = asmtest.decl {name = } : i8"));
  EXPECT_FALSE(diagnostics.empty());
}

TEST_F(AsmDirectiveTest, ParameterListRoundTrip) {
  auto module = parse(R"mlir(
    asmtest.params<WIDTH: i32 = 8, NAME: none>
    asmtest.params<"quoted": i64, plain: i64 = 1, "q r": i8, "1x": i8>
    asmtest.params
  )mlir");
  ASSERT_TRUE(module) << (diagnostics.empty() ? "" : diagnostics.front());
  auto ops = llvm::to_vector(module->getBody()->getOps<ParamsOp>());
  ASSERT_EQ(ops.size(), 3u);

  auto params = ops[0].getParameters();
  ASSERT_EQ(params.size(), 2u);
  auto width = cast<ParamDeclAttr>(params[0]);
  EXPECT_EQ(width.getName().getValue(), "WIDTH");
  EXPECT_TRUE(width.getType().isInteger(32));
  EXPECT_EQ(width.getValue(),
            IntegerAttr::get(IntegerType::get(&context, 32), 8));
  auto name = cast<ParamDeclAttr>(params[1]);
  EXPECT_EQ(name.getName().getValue(), "NAME");
  EXPECT_TRUE(isa<NoneType>(name.getType()));
  EXPECT_FALSE(name.getValue());

  // A quoted name is the same as a bare one; a name that is no keyword
  // needs the quotes, and keeps them when printed.
  auto quoted = cast<ParamDeclAttr>(ops[1].getParameters()[0]);
  EXPECT_EQ(quoted.getName().getValue(), "quoted");
  auto spaced = cast<ParamDeclAttr>(ops[1].getParameters()[2]);
  EXPECT_EQ(spaced.getName().getValue(), "q r");
  EXPECT_TRUE(ops[2].getParameters().empty());

  std::string printed = printBody(*module);
  EXPECT_EQ(printed, "asmtest.params<WIDTH: i32 = 8, NAME: none>\n"
                     "asmtest.params<quoted: i64, plain: i64 = 1, \"q r\": "
                     "i8, \"1x\": i8>\n"
                     "asmtest.params\n");
  auto reparsed = parse(printed);
  ASSERT_TRUE(reparsed) << printed;
  auto again = llvm::to_vector(reparsed->getBody()->getOps<ParamsOp>());
  for (auto [before, after] : llvm::zip_equal(ops, again))
    EXPECT_EQ(before.getParameters(), after.getParameters());
}

TEST_F(AsmDirectiveTest, ParameterKeepsDeclaredType) {
  // In a list the declared type stays even when the value has another;
  // a parameter declaration parsed on its own takes the value's type. A
  // boolean literal is an i1 whatever type is expected.
  auto module = parse("asmtest.params<W: i32 = true>");
  ASSERT_TRUE(module) << (diagnostics.empty() ? "" : diagnostics.front());
  auto param = cast<ParamDeclAttr>(
      first<ParamsOp>(*module).getParameters()[0]);
  EXPECT_TRUE(param.getType().isInteger(32));
  EXPECT_EQ(param.getValue(), BoolAttr::get(&context, true));

  auto standalone = dyn_cast_or_null<ParamDeclAttr>(
      parseAttribute("#firrtl.param.decl<\"W\": i32 = true>", &context));
  ASSERT_TRUE(standalone);
  EXPECT_TRUE(standalone.getType().isInteger(1));
  EXPECT_EQ(standalone.getValue(), param.getValue());
}

TEST_F(AsmDirectiveTest, ParameterValueOfAnyKind) {
  // The list takes untyped values such as arrays, unlike the attribute's own
  // syntax, which wants a typed value.
  auto module = parse("asmtest.params<L: none = [1, 2]>");
  ASSERT_TRUE(module);
  auto param = cast<ParamDeclAttr>(
      first<ParamsOp>(*module).getParameters()[0]);
  EXPECT_TRUE(isa<ArrayAttr>(param.getValue()));
}

TEST_F(AsmDirectiveTest, MalformedParameterListsFail) {
  struct Case {
    const char *source;
    const char *message;
  };
  Case cases[] = {
      {"asmtest.params<1: i32>", "expected valid keyword or string"},
      {"asmtest.params<W i32>", "expected ':'"},
      {"asmtest.params<W: 3>", "expected non-function type"},
      {"asmtest.params<W: i32 =>", "expected attribute value"},
      {"asmtest.params<W: i32, >", "expected valid keyword or string"},
      {"asmtest.params<W: i32", "expected '>'"},
  };
  for (const Case &c : cases) {
    EXPECT_FALSE(parse(c.source)) << c.source;
    ASSERT_FALSE(diagnostics.empty()) << c.source;
    EXPECT_NE(diagnostics.front().find(c.message), std::string::npos)
        << c.source << ": " << diagnostics.front();
  }
}

} // namespace

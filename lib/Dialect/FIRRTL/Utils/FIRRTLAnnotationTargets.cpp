//===- FIRRTLAnnotationTargets.cpp - Annotation target paths --------------===//

#include "orbek/Dialect/FIRRTL/Utils/FIRRTLAnnotationTargets.h"
#include "llvm/ADT/SmallString.h"

using namespace llvm;
using namespace orbek::firrtl;

// Writes the form that tokenizePath reads, such as `~C|Top/u:M>a.b[3]`. A target with no name ends
// after the module, and any component tokens are then left out.
void TokenAnnoTarget::toVector(SmallVectorImpl<char> &out) const {
  auto append = [&](StringRef text) { out.append(text.begin(), text.end()); };
  out.push_back('~');
  append(circuit);
  out.push_back('|');
  for (const auto &[mod, inst] : instances) {
    append(mod);
    out.push_back('/');
    append(inst);
    out.push_back(':');
  }
  append(module);
  if (name.empty())
    return;
  out.push_back('>');
  append(name);
  for (const TargetToken &token : component) {
    out.push_back(token.isIndex ? '[' : '.');
    append(token.name);
    if (token.isIndex)
      out.push_back(']');
  }
}

std::string TokenAnnoTarget::str() const {
  SmallString<32> text;
  toVector(text);
  return std::string(text);
}

// The tokens are views into `origTarget`, so that text must outlive the result. Nothing is checked
// against the circuit here; that is left to resolveEntities.
std::optional<TokenAnnoTarget> orbek::firrtl::tokenizePath(StringRef origTarget) {
  if (origTarget.empty())
    return std::nullopt;
  TokenAnnoTarget result;
  // With no `|` in the text, `rest` is empty, so the module stays empty and the target is the
  // circuit itself.
  auto [circuit, rest] = origTarget.split('|');
  circuit.consume_front("~");
  result.circuit = circuit;

  // Each `Module/instance:` step; the characters of a step are not checked.
  while (rest.contains(':')) {
    auto [step, tail] = rest.split(':');
    auto [mod, inst] = step.split('/');
    result.instances.emplace_back(mod, inst);
    rest = tail;
  }

  // The component is cut off before the split at `>`. `M>a.b[3]` gives module `M`, name `a` and
  // component `.b[3]`, which the loop below turns into field `b` and index `3`.
  size_t componentStart = rest.find_first_of("[.");
  StringRef moduleAndName = rest.substr(0, componentStart);
  StringRef component =
      componentStart == StringRef::npos ? StringRef() : rest.substr(componentStart);
  std::tie(result.module, result.name) = moduleAndName.split('>');

  while (!component.empty()) {
    char kind = component.front();
    component = component.drop_front();
    if (kind == '[') {
      auto [index, tail] = component.split(']');
      result.component.push_back({index, true});
      component = tail;
    } else if (kind == '.') {
      size_t end = component.find_first_of("[.");
      result.component.push_back({component.substr(0, end), false});
      component = end == StringRef::npos ? StringRef() : component.substr(end);
    } else {
      // Reached when text follows a closing bracket without `.` or `[`, as in `a[0]b`.
      return std::nullopt;
    }
  }
  return result;
}

std::string orbek::firrtl::canonicalizeTarget(StringRef target) {
  if (target.empty())
    return "";
  if (target.starts_with("~"))
    return target.str();
  std::string result = "~" + target.str();
  // Only the first two dots are separators; later ones stay as field accesses. `C.M.a.b` becomes
  // `~C|M>a.b`, and `C.M` becomes `~C|M`.
  if (size_t pos = result.find('.'); pos != std::string::npos) {
    result[pos] = '|';
    if (size_t next = result.find('.', pos); next != std::string::npos)
      result[next] = '>';
  }
  return result;
}

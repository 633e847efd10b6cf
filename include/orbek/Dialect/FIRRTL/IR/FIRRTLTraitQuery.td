//===- FIRRTLTraitQuery.td - Cheap trait query of the ops --*- tablegen -*-===//
//
// The class declaration every firrtl and chirrtl op starts with: MLIR's
// trait query, answered from a list built once per op class
// (FIRRTLTraitQuery.h). An op that sets its own extraClassDeclaration
// prefixes it with this, once.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_TD

defvar traitQueryDeclaration = [{
    static auto getHasTraitFn() {
      return ::orbek::firrtl::detail::getHasTraitFn<ConcreteOpType>();
    }
}];

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLTRAITQUERY_TD

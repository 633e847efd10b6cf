//===- FIRRTLOpBuilders.td - Checked attribute-list builders -*- tablegen -*-===//
//
// The attribute-list builders that the ops of the firrtl and chirrtl dialects
// share, so that a wrong-kind attribute stops with a diagnostic.
//
//===----------------------------------------------------------------------===//

#ifndef ORBEK_DIALECT_FIRRTL_FIRRTLOPBUILDERS_TD
#define ORBEK_DIALECT_FIRRTL_FIRRTLOPBUILDERS_TD

include "mlir/IR/OpBase.td"

//===----------------------------------------------------------------------===//
// Attribute-list builders
//===----------------------------------------------------------------------===//

// MLIR generates for every op a builder from result types, operands and an
// attribute list, and for an op that infers its result types one from
// operands and an attribute list. Both turn the list into properties with no
// diagnostic callback, which an entry of the wrong kind calls. The builders
// below take their place (a builder of the same arguments replaces the
// generated one): they report the entry at the op's location and stop with
// "Property conversion failed." (FIRRTLOpBuilders.h).

// Whether the trait `t` is the op interface `name`.
class FIRRTLIsInterface<Trait t, string name> {
  bit result = !and(!isa<Interface>(t),
      !eq(!if(!isa<Interface>(t), !cast<Interface>(t).cppInterfaceName, ""),
          name));
}

// Whether the trait `t`, or a trait of the trait list `t`, is the op
// interface `name`.
class FIRRTLHasInterface<Trait t, string name> {
  bit result = !if(!isa<TraitList>(t),
      !foldl(0, !if(!isa<TraitList>(t), !cast<TraitList>(t).traits,
                    []<Trait>),
             found, inner, !or(found, FIRRTLIsInterface<inner, name>.result)),
      FIRRTLIsInterface<t, name>.result);
}

// The attribute-list builders of an op with `numRegions` regions, the last
// of them variadic when `variadicRegions` is set (the caller then gives the
// number of regions, as to the generated builders), and a result-type
// inference when `infers` is set.
class FIRRTLAttrListBuilders<int numRegions, bit variadicRegions,
                             bit infers> {
  defvar regionCount = !if(variadicRegions, "numRegions",
                           !cast<string>(numRegions));
  defvar fill = [{
    ::orbek::firrtl::impl::buildFromAttributeList<Properties>(
        $_state, operands, attributes, }] # regionCount # [{,
        &setPropertiesFromAttr);
  }];
  defvar attributesArg = !if(variadicRegions,
      (ins "::llvm::ArrayRef<::mlir::NamedAttribute>":$attributes,
           "unsigned":$numRegions),
      (ins CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:
               $attributes));

  list<OpBuilder> builders = !listconcat([
    OpBuilder<!con((ins "::mlir::TypeRange":$resultTypes,
                        "::mlir::ValueRange":$operands), attributesArg),
              fill # [{
      $_state.addTypes(resultTypes);
    }]>], !if(infers, [
    OpBuilder<!con((ins "::mlir::ValueRange":$operands), attributesArg),
              fill # [{
      ::llvm::SmallVector<::mlir::Type, 2> inferredReturnTypes;
      if (::mlir::failed(inferReturnTypes(
              $_builder.getContext(), $_state.location, operands,
              $_state.attributes.getDictionary($_state.getContext()),
              $_state.getRawProperties(), $_state.regions,
              inferredReturnTypes)))
        ::llvm::report_fatal_error("Failed to infer result type(s).");
      $_state.addTypes(inferredReturnTypes);
    }]>], []));
}

// An op of `dialect` with the attribute-list builders above. An op that
// declares builders of its own keeps these by adding its list to them:
//   let builders = attrListBuilders # [...];
class OpWithAttrListBuilders<Dialect dialect, string mnemonic,
                             list<Trait> traits = []>
    : Op<dialect, mnemonic, traits> {
  // Read from the op's final fields, whatever the op sets.
  bit hasVariadicRegions = !foldl(0, !range(!size(regions)), found, i,
      !or(found, !isa<VariadicRegion>(!getdagarg<Region>(regions, i))));
  bit infersResultTypes = !foldl(0, traits, found, t,
      !or(found, FIRRTLHasInterface<t, "InferTypeOpInterface">.result));

  list<OpBuilder> attrListBuilders = !if(skipDefaultBuilders, [],
      FIRRTLAttrListBuilders<!size(regions), hasVariadicRegions,
                             infersResultTypes>.builders);
  let builders = attrListBuilders;
}

#endif // ORBEK_DIALECT_FIRRTL_FIRRTLOPBUILDERS_TD

// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// Constraints on dialect attributes and enumerations.

firrtltest.dialect_attrs {event_control = 0 : i32, target_kind = 0 : i32, name_kind = #firrtl<name_kind droppable_name>, convention = #firrtl<convention internal>, layer_convention = #firrtl<layerconvention bind>, layer_specialization = #firrtl<layerspecialization enable>, ruw = #firrtl<ruwbehavior Undefined>}
firrtltest.dialect_attrs {event_control = 2 : i32, target_kind = 4 : i32, name_kind = #firrtl<name_kind interesting_name>, convention = #firrtl<convention scalarized>, layer_convention = #firrtl<layerconvention inline>, layer_specialization = #firrtl<layerspecialization disable>, ruw = #firrtl<ruwbehavior New>}
firrtltest.dialect_attrs {init = #firrtl.meminit<"mem.hex", false, true>, parameters = [], fields = [], augmented = #firrtl.augmentedBundle<{class = "a"}>}
firrtltest.dialect_attrs {parameters = [#firrtl.param.decl<"W": i32 = 8>, #firrtl.param.decl<"N": none>], fields = [#firrtl.domain.field<"name", !firrtl.string>]}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'event_control' failed to satisfy constraint: edge control trigger}}
firrtltest.dialect_attrs {event_control = 3 : i32}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'event_control' failed to satisfy constraint: edge control trigger}}
firrtltest.dialect_attrs {event_control = 0 : ui32}

// -----

// 3 is a case of the target kinds, 5 is not.
firrtltest.dialect_attrs {target_kind = 3 : i32}
// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'target_kind' failed to satisfy constraint: object model target kind}}
firrtltest.dialect_attrs {target_kind = 5 : i32}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'target_kind' failed to satisfy constraint: object model target kind}}
firrtltest.dialect_attrs {target_kind = 0 : i64}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'name_kind' failed to satisfy constraint: name kind}}
firrtltest.dialect_attrs {name_kind = 1 : i32}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'convention' failed to satisfy constraint: lowering convention}}
firrtltest.dialect_attrs {convention = #firrtl<layerconvention bind>}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'layer_convention' failed to satisfy constraint: layer convention}}
firrtltest.dialect_attrs {layer_convention = #firrtl<convention internal>}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'layer_specialization' failed to satisfy constraint: layer specialization}}
firrtltest.dialect_attrs {layer_specialization = "enable"}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'ruw' failed to satisfy constraint: read under write behavior}}
firrtltest.dialect_attrs {ruw = 1 : i32}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'init' failed to satisfy constraint: Information about the initial state of a memory}}
firrtltest.dialect_attrs {init = "mem.hex"}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'parameters' failed to satisfy constraint: parameter array attribute}}
firrtltest.dialect_attrs {parameters = [#firrtl.param.decl<"W": i32 = 8>, "N"]}

// -----

// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'fields' failed to satisfy constraint: an array of domain fields}}
firrtltest.dialect_attrs {fields = [#firrtl.param.decl<"N": none>]}

// -----

// The vector form of a view description is no bundle description.
// expected-error @below {{'firrtltest.dialect_attrs' op attribute 'augmented' failed to satisfy constraint: Meridor AugmentedBundleType}}
firrtltest.dialect_attrs {augmented = #firrtl.augmentedVector<{class = "a"}>}

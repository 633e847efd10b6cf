// RUN: orbek-opt --allow-unregistered-dialect --split-input-file --verify-diagnostics %s

// expected-error @below {{expected ::orbek::firrtl::Convention to be one of: internal, scalarized}}
// expected-error @below {{failed to parse ConventionAttr parameter 'value' which is to be a `::orbek::firrtl::Convention`}}
"test.holder"() {a = #firrtl<convention internals>} : () -> ()

// -----

// The name-kind attribute's messages name its definition, NameKindAttr.
// expected-error @below {{expected ::orbek::firrtl::NameKindEnum to be one of: droppable_name, interesting_name}}
// expected-error @below {{failed to parse NameKindAttr parameter 'value' which is to be a `::orbek::firrtl::NameKindEnum`}}
"test.holder"() {a = #firrtl<name_kind "Interesting_name">} : () -> ()

// -----

// expected-error @below {{expected ::orbek::firrtl::LayerConvention to be one of: bind, inline}}
// expected-error @below {{failed to parse LayerConventionAttr parameter 'value' which is to be a `::orbek::firrtl::LayerConvention`}}
"test.holder"() {a = #firrtl<layerconvention Bind>} : () -> ()

// -----

// expected-error @below {{expected ::orbek::firrtl::LayerSpecialization to be one of: enable, disable}}
// expected-error @below {{failed to parse LayerSpecializationAttr parameter 'value' which is to be a `::orbek::firrtl::LayerSpecialization`}}
"test.holder"() {a = #firrtl<layerspecialization enabled>} : () -> ()

// -----

// Case texts are case-sensitive.
// expected-error @below {{expected ::orbek::firrtl::RUWBehavior to be one of: Undefined, Old, New}}
// expected-error @below {{failed to parse RUWBehaviorAttr parameter 'value' which is to be a `::orbek::firrtl::RUWBehavior`}}
"test.holder"() {a = #firrtl<ruwbehavior old>} : () -> ()

// -----

// Neither a keyword nor a string.
// expected-error @below {{expected valid keyword or string}}
// expected-error @below {{failed to parse RUWBehaviorAttr parameter 'value' which is to be a `::orbek::firrtl::RUWBehavior`}}
"test.holder"() {a = #firrtl<ruwbehavior 1>} : () -> ()

// -----

// A missing case is the same error.
// expected-error @below {{expected valid keyword or string}}
// expected-error @below {{failed to parse ConventionAttr parameter 'value' which is to be a `::orbek::firrtl::Convention`}}
"test.holder"() {a = #firrtl<convention>} : () -> ()

// -----

// Text after the case is an error, not silently dropped.
// expected-error @below {{unexpected text after `firrtl` attribute body}}
"test.holder"() {a = #firrtl<convention internal scalarized>} : () -> ()

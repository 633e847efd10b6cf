// RUN: orbek-test-opt %s --split-input-file --verify-diagnostics

// The single-block region constraint.

firrtltest.single_block {
  %0 = firrtltest.values : !firrtl.uint<1>
}
"firrtltest.single_blocks"() ({}, {
^bb0:
}, {
^bb0(%a: !firrtl.uint<1>):
}) : () -> ()

// -----

// expected-error @below {{'firrtltest.single_block' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"firrtltest.single_block"() ({}) : () -> ()

// -----

// expected-error @below {{'firrtltest.single_block' op region #0 ('body') failed to verify constraint: region with 1 blocks}}
"firrtltest.single_block"() ({
^bb0:
  %0 = firrtltest.values : i1
^bb1:
  %1 = firrtltest.values : i1
}) : () -> ()

// -----

// Each region of a variadic group is reported with its own index.
// expected-error @below {{'firrtltest.single_blocks' op region #2 ('rest') failed to verify constraint: region with 1 blocks}}
"firrtltest.single_blocks"() ({}, {
^bb0:
}, {}) : () -> ()

// <regex>, for the cleaning and for the test that holds the cleaning's byte
// table against the pattern itself. With the sanitizers' instrumentation,
// GCC 12 reports values inside libstdc++'s <regex> as maybe used
// uninitialized where they are not; the warning is silenced for that header
// alone, and the code that includes this one keeps it.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex> // IWYU pragma: export
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The tests, the fuzzer and the benchmarks run the program's phases many
// times in one process. The program itself runs them once and never needs
// this, so it lives with them and not in the program.
#pragma once

// Puts the whole program-wide state back to its start-up values.
void przywrocStanPoczatkowy();

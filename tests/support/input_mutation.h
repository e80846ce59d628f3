// Damage to a valid input data file for the mutation sweeps of the readers:
// a cut, a line deleted, repeated or exchanged, a very long line, stray
// bytes, or numbers replaced by text, huge, negative or zero values and
// counts past every table.
#pragma once

#include <random>
#include <string>

namespace ketra_test {

// One damaged copy of c_Seed, drawn from g.
std::string fn_Mutate(const std::string& c_Seed, std::mt19937& g);

}  // namespace ketra_test

// Input data file of the benchmark problem: a free-head steel pipe pile
// (610 mm outside diameter, 12.7 mm wall, one elastic section) in soft clay
// (Matlock, 1970), SI units, under load cases of lateral shear at the head.
#pragma once

#include <string>

namespace ketra_bench {

// The input with i_Increments pile increments (i_Increments + 1 nodes) and
// i_Cases load cases of shear 10 kN, 20 kN, ... (cases above ten repeat the
// ten shears).
std::string fn_Soft_Clay_Pipe_Pile_Input(int i_Increments, int i_Cases);

}  // namespace ketra_bench

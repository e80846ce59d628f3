// A whole lateral analysis of a drilled shaft socketed into rock under a
// soil layer, through KGO: the input file is written by hand from the input
// grammar (US customary units: depths in ft, unit weights in pcf, clay
// strength in psf, rock strengths and moduli in psi).
#pragma once

#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace rock_test {

// A 36-inch round elastic shaft (E = 4e6 psi), 40 ft long, free head with a
// shear of 50 kips, in soft clay (gamma' 50 pcf, c 500 psf, eps50 0.01) to
// 10 ft over the given layer from 10 to 60 ft: its code and its two
// property lines.
inline std::string fn_Socket_Input(int i_Code, const std::string& c_Top, const std::string& c_Bottom,
                                   int i_Increments = 100) {
    return "ZIRUVU8\nTITLE\nshaft socketed in rock under soft clay\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n" + std::to_string(i_Increments) +
           "\nIterationsLimit\n200\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-7\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40.0\n2\n4000000.0\n36.0\n36.0\n1017.876\n1017.876\n82447.96\n82447.96\n"
           "SOIL LAYERS\n2\n1 0.0 10.0\n50.0 500.0 0.01\n50.0 500.0 0.01\n" + std::to_string(i_Code) +
           " 10.0 60.0\n" + c_Top + "\n" + c_Bottom + "\n"
           "LOADING\n1\n1 1 50000.0 0.0 0.0 1\nEND\n";
}

// Sum of the soil reactions of the converged case along the pile by the
// trapezoid rule over the increments, force.
inline double fn_Sum_Of_Soil_Reactions() {
    double rd_Sum = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        rd_Sum += S.p_Node(i) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
    }
    return rd_Sum;
}

// Warning k of a rock layer of the socket run just made, raised at
// Num_Nodes of its nodes each time its curves are made: in the rock pre-pass
// at the start of the case, once for each of the 101 nodes of the pile;
// before the first solution; and after every solution but the last, which
// converges. With n passes that is Num_Nodes (101 + n) times, in the count
// and in the summary of the report.
inline void Expect_Rock_Warning_Count(const ketra_test::Run_Folder& D, int k, int Num_Nodes) {
    const int i_Passes = S.i_Iteration;
    EXPECT_GE(i_Passes, 6);
    const int Count = Num_Nodes * (101 + i_Passes);
    EXPECT_EQ(S.i_Warning_Count(k), Count);
    const std::string c_Line = "The following warning was reported " + std::to_string(Count) + " times";
    bool b_Found = false;
    for (const std::string& c : D.Lines(ketra_test::Run_Folder::Report)) b_Found = b_Found || c == c_Line;
    EXPECT_TRUE(b_Found) << c_Line;
}

}  // namespace rock_test

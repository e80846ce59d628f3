// Checks shared by the tests of the p-y criteria: the points of a printed
// curve as its "Line 8" plot records give them, and a whole lateral
// analysis through KGO of a 24-in steel pipe pile, 60 ft long, free head, in
// one soil layer of the criterion under test (US customary input), with the
// equilibrium of the converged soil reactions with the head shear.
#pragma once

#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace soil_test {

// The deflection and resistance of each "Line 8" record of a plot file, in
// order (two ES15.7 fields in columns 1 to 30).
inline std::vector<std::pair<double, double>> fn_Line_8_Points(const std::vector<std::string>& Plot) {
    std::vector<std::pair<double, double>> Points;
    for (const std::string& c : Plot) {
        if (c.find("Line 8(") == std::string::npos || c.size() < 30) continue;
        Points.emplace_back(std::stod(c.substr(0, 15)), std::stod(c.substr(15, 15)));
    }
    return Points;
}

// A printed value against its hand-computed value: 1e-6 relative (the
// plot record keeps 8 significant digits), or exactly 0.
inline void Expect_Printed_Value(double rd_Printed, double rd_Expected) {
    EXPECT_NEAR(rd_Printed, rd_Expected, 1e-6 * std::abs(rd_Expected));
}

struct Whole_Pile_Result {
    int i_Status = -1;
    double rd_Y_Top = 0.0;            // head deflection, in
    double rd_Reaction = 0.0;         // integral of the soil reaction p over the pile, lb
    double rd_Reaction_Moment = 0.0;  // integral of p x about the pile head, lb-in
    std::string c_Messages;           // the runtime message file
    std::vector<std::string> Plot;    // the plot output file
};

// The input data file: options (static loading, or cyclic with the given
// number of cycles), one section, the soil layer given as its layer line and
// property lines, one load case of head shear H (lb) without axial load, and
// p-y curves printed at 10 ft and 40 ft.
inline std::string fn_Whole_Pile_Input(const std::string& c_Soil_Layer, double rd_Cycles = 0.0,
                                       double H = 10000.0) {
    const std::string c_Loading =
        rd_Cycles > 0.0 ? "Loading CYCLIC\n" + std::to_string(rd_Cycles) + "\n" : std::string("Loading STATIC\n");
    return "ZIRUVU8\nTITLE\nsteel pipe pile, one soil layer\n\n\n\n\n"
           "OPTIONS\nUnits USCS\n" + c_Loading +
           "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
           "LOADING\n1\n1 1 " + std::to_string(H) + " 0.0 0.0 1\n"
           "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
           "SOIL LAYERS\n1\n" + c_Soil_Layer + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 40.0\nEND\n";
}

inline Whole_Pile_Result fn_Run_Whole_Pile(const std::string& c_Input) {
    ketra_test::Run_Folder D("whole_pile");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    Whole_Pile_Result R{};
    R.i_Status = D.Run();
    R.c_Messages = D.Read(ketra_test::Run_Folder::Messages);
    R.Plot = D.Lines(ketra_test::Run_Folder::Plot);
    if (R.i_Status > 0) return R;
    R.rd_Y_Top = S.Y(1);
    // Trapezoid rule over the node spacing.
    for (int i = 1; i < S.Num_Nodes; ++i) {
        const double h = S.X_bph(i + 1) - S.X_bph(i);
        R.rd_Reaction += 0.5 * h * (S.p_All(i, 1) + S.p_All(i + 1, 1));
        R.rd_Reaction_Moment += 0.5 * h * (S.p_All(i, 1) * S.X_bph(i) + S.p_All(i + 1, 1) * S.X_bph(i + 1));
    }
    return R;
}

// The run converges (status 0 or a warning code), the soil reactions
// balance the head shear H with no head moment (|integral of p| = H and the
// moment of p about the head is 0, both to 1 percent of H and of H times the
// pile length), and the two printed curves carry the criterion's "Line 7"
// label (without the curve number) with their 17 points each.
inline void Expect_Converged_In_Equilibrium(const Whole_Pile_Result& R, const std::string& c_Line7_Label,
                                            double H = 10000.0) {
    int Num_Line7 = 0, Num_Line8 = 0;
    for (const std::string& c : R.Plot) {
        if (c.find(c_Line7_Label) != std::string::npos) ++Num_Line7;
        if (c.find("Line 8(") != std::string::npos) ++Num_Line8;
    }
    EXPECT_EQ(Num_Line7, 2);
    EXPECT_EQ(Num_Line8, 34);
    ASSERT_LE(R.i_Status, 0) << R.c_Messages;
    EXPECT_GT(std::abs(R.rd_Y_Top), 0.0);
    EXPECT_NEAR(std::abs(R.rd_Reaction), H, 0.01 * H);
    EXPECT_NEAR(R.rd_Reaction_Moment / (H * 720.0), 0.0, 0.01);
}

}  // namespace soil_test

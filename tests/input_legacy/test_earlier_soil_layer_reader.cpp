// The soil layers of the earlier layouts: the earlier property lines are read
// in their own order and every value is stored as read. Refused are only a
// first layer wholly above the pile head (layout 2), more layers than the
// soil tables hold, a code that names none of the seventeen models of these
// layouts (its layer would read no line and the layer and point tables would
// fall out of step), and a user p-y curve longer than its table.
#include "base/analysis_state.h"
#include "input/soil_layer_reader.h"
#include "input_legacy/earlier_soil_layer_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

// Collects a fixed list of soil fields from the global state S as name/value pairs, so the
// profiles left by two readers can be compared pair by pair with the failing field named. Five
// layers and ten points cover the five-layer comparison profile, two points per layer.
std::vector<std::pair<std::string, double>> fn_Soil_Fields() {
    std::vector<std::pair<std::string, double>> v = {
        {"i_Number_of_Layers", S.i_Number_of_Layers},
        {"Num_Soil_Points", S.Num_Soil_Points},
        {"Num_Unit_Weight_Points", S.Num_Unit_Weight_Points},
        {"X_Ground_Surface_bph", S.X_Ground_Surface_bph},
    };
    for (int c = 1; c <= 5; ++c) {
        const std::string l = "(" + std::to_string(c) + ")";
        v.push_back({"i_SoilLayer_py_Type" + l, S.i_SoilLayer_py_Type(c)});
        v.push_back({"X_Layer_Top_bph" + l, S.X_Layer_Top_bph(c)});
        v.push_back({"X_Layer_Bot_bph" + l, S.X_Layer_Bot_bph(c)});
        v.push_back({"rd_k_Top" + l, S.rd_k_Top(c)});
        v.push_back({"rd_k_Bot" + l, S.rd_k_Bot(c)});
    }
    for (int k = 1; k <= 10; ++k) {
        const std::string p = "(" + std::to_string(k) + ")";
        v.push_back({"X_Soil_Point_bph" + p, S.X_Soil_Point_bph(k)});
        v.push_back({"X_Unit_Weight_Point_bph" + p, S.X_Unit_Weight_Point_bph(k)});
        v.push_back({"rd_Gamma_Eff" + p, S.rd_Gamma_Eff(k)});
        v.push_back({"rd_Cu" + p, S.rd_Cu(k)});
        v.push_back({"rd_Eps50" + p, S.rd_Eps50(k)});
        v.push_back({"rd_Phi" + p, S.rd_Phi(k)});
        v.push_back({"rd_RQD" + p, S.rd_RQD(k)});
        v.push_back({"rd_k_rm" + p, S.rd_k_rm(k)});
        v.push_back({"rd_qu_Rock" + p, S.rd_qu_Rock(k)});
        v.push_back({"i_Rock_Type" + p, S.i_Rock_Type(k)});
        v.push_back({"rd_GSI" + p, S.rd_GSI(k)});
        v.push_back({"rd_Poisson" + p, S.rd_Poisson(k)});
        v.push_back({"rd_Ei" + p, S.rd_Ei(k)});
        v.push_back({"rd_Em" + p, S.rd_Em(k)});
        v.push_back({"rd_HB_mi" + p, S.rd_HB_mi(k)});
        v.push_back({"Num_User_PY_Points" + p, S.Num_User_PY_Points(k)});
        // Index 0 of a user p-y curve holds the curve's depth, as rd_User_PY_p(1, 0) = 2.0 shows
        // in the last test; indexes 1 and 2 are its first points.
        for (int j = 0; j <= 2; ++j) {
            const std::string q = "(" + std::to_string(k) + "," + std::to_string(j) + ")";
            v.push_back({"rd_User_PY_y" + q, S.rd_User_PY_y(k, j)});
            v.push_back({"rd_User_PY_p" + q, S.rd_User_PY_p(k, j)});
        }
    }
    return v;
}

// Besides status 0, the read must have written its soil progress message. EXPECT is used rather
// than ASSERT because ASSERT needs a void function.
std::vector<std::pair<std::string, double>> fn_Fields_After(std::string_view c_Body, void (*fn_Reader)()) {
    const Read_Outcome R = fn_Read_Input_With(c_Body, fn_Reader);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading soil layering data"));
    return fn_Soil_Fields();
}

// The same five layers are read by the current reader and by both earlier readers; only the
// massive-rock lines differ. The current line gives Poisson's ratio 0.25, GSI 50 and two moduli of
// 0.0. These equal what the earlier readers store for moduli their lines do not give.
TEST(Earlier_Soil_Layer_Reader, ProfileEqualsTheCurrentReader) {
    // Soft clay, sand, weak rock, user curves and massive rock; the earlier
    // massive-rock line gives GSI before Poisson's ratio and no moduli, and
    // the weak-rock strain factor goes where the current layout puts it.
    const std::string c_Common =
        "5\n"
        "1 0.0 5.0\n0.02 10.0 0.01\n0.03 12.0 0.01\n"
        "5 5.0 10.0\n0.04 30.0 90.0\n0.04 32.0 90.0\n"
        "8 10.0 15.0\n0.08 800.0 90000.0 60.0 0.0005\n0.08 900.0 95000.0 65.0 0.0005\n"
        "14 15.0 20.0\n0.05 2\n0.0 0.0\n1.0 50.0\n0.05 2\n0.0 0.0\n1.5 60.0\n";
    const std::string c_Current = c_Common + "16 20.0 30.0\n0.09 2000.0 3 0.25 50.0 0.0 0.0\n0.09 2500.0 3 0.25 50.0 0.0 0.0\n";
    const std::string c_Earlier = c_Common + "16 20.0 30.0\n0.09 2000.0 3 50.0 0.25\n0.09 2500.0 3 50.0 0.25\n";
    const auto current = fn_Fields_After(c_Current, Read_Soil_Layers);
    // Both earlier layouts accept the same text here because the first layer starts at the pile
    // head.
    for (void (*fn_Reader)() : {Read_Soil_Layers_Layout2, Read_Soil_Layers_Layout1}) {
        const auto earlier = fn_Fields_After(c_Earlier, fn_Reader);
        ASSERT_EQ(current.size(), earlier.size());
        for (std::size_t i = 0; i < current.size(); ++i) {
            SCOPED_TRACE(current[i].first);
            EXPECT_EQ(current[i].second, earlier[i].second);
        }
    }
    // After the loop, S holds the layout 1 read. The weak rock is layer 3 (points 5 and 6), and
    // the massive rock is layer 5 (points 9 and 10).
    EXPECT_EQ(S.rd_k_rm(5), 0.0005);
    EXPECT_EQ(S.rd_k_rm(6), 0.0005);
    EXPECT_EQ(S.rd_Eps50(5), 0.0);
    EXPECT_EQ(S.rd_GSI(9), 50.0);
    EXPECT_EQ(S.rd_Poisson(10), 0.25);
}

// The values of each model's lines land in their columns as read, at the
// top point (2c - 1) and at the bottom point (2c) of the layer.
TEST(Earlier_Soil_Layer_Reader, PropertyLinesOfEachModel) {
    struct Case {
        std::string_view c_Body;
        std::vector<std::pair<const char*, double>> Top;     // column and value at point 1
        std::vector<std::pair<const char*, double>> Bottom;  // at point 2
    };
    // Maps a column name to its accessor at point k. The k column reads the layer's top value at
    // point 1 and its bottom value at point 2, since each case has one layer.
    auto fn_Value = [](std::string_view c_Column, int k) -> double {
        if (c_Column == "Gamma") return S.rd_Gamma_Eff(k);
        if (c_Column == "Cu") return S.rd_Cu(k);
        if (c_Column == "Eps50") return S.rd_Eps50(k);
        if (c_Column == "J") return S.rd_J(k);
        if (c_Column == "k") return k == 1 ? S.rd_k_Top(1) : S.rd_k_Bot(1);
        if (c_Column == "Phi") return S.rd_Phi(k);
        if (c_Column == "RQD") return S.rd_RQD(k);
        if (c_Column == "k_rm") return S.rd_k_rm(k);
        if (c_Column == "Test") return S.i_Field_Test_Type(k);
        if (c_Column == "N") return S.rd_SPT_N(k);
        if (c_Column == "qc") return S.rd_qc(k);
        if (c_Column == "EDMT") return S.rd_E_Dilatometer(k);
        if (c_Column == "EPMT") return S.rd_E_Pressuremeter(k);
        if (c_Column == "kE") return S.rd_k_Elastic(k);
        if (c_Column == "qu") return S.rd_qu_Rock(k);
        if (c_Column == "Type") return S.i_Rock_Type(k);
        if (c_Column == "GSI") return S.rd_GSI(k);
        if (c_Column == "Nu") return S.rd_Poisson(k);
        // An unknown column name fails the test rather than comparing against a value that was
        // never read.
        ADD_FAILURE() << "no column " << c_Column;
        return 0.0;
    };
    // Each body is one layer from 0 to 5 with its model code and a top and a bottom property line.
    // A value on the top line lands at point 1, and one on the bottom line at point 2. Code 7
    // reads one value per line; code 16 reads five.
    const Case cases[] = {
        {"1\n1 0.0 5.0\n0.02 10.0 0.01\n0.03 12.0 0.02\n", {{"Gamma", 0.02}, {"Cu", 10.0}, {"Eps50", 0.01}},
         {{"Gamma", 0.03}, {"Cu", 12.0}, {"Eps50", 0.02}}},
        {"1\n15 0.0 5.0\n0.02 10.0 0.01 0.5\n0.03 12.0 0.02 0.25\n", {{"Cu", 10.0}, {"J", 0.5}},
         {{"Eps50", 0.02}, {"J", 0.25}}},
        {"1\n2 0.0 5.0\n0.04 20.0 0.005 500.0\n0.04 24.0 0.004 600.0\n", {{"Eps50", 0.005}, {"k", 500.0}},
         {{"Cu", 24.0}, {"k", 600.0}}},
        {"1\n4 0.0 5.0\n0.04 20.0 0.005 700.0\n0.04 24.0 0.004 800.0\n", {{"k", 700.0}}, {{"k", 800.0}}},
        {"1\n6 0.0 5.0\n0.04 32.0 90.0\n0.05 34.0 95.0\n", {{"Phi", 32.0}, {"k", 90.0}}, {{"Phi", 34.0}, {"k", 95.0}}},
        {"1\n7 0.0 5.0\n0.055\n0.056\n", {{"Gamma", 0.055}}, {{"Gamma", 0.056}}},
        // Weak rock: the strain factor krm, last on the line, is kept where
        // the weak-rock criterion reads it.
        {"1\n8 0.0 5.0\n0.08 800.0 90000.0 60.0 0.0005\n0.08 900.0 95000.0 65.0 0.0002\n",
         {{"Cu", 800.0}, {"k", 90000.0}, {"RQD", 60.0}, {"k_rm", 0.0005}, {"Eps50", 0.0}},
         {{"Cu", 900.0}, {"k", 95000.0}, {"RQD", 65.0}, {"k_rm", 0.0002}, {"Eps50", 0.0}}},
        {"1\n9 0.0 5.0\n0.08 1500.0\n0.08 1600.0\n", {{"Cu", 1500.0}}, {{"Cu", 1600.0}}},
        {"1\n10 0.0 5.0\n0.07 1 12.0 0.0 0.0 0.0\n0.07 3 0.0 0.0 2500.0 0.0\n", {{"Test", 1}, {"N", 12.0}},
         {{"Test", 3}, {"EDMT", 2500.0}}},
        {"1\n11 0.0 5.0\n0.07 5.0 30.0 0.01 400.0\n0.07 6.0 31.0 0.02 450.0\n",
         {{"Cu", 5.0}, {"Phi", 30.0}, {"Eps50", 0.01}, {"k", 400.0}}, {{"Cu", 6.0}, {"k", 450.0}}},
        {"1\n12 0.0 5.0\n0.06 150.0\n0.06 180.0\n", {{"qc", 150.0}}, {{"qc", 180.0}}},
        {"1\n13 0.0 5.0\n0.06 250.0\n0.06 300.0\n", {{"kE", 250.0}}, {{"kE", 300.0}}},
        // Massive rock: GSI before Poisson's ratio; the bottom line's rock
        // type and GSI are kept as read.
        {"1\n16 0.0 5.0\n0.09 2000.0 3 50.0 0.25\n0.09 2500.0 5 55.0 0.3\n",
         {{"qu", 2000.0}, {"Type", 3}, {"GSI", 50.0}, {"Nu", 0.25}},
         {{"qu", 2500.0}, {"Type", 5}, {"GSI", 55.0}, {"Nu", 0.3}}},
    };
    // All cases go through layout 2; a one-layer profile gives two points, at depths 0 and 5.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Body);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, Read_Soil_Layers_Layout2);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.i_Number_of_Layers, 1);
        EXPECT_EQ(S.Num_Soil_Points, 2);
        EXPECT_EQ(S.X_Soil_Point_bph(1), 0.0);
        EXPECT_EQ(S.X_Soil_Point_bph(2), 5.0);
        for (const auto& [c_Column, rd_Value] : C.Top) EXPECT_EQ(fn_Value(c_Column, 1), rd_Value) << c_Column;
        for (const auto& [c_Column, rd_Value] : C.Bottom) EXPECT_EQ(fn_Value(c_Column, 2), rd_Value) << c_Column;
    }
}

// What an earlier profile left in the rock moduli and in one property.
void Read_Layout2_Over_Earlier_Profile() {
    // Plants values that an earlier profile could have left at points 1, 2 and 3, so the test can
    // tell which slots the read overwrites.
    S.rd_Ei(1) = 7.0e6;
    S.rd_Em(2) = 3.0e5;
    S.rd_Phi(3) = 99.0;
    Read_Soil_Layers_Layout2();
}

// Layer 1 is massive rock (points 1 and 2) and layer 2 is sand (points 3 and 4). The sand's top
// line leaves its second field empty between two commas. The massive rock's moduli come out 0.0,
// while point 3's friction angle keeps the planted 99.0 and the third field still gives k = 90.
TEST(Earlier_Soil_Layer_Reader, WhatTheLinesDoNotGive) {
    const Read_Outcome R = fn_Read_Input_With(
        "2\n16 0.0 10.0\n0.09 2000.0 3 50.0 0.25\n0.09 2500.0 3 55.0 0.25\n5 10.0 20.0\n0.04,,90.0\n0.04 30.0 90.0\n",
        Read_Layout2_Over_Earlier_Profile);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    // No modulus of an earlier profile stands in for the massive rock's.
    EXPECT_EQ(S.rd_Ei(1), 0.0);
    EXPECT_EQ(S.rd_Em(2), 0.0);
    // A value left empty keeps what the point held.
    EXPECT_EQ(S.rd_Phi(3), 99.0);
    EXPECT_EQ(S.rd_k_Top(2), 90.0);
}

// A profile of n frozen-soil layers 1 ft thick: layer lines only.
std::string fn_Frozen_Layers(int n) {
    // Code 18 reads no property line, so each layer is a single line; layer c runs from c - 1 to
    // c.
    std::string c = std::to_string(n) + "\n";
    for (int c_Layer = 1; c_Layer <= n; ++c_Layer) {
        c += "18 " + std::to_string(c_Layer - 1) + ".0 " + std::to_string(c_Layer) + ".0\n";
    }
    return c;
}

// A user-curve layer from 0 to 5 whose top curve has n points.
std::string fn_User_Curve_Layer(int n) {
    std::string c = "1\n14 0.0 5.0\n0.05 " + std::to_string(n) + "\n";
    for (int j = 1; j <= n; ++j) c += std::to_string(j) + ".0 " + std::to_string(10 * j) + ".0\n";
    return c + "0.05 2\n0.0 0.0\n1.0 60.0\n";
}

TEST(Earlier_Soil_Layer_Reader, LayerLinesAndTheirRefusals) {
    struct Case {
        std::string c_Body;
        void (*fn_Reader)();
        int i_Status;
        int i_Layers;  // i_Number_of_Layers after the read
        int i_Points;  // Num_Soil_Points after the read
        std::string c_Block;
        std::string_view c_Why;
    };
    // These are the top and bottom property lines of a clay layer of code 1.
    const std::string c_Clay = "0.02 10.0 0.01\n0.02 10.0 0.01\n";
    const Case cases[] = {
        {"1\n1 -2.0 0.0\n" + c_Clay, Read_Soil_Layers_Layout2, 161, 1, 0,
         fn_Block({"", "**** INPUT ERROR NO. 61 ****", "",
                   "There is an error in the definition of the depth range for the top soil layer."}),
         "layout 2: a first layer above the pile head; the count is read, no point is counted"},
        {"1\n1 -2.0 0.5\n" + c_Clay, Read_Soil_Layers_Layout2, 0, 1, 2, "", "layout 2: a first layer reaching below"},
        {"1\n1 0.0 -1.0\n" + c_Clay, Read_Soil_Layers_Layout2, 0, 1, 2, "",
         "layout 2: a top at the pile head passes whatever the bottom"},
        {"1\n1 -2.0 0.0\n" + c_Clay, Read_Soil_Layers_Layout1, 0, 1, 2, "", "layout 1 has no test of the first layer"},
        {"2\n1 0.0 6.0\n" + c_Clay + "1 4.0 3.0\n" + c_Clay, Read_Soil_Layers_Layout1, 0, 2, 4, "",
         "layers that overlap and a bottom above its top are stored as read"},
        {"2\n18 0.0 5.0\n1 5.0 10.0\n" + c_Clay, Read_Soil_Layers_Layout2, 0, 2, 4, "",
         "frozen soil: no property line, the next line is the next layer's"},
        {"0\n", Read_Soil_Layers_Layout2, 0, 0, 0, "", "no layer"},
        {"-3\n", Read_Soil_Layers_Layout1, 0, 0, 0, "", "a negative count reads no layer"},
        {fn_Frozen_Layers(40), Read_Soil_Layers_Layout1, 0, 40, 80, "", "as many layers as the tables hold"},
        {"41\n", Read_Soil_Layers_Layout1, 106, 0, 0,
         fn_Block({"", "", "**** Input Data Error No. 6 ****", "",
                   "Problem:  The number of soil layers given on line 2 of the input data file",
                   "          is 41. The soil tables hold at most 40 layers."}),
         "more layers than the tables hold"},
        {"2\n1 0.0 5.0\n" + c_Clay + "17 5.0 10.0\n5.0 0.3 0.1 0.02\n5.0 0.3 0.1 0.02\n", Read_Soil_Layers_Layout2,
         107, 2, 0,
         fn_Block({"", "", "**** Input Data Error No. 7 ****", "",
                   "Problem:  The line of soil layer 2 (line 6 of the input data file) gives",
                   "          the soil model code 17, which names no soil model of this layout",
                   "          of the input data file.", "Solution: Give the layer a soil model code from 1 to 16, or 18."}),
         "no hybrid liquefied sand in the earlier layouts"},
        {"1\n19 0.0 5.0\n", Read_Soil_Layers_Layout1, 107, 1, 0, "", "an undefined code"},
        {"1\n20 0.0 5.0\n", Read_Soil_Layers_Layout2, 107, 1, 0, "", "the other undefined code"},
        {"1\n21 0.0 5.0\n", Read_Soil_Layers_Layout2, 107, 1, 0, "", "a code past the code table"},
        {"1\n0 0.0 5.0\n", Read_Soil_Layers_Layout1, 107, 1, 0, "", "a code before the code table"},
        {"1\n14 0.0 5.0\n0.05 3\n0.0 0.0\n0.5 20.0\n1.0 50.0\n0.05 2\n0.0 0.0\n1.0 60.0\n",
         Read_Soil_Layers_Layout2, 0, 1, 2, "", "user curves of 3 and 2 points take 1 + 3 + 1 + 2 lines"},
        {"1\n14 0.0 5.0\n0.05 1\n0.0 0.0\n0.05 0\n", Read_Soil_Layers_Layout1, 0, 1, 2, "",
         "user curves of 1 and 0 points are stored as read"},
        {"1\n14 5.0 5.0\n0.05 2\n1.0 50.0\n0.5 20.0\n0.05 2\n0.0 0.0\n0.0 10.0\n", Read_Soil_Layers_Layout2, 0, 1, 2,
         "", "a user-curve layer without thickness and with deflections out of order"},
        {fn_User_Curve_Layer(49), Read_Soil_Layers_Layout2, 0, 1, 2, "", "a user curve as long as its table"},
        {fn_User_Curve_Layer(50), Read_Soil_Layers_Layout2, 126, 1, 0,
         fn_Block({"", "", "**** Input Data Error No. 26 ****", "",
                   "Problem:  The user-input p-y curve at the top of soil layer 1 has 50 points",
                   "          (line 4 of the input data file). A curve holds at most 49 points."}),
         "a user curve beyond its table"},
    };
    // Each case checks the status, the layer and point counts, and that its message block appears
    // in both the report file and the messages.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, C.fn_Reader);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_EQ(S.i_Number_of_Layers, C.i_Layers);
        EXPECT_EQ(S.Num_Soil_Points, C.i_Points);
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Block)) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Messages, C.c_Block)) << R.c_Messages;
    }
}

TEST(Earlier_Soil_Layer_Reader, DepthsAndCurvesAreStoredAsRead) {
    {
        SCOPED_TRACE("overlapping layers and a bottom above its top");
        // The first layer's top, 1.5, becomes the ground surface. The unit-weight points take the
        // same depths as the soil points, in the order read: 1.5, 6.0, 4.0, 3.0.
        const Read_Outcome R = fn_Read_Input_With(
            "2\n1 1.5 6.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n1 4.0 3.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n",
            Read_Soil_Layers_Layout1);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.X_Ground_Surface_bph, 1.5);
        const double X_Expected[] = {1.5, 6.0, 4.0, 3.0};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(S.X_Soil_Point_bph(k), X_Expected[k - 1]);
            EXPECT_EQ(S.X_Unit_Weight_Point_bph(k), X_Expected[k - 1]);
        }
    }
    {
        // Index 0 of each curve holds its depth: 2.0 at the top and 5.0 at the bottom. The bottom
        // line's unit weight, 0.06, goes to point 2.
        SCOPED_TRACE("user curves of 3 and 2 points");
        const Read_Outcome R = fn_Read_Input_With(
            "1\n14 2.0 5.0\n0.05 3\n0.0 0.0\n0.5 20.0\n1.0 50.0\n0.06 2\n0.0 0.0\n1.5 60.0\n",
            Read_Soil_Layers_Layout2);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.Num_User_PY_Points(1), 3);
        EXPECT_EQ(S.Num_User_PY_Points(2), 2);
        EXPECT_EQ(S.rd_User_PY_p(1, 0), 2.0);  // the depth of each curve
        EXPECT_EQ(S.rd_User_PY_p(2, 0), 5.0);
        EXPECT_EQ(S.rd_User_PY_y(1, 3), 1.0);
        EXPECT_EQ(S.rd_User_PY_p(1, 3), 50.0);
        EXPECT_EQ(S.rd_User_PY_y(2, 2), 1.5);
        EXPECT_EQ(S.rd_Gamma_Eff(2), 0.06);
    }
}

}  // namespace

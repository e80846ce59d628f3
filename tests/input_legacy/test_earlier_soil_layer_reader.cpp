// The soil layers of the earlier layouts: the soil profile equals the one
// the current reader builds from the same layers in the current layout, the
// earlier property lines are read in their own order, and the layer and
// point tables never fall out of step: a layer the earlier layouts cannot
// read is an input error.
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
        for (int j = 0; j <= 2; ++j) {
            const std::string q = "(" + std::to_string(k) + "," + std::to_string(j) + ")";
            v.push_back({"rd_User_PY_y" + q, S.rd_User_PY_y(k, j)});
            v.push_back({"rd_User_PY_p" + q, S.rd_User_PY_p(k, j)});
        }
    }
    return v;
}

std::vector<std::pair<std::string, double>> fn_Fields_After(std::string_view c_Body, void (*fn_Reader)()) {
    const Read_Outcome R = fn_Read_Input_With(c_Body, fn_Reader);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading soil layering data"));
    return fn_Soil_Fields();
}

TEST(Earlier_Soil_Layer_Reader, ProfileEqualsTheCurrentReader) {
    // Soft clay, sand, weak rock, user curves and massive rock; the earlier
    // massive-rock line gives GSI before Poisson's ratio and no moduli.
    const std::string c_Common =
        "5\n"
        "1 0.0 5.0\n0.02 10.0 0.01\n0.03 12.0 0.01\n"
        "5 5.0 10.0\n0.04 30.0 90.0\n0.04 32.0 90.0\n"
        "8 10.0 15.0\n0.08 800.0 90000.0 60.0 0.0005\n0.08 900.0 95000.0 65.0 0.0005\n"
        "14 15.0 20.0\n0.05 2\n0.0 0.0\n1.0 50.0\n0.05 2\n0.0 0.0\n1.5 60.0\n";
    const std::string c_Current = c_Common + "16 20.0 30.0\n0.09 2000.0 3 0.25 50.0 0.0 0.0\n0.09 2500.0 3 0.25 55.0 0.0 0.0\n";
    const std::string c_Earlier = c_Common + "16 20.0 30.0\n0.09 2000.0 3 50.0 0.25\n0.09 2500.0 3 55.0 0.25\n";
    const auto current = fn_Fields_After(c_Current, Read_Soil_Layers);
    for (void (*fn_Reader)() : {Read_Soil_Layers_Layout2, Read_Soil_Layers_Layout1}) {
        const auto earlier = fn_Fields_After(c_Earlier, fn_Reader);
        ASSERT_EQ(current.size(), earlier.size());
        for (std::size_t i = 0; i < current.size(); ++i) {
            SCOPED_TRACE(current[i].first);
            EXPECT_EQ(current[i].second, earlier[i].second);
        }
    }
    EXPECT_EQ(S.rd_k_rm(5), 0.0005);
    EXPECT_EQ(S.rd_GSI(9), 50.0);
    EXPECT_EQ(S.rd_Poisson(10), 0.25);
}

// What an earlier profile left in the rock moduli.
void Read_Layout2_Over_Earlier_Moduli() {
    S.rd_Ei(1) = 7.0e6;
    S.rd_Em(2) = 3.0e5;
    Read_Soil_Layers_Layout2();
}

TEST(Earlier_Soil_Layer_Reader, MassiveRockKeepsNoEarlierModuli) {
    const Read_Outcome R = fn_Read_Input_With("1\n16 0.0 10.0\n0.09 2000.0 3 50.0 0.25\n0.09 2500.0 3 55.0 0.25\n",
                                              Read_Layout2_Over_Earlier_Moduli);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_EQ(S.rd_Ei(1), 0.0);
    EXPECT_EQ(S.rd_Em(2), 0.0);
}

TEST(Earlier_Soil_Layer_Reader, LayerLinesAndTheirRefusals) {
    struct Case {
        std::string_view c_Body;
        void (*fn_Reader)();
        int i_Status;
        int i_Layers;  // layers of the profile when read
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"1\n1 -2.0 0.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n", Read_Soil_Layers_Layout2, 161, 0,
         "layout 2: a first layer above the pile head"},
        {"1\n1 -2.0 0.5\n0.02 10.0 0.01\n0.02 10.0 0.01\n", Read_Soil_Layers_Layout2, 0, 1,
         "layout 2: a first layer reaching below the pile head"},
        {"1\n1 -2.0 0.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n", Read_Soil_Layers_Layout1, 0, 1,
         "layout 1 has no test of the first layer"},
        {"1\n1 0.0 -1.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n", Read_Soil_Layers_Layout2, 154, 0,
         "an inverted layer"},
        {"2\n17 0.0 5.0\n5.0 0.3 0.1 0.02\n5.0 0.3 0.1 0.02\n1 5.0 10.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n",
         Read_Soil_Layers_Layout2, 107, 0, "no hybrid liquefied sand in the earlier layouts"},
        {"1\n18 0.0 5.0\n", Read_Soil_Layers_Layout1, 0, 1, "frozen soil: no property lines, its starting moduli"},
        {"1\n19 0.0 5.0\n", Read_Soil_Layers_Layout2, 124, 0, "an undefined code"},
        {"1\n21 0.0 5.0\n", Read_Soil_Layers_Layout2, 107, 0, "a code outside the table"},
        {"0\n", Read_Soil_Layers_Layout2, 106, 0, "no layer"},
        {"41\n", Read_Soil_Layers_Layout1, 106, 0, "more layers than the tables hold"},
        {"1\n14 0.0 5.0\n0.05 3\n0.0 0.0\n0.5 20.0\n1.0 50.0\n0.05 2\n0.0 0.0\n1.0 60.0\n",
         Read_Soil_Layers_Layout2, 0, 1, "user curves of 3 and 2 points take 1 + 3 + 1 + 2 lines"},
        {"1\n14 0.0 5.0\n0.05 60\n", Read_Soil_Layers_Layout2, 126, 0, "a user curve beyond its table"},
        {"1\n5 0.0 5.0\n0.04,,90.0\n0.04 30.0 90.0\n", Read_Soil_Layers_Layout1, 151, 0, "a property left empty"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, C.fn_Reader);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_EQ(S.i_Number_of_Layers, C.i_Layers);
        EXPECT_EQ(S.Num_Soil_Points, 2 * C.i_Layers);
    }
}

TEST(Earlier_Soil_Layer_Reader, FirstLayerAboveThePileHeadBlock) {
    const Read_Outcome R =
        fn_Read_Input_With("1\n1 -2.0 0.0\n0.02 10.0 0.01\n0.02 10.0 0.01\n", Read_Soil_Layers_Layout2);
    EXPECT_EQ(R.i_Status, 161);
    EXPECT_TRUE(fn_Contains(R.c_Report, "**** INPUT ERROR NO. 61 ****")) << R.c_Report;
    EXPECT_EQ(S.X_Layer_Top_bph(1), -2.0);
}

}  // namespace

// Stress-strain models of the section analysis at chosen strains, each
// expected value worked out by hand from the model's formula in the row's
// comment: concrete parameters, outer and core concrete, reinforcing bars,
// the six tendon types, casing and core steel, the state flags and the
// refusal of a concrete the model cannot represent.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/material_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

class MaterialModels : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         ("ketra_materials_" + std::to_string(std::random_device{}()) + ".out");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Section = 1;
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
    }
    void TearDown() override {
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    std::string fn_Report() {
        Files.Report.Close();
        std::ifstream f(c_Report_Path_, std::ios::binary);
        std::string c_Text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::erase(c_Text, '\r');  // lines end in CR LF; compare with '\n' only
        return c_Text;
    }
    // Slice strains given directly, slices 1..n in order; the trial state
    // (c = phi = 0) puts the bottom face at strain 0 (not cracked).
    static void Set_Strains(const std::vector<double>& rd_Strains) {
        S.Num_Slices = static_cast<int>(rd_Strains.size());
        for (int i = 1; i <= S.Num_Slices; ++i) S.rd_Slice_Strain(i) = rd_Strains[static_cast<std::size_t>(i - 1)];
        S.rd_Trial_Curvature = 0.0;
        S.rd_Neutral_Axis_Depth = 0.0;
    }
    // Concrete f'c = 4 ksi with eps0 = 0.002 and fr = -0.5 ksi set by hand.
    static void Set_Simple_Concrete() {
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_Parabolic;
        S.rd_Fc_Work = 4.0;
        S.rd_Eps_Peak = 0.002;
        S.rd_Fr = -0.5;
        S.rd_Eps_Fracture = -(1.0 - std::sqrt(1.0 - 0.5 / 4.0)) * 0.002;  // -0.0001292
    }

    std::filesystem::path c_Report_Path_;
};

TEST_F(MaterialModels, ConcreteParametersUSCustomary) {
    // f'c = 4 ksi: Ec = 57 sqrt(4000) = 3604.99653; with bars
    // fr = -0.0075 sqrt(4000) = -0.474342; eps0 = 1.7 x 4 / Ec = 0.00188627;
    // eps_t = -(1 - sqrt(1 - 0.474342/4)) eps0 = -0.000115370.
    S.rd_Fc_Work = 4.0;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.PrestressingStrainInConcrete = 0.0004;  // left over from an earlier section
    S.rd_Steel_Prestrain = -0.005;
    S.rd_Prestress_Steel_Area = 1.2;
    Set_Concrete_Parameters(i_Conc_Parabolic);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Ec, 3604.9965325919525, 1e-9);
    EXPECT_NEAR(S.rd_Fr, -0.4743416490252569, 1e-13);
    EXPECT_NEAR(S.rd_Eps_Peak, 0.0018862708850127174, 1e-16);
    EXPECT_NEAR(S.rd_Eps_Fracture, -0.00011537031245258208, 1e-17);
    EXPECT_EQ(S.rd_Fc_Work, 4.0);
    EXPECT_EQ(S.PrestressingStrainInConcrete, 0.0) << "prestrains do not leak between sections";
    EXPECT_EQ(S.rd_Steel_Prestrain, 0.0);
    EXPECT_EQ(S.rd_Prestress_Steel_Area, 0.0);

    // With tendons fr = -0.004 sqrt(4000) = -0.252982, eps_t = -0.0000606233.
    S.i_Reinf_Code = i_Reinf_PCI_270;
    Set_Concrete_Parameters(i_Conc_Parabolic);
    EXPECT_NEAR(S.rd_Fr, -0.25298221281347033, 1e-13);
    EXPECT_NEAR(S.rd_Eps_Fracture, -6.0623316528643884e-05, 1e-17);

    // No concrete: Ec = 0, the other values kept.
    Set_Concrete_Parameters(i_Conc_None);
    EXPECT_EQ(S.rd_Ec, 0.0);
    EXPECT_NEAR(S.rd_Fr, -0.25298221281347033, 1e-13);
}

TEST_F(MaterialModels, ConcreteParametersSI) {
    // f'c = 4 ksi = 27579.029164 kPa: the formulas in ksi, results in kPa:
    // Ec = 3604.99653 x 6894.757291 = 24855576.1 kPa, fr = -3270.47 kPa;
    // eps0 as in US customary units; bar values come back unchanged.
    S.i_Sect_Units = i_Sect_SI;
    S.IUNITS = i_SI;
    S.rd_Fc_Work = 27579.029164;
    S.rd_Rebar_Fy_Work = 413685.0;
    S.rd_Rebar_E_Work = 199947961.0;
    S.i_Reinf_Code = i_Reinf_Bars;
    Set_Concrete_Parameters(i_Conc_Parabolic);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Ec, 24855576.127118085, 1e-4);
    EXPECT_NEAR(S.rd_Fr, -3270.470543041853, 1e-8);
    EXPECT_NEAR(S.rd_Eps_Peak, 0.0018862708850127174, 1e-15);
    EXPECT_NEAR(S.rd_Fc_Work, 27579.029164, 1e-9);
    EXPECT_NEAR(S.rd_Rebar_Fy_Work, 413685.0, 1e-8);
    EXPECT_NEAR(S.rd_Rebar_E_Work, 199947961.0, 1e-5);
}

TEST_F(MaterialModels, ConcreteTooWeakForTheModelIsRefused) {
    struct Case {
        double rd_Fc;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.0, "no strength: eps0 = 0 / 0"},
        {-3.0, "negative strength: square root of a negative number"},
        {0.05, "50 psi: fr = 0.0075 sqrt(50) = 0.053 ksi exceeds f'c, no cracking strain"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        S.IERR = 0;
        S.rd_Fc_Work = C.rd_Fc;
        S.i_Reinf_Code = i_Reinf_Bars;
        Set_Concrete_Parameters(i_Conc_Parabolic);
        EXPECT_EQ(S.IERR, 253);
        EXPECT_EQ(S.rd_Fc_Work, C.rd_Fc) << "nothing converted or computed";
    }
    const std::string c_Report = fn_Report();
    EXPECT_NE(c_Report.find("**** Runtime Error No. 53 ****"), std::string::npos);
    EXPECT_NE(c_Report.find("          concrete stress-strain model = 0.0500 ksi"), std::string::npos);
}

TEST_F(MaterialModels, OuterConcreteStresses) {
    // f'c = 4, eps0 = 0.002, fr = -0.5.
    Set_Simple_Concrete();
    struct Case {
        double rd_Eps, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.001, 3.0, "r = 0.5: 4 (1 - 0.25)"},
        {0.002, 4.0, "at eps0: f'c"},
        {0.0029, 3.7, "4 - 0.6 x 0.0009 / 0.0018"},
        {0.0038, 3.4, "0.85 f'c at 0.0038"},
        {0.00381, 0.001, "crushed: 0.001 ksi"},
        {0.0, 0.0, "strain 0 counts as tension: 0"},
        {-0.00005, -0.1975, "tension r = 0.025: -4 (0.05 - 0.000625)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        Set_Strains({C.rd_Eps});
        Compute_Concrete_Stress();
        EXPECT_NEAR(S.rd_Slice_Conc_Stress(1), C.rd_Expected, 1e-12);
        EXPECT_FALSE(S.b_Concrete_Cracked);
        if (C.rd_Eps > 0.0) { EXPECT_NEAR(fn_Concrete_Compression_Stress(C.rd_Eps, 4.0, 0.002), C.rd_Expected, 1e-12); }
    }
}

TEST_F(MaterialModels, OuterConcreteCracksInTension) {
    Set_Simple_Concrete();
    // Slices top to bottom: compression, slight tension, tension beyond fr
    // (r = 0.1: -4 (0.2 - 0.01) = -0.76 < -0.5), and slight tension again:
    // once cracked, every later tension slice carries 0.
    Set_Strains({0.001, -0.00005, -0.0002, -0.00005});
    Compute_Concrete_Stress();
    EXPECT_NEAR(S.rd_Slice_Conc_Stress(1), 3.0, 1e-12);
    EXPECT_NEAR(S.rd_Slice_Conc_Stress(2), -0.1975, 1e-12);
    EXPECT_EQ(S.rd_Slice_Conc_Stress(3), 0.0);
    EXPECT_EQ(S.rd_Slice_Conc_Stress(4), 0.0);
    EXPECT_TRUE(S.b_Concrete_Cracked);

    // A bottom face beyond the cracking strain cracks all tension slices:
    // phi = 0.0001, c = 2, D = 5: bottom strain -0.0003 < -0.000129.
    S.rd_Depth = 5.0;
    Set_Strains({0.0001, -0.00005});
    S.rd_Trial_Curvature = 0.0001;
    S.rd_Neutral_Axis_Depth = 2.0;
    Compute_Concrete_Stress();
    EXPECT_EQ(S.rd_Slice_Conc_Stress(2), 0.0);
    EXPECT_TRUE(S.b_Concrete_Cracked);

    // A later evaluation at a smaller curvature clears the flag again.
    S.rd_Trial_Curvature = 0.00001;
    Compute_Concrete_Stress();
    EXPECT_NEAR(S.rd_Slice_Conc_Stress(2), -0.1975, 1e-12);
    EXPECT_FALSE(S.b_Concrete_Cracked);
}

TEST_F(MaterialModels, PrecrackedTensionLevelCracksAtZeroStrain) {
    Set_Simple_Concrete();
    S.b_Precracked_Tension = true;
    Set_Strains({0.001, 0.0});
    Compute_Concrete_Stress();
    EXPECT_NEAR(S.rd_Slice_Conc_Stress(1), 3.0, 1e-12);
    EXPECT_EQ(S.rd_Slice_Conc_Stress(2), 0.0);
    EXPECT_TRUE(S.b_Concrete_Cracked);
}

TEST_F(MaterialModels, ConcreteModelOneCarriesNothing) {
    Set_Simple_Concrete();
    S.i_Conc_Model = i_Conc_None;
    S.rd_Slice_Conc_Stress.Fill(9.0);
    Set_Strains({0.001, -0.001});
    Compute_Concrete_Stress();
    for (int i = 1; i <= Max_Slices; ++i) ASSERT_EQ(S.rd_Slice_Conc_Stress(i), 0.0);
}

TEST_F(MaterialModels, CoreConcreteFollowsTheParabolaBeyondThePeak) {
    Set_Simple_Concrete();
    struct Case {
        double rd_Eps0, rd_Eps, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.002, 0.001, 3.0, "r = 0.5: 4 x 0.75"},
        {0.002, 0.003, 3.0, "r = 1.5: 4 (3 - 2.25), no descending line"},
        {0.002, 0.0038, 0.76, "r = 1.9: 4 x 0.19"},
        {0.002, 0.0039, 0.001, "crushed"},
        {0.0018, 0.0038, 0.0, "r = 2.11: the parabola would turn to tension; carries nothing"},
        {0.002, -0.00005, -0.1975, "tension before cracking"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        S.rd_Eps_Peak = C.rd_Eps0;
        S.b_Concrete_Cracked = false;
        Set_Strains({C.rd_Eps});
        Compute_Core_Concrete_Stress();
        EXPECT_NEAR(S.rd_Slice_Core_Conc_Stress(1), C.rd_Expected, 1e-12);
    }

    // The core concrete only raises the cracking flag: cracked tension gives 0.
    S.rd_Eps_Peak = 0.002;
    S.b_Concrete_Cracked = true;
    Set_Strains({-0.00005});
    Compute_Core_Concrete_Stress();
    EXPECT_EQ(S.rd_Slice_Core_Conc_Stress(1), 0.0);
    EXPECT_TRUE(S.b_Concrete_Cracked);
    S.b_Concrete_Cracked = false;
    Set_Strains({-0.0002});
    Compute_Core_Concrete_Stress();
    EXPECT_EQ(S.rd_Slice_Core_Conc_Stress(1), 0.0);
    EXPECT_TRUE(S.b_Concrete_Cracked);
}

TEST_F(MaterialModels, ReinforcingBarsYieldOnlyWhereThereAreBars) {
    // E = 29000, fy = 60 ksi; slices 1..4 hold bars, slice 5 none.
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Rebar_E_Work = 29000.0;
    S.rd_Rebar_Fy_Work = 60.0;
    S.Num_Bars_Work = 4;
    Set_Strains({0.001, -0.001, 0.003, -0.003, 0.01});
    for (int i = 1; i <= 4; ++i) S.rd_Slice_Bar_Area(i) = 0.2;
    S.rd_Slice_Bar_Area(5) = 0.0;
    S.b_Steel_Yielded = false;
    Compute_Bar_Stress();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(1), 29.0);   // 29000 x 0.001
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(2), -29.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(3), 60.0);   // 87 clipped to fy
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(4), -60.0);
    EXPECT_EQ(S.rd_Slice_Bar_Stress(5), 0.0) << "a slice without bars has no bar stress";
    EXPECT_TRUE(S.b_Steel_Yielded);

    // Only the empty slice is strained beyond yield: no yield mark.
    Set_Strains({0.001, -0.001, 0.001, -0.001, 0.01});
    S.b_Steel_Yielded = false;
    Compute_Bar_Stress();
    EXPECT_FALSE(S.b_Steel_Yielded);
    EXPECT_EQ(S.rd_Slice_Bar_Stress(5), 0.0);
}

TEST_F(MaterialModels, TendonStresses) {
    struct Case {
        int i_Code;
        double e, rd_Fy_Deformed, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {4, 0.0076, 0.0, 216.6, "PCI 250 at the threshold: 28500 x 0.0076, linear"},
        {4, 0.0077, 0.0, 219.23076923076923, "250 - 0.04 / 0.0013"},
        {4, -0.0076, 0.0, -216.66666666666666, "at -threshold the outer formula: -(250 - 0.04/0.0012)"},
        {4, 0.001, 0.0, 28.5, "linear 28500 e"},
        {5, 0.0086, 0.0, 245.1, "PCI 270 at the threshold: 28500 x 0.0086"},
        {5, -0.0086, 0.0, -245.1, "at -threshold still linear"},
        {5, 0.01, 0.0, 256.6666666666667, "270 - 0.04 / 0.003"},
        {6, 0.0088846, 0.0, 253.2111, "grade 300 at the threshold: 28500 x 0.0088846"},
        {6, -0.0088846, 0.0, -253.2108035414098, "at -threshold the outer formula: -(300 - 0.0835/0.0017846)"},
        {7, 0.004, 0.0, 116.0, "smooth 145: 29000 x 0.004"},
        {7, -0.006, 0.0, -145.0, "smooth 145 beyond 0.005"},
        {8, 0.005517241379310344, 0.0, 160.0, "smooth 160 at the threshold: 29000 x 160/29000"},
        {8, -0.01, 0.0, -160.0, "smooth 160 beyond"},
        {9, 0.005, 157.0, 145.0, "deformed, fy 157: 0.005 < 157/29000 = 0.0054138, linear"},
        {9, 0.006, 157.0, 157.0, "deformed, fy 157: beyond"},
        {9, -0.006, 150.0, -150.0, "deformed, fy 150: beyond, negative"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_NEAR(fn_Tendon_Stress_ksi(C.i_Code, C.e, C.rd_Fy_Deformed), C.rd_Expected, 1e-9);
    }
    EXPECT_EQ(fn_Deformed_Tendon_Fy(0), 157.0);
    EXPECT_EQ(fn_Deformed_Tendon_Fy(1), 150.0);
    EXPECT_EQ(fn_Deformed_Tendon_Fy(2), 160.0);
    EXPECT_EQ(fn_Deformed_Tendon_Fy(3), 150.0);
    EXPECT_EQ(fn_Deformed_Tendon_Fy(4), 160.0);
    EXPECT_EQ(fn_Deformed_Tendon_Fy(5), 150.0);
}

TEST_F(MaterialModels, TendonSlicesCarryThePrestrainAndNeverYield) {
    // PCI 270 strand with prestrain -0.005: at slice strain 0 the tendon
    // stress is 28500 x -0.005 = -142.5 ksi; at 0.002: -85.5; in SI runs
    // times 6894.757291.
    S.i_Reinf_Code = i_Reinf_PCI_270;
    S.rd_Steel_Prestrain = -0.005;
    Set_Strains({0.0, 0.002, 0.0});
    S.rd_Slice_Bar_Area(1) = 0.153;
    S.rd_Slice_Bar_Area(2) = 0.153;
    Compute_Bar_Stress();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(1), -142.5);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(2), -85.5);
    EXPECT_EQ(S.rd_Slice_Bar_Stress(3), 0.0);
    EXPECT_FALSE(S.b_Steel_Yielded);

    S.i_Sect_Units = i_Sect_SI;
    Compute_Bar_Stress();
    EXPECT_NEAR(S.rd_Slice_Bar_Stress(1), -142.5 * 6894.757291, 1e-6);

    // Deformed bars take fy from the first strand's size code (2: 160 ksi).
    S.i_Sect_Units = i_Sect_USCS;
    S.i_Reinf_Code = i_Reinf_Deformed;
    S.i_First_Strand_Size = 2;
    S.rd_Steel_Prestrain = -0.02;
    Compute_Bar_Stress();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Stress(1), -160.0);
}

TEST_F(MaterialModels, SteelPipeHasNoBarOrConcreteStress) {
    S.i_Reinf_Code = i_Reinf_None;
    S.i_Conc_Model = i_Conc_None;
    Set_Strains({0.001, -0.001});
    S.rd_Slice_Bar_Area(1) = 1.0;
    S.rd_Slice_Bar_Stress.Fill(3.0);
    Compute_Bar_Stress();
    Compute_Concrete_Stress();
    EXPECT_EQ(S.rd_Slice_Bar_Stress(1), 0.0);
    EXPECT_EQ(S.rd_Slice_Conc_Stress(1), 0.0);
}

TEST_F(MaterialModels, CasingStressesAndYield) {
    // E = 29000, Fy = 36: 0.001 -> 29; 0.002 -> 36 (yield); slice 3 has no wall.
    S.rd_Casing_E_Work = 29000.0;
    S.rd_Casing_Fy_Work = 36.0;
    Set_Strains({0.001, -0.002, 0.01});
    S.rd_Slice_Casing_Area(1) = 0.5;
    S.rd_Slice_Casing_Area(2) = 0.5;
    Compute_Casing_Stress();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Casing_Stress(1), 29.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Casing_Stress(2), -36.0);
    EXPECT_EQ(S.rd_Slice_Casing_Stress(3), 0.0);
    EXPECT_TRUE(S.b_Steel_Yielded);

    S.b_Steel_Yielded = false;
    Set_Strains({0.001, -0.001, 0.01});
    Compute_Casing_Stress();
    EXPECT_FALSE(S.b_Steel_Yielded) << "a slice without wall does not yield";
}

TEST_F(MaterialModels, CoreSteelOnlyOverTheCoreSlices) {
    // E = 29000, Fy = 50; the core occupies slices 2..3.
    S.rd_Core_E_Work = 29000.0;
    S.rd_Core_Fy_Work = 50.0;
    S.rd_Core_Wall_Work = 0.5;
    S.i_Core_Top_Slice = 2;
    S.i_Core_Bottom_Slice = 3;
    S.rd_Slice_Core_Area(2) = 1.0;
    S.rd_Slice_Core_Area(3) = 1.0;
    S.rd_Slice_Steel_Stress.Fill(8.0);  // left over from an earlier section
    Set_Strains({0.01, 0.001, -0.002, 0.01});
    Compute_Core_Steel_Stress();
    EXPECT_EQ(S.rd_Slice_Steel_Stress(1), 0.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Steel_Stress(2), 29.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Steel_Stress(3), -50.0);
    EXPECT_EQ(S.rd_Slice_Steel_Stress(4), 0.0);
    EXPECT_TRUE(S.b_Steel_Yielded);

    // A void (no wall) has no steel stress anywhere.
    S.rd_Core_Wall_Work = 0.0;
    Compute_Core_Steel_Stress();
    EXPECT_EQ(S.rd_Slice_Steel_Stress(2), 0.0);
}

TEST_F(MaterialModels, SliceStrainsFromCurvatureAndNeutralAxis) {
    // (c - depth) phi: c = 5, phi = 1e-4, depths 1, 5, 9 -> 4e-4, 0, -4e-4.
    S.Num_Slices = 3;
    S.rd_Slice_Depth(1) = 1.0;
    S.rd_Slice_Depth(2) = 5.0;
    S.rd_Slice_Depth(3) = 9.0;
    S.PrestressingStrainInConcrete = 0.0003;  // not part of the slice strains
    Compute_Slice_Strains(1e-4, 5.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Strain(1), 4e-4);
    EXPECT_EQ(S.rd_Slice_Strain(2), 0.0);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Strain(3), -4e-4);
    EXPECT_EQ(S.rd_Neutral_Axis_Depth, 5.0);
    EXPECT_EQ(S.rd_Trial_Curvature, 1e-4);
}

}  // namespace

// Set-up of a section before its moment-curvature analysis: working depth
// and width, the outline and bars in the bending frame, the slice
// boundaries of each shape, the prestress after losses of a round
// prestressed pile against hand values (with its report block, written once
// per section), the PCI moment coefficients, and the refusals: no concrete
// (Runtime Error 14), no strands (15), moduli of zero, a concrete strength
// the model cannot take.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/section_analysis_report.h"
#include "section/section_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr double rd_Pi = std::numbers::pi;

class SectionSetup : public ::testing::Test {
protected:
    // Clear_Analysis_State comes first so that no value from an earlier test reaches this one. The
    // report goes to a file in the temp directory, named with a random_device number, and must
    // open or the test stops. The units, the section number and the labels are set next, so that
    // messages and report lines come out in inches, ksi and kips.
    void SetUp() override {
        Clear_Analysis_State();
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         ("ketra_section_setup_" + std::to_string(std::random_device{}()) + ".out");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Section = 1;
        // Num_Slices and its double twin are set together. The tests expect a slice thickness of
        // depth/100, so that a depth of 24 gives 0.24.
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
        S.c_Label_Length = "in";
        S.c_Label_Stress = "ksi";
        S.c_Label_Force = "kips";
        S.c_Unit_Moment8 = "in-kip";
    }
    // The report is closed before its file is removed.
    void TearDown() override {
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    // Closing the report flushes what was written before the file is read back. CR characters are
    // dropped so that the expected texts can use '\n' alone. The report stays closed afterwards.
    std::string fn_Report() {
        Files.Report.Close();
        std::ifstream f(c_Report_Path_, std::ios::binary);
        std::string c_Text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::erase(c_Text, '\r');
        return c_Text;
    }
    // Fills slot k of the 1-based working bar tables. It does not change Num_Bars_Work, so callers
    // set the count themselves.
    static void Set_Bar(int k, double d, double A, double x, double y) {
        S.rd_Bar_Dia_Work(k) = d;
        S.rd_Bar_Area_Work(k) = A;
        S.rd_Bar_X_Work(k) = x;
        S.rd_Bar_Y_Work(k) = y;
    }
    // Uses a parabolic model for the main concrete and no core concrete model.
    static void Set_Concrete(double fc) {
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.rd_Fc_Work = fc;
    }
    // Round prestressed pile (type 5): D = 24 in, f'c = 6 ksi, sixteen
    // PCI 270 strands of 0.153 in^2 on a circle of radius 8.75 in,
    // Pi = 400000 lb, loss 0.2.
    static void Prepare_Prestressed_Round() {
        // Section 1's data holds the type, the initial force, the loss fraction and the strand
        // size. The working fields of S hold the shape, the strand grade and the geometry.
        Section_Data& D = S.Section(1);
        D.i_Section_Type = i_Type_Prestressed_Round;
        D.rd_Prestress_1 = 400000.0;
        D.rd_Prestress_2 = 0.2;
        D.i_Strand_Size(1) = 3;
        S.i_Shape_Code = i_Shape_Circle;
        S.i_Reinf_Code = i_Reinf_PCI_270;
        S.rd_Sect_Depth = 24.0;
        Set_Concrete(6.0);
        S.rd_Rebar_Fy_Work = 270.0;
        S.rd_Rebar_E_Work = 28000.0;
        S.Num_Bars_Work = 16;
        // Places sixteen strands 22.5 degrees apart, starting on the +x axis. For example, i = 1
        // sits at (8.75, 0) and i = 5 at (0, 8.75).
        for (int i = 1; i <= 16; ++i) {
            const double a = 2.0 * rd_Pi * (i - 1) / 16.0;
            Set_Bar(i, 0.5, 0.153, 8.75 * std::cos(a), 8.75 * std::sin(a));
        }
    }

    std::filesystem::path c_Report_Path_;
};

TEST_F(SectionSetup, RectangleIsPlacedAndSlicedFromItsTopFace) {
    // A strand size is set even though this section uses bars. The test checks at its end that the
    // set-up copies it to i_First_Strand_Size.
    S.Section(1).i_Strand_Size(1) = 4;
    S.i_Shape_Code = i_Shape_Rectangle;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Sect_Depth = 24.0;
    S.rd_Sect_Width = 12.0;
    Set_Concrete(4.0);
    S.rd_Rebar_Fy_Work = 60.0;
    S.rd_Rebar_E_Work = 29000.0;
    S.Num_Bars_Work = 2;
    Set_Bar(1, 1.0, 0.79, -4.0, -9.5);
    Set_Bar(2, 1.0, 0.79, 4.0, 9.5);
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    ASSERT_EQ(S.IERR, 0);

    EXPECT_DOUBLE_EQ(S.rd_Depth, 24.0);
    EXPECT_DOUBLE_EQ(S.rd_Width, 12.0);
    // The rectangle is centred on its axes, so y runs from +D/2 to -D/2.
    EXPECT_DOUBLE_EQ(S.rd_Y_Max, 12.0);
    EXPECT_DOUBLE_EQ(S.rd_Y_Min, -12.0);
    // The boundaries are SliceY(i) = 12 - 0.24 i. SliceY(50) lands on zero only within rounding,
    // hence EXPECT_NEAR.
    EXPECT_DOUBLE_EQ(S.rd_Slice_Thickness, 0.24);
    EXPECT_DOUBLE_EQ(S.SliceY(0), 12.0);
    EXPECT_NEAR(S.SliceY(50), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(S.SliceY(100), -12.0);
    // The bending frame of direction 0 is the section's own.
    EXPECT_DOUBLE_EQ(S.rd_Rotation(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(S.rd_Rotation(2, 2), 1.0);
    EXPECT_DOUBLE_EQ(S.rd_Rotation(1, 2), 0.0);
    // The outline is built from the width and depth. Point 3 is the corner (b/2, D/2) = (6, 12).
    EXPECT_EQ(S.Num_Outline_Points, 4);
    EXPECT_DOUBLE_EQ(S.rd_Outline_Rot(3, 1), 6.0);
    EXPECT_DOUBLE_EQ(S.rd_Outline_Rot(3, 2), 12.0);
    // With the identity rotation, the rotated bar coordinates equal the working ones.
    EXPECT_DOUBLE_EQ(S.rd_Bar_XY_Rot(1, 2), -9.5);
    EXPECT_DOUBLE_EQ(S.rd_Bar_XY_Rot(2, 1), 4.0);
    // Slices: 12 x 0.24 in each less the bars; depths from the top face.
    double A = 0.0;
    // Concrete plus bar area per slice adds up to 12 x 24 = 288. So bars are taken out of the
    // concrete rather than added on top.
    for (int k = 1; k <= 100; ++k) A += S.rd_Slice_Conc_Area(k) + S.rd_Slice_Bar_Area(k);
    EXPECT_NEAR(A, 288.0, 1e-9);
    // The first slice depth is half a slice, 0.24 / 2.
    EXPECT_DOUBLE_EQ(S.rd_Slice_Depth(1), 0.12);
    // The concrete model is started (Ec = 57 sqrt(4000) ksi) and the strand
    // size of the section is at hand for deformed tendons.
    EXPECT_NEAR(S.rd_Ec, 57.0 * std::sqrt(4000.0), 1e-9);
    EXPECT_EQ(S.i_First_Strand_Size, 4);
}

TEST_F(SectionSetup, SliceBoundariesByShape) {
    struct Case {
        int i_Shape;
        double D0;
        double rd_Top;
        double rd_Depth;
        const char* c_Where;
    };
    const Case C[] = {
        {i_Shape_Circle, 36.0, 18.0, 36.0, "circle: from D/2 down"},
        {i_Shape_Circle_Core, 30.0, 15.0, 30.0, "circle with a void"},
        {i_Shape_Cased_Circle, 48.0, 24.0, 48.0, "cased circle"},
        {i_Shape_Steel_Pipe, 24.0, 12.0, 24.0, "steel pipe: the driver's depth"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        // The fixture runs SetUp once per TEST_F. Each case therefore tears down and sets up again
        // to get cleared state and a fresh report, and the framework's own TearDown closes the
        // last one.
        TearDown();
        SetUp();
        S.i_Shape_Code = c.i_Shape;
        // The steel pipe takes no reinforcement, no concrete model and only a wall thickness.
        S.i_Reinf_Code = c.i_Shape == i_Shape_Steel_Pipe ? i_Reinf_None : i_Reinf_Bars;
        S.rd_Sect_Depth = c.D0;
        S.rd_Sect_Width = 5.0;  // not used by round sections
        if (c.i_Shape == i_Shape_Steel_Pipe) {
            S.i_Conc_Model = i_Conc_None;
            S.i_Core_Conc_Model = i_Conc_None;
            S.rd_Casing_Wall_Work = 0.5;
        } else {
            Set_Concrete(4.0);
        }
        // The cored circle gets one void of OD 10 centred at y = 0.
        if (c.i_Shape == i_Shape_Circle_Core) {
            S.Num_Voids = 1;
            S.rd_Core_OD_Work(1) = 10.0;
            S.rd_Void_Y(1) = 0.0;
        }
        Initialize_EI_Vars(0.0, false, 0.0, S.i_Conc_Model, S.i_Core_Conc_Model);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_DOUBLE_EQ(S.rd_Depth, c.rd_Depth);
        EXPECT_DOUBLE_EQ(S.rd_Width, c.D0);
        EXPECT_DOUBLE_EQ(S.SliceY(0), c.rd_Top);
        // For example, D0 = 36 gives a thickness of 0.36 and boundaries from +18 to -18.
        EXPECT_DOUBLE_EQ(S.rd_Slice_Thickness, c.D0 / 100.0);
        EXPECT_NEAR(S.SliceY(100), -c.rd_Top, 1e-12);
    }
}

TEST_F(SectionSetup, OctagonTakesItsDepthFromTheOutline) {
    // Octagon of width 20 in: vertices (+-4.142, +-10), (+-10, +-4.142).
    const double h = 10.0, a = 0.2071 * 20.0;
    const double x[8] = {a, h, h, a, -a, -h, -h, -a};
    const double y[8] = {-h, -a, a, h, h, a, -a, -h};
    for (int i = 1; i <= 8; ++i) {
        S.rd_Outline_X(i) = x[i - 1];
        S.rd_Outline_Y(i) = y[i - 1];
    }
    S.Num_Outline_Points = 8;
    S.i_Shape_Code = i_Shape_Polygon;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Sect_Depth = 99.0;  // the outline, not this value, gives the depth
    Set_Concrete(5.0);
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(S.rd_Depth, 20.0);
    EXPECT_DOUBLE_EQ(S.SliceY(0), 10.0);
    double A = 0.0;
    for (int k = 1; k <= 100; ++k) A += S.rd_Slice_Conc_Area(k);
    // Each corner triangle has legs h - a = 5.858. The four together take 2 x 34.316 = 68.632,
    // leaving 331.368.
    EXPECT_NEAR(A, 400.0 - 2.0 * (h - a) * (h - a), 1e-9);  // square less four corner triangles
}

TEST_F(SectionSetup, PrestressAfterLossesMatchesHandValues) {
    Prepare_Prestressed_Round();
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    ASSERT_EQ(S.IERR, 0);
    // Ac = pi 24^2/4 - 16 x 0.153 = 449.94134 in^2, As = 2.448 in^2,
    // Ec = 57 sqrt(6000) = 4415.201 ksi, Es = 28000 ksi, Pe = 0.8 x 400 kips.
    const double As = 16.0 * 0.153;
    const double Ac = rd_Pi / 4.0 * 576.0 - As;
    const double Ec = 57.0 * std::sqrt(6000.0);
    const double ec = 320.0 / (Ac * Ec);        // 1.61081e-4
    const double es = -320.0 / (As * 28000.0);  // -4.66853e-3
    EXPECT_NEAR(S.rd_Prestress_Steel_Area, As, 1e-12);
    // The strains are compared as ratios, so the tolerance is relative.
    EXPECT_NEAR(S.PrestressingStrainInConcrete / ec, 1.0, 1e-9);
    EXPECT_NEAR(S.rd_Steel_Prestrain / es, 1.0, 1e-9);
    // Pn = (0.85 f'c - 0.60 f_pc) Ag = (5.1 - 0.60 x 0.711204) x 452.389 = 2114.141 kips.
    EXPECT_NEAR(S.rd_Pn_Compression, 2114.141, 5e-4);
    // Cracking: Ac Ec et + (et + es) As Es with et = -6.04397e-5: -444.211 kips.
    EXPECT_NEAR(S.rd_P_Cracking, -444.211, 5e-4);
    // -2.448 x 270 = -660.96.
    EXPECT_NEAR(S.rd_Pn_Tension, -660.96, 1e-9);  // -As fpu
    // The label for this type ends in a space, unlike the other prestressed labels.
    EXPECT_EQ(S.c_Mn_Estimate_Label.View(), "Mn = 0.32 D As fpu ");
    // The slice strains are left at zero.
    EXPECT_EQ(S.rd_Slice_Strain(1), 0.0);
}

TEST_F(SectionSetup, PrestressBlockIsWrittenOncePerSection) {
    Prepare_Prestressed_Round();
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    // Both passes run the set-up and the block writer. The expected report holds the block once,
    // because b_Prestress_Report_Done is set after the first write.
    Write_Prestress_Block();
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);  // the next thrust level
    Write_Prestress_Block();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_TRUE(S.b_Prestress_Report_Done);
    // Pads each label to 55 characters, then adds "= ", the value and a newline.
    auto line = [](std::string c_Label, std::string c_Value) {
        c_Label.resize(55, ' ');
        return c_Label + "= " + c_Value + "\n";
    };
    // The dash rules match their headings: 33 and 61 characters. Mn = 0.32 x 24 x 2.448 x 270 =
    // 5076.173. N = (1.98 - 0.27 x 0.711204) x 452.389 = 808.861. The steel stress is -320 / 2.448
    // = -130.719.
    const std::string c_Expected =
        "\nComputation of Loss of Prestress:\n" + std::string(33, '-') + "\n\n" +
        line("Initial Prestressing Force", "     400.000 kips") + line("Fraction of Loss of Prestress", "       0.200") +
        line("Effective Prestressing Force After Losses", "     320.000 kips") +
        line("Area of Concrete, Ac      ", "     449.941 sq. in") + line("Area of Steel, As         ", "       2.448 sq. in") +
        line("Stress in Concrete After Losses, f_pc", "       0.711 ksi") +
        line("Stress in Steel After Losses", "    -130.719 ksi") +
        line("Compressive Strain in Concrete After Losses", "   0.0001611") +
        line("Tensile Strain in Steel After Losses", "  -0.0046685") +
        line("Axial Tension Load for Cracking of Concrete", "    -444.211 kips") + "\n" +
        "Estimated Structural Capacities Computed Using PCI Equations:\n" + std::string(61, '-') + "\n\n" +
        line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", "    2114.141 kips") +
        line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", "     808.861 kips") +
        line("Axial Capacity in Tension, Nt = As fpu", "    -660.960 kips") +
        line("Nom. Moment Capacity, Mn = 0.32 D As fpu ", "    5076.173 in-kip") + "\n" +
        "Note:  The estimate of nominal moment capacity is based on equations that    \n"
        "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   \n"
        "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   \n"
        "zero. When input values for these factors are different, the estimated value \n"
        "of nominal moment capacity will differ from the capacity computed by Ketra   \n"
        "and should be considered only as an approximate check.\n\n";
    // The whole report is compared, so any extra or repeated line fails.
    EXPECT_EQ(fn_Report(), c_Expected);
}

TEST_F(SectionSetup, PCIMomentCoefficientsBySectionType) {
    struct Case {
        int i_Type;
        double k;
        const char* c_Label;
    };
    // The octagonal types take the round coefficients, and a drilled shaft gets 0 with an empty
    // label.
    const Case C[] = {
        {i_Type_Prestressed_Round, 0.32, "Mn = 0.32 D As fpu "},
        {i_Type_Prestressed_Round_Void, 0.34, "Mn = 0.34 D As fpu"},
        {i_Type_Prestressed_Square, 0.37, "Mn = 0.37 D As fpu"},
        {i_Type_Prestressed_Square_Void, 0.38, "Mn = 0.38 D As fpu"},
        {i_Type_Prestressed_Octagon, 0.32, "Mn = 0.32 D As fpu"},        // as the round pile
        {i_Type_Prestressed_Octagon_Void, 0.34, "Mn = 0.34 D As fpu"},   // as the hollow round pile
        {i_Type_Drilled_Shaft, 0.0, ""},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.i_Type);
        const PCI_Moment_Estimate E = fn_PCI_Moment_Estimate(c.i_Type);
        // The coefficients are literal constants, so exact equality holds.
        EXPECT_EQ(E.rd_Coefficient, c.k);
        EXPECT_EQ(E.c_Label, c.c_Label);
    }
}

TEST_F(SectionSetup, PrestressRefusals) {
    struct Case {
        int i_Stop;
        const char* c_Text;
        const char* c_Where;
    };
    // i_Stop is 200 plus the runtime error number in the message: 214 for No. 14, 215 for No. 15,
    // 253 for No. 53.
    const Case C[] = {
        {214,
         "**** Runtime Error No. 14 ****\n\nAn error occurred in prestressing computations\n"
         "The computed area of concrete in the section is less than 0.0 = ",
         "a void wider than the pile leaves no concrete"},
        {215,
         "**** Runtime Error No. 15 ****\n\nAn error occurred in prestressing computations\n"
         "The computed area of steel in the section is less than 0.0 =         0.00000\n",
         "no strands"},
        {253,
         "**** Runtime Error No. 53 ****\n\nAn error occurred in prestressing computations\n"
         "Problem:  The elastic moduli of the concrete and of the strands of section 1 must be above zero.\n",
         "a strand modulus of zero"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        TearDown();
        SetUp();
        Prepare_Prestressed_Round();
        // A void of 30 in inside a 24 in pile makes the concrete area negative.
        if (c.i_Stop == 214) {
            S.i_Shape_Code = i_Shape_Circle_Core;
            S.Num_Voids = 1;
            S.rd_Core_OD_Work(1) = 30.0;
        }
        if (c.i_Stop == 215) S.Num_Bars_Work = 0;
        if (c.i_Stop == 253) S.rd_Rebar_E_Work = 0.0;
        Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
        EXPECT_EQ(S.IERR, c.i_Stop);
        const std::string r = fn_Report();
        // Only the message prefix is compared. Case 214's text stops before the area value.
        EXPECT_EQ(r.substr(0, std::string(c.c_Text).size()), c.c_Text);
        // A refused set-up must write no loss-of-prestress block.
        EXPECT_EQ(r.find("Computation of Loss of Prestress:"), std::string::npos);
    }
}

TEST_F(SectionSetup, ConcreteTheModelCannotTakeStopsTheSetUp) {
    Prepare_Prestressed_Round();
    // f'c = 0 stops the set-up with 253 before the report flag is set.
    S.rd_Fc_Work = 0.0;
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    EXPECT_EQ(S.IERR, 253);
    EXPECT_FALSE(S.b_Prestress_Report_Done);
}

TEST_F(SectionSetup, SectionWithoutPrestressFindsNoPrestrainLeftOver) {
    // Prestress values are preset as if left by an earlier section. A circle with bars must reset
    // all three to zero.
    S.PrestressingStrainInConcrete = 1.0e-4;
    S.rd_Steel_Prestrain = -5.0e-3;
    S.rd_Prestress_Steel_Area = 2.0;
    S.i_Shape_Code = i_Shape_Circle;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Sect_Depth = 30.0;
    Set_Concrete(4.0);
    Initialize_EI_Vars(0.0, false, 0.0, i_Conc_Parabolic, i_Conc_None);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.PrestressingStrainInConcrete, 0.0);
    EXPECT_EQ(S.rd_Steel_Prestrain, 0.0);
    EXPECT_EQ(S.rd_Prestress_Steel_Area, 0.0);
}

}  // namespace

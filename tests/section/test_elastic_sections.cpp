// Elastic and elastic-plastic section tables: the 150 points of every thrust
// level, the straight line of an elastic section (curvature 10..1500, moment
// EI0 times it, capacity 1500 EI0), the bilinear curve of an elastic-plastic
// section (Mp at point 100, Mp (1 + 1e-6) at curvature 1100 dphi), the plot
// records Lines 3e to 5f, and the plastic moments and shear capacities of
// the nodes of a tapered section worked out from its dimensions.
#include "report/section_curves_report.h"
#include "section/elastic_sections.h"

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;

class Captured_Files {
public:
    explicit Captured_Files(const char* c_Tag) : Folder_(c_Tag) {
        Files.Report.Open((Folder_.Path() / "report.txt").string(), '.');
        Files.Message.Open((Folder_.Path() / "message.txt").string(), '.');
        Files.Plot.Open((Folder_.Path() / "plot.txt").string(), '.');
    }
    ~Captured_Files() { Close(); }
    void Close() {
        Files.Report.Close();
        Files.Message.Close();
        Files.Plot.Close();
    }
    std::vector<std::string> Report() const { return Folder_.Lines("report.txt"); }
    std::vector<std::string> Message() const { return Folder_.Lines("message.txt"); }
    std::vector<std::string> Plot() const { return Folder_.Lines("plot.txt"); }

private:
    ketra_test::Run_Folder Folder_;
};

// A 24-inch round section, E = 4e6 psi, I = 16286 in4 (EI0 = 6.5144e10
// lb-in2), three thrust levels, in the unit system given.
void Start(int i_Units, int i_Type) {
    Clear_Analysis_State();
    S.IUNITS = i_Units;
    S.i_Sect_Units = i_Units;
    S.Num_Thrust_Levels = 3;
    S.rd_Thrust_Level(1) = 0.0;
    S.rd_Thrust_Level(2) = 50.0;
    S.rd_Thrust_Level(3) = 120.0;
    S.Num_Sections = 2;
    for (int s = 1; s <= 2; ++s) {
        Section_Data& D = S.Section(s);
        D.i_Section_Type = i_Type;
        D.i_Elastic_Shape = i_Shape_Circular;
        D.rd_Elastic_E = 4.0e6;
        D.rd_Elastic_I_Top = 16286.0;
        D.rd_Elastic_I_Bot = 16286.0;
        D.rd_Elastic_Width_Top = 24.0;
        D.rd_Elastic_Width_Bot = 24.0;
        D.rd_Plastic_Moment_Top = 1.5e6;
        D.X_Section_Top_bph = 0.0;
        D.X_Section_Bot_bph = 600.0;
    }
}

constexpr double EI0 = 4.0e6 * 16286.0;  // lb-in2

TEST(Elastic_Sections, Elastic_Table_In_US_Customary_Units) {
    Start(i_USCS, i_Type_Elastic);
    Captured_Files F("elastic_us");
    Compute_Elastic_Section_Curves(1);
    Write_Elastic_Section_Curves(1);
    F.Close();
    for (int l = 1; l <= 3; ++l) {
        SCOPED_TRACE(l);
        ASSERT_EQ(S.Num_Mphi_Points(1, l), 150);
        for (int k = 1; k <= 150; ++k) {
            EXPECT_DOUBLE_EQ(S.Phi_Table(1, l)(k), 10.0 * k);
            EXPECT_DOUBLE_EQ(S.EI_Table(1, l)(k), EI0 / 1000.0);          // kip-in2
            EXPECT_DOUBLE_EQ(S.M_Table(1, l)(k), 10.0 * k * EI0 / 1000.0);  // kip-in
        }
        EXPECT_DOUBLE_EQ(S.Mn_Table(1, l), 1500.0 * EI0);  // lb-in
    }
    const std::vector<std::string> P = F.Plot();
    ASSERT_EQ(P.size(), 1u + 3u * 151u);
    EXPECT_EQ(P[0], "    3" + std::string(99, ' ') + "Line 3e : Number of axial thrusts for elastic section");
    // Level 2: 150 points, 10 blanks, 50 kips, 1500 EI0 in kip-in.
    EXPECT_EQ(P[1 + 151], "  150" + std::string(10, ' ') + "  5.0000000E+01  9.7716000E+10" + std::string(59, ' ') +
                              "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                              "(in-kips) for linear EI pile at top of section");
    EXPECT_EQ(P[2], "  6.5144000E+08  6.5144000E+07  1.0000000E+01" + std::string(59, ' ') +
                        "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, "
                        "CurvPnt#=1");
    EXPECT_EQ(P[151].substr(104), "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                                  "AxLd#=1, CurvPnt#=150");
    EXPECT_EQ(P[151].substr(0, 45), "  9.7716000E+10  6.5144000E+07  1.5000000E+03");
    const std::vector<std::string> R = F.Report();
    const std::vector<std::string> Expected_Report = {
        "Moment-curvature properties were derived from elastic section properties", "", ""};
    EXPECT_EQ(R, Expected_Report);
}

TEST(Elastic_Sections, Elastic_Table_In_SI_Units) {
    Start(i_SI, i_Type_Elastic);
    S.Section(2).rd_Elastic_E = 2.0e7;   // kPa
    S.Section(2).rd_Elastic_I_Top = 0.005;  // m4: EI0 = 1e5 kN-m2
    Captured_Files F("elastic_si");
    Compute_Elastic_Section_Curves(2);
    Write_Elastic_Section_Curves(2);
    F.Close();
    EXPECT_DOUBLE_EQ(S.EI_Table(2, 3)(7), 1.0e5);
    EXPECT_DOUBLE_EQ(S.M_Table(2, 3)(7), 70.0 * 1.0e5);
    EXPECT_DOUBLE_EQ(S.Phi_Table(2, 1)(150), 1500.0);
    EXPECT_DOUBLE_EQ(S.Mn_Table(2, 1), 1500.0 * 1.0e5);  // kN-m, not scaled
    const std::vector<std::string> P = F.Plot();
    ASSERT_EQ(P.size(), 3u * 151u);  // no Line 3e for section 2
    EXPECT_EQ(P[0], "  150" + std::string(10, ' ') + "  0.0000000E+00  1.5000000E+08" + std::string(59, ' ') +
                        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for "
                        "linear EI pile at top of section");
    EXPECT_EQ(P[1].substr(104), "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, "
                                "CurvPnt#=1");
}

TEST(Elastic_Sections, Elastic_Plastic_Table) {
    Start(i_USCS, i_Type_Elastic_Plastic);
    S.Num_Nodes = 0;
    Captured_Files F("plastic");
    Compute_Elastic_Plastic_Section(1);
    Write_Elastic_Plastic_Section(1);
    F.Close();
    const double Mp = 1500.0;                  // kip-in
    const double EI = EI0 / 1000.0;            // kip-in2
    const double dphi = (Mp / EI) / 100.0;     // rad/in
    for (int l = 1; l <= 3; ++l) {
        SCOPED_TRACE(l);
        ASSERT_EQ(S.Num_Mphi_Points(1, l), 150);
        for (int k = 1; k <= 100; ++k) {
            EXPECT_DOUBLE_EQ(S.Phi_Table(1, l)(k), k * dphi);
            EXPECT_DOUBLE_EQ(S.EI_Table(1, l)(k), EI);
            EXPECT_DOUBLE_EQ(S.M_Table(1, l)(k), k * dphi * EI);
        }
        EXPECT_DOUBLE_EQ(S.M_Table(1, l)(100), Mp);  // the plastic moment at point 100
        for (int k = 101; k <= 150; ++k) {
            const int m = k - 100;
            const double phi = 100.0 * dphi + 20.0 * m * dphi;
            EXPECT_DOUBLE_EQ(S.Phi_Table(1, l)(k), phi);
            EXPECT_DOUBLE_EQ(S.M_Table(1, l)(k), (1.0 + 2.0e-8 * m) * Mp);
            EXPECT_DOUBLE_EQ(S.EI_Table(1, l)(k), (1.0 + 2.0e-8 * m) * Mp / phi);
        }
        EXPECT_DOUBLE_EQ(S.Phi_Table(1, l)(150), 1100.0 * dphi);
        EXPECT_DOUBLE_EQ(S.M_Table(1, l)(150), Mp * (1.0 + 1.0e-6));
        EXPECT_DOUBLE_EQ(S.Mn_Table(1, l), 1.5e6 * (1.0 + 1.0e-6));  // lb-in
    }
    const std::vector<std::string> P = F.Plot();
    ASSERT_EQ(P.size(), 1u + 3u * 151u);
    EXPECT_EQ(P[0], "    3" + std::string(99, ' ') + "Line 3f : Number of axial thrusts for elastic-plastic section");
    EXPECT_EQ(P[1 + 2 * 151], "  150" + std::string(10, ' ') + "  1.2000000E+02  1.5000015E+03" + std::string(59, ' ') +
                                  "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
                                  "at top of section");
    EXPECT_EQ(P[101].substr(0, 45), "  1.5000000E+03  6.5144000E+07  2.3025912E-05");
    EXPECT_EQ(P[151].substr(104), "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                                  "AxLd#=1, Pnt#=150");
    const std::vector<std::string> M = F.Message();
    const std::vector<std::string> Expected_Message = {
        "Start of computing elastic-plastic stiffness and moment capacity of Section 1",
        "Completed computing elastic-plastic stiffness of Section 1"};
    EXPECT_EQ(M, Expected_Message);
    const std::vector<std::string> R = F.Report();
    const std::vector<std::string> Expected_Report = {
        "Moment-curvature properties were derived from elastic-plastic section properties", "", ""};
    EXPECT_EQ(R, Expected_Report);
}

TEST(Elastic_Sections, Plastic_Moments_Of_The_Nodes) {
    // Section 2 from 120 to 360 in, nodes every 60 in; node 3 lies on its top
    // and belongs to the section above. The dimensions vary from top to
    // bottom, so every node has its own plastic moment: the yield stress
    // sy = Mp c_top / I_top on the section modulus at the node's depth.
    struct Case {
        int i_Shape;
        double Width_Top, Width_Bot, Depth_Top, Depth_Bot;
        double rd_Ratio_At_240;  // M_Plastic at 240 in (halfway) over Mp
        double rd_Ratio_At_360;  // the same at the bottom
        const char* c_Source;
    };
    const Case Cases[] = {
        {i_Shape_Rectangular, 12.0, 12.0, 24.0, 36.0, 1.5625, 2.25, "rectangle, h 24 to 36: (30/24)^2, (36/24)^2"},
        {i_Shape_Rectangular, 12.0, 18.0, 24.0, 24.0, 1.25, 1.5, "rectangle, b 12 to 18: 15/12, 18/12"},
        {i_Shape_Circular, 24.0, 36.0, 0.0, 0.0, 1.953125, 3.375, "round, d 24 to 36: (30/24)^3, (36/24)^3"},
        {i_Shape_Embedded_Pole, 24.0, 36.0, 0.0, 0.0, 1.953125, 3.375, "pole, d 24 to 36: as the round shape"},
        {i_Shape_Pipe, 24.0, 36.0, 1.0, 1.0,
         ((std::pow(30.0, 4) - std::pow(28.0, 4)) / 15.0) / ((std::pow(24.0, 4) - std::pow(22.0, 4)) / 12.0),
         ((std::pow(36.0, 4) - std::pow(34.0, 4)) / 18.0) / ((std::pow(24.0, 4) - std::pow(22.0, 4)) / 12.0),
         "pipe, d 24 to 36, wall 1: (d^4 - (d - 2t)^4) / (d/2) over its value at the top"},
        {i_Shape_H_Strong_Axis, 12.0, 12.0, 12.0, 12.0, 1.0, 1.0, "H-pile: Mp"},
        {i_Shape_Circular, 24.0, 24.0, 0.0, 0.0, 1.0, 1.0, "round, no change of diameter: Mp"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start(i_USCS, i_Type_Elastic_Plastic);
        S.Num_Thrust_Levels = 1;
        Section_Data& D = S.Section(2);
        D.i_Elastic_Shape = C.i_Shape;
        D.rd_Elastic_Width_Top = C.Width_Top;
        D.rd_Elastic_Width_Bot = C.Width_Bot;
        D.rd_Elastic_Depth_Top = C.Depth_Top;
        D.rd_Elastic_Depth_Bot = C.Depth_Bot;
        // The inertia at the top that these dimensions give.
        const double b = C.Width_Top;
        const double h = C.Depth_Top;
        D.rd_Elastic_I_Top = C.i_Shape == i_Shape_Rectangular ? b * h * h * h / 12.0
                             : C.i_Shape == i_Shape_Pipe
                                 ? Pi / 64.0 * (std::pow(b, 4) - std::pow(b - 2.0 * h, 4))
                                 : Pi / 64.0 * std::pow(b, 4);
        D.rd_Elastic_I_Bot = 2.0 * D.rd_Elastic_I_Top;
        D.b_Tapered_Section = true;
        D.rd_Shear_Capacity = 1000.0;
        D.rd_Shear_Capacity_Bot = 3000.0;
        D.X_Section_Top_bph = 120.0;
        D.X_Section_Bot_bph = 360.0;
        S.Num_Nodes = 7;
        for (int i = 1; i <= 7; ++i) S.X_bph(i) = 60.0 * (i - 1);
        S.i_First_Node_of_Section(2) = 3;
        S.i_Last_Node_of_Section(2) = 7;
        S.M_Plastic(3) = -1.0;  // belongs to section 1: left alone
        S.M_Plastic2(3) = -1.0;
        Captured_Files F("plastic_nodes");
        Compute_Elastic_Plastic_Section(2);
        Write_Elastic_Plastic_Section(2);
        F.Close();
        EXPECT_EQ(S.M_Plastic(3), -1.0);
        EXPECT_EQ(S.M_Plastic2(3), -1.0);
        EXPECT_NEAR(S.M_Plastic(5), C.rd_Ratio_At_240 * 1.5e6, 1e-6 * 1.5e6);
        EXPECT_NEAR(S.M_Plastic(7), C.rd_Ratio_At_360 * 1.5e6, 1e-6 * 1.5e6);
        // Shear capacity linear from 1000 at 120 in to 3000 at 360 in.
        EXPECT_NEAR(S.M_Plastic2(4), 1500.0, 1e-9);
        EXPECT_NEAR(S.M_Plastic2(5), 2000.0, 1e-9);
        EXPECT_NEAR(S.M_Plastic2(7), 3000.0, 1e-9);
        // One message line per node of the section, node 3 not among them;
        // EI interpolated between 1 and 2 times the top inertia.
        const std::vector<std::string> M = F.Message();
        ASSERT_EQ(M.size(), 2u + 4u);
        EXPECT_EQ(M[1].substr(0, 23), "Node   4   Mom. Cap. = ");
        const double rd_EI_5 = 4.0e6 * 1.5 * D.rd_Elastic_I_Top;
        char c_EI[32];
        std::snprintf(c_EI, sizeof c_EI, "%15.6E", rd_EI_5);
        EXPECT_EQ(M[2].substr(38), "   EI = " + std::string(c_EI));
    }
}

TEST(Elastic_Sections, Plastic_Moment_And_Shear_Capacity_At_The_Pile_Head) {
    // Node 1 takes Mp whatever its shape, and the shear capacity of the top;
    // a section of constant shear capacity gives every node that value.
    Start(i_USCS, i_Type_Elastic_Plastic);
    Section_Data& D = S.Section(1);
    D.rd_Shear_Capacity = 4000.0;
    D.rd_Shear_Capacity_Bot = 9000.0;  // not tapered: not used
    D.b_Tapered_Section = false;
    D.X_Section_Bot_bph = 120.0;
    S.Num_Nodes = 3;
    for (int i = 1; i <= 3; ++i) S.X_bph(i) = 60.0 * (i - 1);
    S.i_First_Node_of_Section(1) = 1;
    S.i_Last_Node_of_Section(1) = 3;
    Captured_Files F("plastic_head");
    Compute_Elastic_Plastic_Section(1);
    Write_Elastic_Plastic_Section(1);
    F.Close();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(S.M_Plastic(i), 1.5e6);
        EXPECT_DOUBLE_EQ(S.M_Plastic2(i), 4000.0);
    }
    const std::vector<std::string> M = F.Message();
    ASSERT_EQ(M.size(), 5u);
    EXPECT_EQ(M[1], "Node   1   Mom. Cap. =       1500000.0   EI =    6.514400E+10");
}

}  // namespace

// Whole runs through KGO of copies of the examples whose soil profile is
// changed: the drilled shafts socketed into massive rock below their soil,
// and a pipe pile in soft clay with J stronger than a soft clay inside one
// layer and at a layer interface. The reinforced concrete shafts have no EI
// until their moment-curvature relation is known; the rock below them takes
// its initial slope from the section's initial EI. A socketed shaft that
// stays uncracked is checked against the same shaft made of an elastic
// section of that EI, and against equilibrium.
#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using ketra_test::fn_Read_File;
using ketra_test::Run_Folder;

namespace {

bool fn_Contains(const std::string& c_Text, const std::string& c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// One change to an example: c_Old, a block of its input file, becomes c_New.
struct Change {
    std::string c_Old;
    std::string c_New;
};

// The input file of the example with the changes made; empty (and a failed
// test) when a block is not found.
std::string fn_Changed_Example(const std::string& c_Example, const std::vector<Change>& Changes) {
    std::string c = fn_Read_File(std::filesystem::path(KETRA_EXAMPLES_DIR) / c_Example / (c_Example + ".inp"));
    for (const Change& C : Changes) {
        const std::size_t i = c.find(C.c_Old);
        if (i == std::string::npos) {
            ADD_FAILURE() << c_Example << ": no block\n" << C.c_Old;
            return "";
        }
        c.replace(i, C.c_Old.size(), C.c_New);
    }
    return c;
}

// Runs the input in the folder with the moment-curvature report names of
// the example.
int fn_Run(const Run_Folder& D, const std::string& c_Example, const std::string& c_Input) {
    D.Write_Standard_Names();
    D.Write("M_vs_EI_report_names.txt",
            fn_Read_File(std::filesystem::path(KETRA_EXAMPLES_DIR) / c_Example / "M_vs_EI_report_names.txt"));
    D.Write(Run_Folder::Input, c_Input);
    return D.Run();
}

// Massive rock (code 16) below the soil: effective unit weight 130 pcf,
// qu 2000 psi, sandstone (rock type 10, mi 17), Poisson's ratio 0.25, GSI 50,
// intact modulus 300000 psi (Ei/qu = 150) and no rock mass modulus given, so
// Em = Ei/100 exp(GSI/21.7) = 30046.9 psi.
const std::string c_Rock_Point = "130.0 2000.0 10 0.25 50.0 300000.0 0.0\n";
constexpr double rd_Rock_Ei_psi = 300000.0;
constexpr double rd_Rock_GSI = 50.0;
constexpr double rd_Rock_Poisson = 0.25;

// The 48-in shaft of drilled_shaft_nonlinear, 60 ft long: the sand to 10 ft,
// massive rock from 10 to 70 ft.
const Change Shaft_On_Rock = {
    "1                         number of layers\n"
    "5  0.0  70.0              soil model 5 (sand), top and bottom depth below the pile head, ft\n",
    "2                         number of layers\n"
    "5  0.0  10.0              soil model 5 (sand), top and bottom depth below the pile head, ft\n",
};
const Change Rock_Below_The_Sand = {
    "120.0  36.0  125.0        bottom\n",
    "120.0  36.0  125.0        bottom\n16  10.0  70.0\n" + c_Rock_Point + c_Rock_Point,
};

// The 36-in LRFD shaft of drilled_shaft_lrfd, 40 ft long: the stiff clay to
// 15 ft, the sand to 25 ft, massive rock from 25 to 50 ft.
const Change LRFD_Shaft_Layers = {"2                         number of layers\n",
                                  "3                         number of layers\n"};
const Change LRFD_Shaft_On_Rock = {
    "5  15.0  50.0             soil model 5 (sand)\n"
    "115.0  36.0  225.0        top: unit weight pcf, friction angle deg, k pci\n"
    "120.0  38.0  225.0        bottom\n",
    "5  15.0  25.0             soil model 5 (sand)\n"
    "115.0  36.0  225.0        top: unit weight pcf, friction angle deg, k pci\n"
    "120.0  38.0  225.0        bottom\n"
    "16  25.0  50.0\n" + c_Rock_Point + c_Rock_Point,
};

// The soft clay of pipe_in_soft_clay (400 psf at the ground surface, 1200
// psf at 70 ft).
const std::string c_Soft_Clay =
    "1                         number of layers\n"
    "1  0.0  70.0              soil model 1 (soft clay), top and bottom depth below the pile head, ft\n"
    "50.0   400.0  0.02        top: effective unit weight pcf, undrained shear strength psf, strain at 50 percent\n"
    "50.0  1200.0  0.01        bottom: effective unit weight pcf, undrained shear strength psf, strain at 50 percent\n";
// Soft clay with J (code 15) from 400 psf to 2000 psf in one layer: the
// strength passes 1250 psf at 37.8 ft, inside the layer.
const Change Strong_Clay_J_In_One_Layer = {
    c_Soft_Clay,
    "1                         number of layers\n"
    "15  0.0  70.0\n"
    "50.0   400.0  0.02  0.5\n"
    "50.0  2000.0  0.01  0.5\n",
};
// The same clay in two layers with their interface at 30 ft, where the
// strength of both is 1500 psf. With 100 increments over 60 ft the node
// at 30 ft lies on the interface.
const Change Strong_Clay_J_At_An_Interface = {
    c_Soft_Clay,
    "2                         number of layers\n"
    "15  0.0  30.0\n"
    "50.0   400.0  0.02  0.5\n"
    "50.0  1500.0  0.01  0.5\n"
    "15  30.0  70.0\n"
    "50.0  1500.0  0.01  0.5\n"
    "50.0  2000.0  0.01  0.5\n",
};

const std::string c_Ended_Normally = "This analysis ended normally ";
const std::string c_Clay_Warning_Count = "The following warning was reported ";
const std::string c_Clay_Warning_Text =
    "defined using the soft clay criteria. The input value is greater than 1250 psf. ";

TEST(Soil_Profile_Runs, Outcomes) {
    struct Case {
        const char* c_What;
        std::string c_Example;
        std::vector<Change> Changes;
        int i_Status;
        std::vector<std::string> Lines;   // report lines the run writes
        std::vector<std::string> Absent;  // texts the report does not hold
    };
    const Case Cases[] = {
        {"drilled shaft with nonlinear EI on massive rock: the rock curves wait for the section's EI",
         "drilled_shaft_nonlinear",
         {Shaft_On_Rock, Rock_Below_The_Sand},
         0,
         {c_Ended_Normally, "Layer 2 is massive rock, p-y criteria by Liang et al., 2009"},
         {"Error No.", "Summary of Warning Messages"}},
        {"LRFD drilled shaft on massive rock",
         "drilled_shaft_lrfd",
         {LRFD_Shaft_Layers, LRFD_Shaft_On_Rock},
         0,
         {c_Ended_Normally, "Layer 3 is massive rock, p-y criteria by Liang et al., 2009"},
         {"Error No.", "Summary of Warning Messages"}},
        {"soft clay with J above 1250 psf inside its layer: no warning",
         "pipe_in_soft_clay",
         {Strong_Clay_J_In_One_Layer},
         0,
         {c_Ended_Normally},
         {c_Clay_Warning_Text, "Summary of Warning Messages"}},
        {"soft clay with J above 1250 psf at a layer interface: warned at the interface node",
         "pipe_in_soft_clay",
         {Strong_Clay_J_At_An_Interface},
         -3041,
         {c_Ended_Normally, c_Clay_Warning_Text,
          "                           Summary of Warning Messages"},
         {"Error No."}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Run_Folder D("soil_profile_run");
        const int i_Status = fn_Run(D, C.c_Example, fn_Changed_Example(C.c_Example, C.Changes));
        EXPECT_EQ(i_Status, C.i_Status) << D.Read(Run_Folder::Messages);
        const std::vector<std::string> Report = D.Lines(Run_Folder::Report);
        for (const std::string& c_Line : C.Lines) {
            EXPECT_NE(std::find(Report.begin(), Report.end(), c_Line), Report.end()) << c_Line;
        }
        const std::string c_Report = D.Read(Run_Folder::Report);
        for (const std::string& c_Text : C.Absent) EXPECT_FALSE(fn_Contains(c_Report, c_Text)) << c_Text;
        if (C.i_Status == -3041) {
            // One node, the one on the interface, warns at each generation of
            // the curves: once before the first solution and once after every
            // solution but the last.
            const int i_Passes = S.i_Iteration;
            EXPECT_EQ(S.i_Warning_Count(3041), i_Passes);
            EXPECT_NE(std::find(Report.begin(), Report.end(),
                                c_Clay_Warning_Count + std::to_string(i_Passes) + " times"),
                      Report.end());
        }
    }
}

// Integrals by the trapezoid rule over the nodes of case L: the soil
// reaction, and its moment about the pile head.
struct Reaction {
    double rd_Force;
    double rd_Moment;
};
Reaction fn_Soil_Reaction(int L) {
    Reaction R{};
    for (int i = 1; i < S.Num_Nodes; ++i) {
        const double h = S.X_bph(i + 1) - S.X_bph(i);
        R.rd_Force += 0.5 * h * (S.p_All(i, L) + S.p_All(i + 1, L));
        R.rd_Moment += 0.5 * h * (S.p_All(i, L) * S.X_bph(i) + S.p_All(i + 1, L) * S.X_bph(i + 1));
    }
    return R;
}

std::string fn_Number(double x) {
    char c[64];
    std::snprintf(c, sizeof c, "%.17g", x);
    return c;
}

// The socketed 48-in shaft under 5 kips of head shear, no moment and no
// axial load: the largest moment stays below the first moment of the
// section's moment-curvature relation, so every node keeps the initial EI
// of the section, EI0. The same shaft as an elastic section of EI0 (a
// circular pile of 48 in, I = pi/64 48^4) gives the rock curves EI0 from its
// input, before the first curves of the case are made; the concrete shaft
// has it only once the nodal EI is set. Both runs give the same head
// deflection and largest moment, and the soil balances the head shear and
// the zero head moment.
TEST(Soil_Profile_Runs, Uncracked_Shaft_On_Massive_Rock_Matches_An_Elastic_Shaft_Of_Its_Initial_EI) {
    constexpr double rd_Shear = 5000.0;
    const Change One_Small_Load = {
        "2                                      number of load cases\n"
        "1  1  100000.0  500000.0  300000.0  1   shear lbs, moment in-lbs, axial lbs\n"
        "2  1  200000.0       0.0  300000.0  1\n",
        "1\n1  1  5000.0  0.0  0.0  1\n",
    };
    Run_Folder D_Shaft("shaft_on_rock_uncracked");
    const int i_Status = fn_Run(D_Shaft, "drilled_shaft_nonlinear",
                                fn_Changed_Example("drilled_shaft_nonlinear",
                                                   {Shaft_On_Rock, Rock_Below_The_Sand, One_Small_Load}));
    ASSERT_EQ(i_Status, 0) << D_Shaft.Read(Run_Folder::Messages);
    const double EI0 = S.EI_Initial(1);
    const int i_Rock_Top_Node = S.i_TopNodeInLayer(2);
    ASSERT_GT(i_Rock_Top_Node, 1);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(S.EI_Initial(i), EI0);
        ASSERT_EQ(S.EI_All(i, 1), EI0);  // the section stays uncracked
    }
    // The initial EI of the uncracked section: that of the gross concrete
    // section at the modulus 57000 sqrt(f'c) = 3604997 psi, 9.394e11 lb-in^2,
    // raised by less than half by the bars and the steeper initial tangent
    // of the concrete's stress-strain curve.
    const double rd_Ig = 0.04908738521234052 * std::pow(48.0, 4);
    EXPECT_GT(EI0, 57000.0 * std::sqrt(4000.0) * rd_Ig);
    EXPECT_LT(EI0, 1.5 * 57000.0 * std::sqrt(4000.0) * rd_Ig);

    const double Y_Shaft = S.Y_Top_Case(1);
    const double M_Shaft = S.Sum_M_Max(1);
    const Reaction R = fn_Soil_Reaction(1);
    EXPECT_NEAR(R.rd_Force, -rd_Shear, 1e-6 * rd_Shear);
    EXPECT_NEAR(R.rd_Moment, 0.0, 1e-6 * std::abs(M_Shaft));
    // The rock carries a real part of the load.
    double rd_Rock_Reaction = 0.0;
    for (int i = i_Rock_Top_Node; i < S.Num_Nodes; ++i) {
        rd_Rock_Reaction += 0.5 * (S.X_bph(i + 1) - S.X_bph(i)) * (S.p_All(i, 1) + S.p_All(i + 1, 1));
    }
    EXPECT_GT(std::abs(rd_Rock_Reaction), 0.2 * rd_Shear);

    // The same input with the elastic section in place of the concrete one.
    const std::string c_I = fn_Number(rd_Ig);
    const std::string c_A = fn_Number(0.7853981633974483 * 48.0 * 48.0);
    std::string c_Elastic =
        fn_Changed_Example("drilled_shaft_nonlinear", {Shaft_On_Rock, Rock_Below_The_Sand, One_Small_Load});
    const std::size_t i_Sec = c_Elastic.find("SECTIONS\n");
    const std::size_t i_Soil = c_Elastic.find("SOIL LAYERS\n");
    ASSERT_NE(i_Sec, std::string::npos);
    ASSERT_NE(i_Soil, std::string::npos);
    c_Elastic.replace(i_Sec, i_Soil - i_Sec,
                      "SECTIONS\n1\n1\n11\n60.0\n2\n" + fn_Number(EI0 / rd_Ig) + "\n48.0\n48.0\n" + c_A + "\n" + c_A +
                          "\n" + c_I + "\n" + c_I + "\n");

    Run_Folder D_Elastic("elastic_shaft_on_rock");
    ASSERT_EQ(fn_Run(D_Elastic, "drilled_shaft_nonlinear", c_Elastic), 0) << D_Elastic.Read(Run_Folder::Messages);
    ASSERT_EQ(S.Section(1).i_Section_Type, 11);
    EXPECT_NEAR(S.EI_Initial(i_Rock_Top_Node), EI0, 1e-12 * EI0);
    EXPECT_NEAR(S.Y_Top_Case(1), Y_Shaft, 1e-9 * std::abs(Y_Shaft));
    EXPECT_NEAR(S.Sum_M_Max(1), M_Shaft, 1e-9 * std::abs(M_Shaft));
}

// The example's loads crack the shaft down into the rock: in load case 1
// the nodal EI at 11 ft, 1 ft into the rock, is less than half of EI0,
// while the rock curve there keeps the section's initial EI. The curve
// printed at 11 ft states EI0 and K_i = (b/12) Em exp(-2 nu) (EI0/(Em b^4))^0.284;
// the soil reaction of the node at 11 ft lies on that curve,
// p = y / (1/K_i + y/p_u), at the node's deflection (within the convergence
// tolerance of 1e-5 in). Each case balances its head shear.
TEST(Soil_Profile_Runs, Cracked_Shaft_On_Massive_Rock_Keeps_The_Initial_EI_In_The_Rock) {
    const Change Print_In_The_Rock = {"PrintSummaryOnly NO\n", "PrintPYCurves YES\nPrintSummaryOnly NO\n"};
    Run_Folder D("shaft_on_rock_cracked");
    std::string c_Input =
        fn_Changed_Example("drilled_shaft_nonlinear", {Shaft_On_Rock, Rock_Below_The_Sand, Print_In_The_Rock});
    const std::size_t i_End = c_Input.rfind("END\n");
    ASSERT_NE(i_End, std::string::npos);
    c_Input.insert(i_End, "DEPTHS OF PRINTED P-Y CURVES\n1\n1  11.0\n");
    ASSERT_EQ(fn_Run(D, "drilled_shaft_nonlinear", c_Input), 0) << D.Read(Run_Folder::Messages);

    const double Shears[] = {100000.0, 200000.0};
    for (int L = 1; L <= 2; ++L) {
        SCOPED_TRACE(L);
        EXPECT_NEAR(fn_Soil_Reaction(L).rd_Force, -Shears[L - 1], 1e-6 * Shears[L - 1]);
    }

    const double EI0 = S.EI_Initial(1);
    const int i = 23;  // 60 ft in 120 increments: node 23 at 11 ft
    ASSERT_EQ(S.X_bph(i), 132.0);
    ASSERT_EQ(S.i_TopNodeInLayer(2), 21);
    EXPECT_LT(S.EI_All(i, 1), 0.5 * EI0);  // cracked

    const PY_Printed_Curve& C = S.PY_Printed(1);
    ASSERT_EQ(C.Form, PY_Printed_Form::Massive_Rock);
    EXPECT_EQ(C.Massive_Rock.EI, EI0);
    const double Em = rd_Rock_Ei_psi / 100.0 * std::exp(rd_Rock_GSI / 21.7);
    const double K_i =
        (48.0 / 12.0) * Em * std::exp(-2.0 * rd_Rock_Poisson) * std::pow(EI0 / (Em * std::pow(48.0, 4)), 0.284);
    EXPECT_NEAR(C.Massive_Rock.K_i, K_i, 1e-9 * K_i);

    const double y = std::abs(S.Y_All(i, 1));
    const double p = y / (1.0 / K_i + y / C.Massive_Rock.p_u);
    EXPECT_NEAR(std::abs(S.p_All(i, 1)), p, 2e-3 * p);
}

}  // namespace

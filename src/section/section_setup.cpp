// Set-up of the section in process before its moment-curvature analysis.
// The outline, bars and core centres are turned into the bending frame, the
// section is cut into 100 slices from the compression face down, and the
// concrete model is started. A prestressed section then gets the uniform
// strains of the prestress after losses: the concrete is compressed by
// Pe / (Ac Ec) and the strands stretched by Pe / (As Es), with the PCI
// estimates of the axial capacities and the nominal moment (PCI Design
// Handbook).
#include "section/section_setup.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/mphi_messages.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "section/material_models.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Pn_Concrete_Factor = 0.85;       // Pn = (0.85 f'c - 0.60 f_pc) Ag
constexpr double rd_Pn_Prestress_Factor = 0.60;
constexpr double rd_N_Concrete_Factor = 0.33;        // N = (0.33 f'c - 0.27 f_pc) Ag, unfactored service load
constexpr double rd_N_Prestress_Factor = 0.27;

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }

// Slice boundaries from the top y_Top down, thickness t.
void Set_Slice_Boundaries(double rd_Y_Top, double t) {
    S.rd_Slice_Thickness = t;
    for (int i = 0; i <= S.Num_Slices; ++i) S.SliceY(i) = rd_Y_Top - i * t;
}

// A polygon outline already placed: its vertical extent gives the depth.
void Slice_Polygon_Outline() {
    Polygon_Y_Extent(S.rd_Outline_Rot, S.Num_Outline_Points, S.rd_Y_Min, S.rd_Y_Max);
    S.rd_Depth = S.rd_Y_Max - S.rd_Y_Min;
    Set_Slice_Boundaries(S.rd_Y_Max, std::fabs(S.rd_Depth) / S.rd_Num_Slices);
}

// A circle of diameter D centred at y = 0.
void Slice_Circle(double D) { Set_Slice_Boundaries(D / 2.0, D / S.rd_Num_Slices); }

void Place_Bars() { Rotate_Polygon(S.rd_Bar_X_Work, S.rd_Bar_Y_Work, S.rd_Bar_XY_Rot, S.Num_Bars_Work); }
void Place_Cores() { Rotate_Polygon(S.rd_Void_X, S.rd_Void_Y, S.rd_Core_XY_Rot, S.Num_Voids); }

// The rectangle of shape codes 1 and 2, counter-clockwise from the bottom left.
void Place_Rectangle() {
    const double w = S.rd_Width / 2.0;
    const double h = S.rd_Depth / 2.0;
    const std::array<double, 4> x = {-w, w, w, -w};
    const std::array<double, 4> y = {-h, -h, h, h};
    S.Num_Outline_Points = 4;
    for (int i = 1; i <= 4; ++i) {
        S.rd_Outline_X(i) = x[i - 1];
        S.rd_Outline_Y(i) = y[i - 1];
    }
    Rotate_Polygon(S.rd_Outline_X, S.rd_Outline_Y, S.rd_Outline_Rot, S.Num_Outline_Points);
}

void Place_Polygon() { Rotate_Polygon(S.rd_Outline_X, S.rd_Outline_Y, S.rd_Outline_Rot, S.Num_Outline_Points); }

// Outline, bars and inserts in the bending frame, and the slice boundaries,
// by shape code (D0 the driver's depth).
void Place_Section_Objects() {
    const double D0 = S.rd_Sect_Depth;
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
            Place_Rectangle();
            Place_Bars();
            Slice_Polygon_Outline();
            break;
        case i_Shape_Rectangle_Core:
            Place_Rectangle();
            Place_Bars();
            Place_Cores();
            Slice_Polygon_Outline();
            break;
        case i_Shape_Circle:
            Place_Bars();
            Slice_Circle(S.rd_Depth);
            break;
        case i_Shape_Circle_Core:
        case i_Shape_Cased_Circle_Core:
            Place_Bars();
            Place_Cores();
            Slice_Circle(D0);
            break;
        case i_Shape_Cased_Circle:
            Place_Bars();
            Slice_Circle(D0);
            break;
        case i_Shape_Steel_Pipe:
            S.rd_Depth = D0;
            Slice_Circle(D0);
            break;
        case i_Shape_Polygon:
            Place_Polygon();
            Place_Bars();
            Slice_Polygon_Outline();
            break;
        case i_Shape_Polygon_Voids:
            Place_Polygon();
            Place_Bars();
            if (S.Num_Voids != 0) Place_Cores();
            Slice_Polygon_Outline();
            break;
        default:
            break;
    }
}

}  // namespace

PCI_Moment_Estimate fn_PCI_Moment_Estimate(int i_Section_Type) {
    switch (i_Section_Type) {
        case i_Type_Prestressed_Round: return {0.32, "Mn = 0.32 D As fpu "};
        case i_Type_Prestressed_Round_Void: return {0.34, "Mn = 0.34 D As fpu"};
        case i_Type_Prestressed_Square: return {0.37, "Mn = 0.37 D As fpu"};
        case i_Type_Prestressed_Square_Void: return {0.38, "Mn = 0.38 D As fpu"};
        case i_Type_Prestressed_Octagon: return {0.32, "Mn = 0.32 D As fpu"};
        case i_Type_Prestressed_Octagon_Void: return {0.34, "Mn = 0.34 D As fpu"};
        default: return {0.0, ""};
    }
}

void Calc_Bending_Strains_Due_To_Prestressing() {
    const Section_Data& D = S.Section(S.i_Section);
    const char c_Dec = fn_Message_Decimal_Symbol();

    double Ac = 0.0;
    double As = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        Ac += S.rd_Slice_Conc_Area(i);
        As += S.rd_Slice_Bar_Area(i);
    }
    S.rd_Prestress_Steel_Area = As;
    if (!(Ac > 0.0)) {
        Raise_Run_Error(Message_Route::Report, Section_Analysis_Message::Prestress_Concrete_Area,
                        {fn_Format_Fixed(Ac, 15, 5, c_Dec)});
        return;
    }
    if (!(As > 0.0)) {
        Raise_Run_Error(Message_Route::Report, Section_Analysis_Message::Prestress_Steel_Area,
                        {fn_Format_Fixed(As, 15, 5, c_Dec)});
        return;
    }
    const double Ec = S.rd_Ec;
    const double Es = S.rd_Rebar_E_Work;
    if (!(Ec > 0.0) || !(Es > 0.0)) {
        Raise_Run_Error(Message_Route::Report, Mphi_Message::Prestress_Modulus_Not_Positive,
                        {fn_Format_Integer(S.i_Section, 0), fn_Format_Fixed(Ec, 0, 3, c_Dec),
                         fn_Format_Fixed(Es, 0, 3, c_Dec)});
        return;
    }

    S.rd_Slice_Strain.Fill(0.0);
    const double Pi = D.rd_Prestress_1;
    const double rd_Loss = D.rd_Prestress_2;
    const double Pe = (1.0 - rd_Loss) * Pi;
    // Pi is in lb in US customary runs, against areas in in^2 and moduli in ksi.
    const double rd_Force_To_Work = fn_US() ? rd_Pounds_Per_Kip : 1.0;
    S.PrestressingStrainInConcrete = Pe / (Ac * rd_Force_To_Work * Ec);
    S.rd_Steel_Prestrain = -Pe / (As * rd_Force_To_Work * Es);

    const double rd_Fpc = S.PrestressingStrainInConcrete * Ec;
    const double Ag = As + Ac;
    const double et = S.rd_Eps_Fracture;
    S.rd_Pn_Compression = (rd_Pn_Concrete_Factor * S.rd_Fc_Work - rd_Pn_Prestress_Factor * rd_Fpc) * Ag;
    S.rd_P_Cracking = Ac * Ec * et + (et + S.rd_Steel_Prestrain) * As * Es;
    S.rd_Pn_Tension = -As * S.rd_Rebar_Fy_Work;

    S.rd_Prestress_Conc_Area = Ac;
    S.rd_Prestress_Conc_Stress = rd_Fpc;
    S.rd_PCI_Service_Load = (rd_N_Concrete_Factor * S.rd_Fc_Work - rd_N_Prestress_Factor * rd_Fpc) * Ag;

    const PCI_Moment_Estimate E = fn_PCI_Moment_Estimate(D.i_Section_Type);
    S.c_Mn_Estimate_Label = E.c_Label;
    S.rd_PCI_Mn_Estimate = E.rd_Coefficient * S.rd_Depth * As * S.rd_Rebar_Fy_Work;
}

void Initialize_EI_Vars(double /*rd_Station*/, bool b_Tapered, double rd_Direction, int i_Model_1, int /*i_Model_2*/) {
    S.Num_Slices = Max_Slices;
    S.rd_Num_Slices = static_cast<double>(Max_Slices);
    S.b_Tapered = b_Tapered;
    S.i_First_Strand_Size = S.Section(S.i_Section).i_Strand_Size(1);

    S.rd_Depth = S.rd_Sect_Depth;
    const bool b_Rectangle = S.i_Shape_Code == i_Shape_Rectangle || S.i_Shape_Code == i_Shape_Rectangle_Core;
    S.rd_Width = b_Rectangle ? S.rd_Sect_Width : S.rd_Sect_Depth;

    Set_Rotation_Matrix(rd_Direction);
    Place_Section_Objects();

    Compute_Section_Slice_Areas();
    if (S.IERR > 0) return;
    Compute_Slice_Depths();

    // Starts the concrete model and clears the prestrains of any earlier
    // section; a prestressed section gets its own below.
    Set_Concrete_Parameters(i_Model_1);
    if (S.IERR > 0) return;

    if (S.i_Reinf_Code >= i_Reinf_PCI_250) {
        Calc_Bending_Strains_Due_To_Prestressing();
        if (S.IERR > 0) return;
    }
}

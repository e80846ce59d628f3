// Moment-curvature analysis of the sliced section in process. For every
// thrust level the curvature is raised in steps (the step doubled at point
// 40, then four and six times larger at points 80 and 120); at each
// curvature the neutral axis is found by axial-force equilibrium with the
// thrust and the bending moment is summed over the slices. A curve ends when
// the top-face concrete strain reaches 0.0038 (crushing), a prestressed
// section's neutral axis rises into the top tenth of the depth, a steel
// pipe's extreme fibre strain reaches five times its yield strain, or the
// moment falls to zero. The nominal moment capacity of a level is the moment
// interpolated at a top-face strain of 0.003 (ACI 318), or for a steel pipe
// the moment of the last point.
#include "section/moment_curvature.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/mphi_messages.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "base/warning_log.h"
#include "section/mphi_results.h"
#include "section/neutral_axis.h"
#include "section/section_moment.h"
#include "section/section_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Initial curvature step: 1.25e-6 rad/in for a section of up to 24 in
// (rounded), divided by the number of 24-in widths of larger sections.
constexpr double rd_Initial_Step_US = 1.25e-6;                 // rad/in
constexpr double rd_Initial_Step_SI = 4.9212598425196856e-05;  // rad/m, the same step
constexpr double rd_Step_Width_in = 24.0;
// Steel pipe: first step of 1/80 of the curvature at 1.7 times the yield
// strain (less the axial strain) over the radius; the curve ends at five
// times the yield strain (less the axial strain).
constexpr double rd_Pipe_Step_Strain_Factor = 1.7;
constexpr double rd_Pipe_Steps_To_Step_Strain = 80.0;
constexpr double rd_Pipe_End_Strain_Factor = 5.0;
// Points at which the curvature step grows, and by how much.
constexpr int i_Step_Growth_Point_1 = 40;
constexpr int i_Step_Growth_Point_2 = 80;
constexpr int i_Step_Growth_Point_3 = 120;
constexpr double rd_Step_Growth_1 = 2.0;
constexpr double rd_Step_Growth_2 = 4.0;
constexpr double rd_Step_Growth_3 = 6.0;
// Concrete strains: crushing (end of a curve) and the strain of the nominal
// capacity; the net tensile strain of a tension-controlled section.
constexpr double rd_Crushing_Strain = 0.0038;
constexpr double rd_Nominal_Strain = 0.003;
constexpr double rd_Tension_Control_Strain = -0.005;
// A prestressed curve ends when the neutral axis is above this fraction of the depth.
constexpr double rd_Shallow_NA_Fraction = 0.1;

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
char fn_Dec() { return fn_Message_Decimal_Symbol(); }

double fn_Initial_Curvature_Step(double D) {
    if (fn_US()) return rd_Initial_Step_US / std::max(1.0, std::round(D / rd_Step_Width_in));
    return rd_Initial_Step_SI / std::max(1.0, std::round(D / rd_Metres_Per_Inch / rd_Step_Width_in));
}

// Yield stress and modulus of a steel pipe in the work unit (ksi or kPa).
double fn_Pipe_Fy() { return fn_US() ? S.rd_Pipe_Fy / rd_Pounds_Per_Kip : S.rd_Pipe_Fy; }
double fn_Pipe_E() { return fn_US() ? S.rd_Pipe_E / rd_Pounds_Per_Kip : S.rd_Pipe_E; }

double fn_Pipe_Initial_Step(double T) {
    const double Fy = fn_Pipe_Fy();
    const double E = fn_Pipe_E();
    const double rd_Axial_Strain = T / (S.rd_Pipe_Area * E);
    return ((rd_Pipe_Step_Strain_Factor * Fy / E - rd_Axial_Strain) / S.rd_Pipe_Radius) / rd_Pipe_Steps_To_Step_Strain;
}

// The curvature steps and the end strain of a steel pipe divide by its area,
// radius and modulus; a pipe without yield stress would never yield.
void Check_Pipe_Is_Analysable() {
    if (S.rd_Pipe_Area > 0.0 && S.rd_Pipe_Radius > 0.0 && S.rd_Pipe_Fy > 0.0 && S.rd_Pipe_E > 0.0) return;
    const char c = fn_Dec();
    Raise_Run_Error(Message_Route::Report, Mphi_Message::Pipe_Not_Analysable,
                    {fn_Format_Integer(S.i_Section, 0), fn_Format_Fixed(S.rd_Pipe_Area, 0, 6, c),
                     fn_Format_Fixed(2.0 * S.rd_Pipe_Radius, 0, 6, c), fn_Format_Fixed(S.rd_Pipe_Fy, 0, 3, c),
                     fn_Format_Fixed(S.rd_Pipe_E, 0, 3, c)});
}

void Check_Curvature_Step(double rd_Step, int j) {
    if (std::isfinite(rd_Step) && rd_Step > 0.0) return;
    Raise_Run_Error(Message_Route::Report, Mphi_Message::Curvature_Step_Not_Positive,
                    {fn_Format_Integer(S.i_Section, 0), fn_Format_Integer(j, 0),
                     fn_Format_Scientific(rd_Step, 0, 6, fn_Dec())});
}

// Value lines of the thrust messages: the value in F15.3 and the force label.
std::string fn_Force_Value(double x) { return fn_Format_Fixed(x, 15, 3, fn_Dec()); }

// EI-only run: the levels strictly within the axial capacities of this
// section, in order. Only the section's own list shrinks; the list as read
// stays for the sections after it.
void Keep_Thrusts_Within_Capacity() {
    const int N = S.Num_Sect_Thrusts;
    Table<double, Max_Mphi_Levels> rd_Kept{};
    int n = 0;
    for (int j = 1; j <= N; ++j) {
        const double T = S.rd_Sect_Thrust(j);
        if (S.rd_Pn_Tension < T && T < S.rd_Pn_Compression) rd_Kept(++n) = T;
    }
    S.b_Sect_Thrusts_Pruned = n < N;
    S.rd_Sect_Thrust = rd_Kept;
    S.Num_Sect_Thrusts = n;
}

// EI then load cases: every level must lie within the axial capacities.
void Check_Thrusts_Against_Capacity() {
    namespace M = Section_Analysis_Message;
    const std::string c_Force = S.c_Label_Force.Padded();
    for (int j = 1; j <= S.Num_Sect_Thrusts; ++j) {
        const double T = S.rd_Sect_Thrust(j);
        const std::string c_Level = fn_Format_Integer(j, 0);
        if (T > S.rd_Pn_Compression) {
            Raise_Run_Error(Message_Route::Report,
                            S.b_UseLRFD ? M::LRFD_Thrust_Above_Compression : M::Thrust_Above_Compression,
                            {c_Level, fn_Force_Value(T), c_Force, fn_Force_Value(S.rd_Pn_Compression), c_Force});
            return;
        }
        if (T < S.rd_Pn_Tension) {
            Raise_Run_Error(Message_Route::Report,
                            S.b_UseLRFD ? M::LRFD_Thrust_Below_Tension : M::Thrust_Below_Tension,
                            {c_Level, fn_Force_Value(T), c_Force, fn_Force_Value(S.rd_Pn_Tension), c_Force});
            return;
        }
    }
}

// Axial tension beyond the cracking load: the concrete is cracked through
// before bending, and the steel carries the thrust as a uniform strain.
void Set_Axial_Tension_State(double T) {
    S.b_Curve_Done = false;
    S.b_Steel_Yielded = false;
    if (S.i_Shape_Code != i_Shape_Steel_Pipe && T < 0.0 && T < S.rd_P_Cracking) {
        S.b_Concrete_Cracked = true;
        S.b_Precracked_Tension = true;
        const double Es = S.rd_Rebar_E_Work;
        if (S.rd_Steel_Area_Sum > 0.0 && Es > 0.0) S.rd_Steel_Prestrain = T / (S.rd_Steel_Area_Sum * Es);
        if (S.rd_Prestress_Steel_Area > 0.0 && Es > 0.0) S.rd_Steel_Prestrain = T / (S.rd_Prestress_Steel_Area * Es);
    } else {
        S.b_Concrete_Cracked = false;
        S.b_Precracked_Tension = false;
    }
}

// Largest stress over the slices that hold the material (0 when none does).
double fn_Largest_Stress(const Table<double, Max_Slices>& rd_Stress, const Table<double, Max_Slices>& rd_Area) {
    bool b_Found = false;
    double rd_Max = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        if (!(rd_Area(i) > 0.0)) continue;
        if (!b_Found || rd_Stress(i) > rd_Max) rd_Max = rd_Stress(i);
        b_Found = true;
    }
    return rd_Max;
}

// Signed stress of largest magnitude over the slices that hold the material:
// the first slice whose magnitude exceeds every one before it.
double fn_Largest_Magnitude_Stress(const Table<double, Max_Slices>& rd_Stress,
                                   const Table<double, Max_Slices>& rd_Area) {
    bool b_Found = false;
    double rd_Max = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        if (!(rd_Area(i) > 0.0)) continue;
        if (!b_Found || std::fabs(rd_Stress(i)) > std::fabs(rd_Max)) rd_Max = rd_Stress(i);
        b_Found = true;
    }
    return rd_Max;
}

void Record_Extreme_Stresses(int k, int j) {
    const int i_Shape = S.i_Shape_Code;
    const bool b_Bars = S.i_Reinf_Code == i_Reinf_Bars;
    const bool b_Concrete_And_Bars = ((i_Shape == i_Shape_Rectangle || i_Shape == i_Shape_Circle) && b_Bars) ||
                                     (i_Shape == i_Shape_Cased_Circle && b_Bars) ||
                                     i_Shape == i_Shape_Cased_Circle_Core || S.i_Reinf_Code > i_Reinf_Bars;
    if (b_Concrete_And_Bars) {
        S.rd_Max_Conc_Stress(k, j) = fn_Largest_Stress(S.rd_Slice_Conc_Stress, S.rd_Slice_Conc_Area);
        S.rd_Max_Bar_Stress(k, j) = fn_Largest_Magnitude_Stress(S.rd_Slice_Bar_Stress, S.rd_Slice_Bar_Area);
    }
    if ((i_Shape == i_Shape_Cased_Circle && b_Bars) || i_Shape == i_Shape_Cased_Circle_Core ||
        i_Shape == i_Shape_Steel_Pipe) {
        S.rd_Max_Casing_Stress(k, j) = fn_Largest_Magnitude_Stress(S.rd_Slice_Casing_Stress, S.rd_Slice_Casing_Area);
    }
    if (i_Shape == i_Shape_Cased_Circle_Core) {
        S.rd_Max_Core_Stress(k, j) = fn_Largest_Magnitude_Stress(S.rd_Slice_Steel_Stress, S.rd_Slice_Core_Area);
    }
}

// Least strain of the bars or strands from the bending of the point alone
// (the net tensile strain of ACI 318), 0 for a section without bars.
double fn_Least_Bar_Strain(int k, int j) {
    const double phi = S.rd_Curvature(k, j);
    const double c = S.rd_NA_Depth(k, j);
    const double rd_Y_Top = S.SliceY(0);
    double rd_Least = 0.0;
    for (int i = 1; i <= S.Num_Bars_Work; ++i) {
        if (!(S.rd_Bar_Area_Work(i) > 0.0)) continue;
        const double rd_Bar_Depth = rd_Y_Top - S.rd_Bar_XY_Rot(i, 2);
        rd_Least = std::min(rd_Least, (c - rd_Bar_Depth) * phi);
    }
    return rd_Least;
}

// Marks of point k: C cracked concrete, T tension-controlled (ACI 318), Y
// yielded steel; Z (set by the end test) a shallow neutral axis.
void Set_Point_Marks(int k, int j) {
    std::array<char, 3>& F = S.c_Point_Flags(k, j);
    F = {' ', ' ', ' '};
    if (S.b_Concrete_Cracked) F[0] = 'C';
    if (S.b_Steel_Yielded) F[2] = 'Y';
    if (S.i_Shape_Code < i_Shape_Steel_Pipe && S.Num_Bars_Work > 0) {
        S.rd_Tension_Strain(k, j) = fn_Least_Bar_Strain(k, j);
        if (S.rd_Tension_Strain(k, j) < rd_Tension_Control_Strain && S.rd_Strain_Top(k, j) >= rd_Nominal_Strain) {
            F[1] = 'T';
        }
    }
}

bool fn_Curve_Ends(int k, int j, double T) {
    bool b_Done = false;
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        const double E = fn_Pipe_E();
        const double rd_End_Strain = rd_Pipe_End_Strain_Factor * fn_Pipe_Fy() / E - T / (S.rd_Pipe_Area * E);
        b_Done = std::max(std::fabs(S.rd_Strain_Top(k, j)), std::fabs(S.rd_Strain_Bottom(k, j))) >= rd_End_Strain;
    } else {
        b_Done = S.rd_Strain_Top(k, j) >= rd_Crushing_Strain;
        if (S.i_Reinf_Code > i_Reinf_Bars && S.rd_NA_Depth(k, j) < rd_Shallow_NA_Fraction * S.rd_Depth) {
            b_Done = true;
            S.c_Point_Flags(k, j)[2] = 'Z';
        }
    }
    if (S.rd_Moment(k, j) <= 0.0) b_Done = true;
    return b_Done;
}

// Curve of level j from the first curvature step rd_Step. Leaves the points
// in Section_Curve_Work and their count in Num_Curve_Points(j).
void Compute_Level_Curve(int j, double rd_Step, double T) {
    const int i_Last_Point = std::min(S.i_Max_Curve_Points, Max_Mphi_Points);
    int k = 0;
    do {
        ++k;
        S.i_curve = k;
        if (k == 1) {
            S.rd_Phi_Increment = rd_Step;
            S.rd_Curvature(1, j) = rd_Step;
        } else {
            if (k == i_Step_Growth_Point_1) S.rd_Phi_Increment *= rd_Step_Growth_1;
            if (k == i_Step_Growth_Point_2) S.rd_Phi_Increment *= rd_Step_Growth_2;
            if (k == i_Step_Growth_Point_3) S.rd_Phi_Increment *= rd_Step_Growth_3;
            S.rd_Curvature(k, j) = S.rd_Curvature(k - 1, j) + S.rd_Phi_Increment;
        }
        Find_Neutral_Axis(j);
        if (S.IERR > 0) return;
        Record_Extreme_Stresses(k, j);
        Compute_Total_Moment(j);
        if (S.IERR > 0) return;
        Set_Point_Marks(k, j);
        S.b_Curve_Done = fn_Curve_Ends(k, j, T);
    } while (!S.b_Curve_Done && k < i_Last_Point);
    S.Num_Curve_Points(j) = k;
}

// Nominal moment capacity of level j: the moment at a top-face strain of
// 0.003 interpolated between the points around it, or the moment of the
// last point before the curve ended; a steel pipe's is its last moment.
void Compute_Nominal_Moment(int j, double T) {
    const int N = S.Num_Curve_Points(j);
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        S.rd_Mn_Work(j) = S.rd_Moment(N, j);
        S.rd_Mn_Strain(j) = S.rd_Strain_Top(N, j);
        return;
    }
    int a = 1;
    while (a + 1 < N && S.rd_Strain_Top(a + 1, j) < rd_Nominal_Strain) ++a;
    a = std::min(a, S.i_Max_Curve_Points - 1);
    const double e_a = S.rd_Strain_Top(a, j);
    const double M_a = S.rd_Moment(a, j);
    if (a + 1 <= N && S.rd_Strain_Top(a + 1, j) > rd_Nominal_Strain && S.rd_Moment(a + 1, j) > 0.0) {
        const double e_b = S.rd_Strain_Top(a + 1, j);
        const double M_b = S.rd_Moment(a + 1, j);
        S.rd_Mn_Work(j) = M_a + (M_b - M_a) * (rd_Nominal_Strain - e_a) / (e_b - e_a);
        S.rd_Mn_Strain(j) = rd_Nominal_Strain;
        return;
    }
    S.rd_Mn_Work(j) = M_a;
    S.rd_Mn_Strain(j) = e_a;
    if (T > 0.0) Record_Warning(-355);
}

// The lateral analysis takes its EI from the first point of the curve and
// its capacity checks from Mn: neither may be zero, negative or undefined.
void Check_Bending_Resistance(int j, double T) {
    const double rd_Mn = S.rd_Mn_Work(j);
    const double rd_EI0 = S.rd_EI(1, j);
    if (std::isfinite(rd_Mn) && rd_Mn > 0.0 && std::isfinite(rd_EI0) && rd_EI0 > 0.0) return;
    const char c = fn_Dec();
    Raise_Run_Error(Message_Route::Report, Mphi_Message::No_Bending_Capacity,
                    {fn_Format_Integer(S.i_Section, 0), fn_Format_Integer(j, 0), fn_Format_Fixed(T, 0, 3, c),
                     fn_Format_Fixed(rd_Mn, 0, 3, c), fn_Format_Scientific(rd_EI0, 0, 6, c)});
}

// First curvature step of level j.
double fn_Level_Initial_Step(int j) {
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) return fn_Pipe_Initial_Step(S.rd_Sect_Thrust(j));
    return fn_Initial_Curvature_Step(S.Section(S.i_Section).rd_Diameter);
}

}  // namespace

void Start_Moment_Curvature() {
    const int s = S.i_Section;
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        Check_Pipe_Is_Analysable();
        if (S.IERR > 0) return;
    }
    S.i_Thrust_Level = 1;
    Initialize_EI_Vars(0.0, false, 0.0, S.i_Conc_Model, S.i_Core_Conc_Model);
    if (S.IERR > 0) return;

    if (S.i_Reinf_Code > i_Reinf_Bars) {
        const double f = S.IUNITS == i_USCS ? rd_Pounds_Per_Kip : 1.0;
        S.Section(s).rd_Sect_Axial_Capacity = S.rd_Pn_Compression * f;
        S.Section(s).rd_Sect_Tensile_Capacity = S.rd_Pn_Tension * f;
    }
}

void Apply_Section_Thrust_Limits() {
    S.b_Sect_Thrusts_Pruned = false;
    if (S.i_Analysis_Type == i_EI_Only) {
        Keep_Thrusts_Within_Capacity();
    } else if (S.i_Analysis_Type == i_EI_And_Lateral) {
        Check_Thrusts_Against_Capacity();
        if (S.IERR > 0) return;
    }
    S.rd_Max_Bar_Stress.Fill(0.0);
}

void Prepare_Thrust_Level(int j) {
    const double T = S.rd_Sect_Thrust(j);
    S.i_Thrust_Level = j;
    if (j > 1 && T != S.rd_Sect_Thrust(j - 1)) {
        Initialize_EI_Vars(0.0, false, 0.0, S.i_Conc_Model, S.i_Core_Conc_Model);
        if (S.IERR > 0) return;
    }
    Check_Curvature_Step(fn_Level_Initial_Step(j), j);
    if (S.IERR > 0) return;

    Set_Axial_Tension_State(T);
    S.rd_NA_Start = S.rd_Depth / 2.0;
    S.rd_NA_Depth(1, j) = 0.0;
}

void Compute_Thrust_Level(int j) {
    const double T = S.rd_Sect_Thrust(j);
    Compute_Level_Curve(j, fn_Level_Initial_Step(j), T);
    if (S.IERR > 0) return;
    Compute_Nominal_Moment(j, T);
    Check_Bending_Resistance(j, T);
    if (S.IERR > 0) return;
    if (fn_Curve_Used_All_Points(j)) Record_Warning(-305);
}

bool fn_Curve_Used_All_Points(int j) {
    return S.i_Shape_Code != i_Shape_Steel_Pipe && S.Num_Curve_Points(j) == S.i_Max_Curve_Points &&
           S.rd_Sect_Thrust(j) >= 0.0;
}

void Compute_Moment_Curvature(int /*i_Mode*/) {
    Start_Moment_Curvature();
    if (S.IERR > 0) return;
    Apply_Section_Thrust_Limits();
    if (S.IERR > 0) return;
    Check_MvsEI_Report_Names();
    if (S.IERR > 0) return;
    for (int j = 1; j <= S.Num_Sect_Thrusts; ++j) {
        Prepare_Thrust_Level(j);
        if (S.IERR > 0) return;
        Compute_Thrust_Level(j);
        if (S.IERR > 0) return;
    }
    Store_Mphi_Tables();
}

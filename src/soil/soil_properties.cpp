// Soil properties at a depth from the soil-point table: two points per
// layer (top and bottom), linear between them; where two layers meet the
// table holds two values for one depth, and the interface rules decide which
// one (or which mean) applies.
#include "soil/soil_properties.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/unit_factors.h"
#include "soil/py_units.h"
#include "soil/soil_model_catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Round-off tolerances on depths, in the depth unit of the run (in or m);
// they decide whether two depths are the same, not a physical distance.
constexpr double rd_Interface_Tolerance = 1.0e-6;   // depth within which a point counts as the interface
constexpr double rd_Surface_Tolerance = 1.0e-6;     // depth below the ground surface taken as the surface
constexpr double rd_Below_Data_Fraction = 1.0e-6;   // tolerance below the deepest point, fraction of the increment
constexpr double rd_Given_Value_Limit = 1.0e-20;    // a value at least this counts as given at an interface

// --- Strength lookups (fn_c and fn_HB_qu_at_Depth_X) -----------------------

enum class Strength_Kind { Soil, Rock };

struct Interface_Search {
    bool b_At_Interface = false;
    bool b_At_Tip = false;
    int JBOT = 0;
};

std::string fn_Flag(bool b) { return b ? "T" : "F"; }
std::string fn_Free_Real(double x) { return fn_Format_Scientific(x, 0, 15); }
std::string fn_Length_Unit() { return std::string(S.c_Unit_Length.Trimmed()); }

// The value of the strength column at soil point k.
double fn_Strength_Point(Strength_Kind i_Kind, int k) {
    return i_Kind == Strength_Kind::Soil ? S.rd_Cu(k) : S.rd_qu_Rock(k);
}

void Raise_Below_Strength_Data(Strength_Kind i_Kind, double x) {
    const int n = S.Num_Soil_Points;
    const double rd_Deepest = n >= 1 ? S.X_Soil_Point_bph(n) : 0.0;
    if (i_Kind == Strength_Kind::Soil) {
        Write_Message(Message_Route::Both_Report_First, PY_Message::Depth_Below_Strength_Data,
                      {fn_Format_Fixed(x, 0, 4), fn_Length_Unit(), fn_Format_Fixed(rd_Deepest, 0, 3),
                       fn_Length_Unit()});
    } else {
        const std::string c_x = fn_Format_Fixed(x, 0, 4);
        const std::string c_Deepest = fn_Format_Fixed(rd_Deepest, 0, 3);
        Write_Message(Message_Route::Report, PY_Message::Depth_Below_Rock_Data_Report,
                      {c_x, fn_Length_Unit(), c_Deepest, fn_Length_Unit()});
        Write_Message(Message_Route::Message, PY_Message::Depth_Below_Rock_Data_Message,
                      {c_x, fn_Length_Unit(), c_Deepest, fn_Length_Unit()});
    }
    Log_Input_Error(5);
}

void Raise_Strength_Without_Thickness(Strength_Kind i_Kind, double x) {
    if (i_Kind == Strength_Kind::Soil) {
        Write_Message(Message_Route::Both_Report_First, PY_Message::Strength_Layer_Without_Thickness,
                      {fn_Format_Scientific(x, 12, 4), fn_Length_Unit()});
    } else {
        Write_Message(Message_Route::Both_Report_First, PY_Message::Rock_Layer_Without_Thickness,
                      {fn_Format_Scientific(x, 12, 4)});
    }
    Log_Input_Error(60);
}

// The catalogue row of layer c (nullptr outside the profile).
const Soil_Model_Row* fn_Layer_Row(int c) {
    if (c < 1 || c > S.i_Number_of_Layers) return nullptr;
    return fn_Soil_Model_of_Layer(c);
}

// Resolution of a depth on the interface of an upper and a lower layer.
// Returns false (with the error logged) when the rules give no value.
bool fn_Interface_Value(Strength_Kind i_Kind, double x, const Interface_Search& F, double& rd_Value) {
    const int JBOT = F.JBOT;
    const double H = fn_Strength_Point(i_Kind, JBOT);
    const double K = fn_Strength_Point(i_Kind, JBOT + 1);

    int KTOP = 0;
    int KBOT = 0;
    double rd_Dist_Bot = 0.0;
    double rd_Dist_Top = 0.0;
    for (int j = 2; j <= S.i_Number_of_Layers; ++j) {
        rd_Dist_Bot = std::abs(x - S.X_Layer_Bot_bph(j - 1));
        rd_Dist_Top = std::abs(x - S.X_Layer_Top_bph(j));
        if (rd_Dist_Bot < rd_Interface_Tolerance && rd_Dist_Top < rd_Interface_Tolerance) {
            KTOP = j - 1;
            KBOT = j;
            break;
        }
    }
    if (KBOT == 0) {
        Write_Message(Message_Route::Report,
                      i_Kind == Strength_Kind::Soil ? PY_Message::Interface_Not_Located
                                                    : PY_Message::Rock_Interface_Not_Located,
                      {fn_Free_Real(x), fn_Flag(F.b_At_Interface), fn_Flag(!F.b_At_Interface), fn_Flag(F.b_At_Tip),
                       fn_Flag(S.b_At_Layer_Interface), fn_Format_Integer(KTOP, 0), fn_Format_Integer(KBOT, 0),
                       fn_Free_Real(rd_Dist_Bot), fn_Free_Real(rd_Dist_Top)});
        Log_Run_Error("RUN00999", 999);
        return false;
    }

    // The strength column decides whether cemented silt acts as a clay.
    const Soil_Class i_Upper = fn_Soil_Class(fn_Layer_Row(KTOP), S.rd_Cu(JBOT));
    const Soil_Class i_Lower = fn_Soil_Class(fn_Layer_Row(KBOT), S.rd_Cu(JBOT + 1));
    if (F.b_At_Tip) {
        rd_Value = H;
        return true;
    }
    // Cohesive values of a rock lookup come from the soil strength column.
    const double H_Clay = i_Kind == Strength_Kind::Soil ? H : S.rd_Cu(JBOT);
    const double K_Clay = i_Kind == Strength_Kind::Soil ? K : S.rd_Cu(JBOT + 1);
    using C = Soil_Class;
    bool b_Covered = true;
    switch (i_Upper) {
        case C::Cohesive:
            switch (i_Lower) {
                case C::Cohesive: rd_Value = (H_Clay + K) / 2.0; break;
                case C::Cohesionless: rd_Value = H; break;
                case C::Rock: rd_Value = (2.0 * H_Clay + K) / 2.0; break;
                case C::User_Input: rd_Value = H; break;
                case C::Elastic: rd_Value = H; break;
                case C::None: b_Covered = false; break;
            }
            break;
        case C::Rock:
            switch (i_Lower) {
                case C::Cohesive: rd_Value = (H + 2.0 * K_Clay) / 2.0; break;
                case C::Cohesionless: rd_Value = H; break;
                case C::Rock: rd_Value = (H + K) / 2.0; break;
                case C::User_Input: rd_Value = H; break;
                case C::Elastic: rd_Value = H; break;
                case C::None: b_Covered = false; break;
            }
            break;
        case C::Cohesionless:
        case C::User_Input:
        case C::Elastic:
            if (i_Lower == C::Cohesive || i_Lower == C::Rock) {
                rd_Value = K;
            } else {
                b_Covered = false;
            }
            break;
        case C::None: b_Covered = false; break;
    }
    if (b_Covered) return true;

    Write_Message(Message_Route::Report,
                  i_Kind == Strength_Kind::Soil ? PY_Message::Interface_Not_Covered
                                                : PY_Message::Rock_Interface_Not_Covered,
                  {fn_Free_Real(x), fn_Format_Integer(static_cast<int>(i_Upper), 0),
                   fn_Format_Integer(static_cast<int>(i_Lower), 0), fn_Format_Integer(JBOT, 0), fn_Flag(F.b_At_Tip),
                   fn_Format_Integer(S.i_SoilLayer_py_Type(KTOP), 0),
                   fn_Format_Integer(S.i_SoilLayer_py_Type(KBOT), 0)});
    Log_Runtime_Error(30);
    return false;
}

double fn_Strength_at_Depth(Strength_Kind i_Kind, double x) {
    const int n = S.Num_Soil_Points;
    Interface_Search F;
    for (int k = 2; k <= n - 1; ++k) {
        if (std::abs(x - S.X_Soil_Point_bph(k)) <= rd_Interface_Tolerance) F.b_At_Interface = true;
    }
    S.b_At_Layer_Interface = F.b_At_Interface;
    F.b_At_Tip = (x == S.rd_Pile_Length);

    for (int k = 2; k <= n; ++k) {
        if (x <= S.X_Soil_Point_bph(k) + rd_Interface_Tolerance) {
            F.JBOT = k;
            break;
        }
    }
    if (F.JBOT == 0) {
        Raise_Below_Strength_Data(i_Kind, x);
        return 0.0;
    }
    if (std::abs(x - S.X_Soil_Point_bph(n)) <= rd_Interface_Tolerance) return fn_Strength_Point(i_Kind, n);

    if (!F.b_At_Interface) {
        const int j = F.JBOT;
        const double d = S.X_Soil_Point_bph(j) - S.X_Soil_Point_bph(j - 1);
        if (d <= 0.0) {
            Raise_Strength_Without_Thickness(i_Kind, x);
            return 0.0;
        }
        const double v0 = fn_Strength_Point(i_Kind, j - 1);
        const double v1 = fn_Strength_Point(i_Kind, j);
        return v0 + (x - S.X_Soil_Point_bph(j - 1)) * (v1 - v0) / d;
    }
    double rd_Value = 0.0;
    if (!fn_Interface_Value(i_Kind, x, F, rd_Value)) return 0.0;
    return rd_Value;
}

// --- Exact-depth lookups (epsilon-50, J, friction angle) ------------------

enum class Below_Data { Zero, Deepest_Value, Friction_Error };

double fn_Point_Value_at_Depth(const Table<double, Max_Soil_Points>& v, double x, Below_Data i_Below) {
    const int n = S.Num_Soil_Points;
    if (n < 1) return 0.0;
    int j = 0;
    for (int k = 2; k <= n; ++k) {
        if (x <= S.X_Soil_Point_bph(k)) {
            j = k;
            break;
        }
    }
    if (j == 0) {
        switch (i_Below) {
            case Below_Data::Zero: return 0.0;
            // Callers reach this only within the tolerance that the strength
            // and unit-weight lookups accept below the deepest point.
            case Below_Data::Deepest_Value: return v(n);
            case Below_Data::Friction_Error: {
                const std::string c_Depth = fn_Format_Fixed(fn_Depth_for_Print(x), 0, 3);
                Write_Message(Message_Route::Report, PY_Message::Depth_Below_Friction_Data_Report, {c_Depth});
                Write_Message(Message_Route::Message, PY_Message::Depth_Below_Friction_Data_Message, {c_Depth});
                Log_Input_Error(4);
                return 0.0;
            }
        }
    }
    if (x == S.X_Soil_Point_bph(n)) return i_Below == Below_Data::Deepest_Value ? v(n) : v(j);
    if (x == S.X_Soil_Point_bph(j) && S.X_Soil_Point_bph(j + 1) == S.X_Soil_Point_bph(j)) {
        const double a = v(j);      // bottom of the upper layer
        const double b = v(j + 1);  // top of the lower layer
        if (x == S.rd_Pile_Length) return a;
        const bool b_a = a >= rd_Given_Value_Limit;
        const bool b_b = b >= rd_Given_Value_Limit;
        if (b_a && b_b) return (a + b) / 2.0;
        if (b_b) return b;
        return a;
    }
    if (x == S.X_Soil_Point_bph(j)) return v(j);
    const double d = S.X_Soil_Point_bph(j) - S.X_Soil_Point_bph(j - 1);
    // A depth above a first layer without thickness has only the point's value.
    if (d == 0.0) return v(j);
    return v(j - 1) + (v(j) - v(j - 1)) / d * (x - S.X_Soil_Point_bph(j - 1));
}

// --- Means from the ground surface down (unit weight, cohesion) -----------

struct Depth_Mean {
    double rd_Mean = 0.0;
    bool b_Below_Data = false;
};

// Trapezoid mean over the points 1..m of a depth column from its first
// point down to x, divided by the depth z of x below the ground surface.
template <class Depth_Column, class Value_Column>
Depth_Mean fn_Mean_Down_To(double x, double z, int m, const Depth_Column& Xw, const Value_Column& g) {
    Depth_Mean R;
    if (m < 1) return R;
    for (int k = 2; k <= m; ++k) {
        if (Xw(k) <= x) {
            R.rd_Mean += (g(k - 1) + g(k)) / 2.0 * (Xw(k) - Xw(k - 1)) / z;
            continue;
        }
        const double rd_Segment = Xw(k) - Xw(k - 1);
        if (rd_Segment >= rd_Surface_Tolerance) {
            const double dx = x - Xw(k - 1);
            R.rd_Mean += (2.0 * g(k - 1) + (g(k) - g(k - 1)) / rd_Segment * dx) / 2.0 * dx / z;
        }
        return R;
    }
    R.b_Below_Data = (x - Xw(m)) > rd_Below_Data_Fraction * S.rd_Increment;
    return R;
}

}  // namespace

double fn_c(double x) { return fn_Strength_at_Depth(Strength_Kind::Soil, x); }

double fn_HB_qu_at_Depth_X(double x) { return fn_Strength_at_Depth(Strength_Kind::Rock, x); }

double fn_Eps50_at_Depth_X(double x) { return fn_Point_Value_at_Depth(S.rd_Eps50, x, Below_Data::Deepest_Value); }

double fn_J_at_Depth_X(double x) { return fn_Point_Value_at_Depth(S.rd_J, x, Below_Data::Zero); }

double fn_Phi_at_Depth_X(double x) { return fn_Point_Value_at_Depth(S.rd_Phi, x, Below_Data::Friction_Error); }

double fn_qc_at_Depth_X(int i_Layer, double x) {
    const int k_Top = 2 * i_Layer - 1;
    const int k_Bot = 2 * i_Layer;
    return S.rd_qc(k_Top) + (x - S.X_Soil_Point_bph(k_Top)) / (S.X_Soil_Point_bph(k_Bot) - S.X_Soil_Point_bph(k_Top)) *
                                (S.rd_qc(k_Bot) - S.rd_qc(k_Top));
}

double fn_Avg_Eff_Unit_Weight(double x) {
    const double z = x - S.X_Ground_Surface_bph;
    if (z < 0.0) return 0.0;
    const int m = S.Num_Unit_Weight_Points;
    if (m >= 2 && z < rd_Surface_Tolerance) {
        for (int k = 1; k <= m; ++k) {
            if (S.rd_Gamma_Eff(k) > 0.0) return S.rd_Gamma_Eff(k);
        }
        return S.rd_Gamma_Eff(m);
    }
    Depth_Mean R = fn_Mean_Down_To(x, z, m, S.X_Unit_Weight_Point_bph, S.rd_Gamma_Eff);
    if (m < 2) R.rd_Mean = 0.0;
    if (R.b_Below_Data) {
        const std::string c_Depth = fn_Format_Fixed(fn_Depth_for_Print(x), 0, 4);
        Write_Message(Message_Route::Message, PY_Message::Depth_Below_Unit_Weight_Message, {c_Depth});
        Write_Message(Message_Route::Report, PY_Message::Depth_Below_Unit_Weight_Report, {c_Depth});
        Log_Input_Error(15);
    }
    return R.rd_Mean;
}

double fn_Avg_Cohesion(double x) {
    const double z = x - S.X_Ground_Surface_bph;
    if (z < 0.0) return 0.0;
    if (z < rd_Surface_Tolerance) return fn_c(x);
    const int n = S.Num_Soil_Points;
    Depth_Mean R = fn_Mean_Down_To(x, z, n, S.X_Soil_Point_bph, S.rd_Cu);
    if (n < 2) R.rd_Mean = 0.0;
    if (R.b_Below_Data) {
        Write_Message(Message_Route::Both, PY_Message::Depth_Below_Cohesion_Data,
                      {fn_Format_Scientific(x, 12, 4), fn_Format_Scientific(x - S.X_Soil_Point_bph(n), 12, 4)});
        Log_Input_Error(3);
    }
    return R.rd_Mean;
}

double fn_Ratio_Table_Value(double z, double b, const std::array<double, 10>& values,
                            const std::array<double, 10>& points) {
    const double r = z / b;
    if (r > points[9]) return values[9];
    std::size_t j = 9;
    for (std::size_t k = 1; k <= 9; ++k) {
        if (points[k] > r) {
            j = k;
            break;
        }
    }
    return values[j - 1] + (r - points[j - 1]) * (values[j] - values[j - 1]) / (points[j] - points[j - 1]);
}

double fn_Default_k_Sand(double rd_Phi_Radians, double rd_Gamma, int i_Unit_Code) {
    // Reese et al.: k against the friction angle, below and above the water
    // table, in pci; the curves are continuous at 27.6423 and 45 degrees.
    constexpr int i_Generic_Units = 3;
    constexpr double rd_Phi_Low_Deg = 27.6423;   // lower end of the cubic fits, degrees
    constexpr double rd_Phi_High_Deg = 45.0;     // upper end of the fits, degrees
    constexpr double rd_Gamma_Submerged_pci = 0.045;  // largest mean unit weight of submerged sand, pci
    constexpr double rd_k_Below_Low_pci = 10.206825192482938;   // k at 27.6423 degrees below the water table, pci
    constexpr double rd_k_Below_High_pci = 228.76571999999987;  // k beyond 45 degrees below the water table, pci
    constexpr double rd_k_Above_Low_pci = 10.206780684071944;   // k at 27.6423 degrees above the water table, pci
    constexpr double rd_k_Above_High_pci = 394.71299999999997;  // k beyond 45 degrees above the water table, pci

    if (i_Unit_Code == i_Generic_Units) {
        Write_Message(Message_Route::Both, PY_Message::Default_k_In_Generic_Units);
        Log_Runtime_Error(13);
        return 0.0;
    }
    if (S.IUNITS != i_USCS && S.IUNITS != i_SI) return 0.0;

    const double phi = rd_Phi_Radians * 180.0 / rd_Pi;
    const bool b_Below_Water = rd_Gamma <= fn_Force_per_Volume_from_pci(rd_Gamma_Submerged_pci);
    double k_pci = 0.0;
    if (b_Below_Water) {
        if (phi < rd_Phi_Low_Deg) {
            k_pci = phi * rd_k_Below_Low_pci / rd_Phi_Low_Deg;
        } else if (phi > rd_Phi_High_Deg) {
            k_pci = rd_k_Below_High_pci;
        } else {
            k_pci = ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
        }
    } else {
        if (phi < rd_Phi_Low_Deg) {
            k_pci = phi * rd_k_Above_Low_pci / rd_Phi_Low_Deg;
        } else if (phi > rd_Phi_High_Deg) {
            k_pci = rd_k_Above_High_pci;
        } else {
            k_pci = (0.4168 * phi - 8.1254) * phi - 83.664;
        }
    }
    return fn_Force_per_Volume_from_pci(k_pci);
}

double fn_A_s(double r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
}

double fn_A_c(double r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
}

void Compute_Sand_A_B(double z, double b, bool b_Cyclic, double& A, double& B) {
    constexpr double rd_Deep_Ratio = 4.5;  // z/b beyond which A and B are constant
    const double r = z / b;
    if (!b_Cyclic) {
        if (r > rd_Deep_Ratio) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        return;
    }
    if (r > rd_Deep_Ratio) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
}

double fn_Residual_Strength_at_Depth_X(int i_Layer, double x) {
    // Residual strength against (N1)60-cs (Seed and Harder 1990, fitted), psf.
    constexpr double rd_N_Linear_Limit = 5.0;     // blow counts below this follow the line through the origin
    constexpr double rd_N_Cubic_Limit = 16.0;     // beyond this the strength stays at the value of 16
    constexpr double rd_Sr_at_N5_psf = 87.928907; // strength at N = 5, psf

    const int k_Top = 2 * i_Layer - 1;
    const int k_Bot = 2 * i_Layer;
    const double rd_Thickness = S.X_Layer_Bot_bph(i_Layer) - S.X_Layer_Top_bph(i_Layer);
    const double t = rd_Thickness > 0.0 ? (x - S.X_Layer_Top_bph(i_Layer)) / rd_Thickness : 0.0;
    auto interpolate = [t, k_Top, k_Bot](const Table<double, Max_Soil_Points>& v) {
        return v(k_Top) + t * (v(k_Bot) - v(k_Top));
    };
    if (S.rd_Residual_Strength(k_Top) > 0.0 || S.rd_Residual_Strength(k_Bot) > 0.0) {
        return interpolate(S.rd_Residual_Strength);
    }
    const double N = std::min(interpolate(S.rd_SPT_N), rd_N_Cubic_Limit);
    const double rd_Sr_psf = N < rd_N_Linear_Limit
                                 ? rd_Sr_at_N5_psf * N / rd_N_Linear_Limit
                                 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return fn_Stress_from_psf(rd_Sr_psf);
}

// Elastic (type 11) and elastic-plastic (type 12) sections. Their curves do
// not depend on the axial thrust; every level gets the same 150 points. The
// tables hold kips and inches in US customary runs.
#include "section/elastic_sections.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <cmath>

namespace {
constexpr double rd_Elastic_Phi_Step = 10.0;    // curvature step of the elastic line (table units)
constexpr int i_Elastic_Points = 150;           // points of every elastic or elastic-plastic curve
constexpr int i_Points_To_Yield = 100;          // elastic-plastic: points of the rising branch
constexpr double rd_Plastic_Step_Ratio = 20.0;  // elastic-plastic: curvature step of the flat branch / rising step
constexpr double rd_Plastic_Hardening = 2.0e-8; // elastic-plastic: rise of the flat branch per point
constexpr double rd_Smallest_Moment = 9.9999e-99;

// Tables in kips in US customary section units.
double fn_Table_Factor() { return S.i_Sect_Units == i_Sect_USCS ? rd_Pounds_Per_Kip : 1.0; }

// Linear interpolation of a dimension between the top and the bottom of the
// section at depth x.
double fn_Along_Section(double rd_Top, double rd_Bot, double x, const Section_Data& D) {
    const double L = D.X_Section_Bot_bph - D.X_Section_Top_bph;
    if (L <= 0.0) return rd_Top;
    return rd_Top + (rd_Bot - rd_Top) * (x - D.X_Section_Top_bph) / L;
}
}  // namespace

void Compute_Elastic_Section_Curves(int s) {
    const Section_Data& D = S.Section(s);
    const double f = fn_Table_Factor();
    const double EI0 = D.rd_Elastic_E * D.rd_Elastic_I_Top / f;
    for (int l = 1; l <= S.Num_Thrust_Levels; ++l) {
        for (int k = 1; k <= i_Elastic_Points; ++k) {
            const double phi = rd_Elastic_Phi_Step * k;
            double m = phi * EI0;
            if (std::abs(m) < rd_Smallest_Moment) m = 0.0;
            S.Phi_Table(s, l)(k) = phi;
            S.EI_Table(s, l)(k) = EI0;
            S.M_Table(s, l)(k) = m;
        }
        S.Num_Mphi_Points(s, l) = i_Elastic_Points;
        S.Mn_Table(s, l) = S.M_Table(s, l)(i_Elastic_Points) * f;
    }
}

void Compute_Elastic_Plastic_Section(int s) {
    const Section_Data& D = S.Section(s);
    const double f = fn_Table_Factor();
    const double Mp = D.rd_Plastic_Moment_Top;

    // Plastic moments of the nodes: the yield stress of the top section
    // applied to the elastic section modulus at the node's depth.
    const int i_Shape = D.i_Elastic_Shape;
    const double c_Top = i_Shape == 1 ? D.rd_Elastic_Depth_Top / 2.0 : D.rd_Elastic_Width_Top / 2.0;
    const bool b_Has_Yield_Stress = i_Shape != 4 && i_Shape != 5 && D.rd_Elastic_I_Top != 0.0;
    const double sy = b_Has_Yield_Stress ? Mp * c_Top / D.rd_Elastic_I_Top : 0.0;
    const bool b_Width_Varies = D.rd_Elastic_Width_Top != D.rd_Elastic_Width_Bot;
    const bool b_Depth_Varies = D.rd_Elastic_Depth_Top != D.rd_Elastic_Depth_Bot;
    auto shear_capacity = [&D](double x) {
        return D.b_Tapered_Section ? fn_Along_Section(D.rd_Shear_Capacity, D.rd_Shear_Capacity_Bot, x, D)
                                   : D.rd_Shear_Capacity;
    };
    auto plastic_moment = [&](double x) {
        const double b = fn_Along_Section(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, x, D);
        const double h = fn_Along_Section(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Bot, x, D);
        switch (i_Shape) {
            case 1:
                if (b_Width_Varies || b_Depth_Varies) return sy * (b * h * h * h / 12.0) / (h / 2.0);
                return Mp;
            case 2:
            case 6:
                if (b_Width_Varies) return sy * (rd_Pi / 64.0) * std::pow(b, 4) / (b / 2.0);
                return Mp;
            case 3:
                if (b_Width_Varies || b_Depth_Varies) {
                    return sy * (rd_Pi / 64.0) * (std::pow(b, 4) - std::pow(b - 2.0 * h, 4)) / (b / 2.0);
                }
                return Mp;
            default: return Mp;
        }
    };
    S.Num_Plastic_Nodes = 0;
    for (int i = S.i_First_Node_of_Section(s); i >= 1 && i <= S.i_Last_Node_of_Section(s); ++i) {
        const double x = S.X_bph(i);
        double rd_EI_Node = D.rd_Elastic_E * fn_Along_Section(D.rd_Elastic_I_Top, D.rd_Elastic_I_Bot, x, D);
        if (i == 1) {
            S.M_Plastic(1) = Mp;
            S.M_Plastic2(1) = shear_capacity(0.0);
            rd_EI_Node = D.rd_Elastic_E * D.rd_Elastic_I_Top;
        } else if (D.X_Section_Top_bph < x && x <= D.X_Section_Bot_bph) {
            S.M_Plastic2(i) = shear_capacity(x);
            S.M_Plastic(i) = plastic_moment(x);
        } else {
            continue;
        }
        ++S.Num_Plastic_Nodes;
        S.i_Plastic_Node(S.Num_Plastic_Nodes) = i;
        S.rd_Plastic_Node_EI(S.Num_Plastic_Nodes) = rd_EI_Node;
    }

    const double EI0 = D.rd_Elastic_E * D.rd_Elastic_I_Top / f;
    const double Mp_Table = Mp / f;
    const double dphi = EI0 != 0.0 ? (Mp_Table / EI0) / i_Points_To_Yield : 0.0;
    for (int l = 1; l <= S.Num_Thrust_Levels; ++l) {
        for (int k = 1; k <= i_Elastic_Points; ++k) {
            if (k <= i_Points_To_Yield) {
                double m = k * dphi * EI0;
                if (std::abs(m) < rd_Smallest_Moment) m = 0.0;
                S.Phi_Table(s, l)(k) = k * dphi;
                S.EI_Table(s, l)(k) = EI0;
                S.M_Table(s, l)(k) = m;
            } else {
                const int m = k - i_Points_To_Yield;
                const double phi = i_Points_To_Yield * dphi + rd_Plastic_Step_Ratio * m * dphi;
                const double rd_M = (1.0 + rd_Plastic_Hardening * m) * Mp_Table;
                S.Phi_Table(s, l)(k) = phi;
                S.M_Table(s, l)(k) = rd_M;
                S.EI_Table(s, l)(k) = phi != 0.0 ? rd_M / phi : EI0;
            }
        }
        S.Num_Mphi_Points(s, l) = i_Elastic_Points;
        S.Mn_Table(s, l) = S.M_Table(s, l)(i_Elastic_Points) * f;
    }
}

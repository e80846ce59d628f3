// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the
// hyperbola p = y / (1/K_i + y/p_u), p_u the lesser of a shallow wedge and a
// deep flow-around resistance from Mohr-Coulomb parameters tangent to the
// Hoek-Brown envelope; with the Hoek-Brown material constant mi of the rock
// type (Hoek and Brown's table of mi by rock group and texture).
#pragma once

#include "base/state_py.h"

#include <array>
#include <string_view>

// A listed rock type: its group and its name.
struct Rock_Type_Name {
    std::string_view c_Group;
    std::string_view c_Rock;
};

// The Hoek-Brown material constant mi of rock type t: 1..42 a listed rock,
// 43..71 a user-defined constant t - 39; 0 for any other type.
int fn_Hoek_Brown_mi(int i_Rock_Type);
// The group and name of a listed rock type 1..42; nullptr for any other.
const Rock_Type_Name* fn_Rock_Type_Name(int i_Rock_Type);

// Sets the constant mi of both points of every massive-rock layer from the
// rock type of its top point (0 for a type outside the table).
void Set_Hoek_Brown_mi();

// Hoek-Brown constants of the rock mass, undisturbed (Hoek and Brown 1997).
struct Hoek_Brown_Constants {
    double mb;  // mi exp((GSI - 100) / 28)
    double s;   // exp((GSI - 100) / 9)
    double a;   // max(0.5, 0.65 - GSI / 200)
};
Hoek_Brown_Constants fn_Hoek_Brown_Constants(double mi, double GSI);

// Rock mass modulus from the intact modulus, Ei / 100 exp(GSI / 21.7).
double fn_Em_Computed_MassRock(double Ei, double GSI);

// Mohr-Coulomb parameters tangent to the Hoek-Brown envelope at the
// confining stress sigma3 (Hoek 1990; stresses in psi or kPa).
struct Mohr_Coulomb_Equivalent {
    double sigma1;  // major principal stress at failure
    double phi;     // friction angle, radians
    double c;       // cohesion
};
Mohr_Coulomb_Equivalent fn_Equivalent_Mohr_Coulomb(double sigma3, double qu, const Hoek_Brown_Constants& HB);

// Shallow wedge resistance and its terms (force/length).
struct Mass_Rock_Shallow {
    double C1, C2, C3, C4, C5;
    double p_us;
};
// For a socket of depth H in rock of unit weight gamma under the
// overburden stress sigma3s, with the shallow equivalent parameters cs and
// phis (radians).
Mass_Rock_Shallow fn_pu_Shallow_MassRock(double b, double H, double rd_Gamma, double sigma3s, double cs,
                                         double phis);

// Deep flow-around resistance and its terms.
struct Mass_Rock_Deep {
    double P_active;  // active pressure, stress
    double tau_max;   // largest side shear stress of the interface, stress
    double p_ud;      // force/length
};
// i_Units 1 US customary (psi), 2 SI (kPa).
Mass_Rock_Deep fn_pu_Deep_MassRock(double b, double sigma1d, double sigma3d, double cd, double phid, double qu,
                                   int i_Units);

// Initial modulus K_i = (b / Dref) Em exp(-2 nu) (EI / (Em b^4))^0.284,
// with the reference width Dref of one foot; i_Units 1 US customary, 2 SI.
// An EI of 0 (a section whose EI is not known yet) gives K_i = 0.
double fn_K_i_MassRock(double b, double Em, double nu, double EI, int i_Units);

// Resistance at y >= 0, without multipliers; none when K_i = 0.
double fn_p_MassRock(double K_i, double p_u, double y);

// Deflections of the 17 printed points, y = (p_u / K_i) t at the t where
// p / p_u = t / (1 + t) reaches 0, 0.1, ..., 0.96 and about 0.9664.
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_MassRock(double K_i, double p_u);

// Properties of a massive rock layer at the vertical depth x below the
// pile head, linear between the layer's top and bottom soil points.
// Poisson's ratio refuses a depth outside the layer, a layer without
// thickness and a ratio outside (0, 0.5] (Input Errors 83 to 86).
double fn_Poisson_at_Depth_X(double x, int i_Layer);
double fn_Ei_at_Depth_X(int i_Layer, double x);
double fn_Em_at_Depth_X(int i_Layer, double x);

void Compute_PY_MassRock(int i_Layer);

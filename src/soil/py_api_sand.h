// Sand p-y curves after API RP 2A (O'Neill and Murchison 1983), static and
// cyclic: p = A pu tanh(k z y / (A pu)), with pu the lesser of the shallow
// (wedge) and deep (flow-around) resistances; on sloping ground the
// resistances are the wedge and flow-around values of Reese, Cox and Koop
// (1974) with the slope terms of the direction of loading.
#pragma once

#include "soil/py_sand.h"

// Coefficients of the level-ground resistances of API RP 2A.
struct API_Sand_Coefficients {
    double C1;  // shallow resistance per gamma' z_t z
    double C2;  // shallow resistance per gamma' z_t b
    double C3;  // deep resistance per gamma' z_t b
};
// With the active coefficient Ka_a of the ground (level ground: G.Ka).
API_Sand_Coefficients fn_API_Sand_Coefficients(const Sand_Angles& G, double Ka_a);

// Factor A of the curve: 0.9 for cyclic loading; for static loading
// 3.0 - 0.8 z_t / b, not less than 0.9.
double fn_A_APISand(double z_t, double b, bool b_Cyclic);

// Stability of ground sloping at |theta| for the friction angle phi (both
// radians): H = cos^2 theta - cos^2 phi, positive for a stable slope.
double fn_Slope_Stability_APISand(double theta, double phi);
// Active coefficient of ground sloping at |theta| on a stable slope.
double fn_Ka_Slope_APISand(double theta, double phi);

// Direction factor R of sloping ground: 1 + t when the deflection d pushes
// the pile toward the side the effective slope angle theta falls to, 1 - t
// against it, t = tan|theta| tan(beta). With no deflection the direction is
// unknown and the weaker side (1 + t) is taken.
double fn_Direction_Factor_APISand(double d, double theta, double t);
// True when the factor is 1 + t: the deflection d pushes the pile toward
// the side theta falls to, or there is no deflection.
bool fn_Toward_Slope_APISand(double d, double theta);

// Shallow, deep and governing ultimate resistance at one point.
struct API_Sand_Resistance {
    double Pus;  // shallow (wedge) resistance, force/length
    double Pud;  // deep (flow-around) resistance, force/length
    double pu;   // the lesser of the two
    double R;    // direction factor of sloping ground (1 on level ground)
    API_Sand_Coefficients C;  // for the report
};
// z is the depth of the wedge geometry (the equivalent depth of the layering
// correction), z_t the true depth below the ground surface, theta the
// effective slope angle (radians, signed) and d the signed deflection.
API_Sand_Resistance fn_pu_APISand(const Sand_Angles& G, double rd_Gamma, double z, double z_t, double b,
                                  double theta, double d);
// The same for the direction of loading given: b_Toward as
// fn_Toward_Slope_APISand gives it.
API_Sand_Resistance fn_pu_APISand_Toward(const Sand_Angles& G, double rd_Gamma, double z, double z_t, double b,
                                         double theta, bool b_Toward);

// One curve: its factor A, ultimate resistance, subgrade modulus k and true
// depth below the ground surface.
struct API_Sand_Curve {
    double A;
    double pu;   // force/length
    double k;    // subgrade modulus, force/length^3
    double z_t;  // length
};
// Resistance at y >= 0 without multipliers; 0 at the ground surface and
// where the sand offers no ultimate resistance.
double fn_p_APISand(const API_Sand_Curve& C, double y);

// Step of the 17 printed deflections: (pi/16) A pu / (k z_t), so that the
// last point reaches tanh(pi) of A pu; 0.05 in (0.00127 m) where k z_t = 0.
double fn_Print_Step_APISand(const API_Sand_Curve& C, bool b_SI);

void Compute_PY_APISand(int i_Layer);

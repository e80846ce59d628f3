// Equivalent depths of the soil layers for the layering correction, and the
// resistances of the deposits that the march and the integrals share.
#pragma once

#include "soil/soil_model_catalogue.h"

constexpr double rd_Np_Flow_Around = 9.0;      // flow-around factor of soft and stiff clay without free water
constexpr double rd_Np_Flow_Around_BW = 11.0;  // flow-around factor of stiff clay with free water
constexpr double rd_Wedge_Cohesion_BW = 2.83;  // cohesion term of the wedge of stiff clay with free water

// Once per run, before the first load case: the equivalent depth X_Eq_bgs of
// the top of every layer and the integrals F0 and F1 of the ultimate
// resistance. Returns true when their table is due in the report (more than
// one layer, and the march of an equivalent depth did not stop the run).
bool fn_Compute_Layering_Correction();

// F1 of layer L: Simpson's rule over 100 panels of the ultimate resistance
// along the part of the layer above the pile tip, with the layer's own model
// (the F1 integrand of its catalogue row) at its equivalent depths.
void Compute_F1(int i_Layer);

// Properties of a layer taken once at its top T for the march of its
// equivalent depth (analysis units, the friction angle in degrees).
struct Layer_Top_Properties {
    double T;        // depth of the layer's top below the pile head
    double c;        // strength of the layer's top point
    double ca;       // mean strength from the ground surface to T (stiff clay with free water)
    double phi_deg;  // friction angle of the layer's top point, degrees
    double gamma;    // mean effective unit weight from the ground surface to T
    double b;        // pile width at T
    double J;        // J factor of the soft clays (0.5 when not above 0)
    // Sands and cemented silt: the wedge resistance gamma' z (w1 z + w2 b)
    // and the flow-around resistance gamma' b z w3, from phi_deg.
    double w1, w2, w3;
};

// The properties of layer L at its top, with the sand coefficients of its
// deposit.
Layer_Top_Properties fn_Layer_Top_Properties(int i_Layer, Layering_Deposit i_Deposit);

// Ultimate resistance of a deposit of the layer's soil alone at the depth z
// below its virtual ground surface (0 without a deposit expression), and the
// test that the soil at the top already resists as deep soil.
double fn_Layer_Deposit_Resistance(Layering_Deposit i_Deposit, const Layer_Top_Properties& P, double z);
bool fn_Layer_Top_Is_Deep(Layering_Deposit i_Deposit, const Layer_Top_Properties& P);

// --- Resistances shared by the march and by F1 ------------------------------

// Soft clay (Matlock 1970): the wedge with the unit-weight term at zt and
// the J term at ze, at most the flow-around value; cyclic loading reduces it.
double fn_pu_Soft_Clay_Deposit(double c, double b, double rd_Gamma, double J, double zt, double ze, bool b_Cyclic);
// Stiff clay without free water (Welch and Reese 1972).
double fn_pu_Stiff_Clay_Without_Water(double c, double b, double rd_Gamma, double zt, double ze);
// Stiff clay with free water (Reese, Cox and Koop 1975) from the wedge value
// pc and the ratio r = z/b.
double fn_pu_Stiff_Clay_With_Water(double pc, double r, bool b_Cyclic);

// Wedge and flow-around coefficients of a sand deposit: the wedge
// resistance is gamma' z (w1 z + w2 b), the flow-around resistance
// gamma' b z w3. Sand after Reese, Cox and Koop (1974); API sand and
// cemented silt after API RP 2A.
struct Sand_Deposit_Factors {
    double w1, w2, w3;
};
Sand_Deposit_Factors fn_Sand_Deposit_Factors(Layering_Deposit i_Deposit, double rd_Phi_Deg);
// Factor A of API sand at z for the width b (static or cyclic loading).
double fn_API_A(double z, double b);
// Factor A of the sand tables (Reese, Cox and Koop 1974) at z / b.
double fn_Sand_Table_A(double z, double b);

// Equivalent depths of the soil layers for the layering correction.
#pragma once

#include <string_view>

// Once per run, before the first load case: the equivalent depth X_Eq_bgs of
// the top of every layer, the integrals F0 and F1 of the ultimate resistance,
// and their table in the output report file.
void Compute_Layering_Correction();

// F1 of layer L: Simpson's rule over 100 panels of the ultimate resistance
// along the part of the layer above the pile tip, with the layer's own model
// at its equivalent depths.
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
// model.
Layer_Top_Properties fn_Layer_Top_Properties(int i_Layer, std::string_view c_Code);

// Ultimate resistance of a deposit of the layer's soil alone at the depth z
// below its virtual ground surface (0 for a code without such an
// expression), and the test that the soil at the top already resists as
// deep soil.
double fn_Layer_Deposit_Resistance(std::string_view c_Code, const Layer_Top_Properties& P, double z);
bool fn_Layer_Top_Is_Deep(std::string_view c_Code, const Layer_Top_Properties& P);

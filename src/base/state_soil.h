// Soil profile: Soil_Layers, Soil_Points and User_PY_Curves. Written by the
// soil-layer reader (and made contiguous by KGO); read by the echo, the
// layering correction and the p-y generators.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
//
// Units: the reader stores every value as the input data file gives it
// (depths in ft or m; unit weights in pcf or kN/m3; cohesion and residual
// strength in psf or kPa; rock strengths, moduli and cone resistance in psi or
// kPa; subgrade moduli in pci or kN/m3; friction angles in degrees; user p-y
// curves in in and lb/in or m and kN/m). In US customary runs the depths, the
// unit weights and the strengths in psf are converted once after the input
// echo; every other column keeps its input unit for the whole run.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

constexpr int Max_Soil_Points = 2 * Max_Layers;  // two soil points per layer: top and bottom
constexpr int Max_User_PY_Points = 49;           // points of one user p-y curve

// One column of the user p-y curves: curve k = 1..Max_Soil_Points (one per
// soil point), row j = 0..Max_User_PY_Points. Every access is range-checked.
struct User_PY_Column {
    Table<Table<double, Max_User_PY_Points, 0>, Max_Soil_Points> a_Curve;

    double& operator()(int k, int j) { return a_Curve(k)(j); }
    const double& operator()(int k, int j) const { return a_Curve(k)(j); }
};

struct Soil_State {
    // Soil_Layers: one entry per layer c = 1..i_Number_of_Layers, in the
    // order of the input. Written by the soil-layer reader; the layer tops are
    // made contiguous by KGO (top of layer c+1 := bottom of layer c, which is
    // why the tops hold one entry more). Rewritten by each SOIL LAYERS section.
    int i_Number_of_Layers;                                // accepted layers, 1..Max_Layers after reading
    double X_Ground_Surface_bph;                           // ground surface below the pile head: top of layer 1 as read
    Table<int, Max_Layers> i_SoilLayer_py_Type;            // soil model code 1..20 (its row in the soil model catalogue, src/soil)
    Table<double, Max_Layers + 1> X_Layer_Top_bph;         // top of layer c below the pile head
    Table<double, Max_Layers> X_Layer_Bot_bph;             // bottom of layer c below the pile head
    Table<double, Max_Layers> rd_k_Top;                    // subgrade modulus k at the layer top, pci or kN/m3 (0: model default); "WeakRock": initial rock modulus E_ir, psi or kPa
    Table<double, Max_Layers> rd_k_Bot;                    // the same at the layer bottom; some p-y models repair it in place
    Table<double, Max_Layers> X_Eq_bgs;                    // equivalent depth of layer tops; -12345 not yet computed
    Table<bool, Max_Layers> b_Layer_PY_Done;               // layer was dispatched with rock-type layers counted (Num_Layers_Done > 0); set, never cleared, in a run

    // Soil_Points: two points per layer, point 2c-1 at the top and point 2c
    // at the bottom of layer c, 1..Num_Soil_Points in use. Written by the
    // soil-layer reader from the property lines of each layer's p-y model;
    // a column that a model does not read keeps what was there before (zero
    // after the start of a run). Read by the echo and the p-y models.
    int Num_Soil_Points;                                   // 2 * i_Number_of_Layers
    Table<double, Max_Soil_Points> X_Soil_Point_bph;       // depth of the point below the pile head
    Table<double, Max_Soil_Points> rd_Gamma_Eff;           // effective unit weight, pcf or kN/m3
    Table<double, Max_Soil_Points> rd_Cu;                  // undrained shear strength, psf or kPa; weak rock and vuggy limestone: uniaxial compressive strength of the rock, psi or kPa
    Table<double, Max_Soil_Points> rd_Phi;                 // friction angle, degrees
    Table<double, Max_Soil_Points> rd_Eps50;               // strain at half the peak deviator stress (0: model default)
    Table<double, Max_Soil_Points> rd_J;                   // J factor of soft clay ("SoftClyJ")
    Table<double, Max_Soil_Points> rd_RQD;                 // rock quality designation, percent ("WeakRock")
    Table<double, Max_Soil_Points> rd_SPT_N;               // SPT blow count per ft or per 0.3 m: N60 ("Piedmont"), (N1)60-cs ("HyLiqSnd")
    Table<double, Max_Soil_Points> rd_qc;                  // cone tip resistance, psi or kPa
    Table<double, Max_Soil_Points> rd_E_Dilatometer;       // dilatometer modulus, psi or kPa ("Piedmont")
    Table<double, Max_Soil_Points> rd_E_Pressuremeter;     // pressuremeter modulus, psi or kPa ("Piedmont")
    Table<double, Max_Soil_Points> rd_k_Elastic;           // elastic subgrade modulus, pci or kN/m3 ("Elast SG")
    Table<double, Max_Soil_Points> rd_qu_Rock;             // uniaxial compressive strength of massive rock, psi or kPa
    Table<double, Max_Soil_Points> rd_HB_mi;               // Hoek-Brown constant mi of massive rock, from the rock type; set by the reader
    Table<double, Max_Soil_Points> rd_GSI;                 // geological strength index of massive rock (bottom point := top point)
    Table<double, Max_Soil_Points> rd_Poisson;             // Poisson's ratio of massive rock
    Table<double, Max_Soil_Points> rd_Em;                  // rock mass modulus, psi or kPa (above 0: used as given; else computed from rd_Ei and rd_GSI)
    Table<double, Max_Soil_Points> rd_Ei;                  // intact rock modulus, psi or kPa
    Table<double, Max_Soil_Points> rd_k_rm;                // strain factor k_rm of weak rock, dimensionless
    Table<double, Max_Soil_Points> rd_Residual_Strength;   // residual shear strength of liquefied sand, psf or kPa ("HyLiqSnd")
    Table<int, Max_Soil_Points> i_Rock_Type;               // rock type 1..71 of massive rock, selects mi (bottom point := top point)
    Table<int, Max_Soil_Points> i_Field_Test_Type;         // "Piedmont" field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT

    // The depth column of the effective-unit-weight table and its count,
    // filled by the reader with the same values as X_Soil_Point_bph and
    // Num_Soil_Points, and converted with them. The echo reads it under the
    // name X_Gamma_Point_bph.
    int Num_Unit_Weight_Points;                            // equals Num_Soil_Points
    Table<double, Max_Soil_Points> X_Unit_Weight_Point_bph; // depth of unit-weight point k below the pile head
    double X_Gamma_Point_bph(int k) const { return X_Unit_Weight_Point_bph(k); }

    // User_PY_Curves: one curve per soil point k of a "User p-y" layer (top
    // and bottom of the layer). Written by the soil-layer reader, which
    // accepts only curves of 2..Max_User_PY_Points points with deflections
    // increasing from point to point and a non-zero deflection at point 2
    // (the initial modulus is the secant to point 2). Row 0 of rd_User_PY_p
    // holds the depth of the curve below the pile head; rows
    // 1..Num_User_PY_Points(k) the points, y in in or m, p in lb/in or kN/m.
    Table<int, Max_Soil_Points> Num_User_PY_Points;        // points of curve k
    User_PY_Column rd_User_PY_y;                           // deflection y of point j of curve k
    User_PY_Column rd_User_PY_p;                           // resistance p of point j of curve k; row 0: depth of the curve
};

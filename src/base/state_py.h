// p-y curves: the state of the p-y generator frame, of the layering
// correction, of the p-y curves printed at output depths and of the p-y
// records the generators keep between passes. Written by the soil
// subsystem (the strength lookups, the dispatch, the layering correction,
// the generators in print mode and their kept records) and by the routines
// that place the nodes or the p-y curves at output depths; read by the p-y
// generators, the load-case iteration and the writer of the printed curves.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"
#include "base/state_loads.h"

#include <array>
#include <cstdint>

constexpr int Num_Printed_PY_Points = 17;  // points of every printed p-y curve

// One printed point: the deflection and resistance of the multiplied curve
// (y-multiplier times y, p-multiplier times p), length and force/length.
struct PY_Printed_Point {
    double y;
    double p;
};

// Which block a printed curve is reported with: the criterion that computed it.
enum class PY_Printed_Form : int {
    None = 0,
    Soft_Clay,
    Sand,
    Elastic_Subgrade,
    Soft_Clay_J,                // soft clay with the layer's J: the soft clay values
    Stiff_Clay_Free_Water,
    Stiff_Clay_No_Free_Water,
    Stiff_Clay_With_k,          // stiff clay without free water with a given k: its values
    Loess,
    User_Curves,                // user-input curves: the common values only
    Cemented_Silt,
    Weak_Rock,
    Vuggy_Limestone,
    Massive_Rock,
    API_Sand,
    Liquefied_Sand,
    Hybrid_Liquefied_Sand,
    Piedmont_Residual,
};

// Values of a printed sand curve (Reese et al.), analysis units.
struct PY_Printed_Sand {
    double z_e;              // depth below the ground surface used by the curve (equivalent or true)
    double gamma;            // average effective unit weight, force/length^3
    double phi_deg;          // friction angle, degrees
    double k;                // subgrade modulus k_py, force/length^3
    double Ka, Kp, K0;       // active, passive and at-rest coefficients
    double Pst, Psd, Ps;     // wedge, flow-around and governing resistance, force/length
    double A, B;             // coefficients of the static or cyclic curve at z/b
    double C, n, m;          // parabola coefficient and exponent, slope of the line
    double y_k, p_k;         // end of the initial line on the parabola, length and force/length
    double y_m, p_m;         // b/60 and B Ps
    double y_u, p_u;         // 3b/80 and A Ps
    double kx;               // initial slope k z, force/length^2
    int i_Shape;             // 1 normal, 2 tri-linear, 3 bi-linear, 0 none
    bool b_Default_k;        // k is the default of the criterion (the layer gives none)
    bool b_True_Depth;       // a rock-type layer lies above: the true depth, no layering correction
};

// Values of a printed soft clay curve (Matlock), analysis units.
struct PY_Printed_Soft_Clay {
    double z_e;              // depth of the J term below the ground surface
    double gamma;            // average effective unit weight, force/length^3
    double c;                // undrained shear strength, force/length^2
    double eps50;            // epsilon-50 (given or default)
    double J;                // Matlock's J
    double Xr;               // transition depth, length
    double pu_s, pu_d;       // wedge c b Np and flow-around 9 c b resistances on flat ground, force/length
    double y50;              // deflection at half the ultimate resistance, length
    double F_Positive, F_Negative, F;  // sloping-ground factors for +y, -y and the one applied
    double pu, p3;           // ultimate resistance and the cyclic plateau, force/length
};

// Values of a printed stiff clay curve with free water (Reese, Cox and Koop),
// analysis units.
struct PY_Printed_Stiff_Clay_Free_Water {
    double z_e;              // depth of the wedge terms below the ground surface
    double c;                // undrained shear strength at the depth, force/length^2
    double ca;               // average strength above the depth, force/length^2
    double gamma;            // average effective unit weight, force/length^3
    double k;                // subgrade modulus, force/length^3
    double eps50;            // epsilon-50 (given or default)
    double y50;              // b eps50, length
    double As, Ac;           // static and cyclic coefficients at z_e / b
    double pct, pcd, pc;     // wedge (with the sloping-ground factor), flow-around and governing resistance, force/length
    double pu;               // residual resistance of the curve, force/length
};

// Values of a printed stiff clay curve without free water (Welch and Reese),
// with or without a given initial modulus, analysis units.
struct PY_Printed_Stiff_Clay {
    double z_e;              // depth of the wedge terms below the ground surface
    double c;                // undrained shear strength, force/length^2
    double gamma;            // average effective unit weight, force/length^3
    double eps50;            // epsilon-50 (given or default)
    double k;                // initial modulus of the curve with k, force/length^3
    double pct, pcd, pu;     // wedge (with the sloping-ground factor), flow-around and ultimate resistance, force/length
    double y50;              // 2.5 eps50 b, length
    double N;                // number of cycles the curve is made for (1 under static loading)
};

// Values of a printed loess curve.
struct PY_Printed_Loess {
    double qc;               // cone tip resistance at the depth, force/length^2 as input (psi or kPa)
    double qc_Adjusted;      // the same reduced near the pile head
    bool b_Near_Head;        // the depth along the pile is less than two pile widths
    double Ei;               // initial modulus pu / yr, force/length^2
    double pu0;              // 0.409 qc, force/length^2
    double pu;               // ultimate resistance, force/length
    double N;                // number of cycles the curve is made for (1 under static loading)
};

// Values of a printed elastic subgrade curve.
struct PY_Printed_Elastic_Subgrade {
    double k;                // subgrade modulus at the depth, force/length^3
};

// Values of a printed cemented silt curve (c-phi soil), analysis units.
struct PY_Printed_Cemented_Silt {
    double z_e;              // depth of the wedge below the ground surface (equivalent or true)
    double gamma;            // average effective unit weight, force/length^3
    double c;                // cohesion, force/length^2
    double phi_deg;          // friction angle, degrees
    double k;                // subgrade modulus, force/length^3
    double A, B;             // coefficients of the static or cyclic curve at z/b
    double y_m, y_u;         // b/60 and 3b/80, length
    double Pu_Phi, Pu_c;     // frictional and cohesive parts of the resistance, force/length
    double Pm, Pu;           // resistance at y_m and ultimate resistance, force/length
    double m, n, C;          // slope of the line, exponent and coefficient of the parabola
    double y_k, p_k;         // end of the initial line on the parabola (type 1)
    double y_mu, p_mu;       // end of the initial line on the line (type 2)
    double y_ur;             // end of the initial line at Pu (type 3), length
    int i_Type;              // 1 with the parabola, 2 tri-linear, 3 bi-linear
};

// Values of a printed weak rock curve (Reese 1997), analysis units.
struct PY_Printed_Weak_Rock {
    double gamma;            // average effective unit weight, force/length^3
    double qu;               // uniaxial compressive strength, force/length^2
    double Eir;              // initial rock modulus, force/length^2
    double RQD;              // rock quality designation, percent
    double k_rm;             // strain factor
    double Alpha_r;          // strength reduction 1 - RQD/150
    double Xr;               // depth below the top of the rock, length
    double K_ir;             // initial modulus of the curve, force/length^2
    double Yrm;              // k_rm b, length
    double Y_A;              // end of the initial line, length
    double Pu;               // ultimate resistance, force/length
};

// Values of a printed vuggy limestone curve (Reese and Nyman 1978).
struct PY_Printed_Vuggy_Limestone {
    double qu;               // uniaxial compressive strength, force/length^2
};

// Values of a printed massive rock curve (Liang, Yang and Nusairat 2009),
// analysis units; stresses force/length^2, resistances force/length.
struct PY_Printed_Massive_Rock {
    double EI;               // bending stiffness of the pile, force length^2
    double qu;               // uniaxial compressive strength
    double gamma;            // average effective unit weight, force/length^3
    double nu;               // Poisson's ratio
    double mi, GSI;          // Hoek-Brown constant and geological strength index
    double H;                // socket depth below the top of the rock, length
    double mb, a, s;         // Hoek-Brown constants of the rock mass
    double Ei, Em;           // intact and rock mass moduli
    bool b_Em_Given;         // Em given as input (else computed from Ei and GSI)
    double sigma1s, sigma3s; // principal stresses of the shallow resistance
    double sigma1d, sigma3d; // principal stresses of the deep resistance
    double tau_max;          // largest interface shear stress
    double P_active;         // active pressure of the deep resistance
    double cs, phis;         // equivalent cohesion and friction (radians), shallow
    double C1, C2, C3, C4, C5;  // terms of the shallow wedge, force/length
    double cd, phid;         // equivalent cohesion and friction (radians), deep
    double p_us, p_ud, p_u;  // shallow, deep and governing ultimate resistance
    double K_i;              // initial modulus, force/length^2
};

// Values of a printed API sand curve (API RP 2A), analysis units.
struct PY_Printed_API_Sand {
    double z_e;              // depth below the ground surface used by the shallow resistance (equivalent or true)
    double gamma;            // average effective unit weight, force/length^3
    double phi_deg;          // friction angle, degrees
    double A;                // factor A of the static or cyclic curve
    double k;                // subgrade modulus k_py, force/length^3
    double C1, C2, C3;       // coefficients of the level-ground resistances
    double Pus, Pud, pu;     // shallow, deep and governing ultimate resistance, force/length
    bool b_Default_k;        // the layer gives no k: the default of the criteria
    bool b_True_Depth;       // a rock-type layer lies above: the true depth, no layering correction
};

// Values of a printed liquefied sand curve (Rollins et al. 2005).
struct PY_Printed_Liquefied_Sand {
    double b_m;              // pile width, m
    double gamma;            // average effective unit weight, force/length^3
    double z_r;              // depth of the coefficients, m
    double A, B, C;          // coefficients of p = Pd A (B y)^C, kN/m and mm
    double Pd;               // diameter factor
    double Pu;               // upper limit of the resistance, force/length
    double Yu;               // deflection where it is reached, length
};

// Values of a printed hybrid liquefied sand curve (Franke and Rollins 2013),
// in SI units whatever the run's units, as the model computes them.
struct PY_Printed_Hybrid_Liquefied_Sand {
    double b_m;              // pile width, m
    double gamma;            // average effective unit weight, force/length^3
    double z_r;              // depth of the dilative coefficients, m
    bool b_Sr_From_N;        // the residual strength comes from the blow count
    double N;                // corrected blow count (N1)60-cs
    double Sr_psf;           // residual shear strength, psf
    double eps50;            // epsilon-50 in use
    bool b_Eps50_Given;      // epsilon-50 is the layer's own
    double A, B, C;          // dilative coefficients, kN/m and mm
    double Pd;               // diameter factor
    double y50;              // deflection at half the residual resistance, m
    double pu_res;           // residual ultimate resistance, kN/m
    double Yu_dil, Pu_dil;   // limit of the dilative curve, m and kN/m
    int i_Crossing;          // how the curves cross: 0 unclassified, 1..5 (see the criterion)
    double y_1i, p_1i;       // first crossing, m and kN/m
    double y_2, p_2;         // second crossing (crossings 3 and 4), m and kN/m
    bool b_Last_In_Layer;    // the last printed curve of its layer: the crossing note follows it
};

// Values of a printed Piedmont residual soil curve.
struct PY_Printed_Piedmont {
    int i_Test_Type;         // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    double v;                // test value at the depth (blows or stress)
    double Ei;               // initial modulus, force/length^3
};

// The depth-only values of one node's p-y curve as its criterion keeps them
// between the passes of a load case: the criterion's own record, copied
// into bytes (the soil subsystem reads and writes it, see
// soil/py_node_cache.h), with the key under which it was made.
constexpr int Max_PY_Kept_Bytes = 512;  // bytes of the largest record of a criterion
struct PY_Kept_Point {
    std::int64_t i_Node_Set_Up;          // node set-up the record was made in; 0: nothing kept
    std::int32_t i_Layer;                // layer whose criterion made the record
    std::int32_t i_Equivalent_Depth;     // 1: made while the layering correction's equivalent depth applied
    alignas(std::int64_t) std::array<unsigned char, Max_PY_Kept_Bytes> c_Record;  // the criterion's record
};

// One printed p-y curve: where it stands, the values its report block
// states and its points. The part of the criterion named by Form is filled.
struct PY_Printed_Curve {
    PY_Printed_Form Form;                    // None: nothing computed for this curve
    int i_Layer;                             // soil layer of the curve
    double x;                                // vertical depth below the pile head, length
    double z;                                // depth below the ground surface, length
    double b;                                // pile width at the depth, length
    double p_Multiplier, y_Multiplier;       // group-effect multipliers at the depth
    PY_Printed_Sand Sand;
    PY_Printed_Soft_Clay Soft_Clay;        // Soft_Clay and Soft_Clay_J
    PY_Printed_Elastic_Subgrade Elastic_Subgrade;
    PY_Printed_Stiff_Clay_Free_Water Stiff_Clay_Free_Water;
    PY_Printed_Stiff_Clay Stiff_Clay;      // Stiff_Clay_No_Free_Water and Stiff_Clay_With_k
    PY_Printed_Loess Loess;
    PY_Printed_Cemented_Silt Cemented_Silt;
    PY_Printed_Weak_Rock Weak_Rock;
    PY_Printed_Vuggy_Limestone Vuggy_Limestone;
    PY_Printed_Massive_Rock Massive_Rock;
    PY_Printed_API_Sand API_Sand;
    PY_Printed_Liquefied_Sand Liquefied_Sand;
    PY_Printed_Hybrid_Liquefied_Sand Hybrid_Liquefied_Sand;
    PY_Printed_Piedmont Piedmont;
    std::array<PY_Printed_Point, Num_Printed_PY_Points> Points;  // points 1..17 in order
};

struct PY_State {
    // Interface flag of the strength lookups: written by every call of fn_c
    // and fn_HB_qu_at_Depth_X, read right after the call by the models that
    // treat a depth on a layer interface apart (strength warnings).
    bool b_At_Layer_Interface;                             // the depth lies within 1e-6 of an interior soil point

    // Dispatch: the number of layers of a rock-type soil model code
    // ("WeakRock", "Vuggy LS", "MassRock", "Piedmont", "Elast SG") dispatched
    // so far in the current pass. Reset by every dispatch site before its
    // pass but the start-of-case rock pre-pass, which counts on from what the
    // last pass left; the p-y-at-depths routine sets it per layer from
    // b_Layer_PY_Done.
    // The models with the layering correction use the equivalent depth only
    // while it is 0.
    int Num_Layers_Done;                                   // rock-type layers dispatched above, this pass

    // Print mode: the vertical depth of printed curve k, 1..Num_PY_Output_Depths,
    // below the pile head (the output depth itself; the pile batter is not
    // applied). Written by the p-y-at-depths routine, read by the generators
    // in print mode instead of X_Vert_bph. Length.
    Table<double, Max_PY_Output_Depths> X_Vert_PY;         // vertical depth of printed curve k

    // Printed curves: curve k, 1..Num_PY_Output_Depths, as its generator
    // computed it in print mode. Reset and written per curve by the
    // p-y-at-depths routine and the generators, read by the writer of the
    // printed curves right after. Analysis units.
    Table<PY_Printed_Curve, Max_PY_Output_Depths> PY_Printed;  // printed curve k

    // Kept p-y points: every routine that places the nodes (a load case, a
    // study trial, the output depths and the mesh put back after them)
    // counts a new node set-up, which makes every kept record out of date;
    // 0 before the first set-up of a run, when nothing is kept. The
    // generators write node i's record at its first pass of a set-up and
    // read it at the later passes; nothing is kept in print mode. Cleared
    // per run with the state, so no run reads a record of another.
    std::int64_t i_PY_Node_Set_Up;                         // node set-ups of the run so far
    Extent_Table<PY_Kept_Point, Max_Nodes> PY_Kept;        // record of node i

    // Layering correction: rebuilt by Compute_Layering_Correction once per
    // run, before the first load case; read only by its table. Per layer
    // 1..i_Number_of_Layers (F0 up to one layer more). Force (lbs or kN).
    Table<double, 2 * Max_Layers> rd_F0_Layer;             // integral of p_u along the pile over everything above layer L
    Table<double, 2 * Max_Layers> rd_F1_Layer;             // integral of p_u over layer L with its own model
    Table<bool, Max_Layers> b_Same_Type_As_Above;          // layer L continues a layer of the same model above it
    Table<bool, Max_Layers> b_Rock_Or_Below_Rock;          // layer L is rock of the correction's rock group, or lies below one
};

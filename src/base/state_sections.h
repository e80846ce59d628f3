// Pile sections: Section_Data and Section_End_Points. Written by the section
// readers; read by the echo, the node model and the section analysis.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
//
// Units as read (the readers convert only millimetre input to metres):
// section lengths in ft or m; dimensions, covers and bar sizes in in or m
// (SI input in mm, divided by 1000); areas in in^2 or m^2 (SI input in mm^2,
// divided by 1e6); moments of inertia in in^4 or m^4 (SI input in mm^4,
// divided by 1e12); stresses and moduli in psi or kPa; forces in lbs or kN;
// moments in in-lb or kN-m.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

constexpr int Max_Bars = 300;              // bars or strands of one section
constexpr int Max_Conc_Curve_Points = 100; // points of a user stress-strain curve of concrete
constexpr int Max_User_Thrusts = 100;      // axial thrusts with a user bending curve
constexpr int Max_User_Curve_Points = 150; // points of one user bending curve

// Section type codes of i_Section_Type (after the reader's normalisation of
// the hollow-core code -3 to 3 and the moment-curvature code -13 to 13).
constexpr int i_Type_Rect_Concrete = 0;        // rectangular reinforced concrete pile
constexpr int i_Type_Drilled_Shaft = 1;        // round drilled shaft, bored or cast-in-drilled-hole pile
constexpr int i_Type_Shaft_With_Casing = 2;    // drilled shaft with permanent casing
constexpr int i_Type_Casing_And_Core = 3;      // drilled shaft with casing and steel core
constexpr int i_Type_Steel_Pipe = 4;           // steel pipe pile
constexpr int i_Type_Prestressed_Round = 5;    // round prestressed concrete pile
constexpr int i_Type_Prestressed_Round_Void = 6;  // circular prestressed pile with a void
constexpr int i_Type_Prestressed_Square = 7;   // square prestressed concrete pile
constexpr int i_Type_Prestressed_Square_Void = 8; // square prestressed pile with a void
constexpr int i_Type_Prestressed_Octagon = 9;  // octagonal prestressed concrete pile
constexpr int i_Type_Prestressed_Octagon_Void = 10;  // octagonal prestressed pile with a void
constexpr int i_Type_Elastic = 11;             // elastic pile
constexpr int i_Type_Elastic_Plastic = 12;     // elastic pile with a plastic moment capacity
constexpr int i_Type_User_Curves = 13;         // user moment-EI or moment-curvature curves
constexpr int i_Type_Micropile = 14;           // length and shear capacity only
constexpr int i_Code_Hollow_Core = -3;         // input code: type 3 with a hollow core
constexpr int i_Code_User_Mphi = -13;          // input code: type 13 given as moment and curvature

// Elastic shape codes of i_Elastic_Shape (section types 11 and 12).
constexpr int i_Shape_Rectangular = 1;
constexpr int i_Shape_Circular = 2;
constexpr int i_Shape_Pipe = 3;
constexpr int i_Shape_H_Strong_Axis = 4;       // H-pile bent about its strong axis
constexpr int i_Shape_H_Weak_Axis = 5;         // H-pile bent about its weak axis
constexpr int i_Shape_Embedded_Pole = 6;       // pole in a drilled hole

// Strand pattern codes of i_Strand_Pattern (auto-positioned strands).
constexpr int i_Pattern_Circle = 0;
constexpr int i_Pattern_Square_1 = 1;          // extra pair of strands in the rows
constexpr int i_Pattern_Square_2 = 2;          // extra pair of strands on the sides

// Section_Data: one record per pile section s = 1..Num_Sections, section 1
// at the pile head. Written by the section readers (each type fills only its
// own fields; the rest keep what an earlier section of that number left);
// the section analysis adds the axial capacities and places bar circles
// again. Read by the echo, the node model and the section analysis.
struct Section_Data {
    int i_Section_Type;                            // section type 0..14 (codes above)
    double rd_Section_Length;                      // length of the section, ft or m (above 0)
    double rd_Shear_Capacity;                      // shear capacity (top value for type 12); 0 or less: none given
    double rd_Shear_Capacity_Bot;                  // shear capacity at the bottom (type 12)
    bool b_Shear_Capacity_Given;                   // rd_Shear_Capacity > 0
    double X_Section_Top_bph;                      // depth of the section top below the pile head, ft or m (types 0, 11, 12)
    double X_Section_Bot_bph;                      // depth of the section bottom below the pile head, ft or m (types 0, 11, 12)

    // Dimensions, in or m.
    // Diameter; width of square and octagonal piles; outside diameter of a
    // casing or pipe; type 0: the rectangle depth; elastic shape 6: the hole.
    double rd_Diameter;
    double rd_Rect_Depth;                          // depth of a rectangle in the plane of bending (type 0)
    double rd_Rect_Width;                          // width of a rectangle across the plane of bending (type 0)
    double rd_Chamfer;                             // corner chamfer (types 7, 8)
    double rd_Void_Diameter;                       // diameter of the void (types 6, 8, 10)

    // Permanent casing (types 2, 3) or steel pipe (type 4); steel core (type 3).
    double rd_Casing_Wall;                         // wall thickness of the casing or pipe, in or m
    double rd_Casing_Fy;                           // yield stress of the casing or pipe, psi or kPa
    double rd_Casing_E;                            // elastic modulus of the casing or pipe, psi or kPa
    double rd_Core_OD;                             // outside diameter of the steel core, in or m
    double rd_Core_Wall;                           // wall thickness of the steel core, in or m
    double rd_Core_Fy;                             // yield stress of the core, psi or kPa
    double rd_Core_E;                              // elastic modulus of the core, psi or kPa
    bool b_FillCoreWithConcrete;                   // core filled with concrete (code 3) or hollow (code -3)

    // Concrete (types 0 to 3 and 5 to 10).
    double rd_Fc;                                  // compressive strength f'c, psi or kPa (above 0)
    double rd_Aggregate_Size;                      // maximum aggregate size, in or m
    bool b_Default_Ft;                             // tensile strength from the concrete model
    double rd_Ft;                                  // tensile strength given by the user, psi or kPa
    bool b_User_Conc_Curve;                        // stress-strain curve given by the user
    int Num_Conc_Points;                           // points of the user curve, 0..Max_Conc_Curve_Points
    Table<double, Max_Conc_Curve_Points> rd_Conc_Strain;  // strain of point j
    Table<double, Max_Conc_Curve_Points> rd_Conc_Stress;  // stress of point j, psi or kPa

    // Reinforcing bars (types 0 to 3).
    int NumBars;                                   // bars of the section, 0..Max_Bars (0 for "No rebar")
    double rd_Rebar_Fy;                            // yield stress of the bars, psi or kPa
    double rd_Rebar_E;                             // modulus of the bars, psi or kPa; of tendons: ksi (US) or kPa, set with the tendon type
    bool b_Rebar_In_Circle;                        // bars in bundles on a circle (else listed one by one)
    int i_Num_Bundles;                             // bundles of a bar circle, 1..300
    int Num_Bars_Per_Bundle;                       // bars per bundle of a bar circle, 1..3
    double rd_Bar_Diameter;                        // diameter of one bar of a bar circle, in or m
    double rd_Bar_Area;                            // area of one bar of a bar circle, in^2 or m^2
    double rd_Concrete_Cover;                      // clear cover of the bar circle (inside the casing for types 2, 3), in or m
    double rd_Cage_Offset;                         // offset of the cage centre from the pile centre, added to y, in or m

    // Per bar or strand k = 1..NumBars or 1..Num_Strands.
    Table<double, Max_Bars> rd_Bar_A;              // diameter, in or m
    Table<double, Max_Bars> rd_Bar_B;              // area, in^2 or m^2
    Table<double, Max_Bars> rd_Bar_X;              // centre x from the section centre, in or m
    Table<double, Max_Bars> rd_Bar_Y;              // centre y from the section centre, in or m
    Table<int, Max_Bars> i_Bar_Code;               // bar size code of a listed bar, as read (shown in the report)

    // Prestressing strands (types 5 to 10).
    bool b_Auto_Strands;                           // strands positioned by a pattern
    int i_Strand_Type;                             // tendon type 0..5 (PCI 250, 270, 300 strand, smooth 145 and 160 ksi bar, deformed bar)
    int i_Auto_Strand_Size;                        // size code of all auto-positioned strands
    Table<int, Max_Bars> i_Strand_Size;            // size code of strand k in the tendon table of its type
    int Num_Strands;                               // strands of the section, 0..Max_Bars
    int i_Strand_Pattern;                          // pattern of auto-positioned strands (codes above; others place none)
    double rd_Prestress_1;                         // initial prestressing force, lbs or kN
    double rd_Prestress_2;                         // fraction of loss of prestress
    double rd_Strand_Cover;                        // cover of auto-positioned strands, in or m
    double rd_Strand_Dia;                          // diameter of strand 1, used to place auto-positioned strands, in or m
    double rd_Strand_Area;                         // area of strand 1 of auto-positioned strands, in^2 or m^2
    bool b_Same_Strand_Area;                       // every strand has rd_Strand_Area (the readers leave it false: rd_Bar_B per strand)
    double rd_Strand_Fpu;                          // ultimate strength fpu of the tendons, psi in both unit systems

    // Elastic (type 11) and elastic-plastic (type 12) sections.
    int i_Elastic_Shape;                           // shape 1..6 (codes above)
    double rd_Elastic_E;                           // elastic modulus, psi or kPa
    double rd_Elastic_Width_Top;                   // width at the top: rectangle width, round diameter, H flange width, pole diameter; in or m
    double rd_Elastic_Width_Bot;                   // the same at the bottom (not read for H-piles)
    double rd_Elastic_Depth_Top;                   // depth of a rectangle or H-pile, or pipe wall thickness, at the top; in or m
    double rd_Elastic_Depth_Bot;                   // the same at the bottom (H-piles: the top value)
    double rd_Flange_Thickness;                    // H-pile flange thickness, as read (report only)
    double rd_Web_Thickness;                       // H-pile web thickness, as read (report only)
    double rd_Elastic_Area_Top;                    // cross-section area at the top, in^2 or m^2
    double rd_Elastic_Area_Bot;                    // the same at the bottom
    double rd_Elastic_I_Top;                       // moment of inertia at the top, in^4 or m^4
    double rd_Elastic_I_Bot;                       // the same at the bottom
    double rd_Plastic_Moment_Top;                  // plastic moment at the top, in-lb or kN-m (type 12)
    double rd_Plastic_Moment_Bot;                  // the same at the bottom (type 12)
    bool b_Tapered_Section;                        // shapes 1, 2, 3, 6 whose top and bottom inertias differ

    // User bending curves (type 13): curve t = 1..Num_User_Thrusts, point
    // k = 1..Num_User_MEI_Points(t).
    bool b_User_MEI_Input;                         // curves given as moment and EI (code 13)
    bool b_User_Mphi_Input;                        // curves given as moment and curvature (code -13)
    int Num_User_Thrusts;                          // curves, 1..Max_User_Thrusts
    Table<double, Max_User_Thrusts> rd_User_Thrust;            // axial thrust of curve t, lbs or kN
    Table<int, Max_User_Thrusts> Num_User_MEI_Points;          // points of curve t, 1..Max_User_Curve_Points
    Extent_Table2<double, Max_User_Curve_Points, Max_User_Thrusts> rd_User_M;    // moment of point k of curve t, in-lb or kN-m
    Extent_Table2<double, Max_User_Curve_Points, Max_User_Thrusts> rd_User_EI;   // EI of point k, lb-in^2 or kN-m^2
    Extent_Table2<double, Max_User_Curve_Points, Max_User_Thrusts> rd_User_Phi;  // curvature of point k, rad/in or rad/m

    // Written by the section analysis before the load cases.
    double rd_Sect_Axial_Capacity;                 // nominal axial capacity in compression, lbs or kN
    double rd_Sect_Tensile_Capacity;               // nominal axial capacity in tension (negative), lbs or kN

    // Zero bytes in the whole record, the user curves (nearly all of its
    // bytes) only in the points they used.
    void Clear_Used() {
        rd_User_M.Clear_Used();
        rd_User_EI.Clear_Used();
        rd_User_Phi.Clear_Used();
        Clear_Bytes_Between(this, &rd_User_M);
        Clear_Bytes_Between(&rd_User_M + 1, &rd_User_EI);
        Clear_Bytes_Between(&rd_User_EI + 1, &rd_User_Phi);
        Clear_Bytes_Between(&rd_User_Phi + 1, this + 1);
    }
};

struct Section_State {
    int Num_Sections;                                      // pile sections, at most 20 (0 or less: the echo stops the run)
    int i_Section;                                         // section in process
    int Num_Section_End_Points;                            // 2 per section (also for a count of 0 or less, held at the int range); 0 until read
    double rd_Pile_Length;                                 // sum of the section lengths

    // Section_Data of every section, s = 1..Num_Sections.
    Extent_Table<Section_Data, Max_Sections> Section;

    // Section_End_Points: point 2s-1 at the top and 2s at the bottom of
    // section s, 1..Num_Section_End_Points. Written by the section readers
    // (a micropile section adds none); the node model interpolates along
    // them. Units as read; the unit conversion after the echo changes them.
    Table<double, Max_Section_End_Points> X_Section_Point_bph;  // depth below the pile head, ft or m
    Table<double, Max_Section_End_Points> D_Section_Point;      // width used for the p-y curves, in or m
    Table<double, Max_Section_End_Points> rd_Section_Point_3;   // pole diameter of an embedded pole, in or m
    Table<double, Max_Section_End_Points> I_Section_Point;      // moment of inertia, in^4 or m^4
    Table<double, Max_Section_End_Points> E_Section_Point;      // elastic modulus, psi or kPa
    Table<double, Max_Section_End_Points> A_Section_Point;      // area, in^2 or m^2
};

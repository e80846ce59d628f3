// Section analysis working records: Section_Work (the section in process),
// Section_Slices (its horizontal slices), Section_Curve_Work (its
// moment-curvature points per thrust level), Section_Labels (the unit labels
// of the section reports) and Mphi_Tables (the finished curves of every
// section). The first four are overwritten for every section by the section
// driver, the set-up, the slicing, the material models, the neutral-axis
// search and the moment sum; Mphi_Tables is written by the section analyses
// and read by the nodal EI update and the reports.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
//
// Units of the section analysis: US customary runs work in inches, kips and
// ksi (the input psi, lbs and in-lb divided by 1000 when the section is set
// up), SI runs in metres, kN and kPa. Strains are dimensionless and
// compression is positive. Curvatures are in rad/in or rad/m.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

#include <array>

constexpr int Max_Slices = 100;                 // horizontal slices of a section (always 100 in use)
constexpr int Max_Polygon_Points = 300;         // points of an outline or clipped polygon
constexpr int Max_Work_Bars = 300;              // bars or strands of the section in process
constexpr int Max_Work_Cores = 12;              // entries of the core diameter table (entry 1 in use)
constexpr int Max_Mphi_Points = 150;            // points of one moment-curvature curve
constexpr int Max_Mphi_Levels = 100;            // axial thrust levels of one section
constexpr int Max_Mphi_Columns = 12;            // column positions of a moment-curvature level table
constexpr int Num_Mphi_Resistance_Factors = 3;  // strength reduction factors of the capacity summary

// A polygon or a list of points: x in column 1 and y in column 2.
using Polygon_Table = Table2<double, Max_Polygon_Points, 2>;
// One value per moment-curvature point k (1..150) and thrust level j (1..100).
using Curve_Point_Table = Extent_Table2<double, Max_Mphi_Points, Max_Mphi_Levels>;

// Internal codes of the section analysis, set by the section driver from the
// section type and compared by the slicing, the material models, the force
// and moment sums.
// Shape codes: how the section is sliced and which materials it holds.
constexpr int i_Shape_Rectangle = 1;             // rectangle, bars
constexpr int i_Shape_Rectangle_Core = 2;        // rectangle, bars, one circular core or void
constexpr int i_Shape_Circle = 3;                // circle, bars
constexpr int i_Shape_Circle_Core = 5;           // circle, bars, one circular void
constexpr int i_Shape_Cased_Circle = 6;          // circle in a casing, bars
constexpr int i_Shape_Cased_Circle_Core = 7;     // casing, bars, steel core pipe, core concrete
constexpr int i_Shape_Steel_Pipe = 9;            // steel pipe wall only (held as a casing)
constexpr int i_Shape_Polygon = 10;              // polygon of 8 points, bars
constexpr int i_Shape_Polygon_Voids = 11;        // polygon of 8 points, bars, circular voids
// Concrete model codes (i_Conc_Model, i_Core_Conc_Model).
constexpr int i_Conc_None = 1;                   // no concrete: every stress 0
constexpr int i_Conc_Parabolic = 2;              // parabola to f'c, straight line to 0.85 f'c at 0.0038
// Reinforcement codes (i_Reinf_Code).
constexpr int i_Reinf_None = 1;                  // no bars (steel pipe)
constexpr int i_Reinf_Bars = 2;                  // reinforcing bars of yield stress fy
constexpr int i_Reinf_PCI_250 = 4;               // tendon type 0: PCI 250 strand
constexpr int i_Reinf_PCI_270 = 5;               // tendon type 1: PCI 270 strand
constexpr int i_Reinf_Grade_300 = 6;             // tendon type 2: grade 300 strand
constexpr int i_Reinf_Smooth_145 = 7;            // tendon type 3: smooth 145 ksi bars
constexpr int i_Reinf_Smooth_160 = 8;            // tendon type 4: smooth 160 ksi bars
constexpr int i_Reinf_Deformed = 9;              // tendon type 5: deformed bars
// Unit system of the section analysis (i_Sect_Units).
constexpr int i_Sect_USCS = 1;                   // inches, kips, ksi
constexpr int i_Sect_SI = 2;                     // metres, kN, kPa

// Section_Work: the section in process. Written by the section driver (the
// copy of the section's input record, converted to the work units), by the
// set-up before the moment-curvature analysis (depth, slices, turned
// objects, prestress) and by the capacity routines; read by the slicing, the
// material models, the force and moment sums and the reports. Overwritten
// for every section; a field that a section type does not set keeps what the
// section before it left.
struct Section_Work {
    // Slicing and codes.
    int Num_Slices;                                        // slices, 100 for every section
    double rd_Num_Slices;                                  // the same number as a real
    int i_Shape_Code;                                      // i_Shape_* above
    int i_Conc_Model;                                      // concrete outside cores, i_Conc_*
    int i_Core_Conc_Model;                                 // concrete inside a steel core, i_Conc_*
    int i_Reinf_Code;                                      // i_Reinf_*
    int i_Sect_Units;                                      // i_Sect_USCS or i_Sect_SI
    int i_Section_Kind;                                    // kind derived from the section type by the driver
    int i_Section_Type_Work;                               // section type 0..14 of the section in process
    int i_Max_Curve_Points;                                // 150, the length of every curve

    // Dimensions and turned geometry, in or m.
    double rd_Sect_Depth;                                  // driver's depth in the bending direction
    double rd_Sect_Width;                                  // driver's width across the bending direction
    double rd_Depth;                                       // working depth D (polygon: y extent after turning)
    double rd_Width;                                       // working width of a rectangle
    double rd_Y_Min;                                       // lowest y of the turned outline
    double rd_Y_Max;                                       // highest y of the turned outline
    double rd_Slice_Thickness;                             // t = |D| / rd_Num_Slices
    Table2<double, 2, 2> rd_Rotation;                      // (1,1) cos a, (2,1) sin a, (1,2) -sin a, (2,2) cos a
    int Num_Stations;                                      // 1
    double rd_Station_Position;                            // 0
    Table<double, 1> rd_Load_Direction;                    // loading direction, degrees (0)
    bool b_Tapered;                                        // false for every analysed section
    int Num_Outline_Points;                                // 4 (rectangle) or 8 (polygon)
    Table<double, Max_Polygon_Points> rd_Outline_X;        // outline x, counter-clockwise, centred
    Table<double, Max_Polygon_Points> rd_Outline_Y;        // outline y
    Polygon_Table rd_Outline_Rot;                          // outline turned by rd_Rotation

    // Bars or strands.
    int Num_Bars_Work;                                     // bars or strands, 0..300
    Table<double, Max_Work_Bars> rd_Bar_Dia_Work;          // diameter of each bar or strand
    Table<double, Max_Work_Bars> rd_Bar_Area_Work;         // area of each bar or strand
    Table<double, Max_Work_Bars> rd_Bar_X_Work;            // bar centre x
    Table<double, Max_Work_Bars> rd_Bar_Y_Work;            // bar centre y
    Polygon_Table rd_Bar_XY_Rot;                           // bar centres turned; column 2 is Ybar
    bool b_Bars_In_Circle_Work;                            // bars placed on a circle
    double rd_Bar_Area_Single;                             // area of one bar of a bar circle
    double rd_Bar_Spacing;                                 // edge-to-edge spacing of a bar circle
    double rd_Min_Bar_Spacing;                             // drilled shafts: smallest clear spacing of two bars
    int i_Min_Spacing_Bar_1;                               // lower bar number of the pair that has it
    int i_Min_Spacing_Bar_2;                               // higher bar number of the pair
    int i_First_Strand_Size;                               // size code of strand 1 (fy of deformed tendons)

    // Circular cores or voids.
    int Num_Voids;                                         // 0 or 1
    Table<double, Max_Work_Cores> rd_Core_OD_Work;         // outer diameter of each core or void
    Table<double, Max_Polygon_Points> rd_Void_X;           // core or void centre x
    Table<double, Max_Polygon_Points> rd_Void_Y;           // core or void centre y
    Polygon_Table rd_Core_XY_Rot;                          // centres turned; column 2 is rd_Core_Y
    double rd_Core_Wall_Work;                              // wall of the steel core pipe, 0 for a void
    bool b_Core_Filled;                                    // core filled with concrete

    // Casing, steel pipe and steel core; stresses ksi or kPa.
    double rd_Casing_Wall_Work;                            // wall of the casing or of the steel pipe
    double rd_Casing_Fy_Work;                              // yield stress of the casing or pipe
    double rd_Casing_E_Work;                               // modulus of the casing or pipe
    double rd_Core_Fy_Work;                                // yield stress of the steel core pipe
    double rd_Core_E_Work;                                 // modulus of the steel core pipe
    double rd_Casing_Area;                                 // pi/4 (D^2 - d^2) of the casing ring
    double rd_Casing_I;                                    // pi/64 (D^4 - d^4) of the casing ring
    double rd_Core_Area;                                   // pi/4 (D^2 - d^2) of the core ring
    double rd_Core_I;                                      // pi/64 (D^4 - d^4) of the core ring
    double rd_Gross_Area;                                  // gross area of the section's outline
    double rd_Pipe_Area;                                   // steel pipe: wall area, in^2 or m^2
    double rd_Pipe_Radius;                                 // steel pipe: D/2
    double rd_Pipe_Fy;                                     // steel pipe: yield stress as input (psi or kPa)
    double rd_Pipe_E;                                      // steel pipe: modulus as input (psi or kPa)
    double rd_Pipe_I;                                      // steel pipe: moment of inertia
    double rd_Pipe_Z;                                      // steel pipe: plastic modulus D^3/6 - (D-2t)^3/6

    // Materials; stresses and moduli ksi (US) or kPa (SI).
    double rd_Fc_Work;                                     // concrete strength f'c
    double rd_Eps_Cu;                                      // limiting concrete strain (0.003 or 0.002)
    double rd_Aggregate_Work;                              // maximum aggregate size
    double rd_Cover_Work;                                  // cover of the bars (or strands)
    double rd_Rebar_Fy_Work;                               // yield stress fy of the bars, fpu of tendons
    double rd_Rebar_E_Work;                                // modulus of the bars or tendons
    double rd_Ec;                                          // concrete modulus
    double rd_Fr;                                          // concrete tensile strength, negative
    double rd_Eps_Peak;                                    // strain eps0 at the peak of the concrete curve
    double rd_Eps_Fracture;                                // cracking strain of the concrete, negative

    // Prestress and axial capacities (forces kips or kN, compression positive).
    double rd_Prestress_Initial;                           // initial prestressing force Pi (lb or kN)
    double rd_Prestress_Loss;                              // fraction of loss of prestress
    double PrestressingStrainInConcrete;                   // uniform concrete strain from prestress after losses
    double rd_Steel_Prestrain;                             // strain added to the tendon strains (negative: tension)
    double rd_Prestress_Steel_Area;                        // As of the tendons (sum of the slice bar areas)
    bool b_Prestress_Report_Done;                          // prestress block written for this section
    double rd_Prestress_Conc_Area;                         // Ac of the prestress after losses (sum of the slice areas)
    double rd_Prestress_Conc_Stress;                       // f_pc, concrete stress after losses
    double rd_PCI_Mn_Estimate;                             // PCI estimate of the nominal moment, kip-in or kN-m
    double rd_PCI_Service_Load;                            // PCI unfactored axial load capacity N, kips or kN
    Text<35> c_Mn_Estimate_Label;                          // label of the PCI moment estimate
    double rd_Pn_Compression;                              // nominal axial compression capacity
    double rd_Pn_Tension;                                  // nominal axial tension capacity, negative
    double rd_P_Cracking;                                  // axial tension that cracks the concrete, negative
    double rd_Steel_Area_Sum;                              // bar area used in the last capacity
    double rd_Conc_Area;                                   // concrete area used for the cracking load

    // State flags of the thrust level in process; raised by the material
    // models during every force evaluation, cleared per level.
    bool b_Curve_Done;                                     // the curve of the level has ended
    bool b_Steel_Yielded;                                  // a bar, casing, pipe or core has yielded (sticky)
    bool b_Concrete_Cracked;                               // concrete cracked in the last evaluation
    bool b_Precracked_Tension;                             // thrust of the level is a tension beyond cracking

    // Axial force of the last evaluation, kips or kN.
    double rd_Conc_Force;                                  // concrete outside cores
    double rd_Rebar_Force;                                 // bars or tendons
    double rd_Casing_Force;                                // casing or steel pipe wall
    double rd_Core_Force;                                  // steel core pipe
    double rd_Core_Conc_Force;                             // concrete inside a filled core
    double rd_Total_Axial_Force;                           // sum of the parts of the shape code

    // Neutral-axis search (depths in or m below the compression face).
    double rd_Neutral_Axis_Depth;                          // trial depth c of the last slice strains
    double rd_Trial_Curvature;                             // curvature phi of the last slice strains
    double rd_NA_Start;                                    // start of the next search (previous point's result)
    double rd_Axial_Force_Function;                        // f(c) = force at c minus the target thrust
    double rd_dfdy;                                        // central-difference derivative of f at c
    double rd_NA_Step;                                     // Newton correction of the last iteration

    // Bending moment parts of the last point, kip-in or kN-m, about mid-depth.
    double rd_Conc_Moment;                                 // concrete outside cores
    double rd_Core_Conc_Moment;                            // concrete inside a filled core
    double rd_Rebar_Moment;                                // bars or tendons
    double rd_Core_Moment;                                 // steel core pipe
    double rd_Casing_Moment;                               // casing, or the wall of a steel pipe

    // Work data of the geometry routines.
    Polygon_Table rd_Clip_Poly;                            // polygon clipped by Polygon_Area_Below
    int Num_Clip_Points;                                   // its point count
    Table<bool, Max_Polygon_Points> b_Clip_Inside;         // vertex i lies on or below the clip line
    Table<double, Max_Polygon_Points> rd_Cum_Area;         // cumulative circle areas of the slicing
};

// Section_Slices: per-slice tables of the section in process, slice k = 1 at
// the compression face (top) to Num_Slices at the bottom. Written by the
// set-up (SliceY), the slicing (areas, depths), the material models
// (strains, stresses) and the force sum (forces); read by the moment sum and
// the extreme-stress columns. Rewritten for every section and every trial
// depth of the neutral axis. Areas in^2 or m^2, stresses ksi or kPa, forces
// kips or kN.
struct Section_Slices {
    Table<double, Max_Slices, 0> SliceY;                   // boundaries: (0) the top, (k) the bottom of slice k
    Table<double, Max_Slices> rd_Slice_Depth;              // mid-height of slice k below the top face
    Table<double, Max_Slices> rd_Slice_Conc_Area;          // net concrete outside any core
    Table<double, Max_Slices> rd_Slice_Bar_Area;           // bars or strands
    Table<double, Max_Slices> rd_Slice_Casing_Area;        // casing or pipe wall
    Table<double, Max_Slices> rd_Slice_Core_Area;          // steel core ring (for a void: the void)
    Table<double, Max_Slices> rd_Slice_Core_Conc_Area;     // concrete inside a filled core
    Table<double, Max_Slices> rd_Slice_Strain;             // strain at mid-height
    Table<double, Max_Slices> rd_Slice_Conc_Stress;        // concrete outside cores
    Table<double, Max_Slices> rd_Slice_Core_Conc_Stress;   // concrete inside a filled core
    Table<double, Max_Slices> rd_Slice_Bar_Stress;         // bars or tendons (0 where the slice holds none)
    Table<double, Max_Slices> rd_Slice_Casing_Stress;      // casing or pipe wall
    Table<double, Max_Slices> rd_Slice_Steel_Stress;       // steel core pipe
    Table<double, Max_Slices> rd_Slice_Conc_Force;         // stress times area of the same parts
    Table<double, Max_Slices> rd_Slice_Core_Conc_Force;
    Table<double, Max_Slices> rd_Slice_Bar_Force;
    Table<double, Max_Slices> rd_Slice_Casing_Force;
    Table<double, Max_Slices> rd_Slice_Steel_Force;
    int i_Core_Top_Slice;                                  // slice holding the top of the core's outer circle
    int i_Core_Bottom_Slice;                               // slice holding its bottom
    double rd_Total_Conc_Area;                             // sum of rd_Slice_Conc_Area
    double rd_Total_Rebar_Area;                            // sum of rd_Slice_Bar_Area
    double rd_Total_Core_Conc_Area;                        // sum of rd_Slice_Core_Conc_Area
};

// Section_Curve_Work: the moment-curvature points of the section in
// process, point k (1..150) of thrust level j (1..100). Written by the
// moment-curvature analysis, the neutral-axis search and the moment sum;
// read by the store step and the section reports. Per section.
struct Section_Curve_Work {
    Table<double, Max_Mphi_Levels> rd_Sect_Thrust;         // thrust of each level, kips or kN
    int Num_Sect_Thrusts;                                  // levels of this section
    int i_Thrust_Level;                                    // level j in process
    int i_curve;                                           // point k in process
    Curve_Point_Table rd_Curvature;                        // curvature of the point
    Curve_Point_Table rd_Moment;                           // bending moment, kip-in or kN-m
    Curve_Point_Table rd_EI;                               // secant stiffness M / phi, kip-in^2 or kN-m^2
    Curve_Point_Table rd_NA_Depth;                         // neutral-axis depth below the top face
    Curve_Point_Table rd_Strain_Top;                       // strain of the top face
    Curve_Point_Table rd_Strain_Bottom;                    // strain of the bottom face
    Curve_Point_Table rd_Max_Conc_Stress;                  // largest concrete stress over the slices
    Curve_Point_Table rd_Max_Bar_Stress;                   // bar or strand stress of largest magnitude, signed
    Curve_Point_Table rd_Max_Casing_Stress;                // casing or pipe stress of largest magnitude, signed
    Curve_Point_Table rd_Max_Core_Stress;                  // steel core stress of largest magnitude, signed
    Curve_Point_Table rd_Tension_Strain;                   // least bar strain of the point (tension mark T)
    Extent_Table2<std::array<char, 3>, Max_Mphi_Points, Max_Mphi_Levels> c_Point_Flags;  // marks: ' '/C, ' '/T, ' '/Y/Z
    Table<int, Max_Mphi_Levels> Num_Curve_Points;          // points computed for each level
    Table<double, Max_Mphi_Levels> rd_Mn_Work;             // nominal moment capacity, kip-in or kN-m
    Table<double, Max_Mphi_Levels> rd_Mn_Strain;           // top-face strain at which it was taken
    bool b_Sect_Thrusts_Pruned;                            // EI-only run: levels outside the capacities dropped
    // Factored capacities of each level for the strength reduction factors
    // b = 1..3 of the capacity summary: the moment phi Mn and the secant EI
    // of the curve at that moment. Written after the last level.
    Table2<double, Num_Mphi_Resistance_Factors, Max_Mphi_Levels> rd_Factored_Moment;  // kip-in or kN-m
    Table2<double, Num_Mphi_Resistance_Factors, Max_Mphi_Levels> rd_Factored_EI;      // kip-in^2 or kN-m^2
    double rd_Phi_Increment;                               // current curvature increment

    // Column layout of the level tables of the report: set by the table
    // heading of each level, read by the level's rows.
    Table<int, Max_Mphi_Columns> Mphi_Column_Codes;        // column code at each position, 0: no column
    int i_Mphi_Cell_Width;                                 // width of a numeric cell, 13 (16 narrow)
    int i_Mphi_Gap;                                        // blanks after a numeric cell, 1 (3 narrow)
};

// Section_Labels: unit labels of the section reports, blank padded, set by
// the section driver for every section from i_Sect_Units.
struct Section_Labels {
    Text<8> c_Label_Length;                                // "in" / "m"
    Text<8> c_Label_Stress;                                // "ksi" / "kPa"
    Text<8> c_Label_Force;                                 // "kips" / "kN"
    Text<8> c_Label_Curvature;                             // "rad/in" / "rad/m"
    Text<8> c_Label_Area;                                  // "sq. in." / "sq. m"
    Text<8> c_Label_Inertia;                               // "in^4" / "m^4"
    Text<8> c_Unit_EI8;                                    // "kip-in^2" / "kN-m^2"
};

// Mphi_Tables: the finished moment-curvature curves, section s (1..20),
// thrust level l (1..100), point k (1..150), reached as M_Table(s, l)(k).
// Written by the moment-curvature analysis, the elastic and elastic-plastic
// sections and the user curves; read by the nodal EI update, the choice of
// thrust level of a load case and the LRFD reports. Entries beyond the
// current counts keep older contents. (The thrust levels themselves,
// rd_Thrust_Level and Num_Thrust_Levels, live with the load data.)
struct Mphi_Tables {
    Extent_Table2<Table<double, Max_Mphi_Points>, Max_Sections, Max_Mphi_Levels> Phi_Table;  // curvature, rad/in or rad/m
    Extent_Table2<Table<double, Max_Mphi_Points>, Max_Sections, Max_Mphi_Levels> M_Table;    // moment, kip-in or kN-m
    Extent_Table2<Table<double, Max_Mphi_Points>, Max_Sections, Max_Mphi_Levels> EI_Table;   // M / phi, kip-in^2 or kN-m^2
    Table2<double, Max_Sections, Max_Mphi_Levels> Mn_Table;  // nominal moment capacity, lb-in (US) or kN-m (SI)
    Table2<int, Max_Sections, Max_Mphi_Levels> Num_Mphi_Points;  // points of each curve, 0..150
    // Highest entry of c_MvsEI_Report_Name given to a moment-against-
    // curvature report file in this run (0 before the first); a section
    // takes the names after it, so that no two curves share a file.
    int i_Last_MvsEI_Name;
    int i_MvsEI_Name_Base;                                 // entry before the first name of the section last stored
    // Nodes of the elastic-plastic section last analysed that were given a
    // plastic moment, in order, with the elastic EI at each (input force
    // and length units), for the runtime message file.
    int Num_Plastic_Nodes;
    Table<int, Max_Nodes> i_Plastic_Node;                  // node number
    Table<double, Max_Nodes> rd_Plastic_Node_EI;           // E I at the node's depth
};

// Section_Thrust_Lists (section analysis driver): the axial thrusts at which
// the tables of section s were made, levels 1..Num_Section_Thrusts(s), kips
// or kN. Written by the section analysis driver after each section's
// analysis. A section of user bending curves brings thrusts of its own; in
// runs that compute the bending stiffness only, the run's thrust list is
// kept for the sections after it, and each section's own list is here.
// Cleared per run.
struct Section_Thrust_Lists {
    Table<int, Max_Sections> Num_Section_Thrusts;          // levels of section s
    Table2<double, Max_Sections, Max_Mphi_Levels> rd_Section_Thrust;  // thrust of level l of section s
};

struct Section_Work_State : Section_Work, Section_Slices, Section_Curve_Work, Section_Labels, Mphi_Tables,
                            Section_Thrust_Lists {};

// The soil model catalogue: one row for every soil model code 1..20 of a
// layer line. A row says what the engine does with a layer of that code: its
// p-y generator and how the dispatch, the layering correction and the
// interface rules treat it, the values of its property lines in file order,
// and what the soil echo and the summary of input soil properties show.
// Each p-y criterion exports its row from its own file; nothing outside
// src/soil compares soil model codes, everything reads its row here.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

constexpr int Num_Soil_Model_Codes = 20;  // codes 1..20 of the layer line

// The p-y generator of a criterion: every node of the node range set by the
// caller gets its secant modulus (or, in print mode, its printed curve).
using PY_Generator = void (*)(int i_Layer);

// Soil classes of the interface rules of the strength lookups.
enum class Soil_Class { None = 0, Cohesive = 1, Cohesionless = 2, Rock = 3, User_Input = 4, Elastic = 5 };

// Unit of a soil property as the input file gives it (US customary / SI).
enum class Unit_Kind : unsigned char {
    None,              // ratio, factor, count or type number
    Unit_Weight,       // pcf / kN/m3, converted to pci
    Shear_Strength,    // psf / kPa, converted to psi
    Stress,            // psi / kPa: rock strengths, moduli, cone resistance; kept as given
    Subgrade_Modulus,  // pci / kN/m3; kept as given
    Angle,             // degrees
    Blow_Count,        // blows per foot / per 0.3 m
};

// The soil properties of the property lines, each stored in its own column
// of Soil_Points (or, for the two layer moduli, of Soil_Layers).
enum class Soil_Property : unsigned char {
    None,
    Unit_Weight,             // rd_Gamma_Eff: effective unit weight
    Undrained_Strength,      // rd_Cu: undrained shear strength of clay
    Rock_Strength,           // rd_Cu: uniaxial compressive strength of weak rock and vuggy limestone
    Eps50,                   // rd_Eps50: strain at half the peak deviator stress
    J_Factor,                // rd_J: J of soft clay with user J
    Subgrade_k,              // rd_k_Top / rd_k_Bot: subgrade modulus k of the layer's end
    Rock_Initial_Modulus,    // rd_k_Top / rd_k_Bot: initial modulus of weak rock at the layer's end
    Friction_Angle,          // rd_Phi
    SPT_N,                   // rd_SPT_N: SPT blow count
    Residual_Strength,       // rd_Residual_Strength: residual shear strength of liquefied sand
    RQD,                     // rd_RQD: rock quality designation, percent
    k_rm,                    // rd_k_rm: strain factor of weak rock
    Field_Test_Type,         // i_Field_Test_Type: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    Cone_Resistance,         // rd_qc: cone tip resistance
    Dilatometer_Modulus,     // rd_E_Dilatometer
    Pressuremeter_Modulus,   // rd_E_Pressuremeter
    Elastic_Subgrade,        // rd_k_Elastic: elastic subgrade modulus
    Rock_qu,                 // rd_qu_Rock: uniaxial compressive strength of massive rock
    Rock_Type,               // i_Rock_Type: rock type that selects the Hoek-Brown constant mi
    Poisson_Ratio,           // rd_Poisson
    GSI,                     // rd_GSI: geological strength index
    Intact_Modulus,          // rd_Ei: intact rock modulus
    Rock_Mass_Modulus,       // rd_Em: rock mass modulus (0: computed from Ei and GSI)
    Hoek_Brown_mi,           // rd_HB_mi: set from the rock type, not read
};

struct Soil_Property_Info {
    Unit_Kind i_Unit;
    bool b_Integer;          // read into an integer column
    bool b_Layer_Value;      // the top's value holds for the layer: at the bottom it may be left empty
    bool b_Zero_Is_Default;  // 0 asks the p-y criterion for its default value
};

constexpr Soil_Property_Info fn_Property_Info(Soil_Property P) {
    using U = Unit_Kind;
    switch (P) {
        case Soil_Property::Unit_Weight: return {U::Unit_Weight, false, false, false};
        case Soil_Property::Undrained_Strength: return {U::Shear_Strength, false, false, false};
        case Soil_Property::Rock_Strength: return {U::Stress, false, false, false};
        case Soil_Property::Eps50: return {U::None, false, false, true};
        case Soil_Property::J_Factor: return {U::None, false, false, false};
        case Soil_Property::Subgrade_k: return {U::Subgrade_Modulus, false, false, true};
        case Soil_Property::Rock_Initial_Modulus: return {U::Stress, false, false, true};
        case Soil_Property::Friction_Angle: return {U::Angle, false, false, false};
        case Soil_Property::SPT_N: return {U::Blow_Count, false, false, false};
        case Soil_Property::Residual_Strength: return {U::Shear_Strength, false, false, false};
        case Soil_Property::RQD: return {U::None, false, false, false};
        case Soil_Property::k_rm: return {U::None, false, false, false};
        case Soil_Property::Field_Test_Type: return {U::None, true, false, false};
        case Soil_Property::Cone_Resistance: return {U::Stress, false, false, false};
        case Soil_Property::Dilatometer_Modulus: return {U::Stress, false, false, false};
        case Soil_Property::Pressuremeter_Modulus: return {U::Stress, false, false, false};
        case Soil_Property::Elastic_Subgrade: return {U::Subgrade_Modulus, false, false, false};
        case Soil_Property::Rock_qu: return {U::Stress, false, false, false};
        case Soil_Property::Rock_Type: return {U::None, true, true, false};
        case Soil_Property::Poisson_Ratio: return {U::None, false, false, false};
        case Soil_Property::GSI: return {U::None, false, true, false};
        case Soil_Property::Intact_Modulus: return {U::Stress, false, false, false};
        case Soil_Property::Rock_Mass_Modulus: return {U::Stress, false, false, false};
        case Soil_Property::Hoek_Brown_mi: return {U::None, false, false, false};
        case Soil_Property::None: break;
    }
    return {U::None, false, false, false};
}

// The state column of a property at an end of layer c (its top point 2c-1,
// or its bottom point 2c when b_Bottom): the real column, or nullptr for an
// integer property; the integer column, or nullptr for a real one.
double* fn_Real_Property(Soil_Property P, int i_Layer, bool b_Bottom);
int* fn_Integer_Property(Soil_Property P, int i_Layer, bool b_Bottom);

// The values of a property line in file order.
constexpr int Max_Property_Values = 7;
struct Property_Line {
    int Num_Values;
    std::array<Soil_Property, Max_Property_Values> Values;
    constexpr std::span<const Soil_Property> fn_Values() const {
        return std::span<const Soil_Property>(Values.data(), static_cast<std::size_t>(Num_Values));
    }
};
constexpr Property_Line fn_Property_Line(std::initializer_list<Soil_Property> P) {
    Property_Line L{0, {}};
    for (Soil_Property p : P) L.Values[static_cast<std::size_t>(L.Num_Values++)] = p;
    return L;
}

// The layer block of the soil echo: which property lines and notes follow
// the four lines every block has.
enum class Echo_Block : unsigned char {
    None, Soft_Clay, Soft_Clay_J, Stiff_Clay_Free_Water, Stiff_Clay_No_Free_Water, Stiff_Clay_k, Sand, API_Sand,
    Liquefied_Sand, Hybrid_Liquefied_Sand, Weak_Rock, Vuggy_Limestone, Cemented_Silt, Loess, Piedmont,
    Elastic_Subgrade, User_PY, Massive_Rock
};

// The optional columns of the summary of input soil properties, in print
// order. A row fills a column with one of its properties; the column is
// printed when a layer of the profile fills it.
enum Summary_Column : int {
    Col_Cohesion = 1,
    Col_Friction = 2,
    Col_Uniaxial = 3,
    Col_RQD = 4,
    Col_E50_Or_krm = 5,
    Col_J = 6,
    Col_kpy = 7,
    Col_Rock_Mass_Modulus = 8,
    Col_GSI = 9,
    Col_Test_Type = 10,      // the field test's name, printed with the value of column 11 as one pair
    Col_Test_Property = 11,
    Col_Elastic_Subgrade = 12,
    Col_Intact_Modulus = 13,  // columns 13..15 are printed for every layer once switched on
    Col_HB_mi = 14,
    Col_Poisson = 15,
};
constexpr int Num_Summary_Columns = 15;

struct Summary_Cell {
    Summary_Column i_Column;
    Soil_Property i_Property;
};
using Summary_Cells = std::array<Soil_Property, Num_Summary_Columns + 1>;  // entry 0 unused
constexpr Summary_Cells fn_Summary_Cells(std::initializer_list<Summary_Cell> C) {
    Summary_Cells A{};
    for (const Summary_Cell& c : C) A[static_cast<std::size_t>(c.i_Column)] = c.i_Property;
    return A;
}

// A text with the blanks that centre it in its field.
struct Placed_Text {
    int i_Blanks;  // leading blanks
    std::string_view c_Text;
};

// The soil model name of the summary: two lines of the table and one long
// form; empty texts print as blank fields.
struct Soil_Model_Names {
    Placed_Text Line1;
    Placed_Text Line2;
    Placed_Text Long_Name;
};

// A point of the layering correction's integral F1 of layer i_Layer.
struct Layering_Point {
    int i_Layer;
    int i_Panel;      // 0..100, the point of Simpson's rule
    double x;         // depth below the pile head
    double zt;        // true depth below the ground surface
    double ze;        // equivalent depth
    double b;         // pile width at x
    double rd_Gamma;  // mean effective unit weight from the ground surface to x
};
// Ultimate resistance of the layer's model at a point of F1, force/length.
using Layering_pu = double (*)(const Layering_Point& P);

// The deposit expressions of the equivalent-depth march of the layering
// correction.
enum class Layering_Deposit : unsigned char {
    None, Soft_Clay, Soft_Clay_User_J, Stiff_Clay_Free_Water, Stiff_Clay_No_Free_Water, Sand, API_Sand,
    Cemented_Silt
};

struct Soil_Model_Row {
    std::string_view c_Code;          // code text of the layer line (no trailing blanks)
    int i_Code;                       // code number 1..20
    bool b_Has_PY_Criterion;          // false: the reader refuses the code, unless the moduli are kept
    bool b_Keeps_Starting_Moduli = false;  // no criterion: the layer keeps the starting moduli of each case
    PY_Generator Generator;           // nullptr: the criterion is not part of this build (Runtime Error 90)
    bool b_Layers_Below_True_Depth;   // layers below it use their true depth, not the equivalent depth
    bool b_Layering_Rock_Group;       // layering correction: from here down every layer keeps its true depth
    Layering_Deposit i_Deposit;       // march of the equivalent depth (None: the layer keeps its true depth)
    Layering_pu pu_Layering;          // its F1 integrand; nullptr: no resistance counted
    Soil_Class i_Class;               // interface rules, strength at the interface above 0
    Soil_Class i_Class_No_Strength;   // interface rules, strength at the interface 0 or less
    bool b_User_Curves;               // the layer gives p-y curves instead of property lines
    bool b_Starts_Own_Moduli;         // sets its moduli at the starting deflections of each load case
    bool b_Starts_Own_Moduli_In_Studies = false;  // and of each step or trial of the studies
    Property_Line Properties;         // the values of each property line, in file order
    Echo_Block i_Echo_Block;
    std::string_view c_Echo_Title;    // after "Layer " and the layer number
    Soil_Model_Names Names;           // the summary's name of the model
    Summary_Cells Summary;            // the summary columns the row fills, with which property
};

// The row of code number 1..20; nullptr outside.
const Soil_Model_Row* fn_Soil_Model(int i_Code);
// The row of a code text (trailing blanks not significant); nullptr for an
// unknown text. "Undefined" gives the row of code 19.
const Soil_Model_Row* fn_Soil_Model(std::string_view c_Code);
// The row of layer c (by its code number); nullptr for a code outside 1..20.
const Soil_Model_Row* fn_Soil_Model_of_Layer(int i_Layer);
// The code text of code number 1..20; "" outside.
std::string_view fn_Soil_Model_Code(int i_Code);
// All rows, by code number.
std::span<const Soil_Model_Row* const> fn_Soil_Model_Table();

// The row's property line holds property P.
bool fn_Reads_Property(const Soil_Model_Row& Row, Soil_Property P);
// Class of the row for the interface rules, given the strength at the
// interface (cemented silt acts as a clay only when it has strength).
Soil_Class fn_Soil_Class(const Soil_Model_Row* Row, double rd_Strength_at_Interface);

// Conversion of a US customary problem to the analysis units, once per run
// after the input echo: depths and lengths along the pile from feet to
// inches, undrained shear and residual strengths from psf to psi, effective
// unit weights from pcf to pci. Every other input value is read in analysis
// units already (section dimensions in inches, forces in pounds, rock
// strengths and moduli in psi, subgrade moduli in pci, user p-y curves in
// inches and lb/in, soil movements in inches), and the readers convert the
// depths of the LOADING distributed-load profiles themselves. The depths of
// the LRFD distributed-load profiles stay in feet: they are converted where
// the nodal loads are built from them.
#include "input/unit_conversion.h"

#include "base/analysis_state.h"
#include "base/input_counts.h"
#include "base/unit_factors.h"
#include "soil/soil_model_catalogue.h"

namespace {

// Multiplies every entry of a table, used or not, by f.
template <int Hi, int Lo>
void Multiply_Table(Table<double, Hi, Lo>& a, double f) {
    for (int i = Lo; i <= Hi; ++i) a(i) *= f;
}

// Divides every entry of a table, used or not, by d.
template <int Hi, int Lo>
void Divide_Table(Table<double, Hi, Lo>& a, double d) {
    for (int i = Lo; i <= Hi; ++i) a(i) /= d;
}

// Soil point k (2c - 1 at the top, 2c at the bottom of layer c) belongs to
// an accepted layer whose strength column holds the uniaxial compressive
// strength of rock (a stress in psi), not an undrained shear strength in psf.
bool fn_Is_Rock_Strength_Point(int k) {
    const int c = (k + 1) / 2;
    if (c > S.i_Number_of_Layers) return false;
    const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
    return Row != nullptr && fn_Reads_Property(*Row, Soil_Property::Rock_Strength);
}

void Convert_Soil_Profile() {
    S.X_Ground_Surface_bph *= rd_Inches_Per_Foot;
    Multiply_Table(S.X_Unit_Weight_Point_bph, rd_Inches_Per_Foot);
    Multiply_Table(S.X_Soil_Point_bph, rd_Inches_Per_Foot);
    Multiply_Table(S.X_Layer_Top_bph, rd_Inches_Per_Foot);
    Multiply_Table(S.X_Layer_Bot_bph, rd_Inches_Per_Foot);
    Divide_Table(S.rd_Residual_Strength, rd_Square_Inches_Per_Square_Foot);
    Divide_Table(S.rd_Gamma_Eff, rd_Cubic_Inches_Per_Cubic_Foot);

    // The rock strengths in the strength column are in psi as given; they
    // are left exactly as read rather than divided and multiplied back by
    // 144.
    for (int k = 1; k <= Max_Soil_Points; ++k) {
        if (!fn_Is_Rock_Strength_Point(k)) S.rd_Cu(k) /= rd_Square_Inches_Per_Square_Foot;
    }

    // Row 0 of each user-input p-y curve holds the depth of the curve.
    for (int k = 1; k <= Max_Soil_Points; ++k) S.rd_User_PY_p(k, 0) *= rd_Inches_Per_Foot;
}

void Convert_Depth_Profiles() {
    for (int s = 0; s <= Max_Load_Cases; ++s) Multiply_Table(S.X_Soil_Movement_bph(s), rd_Inches_Per_Foot);
    for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) S.X_PY_Output_bph(k) *= rd_Inches_Per_Foot;
    Multiply_Table(S.X_PY_Modifier_bph, rd_Inches_Per_Foot);
}

void Convert_Sections() {
    S.rd_Pile_Length *= rd_Inches_Per_Foot;
    Multiply_Table(S.X_Section_Point_bph, rd_Inches_Per_Foot);
    S.Num_Section_End_Points = fn_Count_Times(S.Num_Sections, 2);
    // Records above the last one in use are zero, and stay zero converted.
    for (int s = 1; s <= S.Section.Used(); ++s) {
        Section_Data& D = S.Section(s);
        D.rd_Section_Length *= rd_Inches_Per_Foot;
        D.X_Section_Top_bph *= rd_Inches_Per_Foot;
        D.X_Section_Bot_bph *= rd_Inches_Per_Foot;
    }
}
}  // namespace

void Convert_US_Input_Units() {
    if (S.b_SI_Units) return;
    if (S.IUNITS == i_USCS) {
        Convert_Sections();
        Convert_Soil_Profile();
        Convert_Depth_Profiles();
    }
    S.b_SI_Units = true;
}

void Convert_SI_Input_Units() { S.b_SI_Units = true; }

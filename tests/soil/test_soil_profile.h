// Small soil profiles, piles and nodes written straight into the shared
// state for the tests of the soil subsystem (analysis units: in, lb, psi,
// pci or m, kN, kPa, kN/m3), and the run files captured in a temporary
// folder.
#pragma once

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "support/run_folder.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace soil_test {

constexpr double rd_Not_Computed = -12345.0;  // X_Eq_bgs before the layering correction

// A cleared state in the unit system, with the labels and the equivalent
// depths as a run starts them.
inline void Start(int i_Units) {
    Clear_Analysis_State();
    S.IUNITS = i_Units;
    S.b_SI_Units = true;
    Set_Unit_Labels(i_Units);
    S.X_Eq_bgs(1) = 0.0;
    S.X_Eq_bgs.Fill(2, Max_Layers, rd_Not_Computed);
}

// Values of one soil point.
struct Point_Values {
    double gamma = 0.0;   // effective unit weight
    double c = 0.0;       // undrained shear strength (rd_Cu)
    double phi = 0.0;     // friction angle, degrees
    double eps50 = 0.0;   // epsilon-50
};

// Adds the next layer with its top and bottom points; the top of layer 1 is
// the ground surface. Returns the layer number.
inline int Add_Layer(int i_Code, double top, double bot, Point_Values T, Point_Values B) {
    const int L = ++S.i_Number_of_Layers;
    S.i_SoilLayer_py_Type(L) = i_Code;
    S.X_Layer_Top_bph(L) = top;
    S.X_Layer_Bot_bph(L) = bot;
    if (L == 1) S.X_Ground_Surface_bph = top;
    const int k = 2 * L - 1;
    S.Num_Soil_Points = 2 * L;
    S.Num_Unit_Weight_Points = 2 * L;
    for (int j = 0; j < 2; ++j) {
        const Point_Values& P = j == 0 ? T : B;
        const double x = j == 0 ? top : bot;
        S.X_Soil_Point_bph(k + j) = x;
        S.X_Unit_Weight_Point_bph(k + j) = x;
        S.rd_Gamma_Eff(k + j) = P.gamma;
        S.rd_Cu(k + j) = P.c;
        S.rd_Phi(k + j) = P.phi;
        S.rd_Eps50(k + j) = P.eps50;
    }
    return L;
}

// A straight pile of one section of width b over its length.
inline void Set_Pile(double rd_Length, double b) {
    S.rd_Pile_Length = rd_Length;
    S.Num_Sections = 1;
    S.Num_Section_End_Points = 2;
    S.X_Section_Point_bph(1) = 0.0;
    S.X_Section_Point_bph(2) = rd_Length;
    for (int k = 1; k <= 2; ++k) {
        S.D_Section_Point(k) = b;
        S.I_Section_Point(k) = 1.0;
        S.E_Section_Point(k) = 1.0;
        S.A_Section_Point(k) = 1.0;
    }
}

// Nodes at the given vertical depths (no batter), all in the node range.
inline void Set_Nodes(std::initializer_list<double> depths) {
    int i = 0;
    for (double x : depths) {
        ++i;
        S.X_bph(i) = x;
        S.X_Vert_bph(i) = x;
    }
    S.Num_Nodes = i;
    S.rd_Increment = S.rd_Pile_Length / 100.0;
    S.i_Layer_First_Node = 1;
    S.i_Layer_Last_Node = i;
}

// The same multipliers over the depth range top..bottom.
inline void Set_Multipliers(double pm, double ym, double top, double bot) {
    S.b_UsePYModifiers = true;
    S.Num_PY_Modifier_Points = 2;
    S.X_PY_Modifier_bph(1) = top;
    S.X_PY_Modifier_bph(2) = bot;
    for (int j = 1; j <= 2; ++j) {
        S.rd_P_Multiplier(j) = pm;
        S.rd_Y_Multiplier(j) = ym;
    }
}

// The report, runtime message and plot files of a test, in a temporary
// folder; Close() ends them and makes their lines readable.
class Captured_Files {
public:
    explicit Captured_Files(const char* c_Tag, char c_Decimal = '.') : Folder_(c_Tag) {
        Files.Report.Open((Folder_.Path() / "report.txt").string(), c_Decimal);
        Files.Message.Open((Folder_.Path() / "message.txt").string(), c_Decimal);
        Files.Plot.Open((Folder_.Path() / "plot.txt").string(), '.');
    }
    ~Captured_Files() { Close(); }
    void Close() {
        Files.Report.Close();
        Files.Message.Close();
        Files.Plot.Close();
    }
    std::vector<std::string> Report() const { return Folder_.Lines("report.txt"); }
    std::vector<std::string> Message() const { return Folder_.Lines("message.txt"); }
    std::vector<std::string> Plot() const { return Folder_.Lines("plot.txt"); }

private:
    ketra_test::Run_Folder Folder_;
};

// True when some line equals the text.
inline bool fn_Has_Line(const std::vector<std::string>& Lines, const std::string& c_Text) {
    for (const std::string& c : Lines) {
        if (c == c_Text) return true;
    }
    return false;
}

}  // namespace soil_test

// Bar circles, square strand patterns and the tendon property table: the
// nominal diameters, areas and ultimate strengths of seven-wire strand of
// the grades 250, 270 and 300 and of smooth and deformed prestressing bars.
#include "section/bar_layouts.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_reader_messages.h"
#include "base/run_errors.h"
#include "base/unit_factors.h"

#include <array>
#include <cmath>
#include <span>

namespace {

constexpr double rd_Two_Pi = 2.0 * rd_Pi;
constexpr double rd_Sin_60 = 0.8660254037844386;  // third bar of a bundle of three sits d sin 60 inside the other two
constexpr double rd_Largest_Bar_Diameter = 100.0; // a bar diameter beyond this is taken as 0
constexpr int Max_Bars_Per_Bundle = 3;

// Tendon moduli: strand, ksi (the unit of the section analysis in US runs)
// and kPa; bars, ksi and kPa.
constexpr double rd_E_Strand_US = 28000.0;
constexpr double rd_E_Strand_SI = 193053204.0;
constexpr double rd_E_Bar_US = 29000.0;
constexpr double rd_E_Bar_SI = 199947761.3;

struct Tendon_Size {
    double rd_Diameter;  // in
    double rd_Area;      // in^2
    double rd_Fpu;       // psi; 0: the strength of the tendon type
};

struct Tendon_Type {
    double rd_Fpu;       // psi; 0: by size
    double rd_E_US;
    double rd_E_SI;
    std::span<const Tendon_Size> Sizes;
};

constexpr std::array<Tendon_Size, 7> PCI_250_Strand = {{
    {0.34, 0.058, 0.0}, {0.25, 0.036, 0.0}, {0.3125, 0.058, 0.0}, {0.375, 0.080, 0.0},
    {0.4375, 0.108, 0.0}, {0.5, 0.144, 0.0}, {0.6, 0.216, 0.0}}};
constexpr std::array<Tendon_Size, 8> PCI_270_Strand = {{
    {0.34, 0.058, 0.0}, {0.375, 0.085, 0.0}, {0.4375, 0.115, 0.0}, {0.5, 0.153, 0.0},
    {0.5, 0.167, 0.0}, {0.5625, 0.192, 0.0}, {0.6, 0.217, 0.0}, {0.7, 0.294, 0.0}}};
constexpr std::array<Tendon_Size, 5> PCI_300_Strand = {{
    {0.375, 0.085, 0.0}, {0.438, 0.115, 0.0}, {0.5, 0.153, 0.0}, {0.5, 0.167, 0.0}, {0.6, 0.217, 0.0}}};
constexpr std::array<Tendon_Size, 6> Smooth_Bar = {{
    {0.75, 0.442, 0.0}, {0.875, 0.601, 0.0}, {1.0, 0.785, 0.0},
    {1.125, 0.994, 0.0}, {1.25, 1.227, 0.0}, {1.375, 1.485, 0.0}}};
constexpr std::array<Tendon_Size, 6> Deformed_Bar = {{
    {0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0}, {1.0, 0.85, 160000.0},
    {1.25, 1.25, 150000.0}, {1.25, 1.25, 160000.0}, {1.375, 1.58, 150000.0}}};

constexpr std::array<Tendon_Type, Num_Tendon_Types> Tendon_Table = {{
    {250000.0, rd_E_Strand_US, rd_E_Strand_SI, PCI_250_Strand},  // 0 PCI 250 strand
    {270000.0, rd_E_Strand_US, rd_E_Strand_SI, PCI_270_Strand},  // 1 PCI 270 strand
    {300000.0, rd_E_Strand_US, rd_E_Strand_SI, PCI_300_Strand},  // 2 PCI 300 strand
    {145000.0, rd_E_Bar_US, rd_E_Bar_SI, Smooth_Bar},            // 3 smooth 145 ksi bar
    {160000.0, rd_E_Bar_US, rd_E_Bar_SI, Smooth_Bar},            // 4 smooth 160 ksi bar
    {0.0, rd_E_Bar_US, rd_E_Bar_SI, Deformed_Bar},               // 5 deformed bar, 150 to 160 ksi
}};

void Raise_Layout_Error(Message_Key key) {
    Write_Message(Message_Route::Report, key);
    Log_Run_Error_Without_Stop_Line(key.i_Stop_Code);
}

void Place_Bar(Bar_Coordinates& X, Bar_Coordinates& Y, int k, double rd_Radius, double rd_Angle) {
    X(k) = rd_Radius * std::cos(rd_Angle);
    Y(k) = rd_Radius * std::sin(rd_Angle);
}

// One side of the square: m strands on x = rd_x. The right side runs
// upwards (i_Direction +1), the left side downwards (-1); with m even the
// pattern is symmetric under a half-turn.
void Place_Side(Bar_Coordinates& X, Bar_Coordinates& Y, int& i, double rd_a, double rd_x, int m,
                int i_Direction) {
    if (m == 1) {
        ++i;
        X(i) = rd_x;
        Y(i) = 0.0;
        return;
    }
    const double rd_s = 2.0 * rd_a / (m + 1);
    const int c = (m - 1) / 2 + 1;
    for (int k = 1; k <= m; ++k) {
        ++i;
        X(i) = rd_x;
        Y(i) = i_Direction * (k - c) * rd_s;
    }
}

// A row of r >= 2 strands from corner to corner on y = rd_y: the bottom
// row runs from x = -a to a (i_Direction +1), the top row from a to -a (-1).
void Place_Row(Bar_Coordinates& X, Bar_Coordinates& Y, int& i, double rd_a, double rd_y, int r,
               int i_Direction) {
    const double rd_Step = 2.0 * rd_a / (r - 1);
    for (int k = 1; k <= r; ++k) {
        ++i;
        X(i) = i_Direction * (-rd_a + (k - 1) * rd_Step);
        Y(i) = rd_y;
    }
}

void Place_Strands_On_Square(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_Width, double rd_Cover,
                             double rd_d, int N, bool b_Extra_In_Rows) {
    if (N < 1 || N > Max_Bars) return;
    const double a = (rd_Width - rd_d) / 2.0 - rd_Cover;

    // Fewer than four strands make no perimeter: one at the centre, two on
    // a diagonal, three on a diagonal through the centre.
    if (N < 4) {
        if (N == 1) {
            X(1) = 0.0;
            Y(1) = 0.0;
            return;
        }
        X(1) = -a;
        Y(1) = -a;
        X(2) = a;
        Y(2) = a;
        if (N == 3) {
            X(3) = 0.0;
            Y(3) = 0.0;
        }
        return;
    }

    const int q = N / 4;
    const int p = (N % 2 == 0) ? N : N - 1;  // strands on the perimeter
    int i_Row = q + 1;
    int i_Side = q - 1;
    if (p == 4 * q + 2) {
        if (b_Extra_In_Rows) {
            i_Row = q + 2;
        } else {
            i_Side = q;
        }
    }

    int i = 0;
    Place_Row(X, Y, i, a, -a, i_Row, +1);
    if (i_Side > 0) Place_Side(X, Y, i, a, a, i_Side, +1);
    Place_Row(X, Y, i, a, a, i_Row, -1);
    if (i_Side > 0) Place_Side(X, Y, i, a, -a, i_Side, -1);
    if (N % 2 == 1) {
        X(N) = 0.0;
        Y(N) = 0.0;
    }
}

}  // namespace

void Autoposition_Bars_Circle(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_D, double rd_Cover,
                              double& rd_d_Bar, int n_Bundles, int n_Per_Bundle, bool& b_Done) {
    if (rd_d_Bar > rd_D) {
        Raise_Layout_Error(Section_Message::Bar_Larger_Than_Pile);
        b_Done = false;
        return;
    }
    if (rd_D <= 0.0) {
        Raise_Layout_Error(Section_Message::Pile_Diameter_Not_Positive);
        b_Done = false;
        return;
    }
    if (rd_Cover <= 0.0) Raise_Layout_Error(Section_Message::Cover_Not_Positive);

    // A circle of more bars than the tables hold is refused with the bundle
    // count error as well.
    const bool b_Per_Bundle_Valid = n_Per_Bundle >= 1 && n_Per_Bundle <= Max_Bars_Per_Bundle;
    const bool b_Bundles_Valid = n_Bundles >= 1 && n_Bundles <= Max_Bars &&
                                 (!b_Per_Bundle_Valid || n_Bundles * n_Per_Bundle <= Max_Bars);
    if (!b_Bundles_Valid) Raise_Layout_Error(Section_Message::Bundle_Count);
    if (!b_Per_Bundle_Valid) Raise_Layout_Error(Section_Message::Bars_Per_Bundle);
    if (std::abs(rd_d_Bar) > rd_Largest_Bar_Diameter) rd_d_Bar = 0.0;
    const double d = rd_d_Bar;

    // Radius of the circle of bar centres, and the angle that one bar
    // diameter subtends there (the two outer bars of a bundle touch).
    const double R = (rd_D - d) / 2.0 - rd_Cover;
    double rd_Beta = 0.0;
    if (R <= 0.0) {
        Raise_Layout_Error(Section_Message::Bar_Circle_Not_Positive);
    } else {
        rd_Beta = d / R;
    }

    X.Fill(0.0);
    Y.Fill(0.0);
    if (b_Bundles_Valid && b_Per_Bundle_Valid) {
        const double rd_dTheta = rd_Two_Pi / n_Bundles;
        for (int b = 1; b <= n_Bundles; ++b) {
            const double rd_Theta = (b - 1) * rd_dTheta;
            switch (n_Per_Bundle) {
                case 1:
                    if (n_Bundles == 1) break;  // a single bar at the centre
                    Place_Bar(X, Y, b, R, rd_Theta);
                    break;
                case 2:
                    if (n_Bundles == 1) {
                        X(1) = -d / 2.0;
                        X(2) = d / 2.0;
                        break;
                    }
                    Place_Bar(X, Y, 2 * b - 1, R, rd_Theta - rd_Beta / 2.0);
                    Place_Bar(X, Y, 2 * b, R, rd_Theta + rd_Beta / 2.0);
                    break;
                default:
                    Place_Bar(X, Y, 3 * b - 2, R, rd_Theta - rd_Beta / 2.0);
                    Place_Bar(X, Y, 3 * b - 1, R, rd_Theta + rd_Beta / 2.0);
                    Place_Bar(X, Y, 3 * b, R - rd_Sin_60 * d, rd_Theta);
                    break;
            }
        }
    }
    b_Done = true;
}

void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_Width, double rd_Cover,
                                   double rd_d, int N, bool& b_Done) {
    b_Done = true;
    Place_Strands_On_Square(X, Y, rd_Width, rd_Cover, rd_d, N, true);
}

void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_Width, double rd_Cover,
                                   double rd_d, int N, bool& b_Done) {
    b_Done = true;
    Place_Strands_On_Square(X, Y, rd_Width, rd_Cover, rd_d, N, false);
}

bool fn_Tendon_Type_Listed(int i_Tendon_Type) { return i_Tendon_Type >= 0 && i_Tendon_Type < Num_Tendon_Types; }

int fn_Largest_Tendon_Size(int i_Tendon_Type) {
    if (!fn_Tendon_Type_Listed(i_Tendon_Type)) return -1;
    return static_cast<int>(Tendon_Table[static_cast<std::size_t>(i_Tendon_Type)].Sizes.size()) - 1;
}

bool fn_Tendon_Size_Listed(int i_Tendon_Type, int i_Size_Code) {
    return i_Size_Code >= 0 && i_Size_Code <= fn_Largest_Tendon_Size(i_Tendon_Type);
}

void Set_Strand_Properties(int k, int i_Tendon_Type, int i_Size_Code) {
    if (!fn_Tendon_Type_Listed(i_Tendon_Type)) return;
    Section_Data& D = S.Section(S.i_Section);
    const Tendon_Type& T = Tendon_Table[static_cast<std::size_t>(i_Tendon_Type)];
    const bool b_SI = S.IUNITS == i_SI;
    D.rd_Rebar_E = b_SI ? T.rd_E_SI : T.rd_E_US;
    if (T.rd_Fpu > 0.0) D.rd_Strand_Fpu = T.rd_Fpu;
    if (!fn_Tendon_Size_Listed(i_Tendon_Type, i_Size_Code)) return;

    const Tendon_Size& Z = T.Sizes[static_cast<std::size_t>(i_Size_Code)];
    if (Z.rd_Fpu > 0.0) D.rd_Strand_Fpu = Z.rd_Fpu;
    D.rd_Bar_A(k) = Z.rd_Diameter;
    D.rd_Bar_B(k) = Z.rd_Area;
    if (b_SI) {
        D.rd_Bar_A(k) *= rd_Metres_Per_Inch;
        D.rd_Bar_B(k) *= rd_Metres_Per_Inch * rd_Metres_Per_Inch;
    }
}

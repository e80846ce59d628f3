// Finite-difference beam-column solver: one pass of the lateral analysis
// with the secant soil moduli of the pass, and the moments, slopes, shears
// and stresses that follow from a solution. Moments are M_i = E_i (y_{i-1} -
// 2 y_i + y_{i+1}) / h^2 and shears V = dM/dx + P dy/dx, so that along the
// pile dV/dx = q - Es y.
#include "analysis/fd_solver.h"

#include "base/analysis_state.h"
#include "base/messages/analysis_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "section/section_props_at_depth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace {

// Work arrays of one pass over the state: node-indexed, with room for the
// phantom node below the tip.
constexpr int Pass_Entries = Max_Nodes + 2;

bool fn_Is_Elastic_Type(int i_Section) {
    const int i_Type = S.Section(i_Section).i_Section_Type;
    return i_Type == i_Type_Elastic || i_Type == i_Type_Elastic_Plastic;
}

char fn_Decimal() { return Files.Report.Decimal_Symbol(); }

std::string fn_ES12_4(double x) { return fn_Format_Scientific(x, 12, 4, fn_Decimal()); }

// The Runtime Error No. 11 block of a small pivot, to the report and then to
// the runtime message file; with the head system's tables when it came from
// the head system.
void Write_Small_Pivot_Block(Message_Route route, bool b_Head_System, int i_Row, double rd_Pivot) {
    const std::string c_Row = fn_Format_Integer(i_Row, 0);
    const std::string c_Pivot = fn_Format_Scientific(rd_Pivot, 12, 5, fn_Decimal());
    Write_Message(route,
                  route == Message_Route::Report ? Analysis_Message::Small_Pivot : Analysis_Message::Small_Pivot_Run,
                  {c_Row, c_Pivot});
    if (!b_Head_System) return;
    Write_Message(route, Analysis_Message::Head_Matrix_Title);
    for (int r = 1; r <= Head_System_Order; ++r) {
        const std::string c_R = fn_Format_Integer(r, 0);
        Write_Message(route, Analysis_Message::Head_Matrix_Row,
                      {c_R, fn_ES12_4(S.rd_Head_Matrix(r, 1)), c_R, fn_ES12_4(S.rd_Head_Matrix(r, 2)), c_R,
                       fn_ES12_4(S.rd_Head_Matrix(r, 3)), c_R, fn_ES12_4(S.rd_Head_Matrix(r, 4)), c_R,
                       fn_ES12_4(S.rd_Head_Matrix(r, 5))});
    }
    Write_Message(route, Analysis_Message::Head_RHS_Title);
    for (int k = 1; k <= Head_System_Order; ++k) {
        Write_Message(route, Analysis_Message::Head_RHS_Entry, {fn_Format_Integer(k, 0), fn_ES12_4(S.rd_Head_RHS(k))});
    }
    Write_Message(route, Analysis_Message::Head_Solution_Title);
    for (int k = 1; k <= Head_System_Order; ++k) {
        Write_Message(route, Analysis_Message::Head_Solution_Entry,
                      {fn_Format_Integer(k, 0), fn_ES12_4(S.rd_Head_Solution(k))});
    }
    Write_Message(route, Analysis_Message::Head_Block_End);
}

void Raise_Small_Pivot(bool b_Head_System, int i_Row, double rd_Pivot) {
    Write_Small_Pivot_Block(Message_Route::Report, b_Head_System, i_Row, rd_Pivot);
    Write_Small_Pivot_Block(Message_Route::Message, b_Head_System, i_Row, rd_Pivot);
    Log_Runtime_Error(11);
}

void Copy_To_Tables(const FD_Head_System& H) {
    for (int r = 1; r <= Head_System_Order; ++r) {
        for (int c = 1; c <= Head_System_Order; ++c) S.rd_Head_Matrix(r, c) = H.A[r - 1][c - 1];
        S.rd_Head_RHS(r) = H.b[r - 1];
        S.rd_Head_Solution(r) = H.x[r - 1];
    }
}

}  // namespace

bool fn_Pivot_Is_Sound(double rd_Pivot, double rd_Scale, double rd_Tolerance) {
    const double rd_Size = std::fabs(rd_Pivot);
    if (!std::isfinite(rd_Pivot) || !(rd_Size >= rd_Pivot_Floor)) return false;
    return rd_Size > rd_Tolerance * rd_Scale;
}

FD_Pivot_Report fn_Eliminate_FD_Band(const FD_Beam_Column& B, const FD_Band_Coefficients& C) {
    const int n = static_cast<int>(B.EI.size()) - 1;
    const double h = B.rd_Increment;
    const double h3 = h * h * h;
    const double h4 = h3 * h;
    const double Q = B.rd_Axial_Load * h * h;
    auto E = [&B](int j) { return B.EI[static_cast<std::size_t>(j == 0 ? 1 : j)]; };
    auto k = [&B](int j) { return B.Es[static_cast<std::size_t>(j)]; };
    auto q = [&B](int j) { return B.q[static_cast<std::size_t>(j)]; };
    auto at = [](std::span<double> a, int j) -> double& { return a[static_cast<std::size_t>(j)]; };
    // Fewer nodes than the head system and the tip rows need: no equations.
    if (n < 4) return {FD_Solve_Status::Band_Pivot, std::max(n, 0), 0.0};

    // Tip node: zero moment (y_{n+1} = 2 y_n - y_{n-1}) and the tip shear force.
    {
        const double S_Tip = E(n) + E(n - 1);
        const double Delta = k(n) * h4 + S_Tip - 2.0 * Q;
        const double Scale = std::fabs(k(n) * h4) + std::fabs(S_Tip) + 2.0 * std::fabs(Q);
        if (!fn_Pivot_Is_Sound(Delta, Scale)) return {FD_Solve_Status::Band_Pivot, n, Delta};
        at(C.rd_Pivot, n) = Delta;
        at(C.rd_Alpha, n) = S_Tip / Delta;
        at(C.rd_Delta, n) = 2.0 * (S_Tip - Q) / Delta;
        at(C.rd_Beta, n) = q(n) * h4 / Delta;
        at(C.rd_Gamma, n) = -2.0 * B.rd_Tip_Shear_Force * h3 / Delta;
    }
    // The node above the tip.
    {
        const int j = n - 1;
        const double G = 2.0 * E(j) - Q;
        const double a_n = at(C.rd_Alpha, n);
        const double d_n = at(C.rd_Delta, n);
        const double Delta = 4.0 * E(j) + E(j - 1) + k(j) * h4 - 2.0 * Q - d_n * G;
        const double Scale = 4.0 * std::fabs(E(j)) + std::fabs(E(j - 1)) + std::fabs(k(j) * h4) + 2.0 * std::fabs(Q) +
                             std::fabs(d_n) * (2.0 * std::fabs(E(j)) + std::fabs(Q));
        if (!fn_Pivot_Is_Sound(Delta, Scale)) return {FD_Solve_Status::Band_Pivot, j, Delta};
        at(C.rd_Pivot, j) = Delta;
        at(C.rd_Alpha, j) = E(j - 1) / Delta;
        at(C.rd_Delta, j) = (2.0 * (E(j) * (1.0 - a_n) + E(j - 1)) - (1.0 - a_n) * Q) / Delta;
        at(C.rd_Beta, j) = (q(j) * h4 + G * at(C.rd_Beta, n)) / Delta;
        at(C.rd_Gamma, j) = G * at(C.rd_Gamma, n) / Delta;
    }
    // The other nodes up to the head, with E_0 taken as E_1.
    for (int j = n - 2; j >= 1; --j) {
        const double a1 = at(C.rd_Alpha, j + 1);
        const double a2 = at(C.rd_Alpha, j + 2);
        const double d1 = at(C.rd_Delta, j + 1);
        const double d2 = at(C.rd_Delta, j + 2);
        const double G = 2.0 * E(j) + (2.0 - d2) * E(j + 1) - Q;
        const double Delta =
            (2.0 * E(j) - Q) * (2.0 - d1) + k(j) * h4 + E(j - 1) + E(j + 1) * (1.0 - a2 - d1 * (2.0 - d2));
        const double Scale = (2.0 * std::fabs(E(j)) + std::fabs(Q)) * (2.0 + std::fabs(d1)) + std::fabs(k(j) * h4) +
                             std::fabs(E(j - 1)) +
                             std::fabs(E(j + 1)) * (1.0 + std::fabs(a2) + std::fabs(d1) * (2.0 + std::fabs(d2)));
        if (!fn_Pivot_Is_Sound(Delta, Scale)) return {FD_Solve_Status::Band_Pivot, j, Delta};
        at(C.rd_Pivot, j) = Delta;
        at(C.rd_Alpha, j) = E(j - 1) / Delta;
        at(C.rd_Delta, j) =
            (2.0 * (E(j) + E(j - 1)) - (1.0 - a1) * Q - a1 * (2.0 * E(j) + (2.0 - d2) * E(j + 1))) / Delta;
        at(C.rd_Beta, j) = (q(j) * h4 + G * at(C.rd_Beta, j + 1) - E(j + 1) * at(C.rd_Beta, j + 2)) / Delta;
        at(C.rd_Gamma, j) = (G * at(C.rd_Gamma, j + 1) - E(j + 1) * at(C.rd_Gamma, j + 2)) / Delta;
    }
    return {};
}

void Build_Head_System(const FD_Beam_Column& B, const FD_Band_Coefficients& C, FD_Head_System& H) {
    const double h = B.rd_Increment;
    const double E1 = B.EI[1];
    const double rho = B.rd_Axial_Load * h * h / E1;
    auto a = [&C](int j) { return C.rd_Alpha[static_cast<std::size_t>(j)]; };
    auto d = [&C](int j) { return C.rd_Delta[static_cast<std::size_t>(j)]; };
    auto Bj = [&C](int j) {
        return C.rd_Beta[static_cast<std::size_t>(j)] + C.rd_Gamma[static_cast<std::size_t>(j)];
    };
    const FD_Head_Condition& P = B.Head;
    H.A = {};
    H.b = {};
    switch (P.i_Head_BC_Type) {
        case 1:
        case 2:
        case 3: {
            // Unknowns (y3, y2, y1, y0, y-1).
            H.m = 5;
            H.A[0] = {1.0, -(2.0 - rho), 0.0, 2.0 - rho, -1.0};
            H.b[0] = 2.0 * P.rd_Head_V * h * h * h / E1;
            H.A[1] = {1.0, -d(3), a(3), 0.0, 0.0};
            H.b[1] = Bj(3);
            H.A[2] = {0.0, 1.0, -d(2), a(2), 0.0};
            H.b[2] = Bj(2);
            if (P.i_Head_BC_Type == 1) {
                H.A[3] = {0.0, 1.0, -2.0, 1.0, 0.0};
                H.b[3] = P.rd_Head_M * h * h / E1;
            } else if (P.i_Head_BC_Type == 2) {
                H.A[3] = {0.0, 1.0, 0.0, -1.0, 0.0};
                H.b[3] = 2.0 * h * P.rd_Head_S;
            } else {
                // Head moment equal to R times the head slope.
                const double c = h * P.rd_Head_R / (2.0 * E1);
                H.A[3] = {0.0, 1.0 - c, -2.0, 1.0 + c, 0.0};
                H.b[3] = 0.0;
            }
            H.A[4] = {0.0, 0.0, 1.0, -d(1), a(1)};
            H.b[4] = Bj(1);
            break;
        }
        case 4:
            // Unknowns (y2, y1, y0, y-1).
            H.m = 4;
            H.A[0] = {1.0, -2.0, 1.0, 0.0, 0.0};
            H.b[0] = P.rd_Head_M * h * h / E1;
            H.A[1] = {0.0, 1.0, 0.0, 0.0, 0.0};
            H.b[1] = P.rd_Head_Y;
            H.A[2] = {1.0, -d(2), a(2), 0.0, 0.0};
            H.b[2] = Bj(2);
            H.A[3] = {0.0, 1.0, -d(1), a(1), 0.0};
            H.b[3] = Bj(1);
            break;
        default:
            H.m = 0;
            break;
    }
}

FD_Pivot_Report fn_Gauss_Solve(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int m, double rd_Tolerance) {
    // Magnitude of every term that went into each row, for the test of
    // cancellation in its pivot.
    Head_Vector Scale{};
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) Scale[r] = std::fmax(Scale[r], std::fabs(A[r][c]));
    }
    // The head rows divide by the bending stiffness of the head node: a pile
    // without bending stiffness makes a coefficient infinite and a right side
    // infinite or not a number. Such a system has no solution, and its
    // solution is not a number, which the iteration reports as such; there is
    // no pivot to blame. (A coefficient that is not a number reaches the
    // pivot test.)
    for (int r = 0; r < m; ++r) {
        if (std::isfinite(Scale[r]) && std::isfinite(b[r])) continue;
        for (int c = 0; c < m; ++c) x[c] = std::numeric_limits<double>::quiet_NaN();
        return {FD_Solve_Status::Solved, r + 1, std::numeric_limits<double>::quiet_NaN()};
    }
    FD_Pivot_Report Weakest;
    double rd_Weakest_Ratio = 0.0;
    for (int d = 0; d < m; ++d) {
        // Partial pivoting: the rows of the head system differ in scale by
        // orders of magnitude when the soil is soft, and the order in which
        // they are written has no meaning for the elimination.
        int p = d;
        for (int r = d + 1; r < m; ++r) {
            if (std::fabs(A[r][d]) > std::fabs(A[p][d])) p = r;
        }
        if (p != d) {
            std::swap(A[d], A[p]);
            std::swap(b[d], b[p]);
            std::swap(Scale[d], Scale[p]);
        }
        if (!fn_Pivot_Is_Sound(A[d][d], Scale[d], rd_Tolerance)) return {FD_Solve_Status::Head_Pivot, d + 1, A[d][d]};
        const double rd_Ratio = std::fabs(A[d][d]) / Scale[d];
        if (d == 0 || rd_Ratio < rd_Weakest_Ratio) {
            rd_Weakest_Ratio = rd_Ratio;
            Weakest = {FD_Solve_Status::Solved, d + 1, A[d][d]};
        }
        for (int r = d + 1; r < m; ++r) {
            if (A[r][d] == 0.0) continue;
            const double f = A[r][d] / A[d][d];
            for (int c = d + 1; c < m; ++c) {
                const double rd_Term = f * A[d][c];
                Scale[r] = std::fmax(Scale[r], std::fabs(rd_Term));
                A[r][c] -= rd_Term;
            }
            A[r][d] = 0.0;
            b[r] -= f * b[d];
        }
    }
    for (int r = m - 1; r >= 0; --r) {
        double rd_Sum = b[r];
        for (int c = r + 1; c < m; ++c) rd_Sum -= A[r][c] * x[c];
        x[r] = rd_Sum / A[r][r];
    }
    return Weakest;
}

bool fn_Rigid_Body_Movement_Free(const FD_Beam_Column& B) {
    const int n = static_cast<int>(B.EI.size()) - 1;
    const double h = B.rd_Increment;
    const double h4 = h * h * h * h;
    const double Q = B.rd_Axial_Load * h * h;
    auto E = [&B](int j) { return B.EI[static_cast<std::size_t>(j == 0 ? 1 : j)]; };
    int Num_Springs = 0;
    int Num_Springs_Below_Head = 0;
    for (int j = 1; j <= n; ++j) {
        double rd_Diagonal = 0.0;
        if (j == n) {
            rd_Diagonal = E(n) + E(n - 1) - 2.0 * Q;
        } else if (j == n - 1) {
            rd_Diagonal = E(j - 1) + 4.0 * E(j) - 2.0 * Q;
        } else {
            rd_Diagonal = E(j - 1) + 4.0 * E(j) + E(j + 1) - 2.0 * Q;
        }
        const double rd_With_Spring = rd_Diagonal + B.Es[static_cast<std::size_t>(j)] * h4;
        if (rd_With_Spring != rd_Diagonal) {
            ++Num_Springs;
            if (j > 1) ++Num_Springs_Below_Head;
        }
        // Two springs, one of them below the head, hold the pile under every
        // head condition: the nodes further down cannot change the answer.
        if (Num_Springs >= 2 && Num_Springs_Below_Head >= 1) break;
    }
    // An axial load holds the rotation: a pile turned as a rigid body needs a
    // transverse force P times the rotation at its tip.
    const double rd_Tip_Diagonal = E(n) + E(n - 1);
    const double rd_With_Axial = rd_Tip_Diagonal - 2.0 * Q;
    const bool b_Axial_Holds_Rotation = rd_With_Axial != rd_Tip_Diagonal;
    const FD_Head_Condition& P = B.Head;
    switch (P.i_Head_BC_Type) {
        case 1: return Num_Springs < 1 || (!b_Axial_Holds_Rotation && Num_Springs < 2);
        case 2: return Num_Springs < 1;
        case 3: {
            const double rd_Restrained = 1.0 + h * P.rd_Head_R / (2.0 * E(1));
            const bool b_Rotation_Held = rd_Restrained != 1.0 || b_Axial_Holds_Rotation;
            return Num_Springs < 1 || (!b_Rotation_Held && Num_Springs < 2);
        }
        case 4: return !b_Axial_Holds_Rotation && Num_Springs_Below_Head < 1;
        default: return false;
    }
}

int fn_Num_Unstable_Modes(const FD_Beam_Column& B, const FD_Band_Coefficients& C) {
    const int n = static_cast<int>(B.EI.size()) - 1;
    const double h = B.rd_Increment;
    const double h4 = h * h * h * h;
    const double Q = B.rd_Axial_Load * h * h;
    auto E = [&B](int j) { return B.EI[static_cast<std::size_t>(j == 0 ? 1 : j)]; };
    auto a = [&C](int j) { return C.rd_Alpha[static_cast<std::size_t>(j)]; };
    auto d = [&C](int j) { return C.rd_Delta[static_cast<std::size_t>(j)]; };
    auto Pivot = [&C](int j) { return C.rd_Pivot[static_cast<std::size_t>(j)]; };
    int i_Negative = 0;
    for (int j = 3; j <= n; ++j) {
        if (Pivot(j) < 0.0) ++i_Negative;
    }
    // The equation of node 2 with the nodes below it eliminated reads
    // Delta_2 (y2 - delta_2 y1) + E_1 y0 (alpha_2 Delta_2 = E_1).
    const FD_Head_Condition& P = B.Head;
    if (P.i_Head_BC_Type == 4 || P.i_Head_BC_Type == 5) {
        // y1 given: one equation in y2 remains, with y0 = -y2 (zero moment
        // change, type 4) or y0 = y2 (zero slope change, type 5).
        const double rd_T = P.i_Head_BC_Type == 4 ? Pivot(2) - E(1) : Pivot(2) + E(1);
        return i_Negative + (rd_T < 0.0 ? 1 : 0);
    }
    if (P.i_Head_BC_Type < 1 || P.i_Head_BC_Type > 3) return i_Negative;
    // Node 1 with y-1 taken from the head shear condition and y3 from the
    // recursion of node 3: coefficients of y1, y2 and y0.
    const double E1 = E(1);
    const double E2 = E(2);
    const double rd_Diag1 = 5.0 * E1 + E2 - 2.0 * Q + B.Es[1] * h4;
    const double a11 = rd_Diag1 - (E1 + E2) * a(3);
    const double a12 = (E1 + E2) * d(3) + 2.0 * Q - 4.0 * E1 - 2.0 * E2;
    const double a10 = -2.0 * E1;
    const double a21 = -Pivot(2) * d(2);
    const double a22 = Pivot(2);
    const double a20 = E1;
    // The phantom y0 = g1 y1 + g2 y2 from the moment, slope or restraint
    // condition of the head.
    double g1 = 2.0;
    double g2 = -1.0;
    if (P.i_Head_BC_Type == 2) {
        g1 = 0.0;
        g2 = 1.0;
    } else if (P.i_Head_BC_Type == 3) {
        const double c = h * P.rd_Head_R / (2.0 * E1);
        if (1.0 + c == 0.0) return i_Negative;
        g1 = 2.0 / (1.0 + c);
        g2 = -(1.0 - c) / (1.0 + c);
    }
    const double T11 = a11 + a10 * g1;
    const double T12 = a12 + a10 * g2;
    const double T21 = a21 + a20 * g1;
    const double T22 = a22 + a20 * g2;
    const double rd_Det = T11 * T22 - T12 * T21;
    if (rd_Det < 0.0) return i_Negative + 1;
    if (T11 + T22 < 0.0) return i_Negative + 2;
    return i_Negative;
}

FD_Pivot_Report fn_Solve_FD_Band(const FD_Beam_Column& B, const FD_Band_Coefficients& C, FD_Head_System& H,
                                 std::span<double> y, double& rd_Y_Phantom1) {
    const int n = static_cast<int>(B.EI.size()) - 1;
    const double h = B.rd_Increment;
    FD_Pivot_Report R = fn_Eliminate_FD_Band(B, C);
    if (R.Status != FD_Solve_Status::Solved) return R;
    // A system that can be solved may still be beyond buckling: its solution
    // is then an unstable equilibrium and is not kept. A singular system (at
    // a buckling load, or free to move as a rigid body) is refused first, at
    // its smallest pivot.
    const int i_Unstable = fn_Num_Unstable_Modes(B, C);

    auto a = [&C](int j) { return C.rd_Alpha[static_cast<std::size_t>(j)]; };
    auto d = [&C](int j) { return C.rd_Delta[static_cast<std::size_t>(j)]; };
    auto Bj = [&C](int j) {
        return C.rd_Beta[static_cast<std::size_t>(j)] + C.rd_Gamma[static_cast<std::size_t>(j)];
    };
    double y1 = y[1];
    double y2 = y[2];
    double y0 = y[0];
    double ym1 = rd_Y_Phantom1;
    const int i_Type = B.Head.i_Head_BC_Type;
    if (i_Type >= 1 && i_Type <= 4) {
        Build_Head_System(B, C, H);
        // The solution is found in a copy so that a failure leaves x as it was.
        Head_Vector x = H.x;
        R = fn_Gauss_Solve(H.A, H.b, x, H.m);
        if (R.Status != FD_Solve_Status::Solved) return R;
        if (fn_Rigid_Body_Movement_Free(B)) return {FD_Solve_Status::Head_Pivot, R.i_Row, R.rd_Pivot};
        if (i_Unstable > 0) return {FD_Solve_Status::Beyond_Buckling, i_Unstable, 0.0};
        H.x = x;
        if (i_Type <= 3) {
            y2 = x[1];
            y1 = x[2];
            y0 = x[3];
            ym1 = x[4];
        } else {
            y2 = x[0];
            y1 = x[1];
            y0 = x[2];
            ym1 = x[3];
        }
    } else if (i_Type == 5) {
        // Deflection measured from the moving soil, and the slope, given.
        H.m = 0;
        const double S_Head = B.Head.rd_Head_S;
        const double rd_Den2 = 1.0 + a(2);
        if (!fn_Pivot_Is_Sound(rd_Den2, 1.0 + std::fabs(a(2)))) return {FD_Solve_Status::Band_Pivot, 2, rd_Den2};
        if (!fn_Pivot_Is_Sound(a(1), std::fabs(a(1)))) return {FD_Solve_Status::Band_Pivot, 1, a(1)};
        if (i_Unstable > 0) return {FD_Solve_Status::Beyond_Buckling, i_Unstable, 0.0};
        y1 = B.Head.rd_Head_Y + B.Head.rd_Head_Soil_Movement;
        y2 = (d(2) * y1 + 2.0 * h * S_Head * a(2) + Bj(2)) / rd_Den2;
        y0 = y2 - 2.0 * h * S_Head;
        ym1 = (d(1) * y0 + Bj(1) - y1) / a(1);
    } else {
        H.m = 0;
        if (i_Unstable > 0) return {FD_Solve_Status::Beyond_Buckling, i_Unstable, 0.0};
    }
    y[0] = y0;
    y[1] = y1;
    y[2] = y2;
    rd_Y_Phantom1 = ym1;
    for (int j = 3; j <= n; ++j) {
        y[static_cast<std::size_t>(j)] = Bj(j) + d(j) * y[static_cast<std::size_t>(j - 1)] -
                                         a(j) * y[static_cast<std::size_t>(j - 2)];
    }
    y[static_cast<std::size_t>(n + 1)] = 2.0 * y[static_cast<std::size_t>(n)] - y[static_cast<std::size_t>(n - 1)];
    return {};
}

double fn_Tip_Shear_Force(double rd_Y_Tip) {
    const int N = S.Num_Tip_Shear_Points;
    if (N < 1) return 0.0;
    const double u = std::fabs(rd_Y_Tip);
    double rd_Force = S.rd_Tip_Shear(N);
    for (int j = 2; j <= N; ++j) {
        if (u <= S.rd_Tip_Displacement(j)) {
            const double z0 = S.rd_Tip_Displacement(j - 1);
            const double z1 = S.rd_Tip_Displacement(j);
            const double f0 = S.rd_Tip_Shear(j - 1);
            const double f1 = S.rd_Tip_Shear(j);
            // Two points at one displacement (u at or below both) give the
            // force of the first.
            rd_Force = z1 > z0 ? f0 + (u - z0) * (f1 - f0) / (z1 - z0) : f0;
            break;
        }
    }
    return rd_Y_Tip < 0.0 ? -std::fabs(rd_Force) : std::fabs(rd_Force);
}

void Solve_FD_Pass(int i_Iteration) {
    const int n = S.Num_Nodes;
    if (!fn_Is_Elastic_Type(S.i_Section_of_Node(2))) S.EI(2) = S.EI(1);
    if (i_Iteration == 1) S.rd_dY_Max_Prev = 0.0;
    S.rd_Tip_Shear_Force = S.b_UseTipShear ? fn_Tip_Shear_Force(S.Y(n)) : 0.0;

    // Gather the node arrays. The work arrays have room for the largest
    // mesh; a pass clears and fills only entries 0..n + 1 of the mesh in use.
    std::array<double, Pass_Entries> a_EI, a_Es, a_q;
    std::array<double, Pass_Entries> a_Alpha, a_Delta, a_Beta, a_Gamma, a_Pivot;
    std::array<double, Pass_Entries> a_Y;
    const std::size_t i_Entries = static_cast<std::size_t>(std::max(n, 0)) + 2;
    for (auto* p_Work : {&a_EI, &a_Es, &a_q, &a_Alpha, &a_Delta, &a_Beta, &a_Gamma, &a_Pivot, &a_Y}) {
        std::fill_n(p_Work->begin(), i_Entries, 0.0);
    }
    for (int j = 1; j <= n; ++j) {
        a_EI[static_cast<std::size_t>(j)] = S.EI(j);
        a_Es[static_cast<std::size_t>(j)] = S.Es(j);
        a_q[static_cast<std::size_t>(j)] = S.q(j);
        a_Y[static_cast<std::size_t>(j)] = S.Y(j);
    }
    a_Y[0] = S.rd_Y_Phantom0;
    const std::size_t i_Used = static_cast<std::size_t>(n) + 1;
    FD_Beam_Column B;
    B.EI = std::span<const double>(a_EI.data(), i_Used);
    B.Es = std::span<const double>(a_Es.data(), i_Used);
    B.q = std::span<const double>(a_q.data(), i_Used);
    B.rd_Increment = S.rd_Increment;
    B.rd_Axial_Load = S.rd_Axial_Load;
    B.rd_Tip_Shear_Force = S.rd_Tip_Shear_Force;
    B.Head.i_Head_BC_Type = S.i_Head_BC_Type;
    B.Head.rd_Head_Y = S.rd_Head_Y;
    B.Head.rd_Head_V = S.rd_Head_V;
    B.Head.rd_Head_M = S.rd_Head_M;
    B.Head.rd_Head_S = S.rd_Head_S;
    B.Head.rd_Head_R = S.rd_Head_R;
    B.Head.rd_Head_Soil_Movement = S.Y_Soil_Node(1);
    const FD_Band_Coefficients C{std::span<double>(a_Alpha.data(), i_Used), std::span<double>(a_Delta.data(), i_Used),
                                 std::span<double>(a_Beta.data(), i_Used), std::span<double>(a_Gamma.data(), i_Used),
                                 std::span<double>(a_Pivot.data(), i_Used)};
    FD_Head_System H;
    for (int r = 1; r <= Head_System_Order; ++r) H.x[static_cast<std::size_t>(r - 1)] = S.rd_Head_Solution(r);
    double rd_Phantom1 = S.rd_Y_Phantom1;

    const FD_Pivot_Report R =
        fn_Solve_FD_Band(B, C, H, std::span<double>(a_Y.data(), i_Entries), rd_Phantom1);
    if (H.m > 0) Copy_To_Tables(H);
    // A thrust beyond the buckling load is an outcome of the pass, not an
    // error of the solver: the caller decides what it means.
    S.i_Unstable_Modes = R.Status == FD_Solve_Status::Beyond_Buckling ? R.i_Row : 0;
    if (R.Status == FD_Solve_Status::Beyond_Buckling) return;
    if (R.Status != FD_Solve_Status::Solved) {
        Raise_Small_Pivot(R.Status == FD_Solve_Status::Head_Pivot, R.i_Row, R.rd_Pivot);
        return;
    }

    // Largest change of deflection; a change that is not a number is the
    // largest of all, so that the iteration's test sees it.
    double rd_Max = 0.0;
    int i_Node = 1;
    bool b_Not_A_Number = false;
    for (int j = 1; j <= n; ++j) {
        const double rd_Change = std::fabs(a_Y[static_cast<std::size_t>(j)] - S.Y(j));
        if (std::isnan(rd_Change)) {
            if (!b_Not_A_Number) {
                b_Not_A_Number = true;
                rd_Max = rd_Change;
                i_Node = j;
            }
        } else if (!b_Not_A_Number && rd_Change > rd_Max) {
            rd_Max = rd_Change;
            i_Node = j;
        }
    }
    for (int j = 1; j <= n + 1; ++j) S.Y(j) = a_Y[static_cast<std::size_t>(j)];
    S.rd_Y_Phantom0 = a_Y[0];
    S.rd_Y_Node0 = a_Y[0];
    S.rd_Y_Phantom1 = rd_Phantom1;
    S.rd_dY_Max = rd_Max;
    S.i_Node_dY_Max = i_Node;
    S.rd_Delta_dY_Max = std::fabs(S.rd_dY_Max - S.rd_dY_Max_Prev);
    S.rd_dY_Max_Prev = S.rd_dY_Max;
}

void Solve_Head_System(Table2<double, Head_System_Order, Head_System_Order>& A, Table<double, Head_System_Order>& b,
                       Table<double, Head_System_Order>& x, int m) {
    Head_Matrix a_A{};
    Head_Vector a_b{};
    Head_Vector a_x{};
    for (int r = 1; r <= Head_System_Order; ++r) {
        for (int c = 1; c <= Head_System_Order; ++c) a_A[r - 1][c - 1] = A(r, c);
        a_b[r - 1] = b(r);
        a_x[r - 1] = x(r);
    }
    const FD_Pivot_Report R = fn_Gauss_Solve(a_A, a_b, a_x, m);
    for (int r = 1; r <= Head_System_Order; ++r) {
        for (int c = 1; c <= Head_System_Order; ++c) A(r, c) = a_A[r - 1][c - 1];
        b(r) = a_b[r - 1];
        x(r) = a_x[r - 1];
    }
    if (R.Status != FD_Solve_Status::Solved) {
        // The block prints the tables as they stand now.
        FD_Head_System H;
        H.A = a_A;
        H.b = a_b;
        H.x = a_x;
        H.m = m;
        Copy_To_Tables(H);
        Raise_Small_Pivot(true, R.i_Row, R.rd_Pivot);
    }
}

void Compute_Node_Response(int i) {
    const int n = S.Num_Nodes;
    const double h = S.rd_Increment;
    const double h2 = h * h;
    const double P = S.rd_Axial_Load;
    if (i <= 2 && !fn_Is_Elastic_Type(S.i_Section_of_Node(i))) S.EI(2) = S.EI(1);
    auto y = [](int j) {
        if (j == 0) return S.rd_Y_Phantom0;
        if (j == -1) return S.rd_Y_Phantom1;
        return S.Y(j);
    };
    double M = 0.0;
    double V = 0.0;
    double Slope = 0.0;
    if (i == 1) {
        M = S.EI(1) * (y(0) - 2.0 * y(1) + y(2)) / h2;
        Slope = (y(2) - y(0)) / (2.0 * h);
        if (S.i_Head_BC_Type != 5) {
            V = S.EI(1) * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h2 * h) + P * Slope;
        } else {
            // The slope imposed at the head; the shear from the moments of the
            // first three nodes, which do not need the second phantom node.
            Slope = S.rd_Head_S;
            const double M2 = S.EI(2) * (y(1) - 2.0 * y(2) + y(3)) / h2;
            const double M3 = S.EI(3) * (y(2) - 2.0 * y(3) + y(4)) / h2;
            V = (-3.0 * M + 4.0 * M2 - M3) / (2.0 * h) + P * Slope;
        }
        S.rd_S_Top = Slope;
        if (S.i_Head_BC_Type == 4 || S.i_Head_BC_Type == 5) S.rd_Head_V = V;
        if (S.i_Head_BC_Type == 2 || S.i_Head_BC_Type == 3 || S.i_Head_BC_Type == 5) S.rd_Head_M = M;
    } else if (i == n) {
        M = 0.0;
        V = S.rd_Tip_Shear_Force;
        Slope = (y(n) - y(n - 1)) / h;
    } else {
        M = S.EI(i) * (y(i - 1) - 2.0 * y(i) + y(i + 1)) / h2;
        Slope = (y(i + 1) - y(i - 1)) / (2.0 * h);
        const double M_Below = S.EI(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / h2;
        V = (M_Below - S.M_Node(i - 1)) / (2.0 * h) + P * Slope;
    }
    S.rd_M_at_Node = M;
    S.rd_V_at_Node = V;
    S.rd_S_at_Node = Slope;
    S.M_Node(i) = M;
    S.V_Node(i) = V;
    S.S_Node(i) = Slope;

    Compute_Section_Props_at_Depth(S.X_bph(i));
    double rd_Stress = 0.0;
    if (S.rd_I_at_X != 0.0 && S.rd_Area_at_X != 0.0) {
        const int s = S.i_Section_of_Node(i);
        const bool b_Pole = fn_Is_Elastic_Type(s) && S.Section(s).i_Elastic_Shape == i_Shape_Embedded_Pole;
        const double c = (b_Pole ? S.rd_Dim2_at_X : S.rd_Width_at_X) / 2.0;
        rd_Stress = std::fabs(P) / S.rd_Area_at_X + std::fabs(M) * c / S.rd_I_at_X;
    }
    S.rd_Stress_at_Node = rd_Stress;
}

// The finite-difference beam-column solver against closed forms (a beam on
// an elastic foundation after Hetenyi, 1946; the nondimensional free-head
// coefficients of Matlock and Reese, 1960; the beam-column on an elastic
// foundation under axial compression), against equilibrium of the soil
// reactions with the head loads, against a dense direct solution of the same
// finite-difference equations, and its pile-head conditions and failures.
#include "analysis/fd_solver.h"
#include "analysis/node_model.h"
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using ketra_test::Run_Folder;

constexpr double Pi = 3.14159265358979323846;

// An elastic pile of constant EI (section type 11, so that the solver keeps
// EI(2) as given) with the soil modulus set directly at the nodes.
void Set_Up_Pile(int i_Increments, double rd_Length, double rd_EI, const std::function<double(double)>& fn_Es) {
    Clear_Analysis_State();
    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Type_Elastic;
    S.NumberPileIncrements = i_Increments;
    S.rd_Pile_Length = rd_Length;
    Build_Pile_Mesh();
    S.i_Section_of_Node.Fill(1);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.EI(i) = rd_EI;
        S.Es(i) = fn_Es(S.X_bph(i));
        S.q(i) = 0.0;
    }
}

void Set_Head(int i_Type, double rd_First, double rd_Second, double rd_Axial = 0.0) {
    S.i_Head_BC_Type = i_Type;
    S.rd_Axial_Load = rd_Axial;
    switch (i_Type) {
        case 1: S.rd_Head_V = rd_First; S.rd_Head_M = rd_Second; break;
        case 2: S.rd_Head_V = rd_First; S.rd_Head_S = rd_Second; break;
        case 3: S.rd_Head_V = rd_First; S.rd_Head_R = rd_Second; break;
        case 4: S.rd_Head_Y = rd_First; S.rd_Head_M = rd_Second; break;
        case 5: S.rd_Head_Y = rd_First; S.rd_Head_S = rd_Second; break;
        default: break;
    }
}

// Moments, shears and slopes at every node, in node order.
void Compute_All_Node_Responses() {
    for (int i = 1; i <= S.Num_Nodes; ++i) Compute_Node_Response(i);
}

struct Moment_Peak {
    double rd_M;
    double x;
};
Moment_Peak fn_Largest_Moment() {
    Moment_Peak P{0.0, 0.0};
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (std::fabs(S.M_Node(i)) > std::fabs(P.rd_M)) P = {S.M_Node(i), S.X_bph(i)};
    }
    return P;
}

// Trapezoid rule over the nodes of f(i).
double fn_Trapezoid(const std::function<double(int)>& f) {
    double rd_Sum = 0.0;
    for (int i = 1; i < S.Num_Nodes; ++i) rd_Sum += 0.5 * (f(i) + f(i + 1)) * (S.X_bph(i + 1) - S.X_bph(i));
    return rd_Sum;
}

void Expect_Relative(double rd_Value, double rd_Expected, double rd_Tolerance, const char* c_What) {
    EXPECT_NEAR(rd_Value / rd_Expected, 1.0, rd_Tolerance) << c_What << ": " << rd_Value << " vs " << rd_Expected;
}

// The beam on an elastic foundation: EI = 1e10 lb-in2, k = 1000 lb/in2, so
// beta = (k / 4EI)^(1/4) = 0.012574 /in; the pile is 640 in long (beta L = 8)
// with 500 increments (beta h = 0.016).
constexpr double rd_EI_Ref = 1.0e10;
constexpr double rd_k_Ref = 1000.0;
constexpr double rd_L_Ref = 640.0;
constexpr int i_Incr_Ref = 500;
const double rd_Beta_Ref = std::pow(rd_k_Ref / (4.0 * rd_EI_Ref), 0.25);
constexpr double rd_H = 10000.0;  // head shear, lb

void Set_Up_Reference_Pile() {
    Set_Up_Pile(i_Incr_Ref, rd_L_Ref, rd_EI_Ref, [](double) { return rd_k_Ref; });
}

TEST(FD_Solver, FreeHeadMatchesBeamOnElasticFoundation) {
    Set_Up_Reference_Pile();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_All_Node_Responses();
    const double b = rd_Beta_Ref;
    // Hetenyi: y0 = 2 H beta / k; slope -2 H beta^2 / k; M = (H / beta) e^(-bx) sin(bx),
    // largest 0.3224 H / beta at beta x = pi / 4; V = H e^(-bx) (cos bx - sin bx).
    Expect_Relative(S.Y(1), 2.0 * rd_H * b / rd_k_Ref, 0.002, "head deflection");
    Expect_Relative(S.rd_S_Top, -2.0 * rd_H * b * b / rd_k_Ref, 0.002, "head slope");
    const Moment_Peak P = fn_Largest_Moment();
    Expect_Relative(P.rd_M, 0.3224 * rd_H / b, 0.002, "largest moment");
    EXPECT_NEAR(P.x, Pi / (4.0 * b), S.rd_Increment) << "depth of the largest moment";
    EXPECT_NEAR(S.V_Node(1), rd_H, 1e-6 * rd_H) << "head shear";
    for (int i : {20, 60, 120}) {
        SCOPED_TRACE(i);
        const double bx = b * S.X_bph(i);
        EXPECT_NEAR(S.Y(i), 2.0 * rd_H * b / rd_k_Ref * std::exp(-bx) * std::cos(bx), 0.005 * S.Y(1));
        EXPECT_NEAR(S.M_Node(i), rd_H / b * std::exp(-bx) * std::sin(bx), 0.005 * rd_H / b);
        EXPECT_NEAR(S.V_Node(i), rd_H * std::exp(-bx) * (std::cos(bx) - std::sin(bx)), 0.005 * rd_H);
    }
}

TEST(FD_Solver, FixedHeadMatchesBeamOnElasticFoundation) {
    // Head type 2 with zero slope: y0 = H beta / k, M_head = -H / (2 beta).
    Set_Up_Reference_Pile();
    Set_Head(2, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_Node_Response(1);
    Expect_Relative(S.Y(1), rd_H * rd_Beta_Ref / rd_k_Ref, 0.002, "head deflection");
    Expect_Relative(S.rd_Head_M, -rd_H / (2.0 * rd_Beta_Ref), 0.002, "head moment");
    EXPECT_NEAR(S.rd_Y_Phantom0, S.Y(2), 1e-12 * S.Y(2)) << "zero slope: y0 = y2";
    EXPECT_NEAR(S.rd_S_Top, 0.0, 1e-15);
}

TEST(FD_Solver, LinearlyGrowingModulusMatchesMatlockReese) {
    // Es = k_h x with k_h = 10 lb/in3 and EI = 1e10 lb-in2: T = (EI / k_h)^(1/5)
    // = 63.1 in; a pile of 10 T. Long-pile free-head coefficients: y0 = 2.435 H T^3 / EI,
    // largest moment 0.772 H T.
    const double k_h = 10.0;
    const double T = std::pow(rd_EI_Ref / k_h, 0.2);
    Set_Up_Pile(500, 10.0 * T, rd_EI_Ref, [k_h](double x) { return k_h * x; });
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_All_Node_Responses();
    Expect_Relative(S.Y(1), 2.435 * rd_H * T * T * T / rd_EI_Ref, 0.005, "head deflection");
    Expect_Relative(fn_Largest_Moment().rd_M, 0.772 * rd_H * T, 0.005, "largest moment");
}

TEST(FD_Solver, SoilReactionsBalanceTheHeadLoads) {
    // 100 increments (101 nodes) on a pile of beta L = 5, with a head shear and
    // moment, an axial load, a distributed load over part of the pile and a
    // modulus that varies with depth. Along the pile dV/dx = q + p and
    // dM/dx = V - P y', with p = -Es y, so
    //   V_tip - V_head = int (q + p) dx,
    //   M_head = -L V_tip + int x (q + p) dx + P (y_tip - y_head)   (M_tip = 0).
    const double L = 5.0 / rd_Beta_Ref;
    Set_Up_Pile(100, L, rd_EI_Ref, [](double x) { return rd_k_Ref * (0.5 + x / rd_L_Ref); });
    for (int i = 1; i <= S.Num_Nodes; ++i) S.q(i) = S.X_bph(i) < 100.0 ? 50.0 : 0.0;
    const double M_Head = 0.2 * rd_H / rd_Beta_Ref;
    const double P = 1.0e5;
    Set_Head(1, rd_H, M_Head, P);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_All_Node_Responses();
    const int n = S.Num_Nodes;
    auto load = [](int i) { return S.q(i) - S.Es(i) * S.Y(i); };
    const double rd_Force = fn_Trapezoid(load);
    const double rd_Moment = fn_Trapezoid([&load](int i) { return S.X_bph(i) * load(i); });
    const double V_Tip = S.rd_Tip_Shear_Force;
    EXPECT_NEAR(rd_Force, V_Tip - rd_H, 0.005 * rd_H) << "shear balance";
    EXPECT_NEAR(-L * V_Tip + rd_Moment + P * (S.Y(n) - S.Y(1)), M_Head, 0.005 * M_Head) << "moment balance";
    EXPECT_NEAR(S.V_Node(1), rd_H, 1e-6 * rd_H);
    EXPECT_NEAR(S.M_Node(1), M_Head, 1e-6 * M_Head);
}

// Head deflection of a semi-infinite beam-column on an elastic foundation
// under axial compression P and head shear H with a free head: y = e^(-a x)
// (C1 cos g x + C2 sin g x) with a^2 = beta^2 - P / 4EI, g^2 = beta^2 + P / 4EI;
// M(0) = EI y''(0) = 0 and V(0) = EI y'''(0) + P y'(0) = H.
double fn_Beam_Column_Head_Deflection(double rd_EI, double k, double P, double H) {
    const double b2 = std::sqrt(k / (4.0 * rd_EI));
    const double a = std::sqrt(b2 - P / (4.0 * rd_EI));
    const double g = std::sqrt(b2 + P / (4.0 * rd_EI));
    // Derivatives at 0 of e^(-a x)(A cos g x + B sin g x) are e^0 (A' ...):
    // (A, B) -> (-a A + g B, -a B - g A).
    auto next = [a, g](double A, double B) { return std::pair{-a * A + g * B, -a * B - g * A}; };
    // With C1 = 1: C2 from y''(0) = 0.
    const double C2 = (a * a - g * g) / (2.0 * a * g);
    const auto d1 = next(1.0, C2);
    const auto d2 = next(d1.first, d1.second);
    const auto d3 = next(d2.first, d2.second);
    const double rd_Shear_Per_C1 = rd_EI * d3.first + P * d1.first;
    return H / rd_Shear_Per_C1;
}

TEST(FD_Solver, AxialCompressionAmplifiesDeflection) {
    // P as a fraction f of 2 sqrt(k EI) = 6.32e6 lb, the buckling load of the
    // beam on an elastic foundation. With a free head the lateral stiffness at
    // the head vanishes at f = 0.5 (P = sqrt(k EI)); tension (f < 0) stiffens.
    const double P_cr = 2.0 * std::sqrt(rd_k_Ref * rd_EI_Ref);
    double rd_Previous = 0.0;
    for (double f : {-0.3, 0.0, 0.2, 0.35, 0.45}) {
        SCOPED_TRACE(f);
        Set_Up_Reference_Pile();
        Set_Head(1, rd_H, 0.0, f * P_cr);
        Solve_FD_Pass(1);
        ASSERT_EQ(S.IERR, 0);
        Expect_Relative(S.Y(1), fn_Beam_Column_Head_Deflection(rd_EI_Ref, rd_k_Ref, f * P_cr, rd_H), 0.01,
                        "head deflection");
        EXPECT_GT(S.Y(1), rd_Previous) << "more compression, more deflection";
        rd_Previous = S.Y(1);
    }
}

TEST(FD_Solver, HeadConditionTypesAgree) {
    // Type 1 (V, M = 0) gives y1 and the free-head slope; type 2 (V, S = 0) the
    // fixed head. Types 3, 4 and 5 with the matching values reproduce them.
    Set_Up_Reference_Pile();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_Node_Response(1);
    const double y_Free = S.Y(1);
    const double S_Free = S.rd_S_Top;

    Set_Up_Reference_Pile();
    Set_Head(2, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_Node_Response(1);
    const double y_Fixed = S.Y(1);
    const double M_Fixed = S.rd_Head_M;

    struct Case {
        int i_Type;
        double rd_First, rd_Second;
        double rd_Expected_Y, rd_Expected_V, rd_Expected_M, rd_Tolerance;
        const char* c_Why;
    };
    const double R_Huge = 1.0e8 * rd_EI_Ref;  // h R / 2EI = 6.4e7
    const Case cases[] = {
        {3, rd_H, 0.0, y_Free, rd_H, 0.0, 1e-9, "no rotational restraint: a free head"},
        {3, rd_H, R_Huge, y_Fixed, rd_H, M_Fixed, 1e-6, "a huge restraint approaches the fixed head"},
        {4, y_Free, 0.0, y_Free, rd_H, 0.0, 1e-9, "the free-head deflection gives back the shear"},
        {4, y_Fixed, M_Fixed, y_Fixed, rd_H, M_Fixed, 1e-9, "deflection and moment of the fixed head"},
        {5, y_Fixed, 0.0, y_Fixed, rd_H, M_Fixed, 2e-3, "deflection and zero slope of the fixed head"},
        {5, y_Free, S_Free, y_Free, rd_H, 0.0, 2e-3, "deflection and slope of the free head"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Set_Up_Reference_Pile();
        Set_Head(C.i_Type, C.rd_First, C.rd_Second);
        Solve_FD_Pass(1);
        ASSERT_EQ(S.IERR, 0);
        Compute_Node_Response(1);
        EXPECT_NEAR(S.Y(1), C.rd_Expected_Y, std::max(C.rd_Tolerance, 1e-12) * std::fabs(y_Fixed));
        EXPECT_NEAR(S.rd_Head_V, C.rd_Expected_V, C.rd_Tolerance * rd_H);
        EXPECT_NEAR(S.M_Node(1), C.rd_Expected_M, C.rd_Tolerance * std::fabs(M_Fixed));
        if (C.i_Type == 4) { EXPECT_EQ(S.Y(1), C.rd_First) << "type 4 returns the given deflection exactly"; }
    }
}

TEST(FD_Solver, HeadDeflectionOfTypeFiveIsMeasuredFromTheSoil) {
    // Type 5 adds the soil movement at the head; type 4 does not.
    for (int i_Type : {4, 5}) {
        SCOPED_TRACE(i_Type);
        Set_Up_Reference_Pile();
        S.Y_Soil_Node(1) = 0.25;
        Set_Head(i_Type, 0.5, 0.0);
        Solve_FD_Pass(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Y(1), i_Type == 5 ? 0.75 : 0.5);
    }
}

TEST(FD_Solver, SecondNodeTakesTheHeadEIUnlessElastic) {
    // The EI of node 2 is that of the head node for sections whose EI follows
    // the bending moments; elastic sections keep their own.
    for (int i_Type : {i_Type_Drilled_Shaft, i_Type_Elastic, i_Type_Elastic_Plastic}) {
        SCOPED_TRACE(i_Type);
        Set_Up_Reference_Pile();
        S.Section(1).i_Section_Type = i_Type;
        S.EI(1) = 2.0e10;
        Set_Head(1, rd_H, 0.0);
        Solve_FD_Pass(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(S.EI(2), i_Type == i_Type_Drilled_Shaft ? 2.0e10 : rd_EI_Ref);
    }
}

TEST(FD_Solver, UnknownHeadTypeKeepsTheHeadDeflections) {
    // A head condition outside 1..5 sets no head value: y1, y2 and the phantom
    // nodes keep the previous pass, and the recursion gives the rest.
    Set_Up_Reference_Pile();
    S.Y(1) = 0.3;
    S.Y(2) = 0.29;
    S.rd_Y_Phantom0 = 0.31;
    S.rd_Y_Phantom1 = 0.32;
    Set_Head(7, 0.0, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Y(1), 0.3);
    EXPECT_EQ(S.Y(2), 0.29);
    EXPECT_EQ(S.rd_Y_Phantom0, 0.31);
    EXPECT_EQ(S.rd_Y_Phantom1, 0.32);
    EXPECT_NE(S.Y(3), 0.0);
}

TEST(FD_Solver, NoLoadGivesNoDeflection) {
    Set_Up_Reference_Pile();
    Set_Head(1, 0.0, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    for (int i = 1; i <= S.Num_Nodes + 1; ++i) ASSERT_EQ(S.Y(i), 0.0) << i;
}

TEST(FD_Solver, SameInputSameBits) {
    std::vector<double> first;
    for (int k = 0; k < 2; ++k) {
        Set_Up_Pile(300, rd_L_Ref, rd_EI_Ref, [](double x) { return 10.0 * x + 5.0; });
        Set_Head(3, rd_H, 3.0e9, 2.0e5);
        Solve_FD_Pass(1);
        ASSERT_EQ(S.IERR, 0);
        std::vector<double> y;
        for (int i = 1; i <= S.Num_Nodes + 1; ++i) y.push_back(S.Y(i));
        if (k == 0) {
            first = y;
        } else {
            ASSERT_EQ(std::memcmp(first.data(), y.data(), y.size() * sizeof(double)), 0);
        }
    }
}

// ---------------------------------------------------------------------------
// The banded elimination against a dense solution of the same equations.

struct Dense_Case {
    int i_Type;
    double rd_First, rd_Second;
    const char* c_Why;
};

// The finite-difference equations of nodes 1..n, assembled whole: unknowns
// y_{-1}, y_0, y_1 .. y_n (column c = node + 1), y_{n+1} = 2 y_n - y_{n-1}
// substituted, tip shear V_t, and two rows of the head condition.
using Dense_Matrix = std::vector<std::vector<double>>;  // N rows of N coefficients and the right side

Dense_Matrix fn_Dense_System(const FD_Beam_Column& B, double rd_Soil_Head) {
    const int n = static_cast<int>(B.EI.size()) - 1;
    const int N = n + 2;
    const double h = B.rd_Increment;
    const double h4 = h * h * h * h;
    const double Q = B.rd_Axial_Load * h * h;
    auto E = [&B](int j) { return B.EI[static_cast<std::size_t>(j < 1 ? 1 : j)]; };
    std::vector<std::vector<double>> A(N, std::vector<double>(N + 1, 0.0));
    auto col = [](int node) { return node + 1; };
    int r = 0;
    for (int i = 1; i <= n - 2; ++i, ++r) {
        A[r][col(i - 2)] += E(i - 1);
        A[r][col(i - 1)] += Q - 2.0 * E(i - 1) - 2.0 * E(i);
        A[r][col(i)] += E(i - 1) + 4.0 * E(i) + E(i + 1) - 2.0 * Q + B.Es[i] * h4;
        A[r][col(i + 1)] += Q - 2.0 * E(i) - 2.0 * E(i + 1);
        A[r][col(i + 2)] += E(i + 1);
        A[r][N] = B.q[i] * h4;
    }
    {  // node n - 1 with the zero tip moment
        const int i = n - 1;
        A[r][col(i - 2)] = E(i - 1);
        A[r][col(i - 1)] = Q - 2.0 * E(i - 1) - 2.0 * E(i);
        A[r][col(i)] = E(i - 1) + 4.0 * E(i) - 2.0 * Q + B.Es[i] * h4;
        A[r][col(n)] = Q - 2.0 * E(i);
        A[r][N] = B.q[i] * h4;
        ++r;
    }
    {  // the tip: zero moment and the tip shear, S = E_n + E_{n-1}
        const double St = E(n) + E(n - 1);
        A[r][col(n - 2)] = St;
        A[r][col(n - 1)] = -2.0 * (St - Q);
        A[r][col(n)] = St - 2.0 * Q + B.Es[n] * h4;
        A[r][N] = B.q[n] * h4 - 2.0 * B.rd_Tip_Shear_Force * h * h * h;
        ++r;
    }
    const FD_Head_Condition& P = B.Head;
    const double E1 = E(1);
    const double rho = Q / E1;
    auto add_row = [&](std::vector<std::pair<int, double>> terms, double rhs) {
        for (auto [node, a] : terms) A[r][col(node)] += a;
        A[r][N] = rhs;
        ++r;
    };
    if (P.i_Head_BC_Type <= 3) {
        add_row({{3, 1.0}, {2, -(2.0 - rho)}, {0, 2.0 - rho}, {-1, -1.0}}, 2.0 * P.rd_Head_V * h * h * h / E1);
    }
    switch (P.i_Head_BC_Type) {
        case 1: add_row({{2, 1.0}, {1, -2.0}, {0, 1.0}}, P.rd_Head_M * h * h / E1); break;
        case 2: add_row({{2, 1.0}, {0, -1.0}}, 2.0 * h * P.rd_Head_S); break;
        case 3: {
            const double c = h * P.rd_Head_R / (2.0 * E1);
            add_row({{2, 1.0 - c}, {1, -2.0}, {0, 1.0 + c}}, 0.0);
            break;
        }
        case 4:
            add_row({{2, 1.0}, {1, -2.0}, {0, 1.0}}, P.rd_Head_M * h * h / E1);
            add_row({{1, 1.0}}, P.rd_Head_Y);
            break;
        case 5:
            add_row({{1, 1.0}}, P.rd_Head_Y + rd_Soil_Head);
            add_row({{2, 1.0}, {0, -1.0}}, 2.0 * h * P.rd_Head_S);
            break;
        default: break;
    }
    return A;
}

std::vector<double> fn_Dense_Solution(const FD_Beam_Column& B, double rd_Soil_Head) {
    Dense_Matrix A = fn_Dense_System(B, rd_Soil_Head);
    const int N = static_cast<int>(A.size());
    // Gauss elimination with partial pivoting.
    for (int d = 0; d < N; ++d) {
        int p = d;
        for (int k = d + 1; k < N; ++k) {
            if (std::fabs(A[k][d]) > std::fabs(A[p][d])) p = k;
        }
        std::swap(A[d], A[p]);
        for (int k = d + 1; k < N; ++k) {
            const double f = A[k][d] / A[d][d];
            for (int c = d; c <= N; ++c) A[k][c] -= f * A[d][c];
        }
    }
    std::vector<double> x(N);
    for (int d = N - 1; d >= 0; --d) {
        double s = A[d][N];
        for (int c = d + 1; c < N; ++c) s -= A[d][c] * x[c];
        x[d] = s / A[d][d];
    }
    return x;  // x[node + 1]
}

TEST(FD_Solver, BandedEliminationEqualsDenseSolution) {
    // 60 nodes with EI, Es and q varying from node to node, an axial load, a
    // tip shear force and every head condition.
    const int n = 60;
    std::vector<double> EI(n + 1), Es(n + 1), q(n + 1);
    for (int j = 1; j <= n; ++j) {
        EI[j] = 1.0e9 * (1.0 + 0.5 * std::sin(0.3 * j));
        Es[j] = j < 5 ? 0.0 : 200.0 + 40.0 * j;
        q[j] = j < 20 ? 30.0 - j : 0.0;
    }
    std::vector<double> a(n + 1), d(n + 1), b(n + 1), g(n + 1), p(n + 1);
    const FD_Band_Coefficients C{a, d, b, g, p};
    const Dense_Case cases[] = {
        {1, 5000.0, 2.0e5, "shear and moment"},      {2, 5000.0, -0.002, "shear and slope"},
        {3, 5000.0, 4.0e8, "shear and restraint"},   {4, 0.3, 1.0e5, "deflection and moment"},
        {5, 0.3, -0.001, "deflection and slope"},
    };
    for (const Dense_Case& K : cases) {
        SCOPED_TRACE(K.c_Why);
        FD_Beam_Column B;
        B.EI = EI;
        B.Es = Es;
        B.q = q;
        B.rd_Increment = 12.0;
        B.rd_Axial_Load = 3.0e4;
        B.rd_Tip_Shear_Force = 150.0;
        B.Head.i_Head_BC_Type = K.i_Type;
        if (K.i_Type <= 3) B.Head.rd_Head_V = K.rd_First;
        if (K.i_Type >= 4) B.Head.rd_Head_Y = K.rd_First;
        if (K.i_Type == 1 || K.i_Type == 4) B.Head.rd_Head_M = K.rd_Second;
        if (K.i_Type == 2 || K.i_Type == 5) B.Head.rd_Head_S = K.rd_Second;
        if (K.i_Type == 3) B.Head.rd_Head_R = K.rd_Second;
        B.Head.rd_Head_Soil_Movement = 0.05;
        std::vector<double> y(n + 2, 0.0);
        double ym1 = 0.0;
        FD_Head_System H;
        const FD_Pivot_Report R = fn_Solve_FD_Band(B, C, H, y, ym1);
        ASSERT_EQ(R.Status, FD_Solve_Status::Solved);
        const std::vector<double> x = fn_Dense_Solution(B, 0.05);
        double rd_Size = 0.0;
        for (double v : x) rd_Size = std::max(rd_Size, std::fabs(v));
        EXPECT_NEAR(ym1, x[0], 1e-9 * rd_Size);
        for (int j = 0; j <= n; ++j) ASSERT_NEAR(y[j], x[j + 1], 1e-9 * rd_Size) << "node " << j;
        EXPECT_EQ(y[n + 1], 2.0 * y[n] - y[n - 1]);
    }
}

TEST(FD_Solver, WithoutTipShearNoGammaTerms) {
    const int n = 50;
    std::vector<double> EI(n + 1, 1.0e9), Es(n + 1, 500.0), q(n + 1, 1.0);
    std::vector<double> a(n + 1), d(n + 1), b(n + 1), g(n + 1, 7.0), p(n + 1);
    FD_Beam_Column B;
    B.EI = EI;
    B.Es = Es;
    B.q = q;
    B.rd_Increment = 10.0;
    ASSERT_EQ(fn_Eliminate_FD_Band(B, {a, d, b, g, p}).Status, FD_Solve_Status::Solved);
    for (int j = 1; j <= n; ++j) EXPECT_EQ(g[j], 0.0) << j;
}

// ---------------------------------------------------------------------------
// Tip shear, changes of deflection and node responses.

TEST(FD_Solver, TipShearForceFromTheCurve) {
    Clear_Analysis_State();
    S.Num_Tip_Shear_Points = 3;
    const double z[] = {0.0, 0.5, 1.0};
    const double f[] = {0.0, 100.0, 150.0};
    for (int j = 1; j <= 3; ++j) {
        S.rd_Tip_Displacement(j) = z[j - 1];
        S.rd_Tip_Shear(j) = f[j - 1];
    }
    struct Case {
        double y, expected;
        const char* c_Why;
    };
    const Case cases[] = {
        {0.25, 50.0, "half way along the first segment"},
        {-0.75, -125.0, "the sign of the tip deflection"},
        {0.5, 100.0, "on a point"},
        {3.0, 150.0, "beyond the last point: the last force"},
        {-3.0, -150.0, "beyond the last point, negative"},
        {0.0, 0.0, "no deflection"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_DOUBLE_EQ(fn_Tip_Shear_Force(C.y), C.expected);
    }
    S.Num_Tip_Shear_Points = 1;
    EXPECT_EQ(fn_Tip_Shear_Force(0.5), 0.0) << "a curve of one point gives no force";
}

TEST(FD_Solver, TipShearOfThePreviousPassEntersTheSolution) {
    Set_Up_Reference_Pile();
    S.b_UseTipShear = true;
    S.Num_Tip_Shear_Points = 2;
    S.rd_Tip_Displacement(1) = 0.0;
    S.rd_Tip_Shear(1) = 0.0;
    S.rd_Tip_Displacement(2) = 0.01;
    S.rd_Tip_Shear(2) = 400.0;
    S.Y(S.Num_Nodes) = -0.5;  // previous pass: beyond the last point, negative
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.rd_Tip_Shear_Force, -400.0);
    Compute_Node_Response(S.Num_Nodes);
    EXPECT_EQ(S.rd_V_at_Node, -400.0);
    EXPECT_EQ(S.rd_M_at_Node, 0.0);
    S.b_UseTipShear = false;
    Solve_FD_Pass(2);
    EXPECT_EQ(S.rd_Tip_Shear_Force, 0.0);
}

TEST(FD_Solver, LargestChangeOfDeflection) {
    Set_Up_Reference_Pile();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    // From zero deflections the largest change is the head deflection, node 1.
    EXPECT_EQ(S.i_Node_dY_Max, 1);
    EXPECT_EQ(S.rd_dY_Max, S.Y(1));
    EXPECT_EQ(S.rd_Delta_dY_Max, S.Y(1));
    EXPECT_EQ(S.rd_dY_Max_Prev, S.Y(1));
    // The same solution again: no change.
    Solve_FD_Pass(2);
    EXPECT_EQ(S.rd_dY_Max, 0.0);
    EXPECT_EQ(S.rd_Delta_dY_Max, std::fabs(0.0 - S.Y(1)));
    // Pass 1 starts the previous largest change from 0.
    for (int i = 1; i <= S.Num_Nodes; ++i) S.Y(i) = 0.0;
    S.Y(7) = -1.0;
    Solve_FD_Pass(1);
    EXPECT_EQ(S.i_Node_dY_Max, 7);
    EXPECT_EQ(S.rd_Delta_dY_Max, S.rd_dY_Max);
}

TEST(FD_Solver, ShearUsesTheMomentStoredForTheNodeAbove) {
    Set_Up_Reference_Pile();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_All_Node_Responses();
    const double V5 = S.V_Node(5);
    S.M_Node(4) += 2.0 * S.rd_Increment * 1000.0;
    Compute_Node_Response(5);
    EXPECT_NEAR(S.rd_V_at_Node, V5 - 1000.0, 1e-6 * rd_H);
}

TEST(FD_Solver, StressFromAxialLoadAndMoment) {
    // An elastic round section of diameter 24 in: A = 452.39 in2, I = 16286 in4.
    Set_Up_Reference_Pile();
    S.Num_Section_End_Points = 2;
    S.X_Section_Point_bph(1) = 0.0;
    S.X_Section_Point_bph(2) = rd_L_Ref;
    for (int k = 1; k <= 2; ++k) {
        S.D_Section_Point(k) = 24.0;
        S.A_Section_Point(k) = 452.39;
        S.I_Section_Point(k) = 16286.0;
        S.E_Section_Point(k) = rd_EI_Ref / 16286.0;
    }
    Set_Head(1, rd_H, 0.0, 2.0e5);
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Compute_All_Node_Responses();
    const int i = 80;
    Compute_Node_Response(i);
    EXPECT_NEAR(S.rd_Stress_at_Node, 2.0e5 / 452.39 + std::fabs(S.M_Node(i)) * 12.0 / 16286.0, 1e-9);
    EXPECT_EQ(S.rd_Width_at_X, 24.0) << "the section at the node's depth is left for the caller";
}

TEST(FD_Solver, RigidBodyMovementLeftFree) {
    // Soil springs at the listed nodes of a 40-node pile; which head
    // conditions leave a rigid-body movement free.
    struct Case {
        std::vector<int> springs;
        int i_Type;
        double rd_R, rd_P;
        bool b_Free;
        const char* c_Why;
    };
    const Case cases[] = {
        {{}, 1, 0.0, 0.0, true, "no soil, free head"},
        {{}, 2, 0.0, 0.0, true, "no soil, given slope: the pile translates"},
        {{}, 3, 1.0e9, 0.0, true, "no soil, restrained head: the pile translates"},
        {{}, 4, 0.0, 0.0, true, "no soil, given deflection: the pile turns about its head"},
        {{}, 5, 0.0, 0.0, false, "given deflection and slope hold the pile"},
        {{20}, 1, 0.0, 0.0, true, "one spring: the pile turns about it"},
        {{20, 21}, 1, 0.0, 0.0, false, "two springs"},
        {{20}, 2, 0.0, 0.0, false, "one spring and a given slope"},
        {{20}, 3, 0.0, 0.0, true, "one spring and no restraint"},
        {{20}, 3, 1.0e9, 0.0, false, "one spring and a restraint"},
        {{1}, 4, 0.0, 0.0, true, "a spring at the head only does not stop the turn about it"},
        {{2}, 4, 0.0, 0.0, false, "a spring below the head"},
        {{}, 4, 0.0, 1.0e5, false, "an axial load holds the turn"},
        {{20}, 1, 0.0, -1.0e5, false, "tension holds the turn, the spring the translation"},
        {{}, 1, 0.0, 1.0e5, true, "an axial load does not hold the translation"},
    };
    const int n = 40;
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        std::vector<double> EI(n + 1, 1.0e10), Es(n + 1, 0.0), q(n + 1, 0.0);
        for (int j : C.springs) Es[static_cast<std::size_t>(j)] = 100.0;
        FD_Beam_Column B;
        B.EI = EI;
        B.Es = Es;
        B.q = q;
        B.rd_Increment = 10.0;
        B.rd_Axial_Load = C.rd_P;
        B.Head.i_Head_BC_Type = C.i_Type;
        B.Head.rd_Head_R = C.rd_R;
        EXPECT_EQ(fn_Rigid_Body_Movement_Free(B), C.b_Free);
        // A spring too weak to change the equations in floating point is none.
        for (int j : C.springs) Es[static_cast<std::size_t>(j)] = 1.0e-10;
        if (!C.springs.empty() && C.rd_P == 0.0 && C.rd_R == 0.0) { EXPECT_TRUE(fn_Rigid_Body_Movement_Free(B)); }
    }
}

// ---------------------------------------------------------------------------
// Failures: Runtime Error No. 11.

class FD_Solver_Failure : public ::testing::Test {
protected:
    Run_Folder D{"fd_solver"};
    void Open_Files() {
        Files.Report.Open((D.Path() / "r.out").string(), '.');
        Files.Message.Open((D.Path() / "r.msg").string(), '.');
    }
    std::vector<std::string> Close_And_Read(std::string_view c_Name) {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines(c_Name);
    }
    static bool fn_Has_Line(const std::vector<std::string>& v, std::string_view c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    }
};

TEST_F(FD_Solver_Failure, PileWithoutSupportIsSingular) {
    // No soil, a free head and no tip resistance: the pile can move as a rigid
    // body, and the head system has no solution.
    Set_Up_Pile(100, 400.0, rd_EI_Ref, [](double) { return 0.0; });
    Open_Files();
    for (int i = 1; i <= S.Num_Nodes + 1; ++i) S.Y(i) = 0.001 * i;
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(3);
    EXPECT_EQ(S.IERR, 211);
    for (int i = 1; i <= S.Num_Nodes + 1; ++i) ASSERT_EQ(S.Y(i), 0.001 * i) << "Y keeps the previous pass";
    const std::vector<std::string> c_Report = Close_And_Read("r.out");
    EXPECT_TRUE(fn_Has_Line(c_Report, "**** Runtime Error No. 11 ****"));
    EXPECT_TRUE(fn_Has_Line(c_Report, "Problem:  Solution failed due to small pivot value in Gauss solver."));
    EXPECT_TRUE(fn_Has_Line(c_Report, "[A] matrix "));
    const std::vector<std::string> c_Messages = D.Lines("r.msg");
    EXPECT_TRUE(fn_Has_Line(c_Messages, "Problem:  Solution failed due to small pivot value."));
}

TEST_F(FD_Solver_Failure, SingularForEveryFreeHeadType) {
    // Without support, a head with a free rotation or a free shear is singular.
    struct Case {
        int i_Type;
        double rd_First, rd_Second;
    };
    const Case cases[] = {{1, rd_H, 0.0}, {3, rd_H, 0.0}, {4, 0.1, 0.0}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Type);
        Set_Up_Pile(100, 400.0, 3.0e9, [](double) { return 0.0; });
        for (int i = 1; i <= S.Num_Nodes; ++i) S.EI(i) = 3.0e9 * (1.0 + 0.3 * std::cos(0.1 * i));
        Open_Files();
        Set_Head(C.i_Type, C.rd_First, C.rd_Second);
        Solve_FD_Pass(1);
        EXPECT_EQ(S.IERR, 211);
        for (int i = 1; i <= S.Num_Nodes + 1; ++i) ASSERT_FALSE(std::isnan(S.Y(i)));
        Close_And_Read("r.out");
    }
}

TEST_F(FD_Solver_Failure, NotANumberInEIStopsTheElimination) {
    Set_Up_Reference_Pile();
    Open_Files();
    S.EI(250) = std::numeric_limits<double>::quiet_NaN();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    EXPECT_EQ(S.IERR, 211);
    for (int i = 1; i <= S.Num_Nodes + 1; ++i) ASSERT_EQ(S.Y(i), 0.0);
    const std::vector<std::string> c_Report = Close_And_Read("r.out");
    EXPECT_TRUE(fn_Has_Line(c_Report, "          Node number = 251"));
    EXPECT_TRUE(std::any_of(c_Report.begin(), c_Report.end(),
                            [](const std::string& c) { return c.rfind("          Pivot value = ", 0) == 0; }));
    EXPECT_FALSE(fn_Has_Line(c_Report, "[A] matrix ")) << "a pivot of the pile nodes has no head tables";
}

TEST_F(FD_Solver_Failure, PileWithoutStiffnessStopsAtTheTip) {
    // EI = 0 and no soil: the first pivot, at the tip node, is zero.
    Set_Up_Pile(100, 400.0, 0.0, [](double) { return 0.0; });
    Open_Files();
    Set_Head(1, rd_H, 0.0);
    Solve_FD_Pass(1);
    EXPECT_EQ(S.IERR, 211);
    const std::vector<std::string> c_Report = Close_And_Read("r.out");
    EXPECT_TRUE(fn_Has_Line(c_Report, "          Node number = 101"));
    EXPECT_TRUE(fn_Has_Line(c_Report, "          Pivot value =  0.00000E+00"));
    EXPECT_TRUE(fn_Has_Line(c_Report, "Ketra ended prematurely due to runtime error number RUN00011"));
}

TEST_F(FD_Solver_Failure, HeadSystemPivotLimit) {
    // A pivot of exactly 1e-50 is accepted; 9.99e-51 is not.
    Clear_Analysis_State();
    Open_Files();
    auto set_up = [](double rd_Pivot) {
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) S.rd_Head_Matrix(r, c) = r == c ? 1.0 : 0.0;
            S.rd_Head_RHS(r) = r;
            S.rd_Head_Solution(r) = -r;
        }
        S.rd_Head_Matrix(1, 1) = rd_Pivot;
    };
    set_up(1.0e-50);
    Solve_Head_System(S.rd_Head_Matrix, S.rd_Head_RHS, S.rd_Head_Solution, 5);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(S.rd_Head_Solution(1), 1.0e50);
    EXPECT_EQ(S.rd_Head_Solution(5), 5.0);

    set_up(9.99e-51);
    Solve_Head_System(S.rd_Head_Matrix, S.rd_Head_RHS, S.rd_Head_Solution, 5);
    EXPECT_EQ(S.IERR, 211);
    const std::vector<std::string> c_Report = Close_And_Read("r.out");
    const std::vector<std::string> c_Expected = {
        "",
        "",
        "**** Runtime Error No. 11 ****",
        "",
        "Problem:  Solution failed due to small pivot value in Gauss solver.",
        "          Node number = 1",
        "          Pivot value =  9.99000E-51",
        "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
        "",
        "",
        "[A] matrix ",
        "",
        "A[1,1] =   9.9900E-51     A[1,2] =   0.0000E+00     A[1,3] =   0.0000E+00     A[1,4] =   0.0000E+00     "
        "A[1,5] =   0.0000E+00     ",
    };
    ASSERT_GE(c_Report.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) EXPECT_EQ(c_Report[i], c_Expected[i]) << "line " << i;
    EXPECT_TRUE(fn_Has_Line(c_Report, "{b} vector "));
    EXPECT_TRUE(fn_Has_Line(c_Report, "b{3} =   3.0000E+00"));
    EXPECT_TRUE(fn_Has_Line(c_Report, "{x} vector "));
    EXPECT_TRUE(fn_Has_Line(c_Report, "x{2} =  -2.0000E+00")) << "the solution as it stood before";
    const std::vector<std::string> c_Messages = D.Lines("r.msg");
    EXPECT_TRUE(fn_Has_Line(c_Messages, "Problem:  Solution failed due to small pivot value."));
    EXPECT_TRUE(fn_Has_Line(c_Messages, "x{5} =  -5.0000E+00"));
}

TEST(FD_Solver, GaussPivotsAllTested) {
    struct Case {
        double rd_A11, rd_A55;
        FD_Solve_Status expected;
        int i_Row;
        const char* c_Why;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1.0, 1.0, FD_Solve_Status::Solved, 0, "identity"},
        {NaN, 1.0, FD_Solve_Status::Head_Pivot, 1, "a pivot that is not a number"},
        {1.0, 0.0, FD_Solve_Status::Head_Pivot, 5, "the last pivot is tested too"},
        {1.0, 1.0e-40, FD_Solve_Status::Solved, 0, "small but the whole row: no cancellation"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Head_Matrix A{};
        Head_Vector b{1.0, 2.0, 3.0, 4.0, 5.0};
        Head_Vector x{};
        for (int r = 0; r < 5; ++r) A[r][r] = 1.0;
        A[0][0] = C.rd_A11;
        A[4][4] = C.rd_A55;
        const FD_Pivot_Report R = fn_Gauss_Solve(A, b, x, 5);
        EXPECT_EQ(R.Status, C.expected);
        if (C.expected != FD_Solve_Status::Solved) { EXPECT_EQ(R.i_Row, C.i_Row); }
    }
    // Cancellation: two proportional rows leave a pivot of roundoff size, at
    // the third step (the rows are exchanged for the largest pivots first).
    Head_Matrix A{};
    Head_Vector b{1.0, 1.0, 0.0, 0.0, 0.0};
    Head_Vector x{};
    A[0] = {0.1, 0.7, 0.3, 0.0, 0.0};
    A[1] = {0.3, 2.1, 0.9 + 1e-17, 0.0, 0.0};
    A[2] = {0.0, 0.2, 1.0, 0.0, 0.0};
    const FD_Pivot_Report R = fn_Gauss_Solve(A, b, x, 3);
    EXPECT_EQ(R.Status, FD_Solve_Status::Head_Pivot);
    EXPECT_EQ(R.i_Row, 3);
}

// ---------------------------------------------------------------------------
// Thrust beyond the buckling load: the unstable modes from the signs of the
// pivots, against a closed form and against a dense determinant.

// Sign of the determinant of the whole system (head rows included) by dense
// Gauss elimination with partial pivoting: +1, -1, or 0 when singular.
int fn_Dense_Determinant_Sign(const FD_Beam_Column& B) {
    Dense_Matrix A = fn_Dense_System(B, 0.0);
    const int N = static_cast<int>(A.size());
    int i_Sign = 1;
    for (int d = 0; d < N; ++d) {
        int p = d;
        for (int k = d + 1; k < N; ++k) {
            if (std::fabs(A[k][d]) > std::fabs(A[p][d])) p = k;
        }
        if (A[p][d] == 0.0) return 0;
        if (p != d) {
            std::swap(A[d], A[p]);
            i_Sign = -i_Sign;
        }
        if (A[d][d] < 0.0) i_Sign = -i_Sign;
        for (int k = d + 1; k < N; ++k) {
            const double f = A[k][d] / A[d][d];
            for (int c = d; c < N; ++c) A[k][c] -= f * A[d][c];
        }
    }
    return i_Sign;
}

struct Band_Work {
    std::vector<double> a, d, b, g, p;
    explicit Band_Work(int n) : a(n + 1), d(n + 1), b(n + 1), g(n + 1), p(n + 1) {}
    FD_Band_Coefficients Coefficients() { return {a, d, b, g, p}; }
};

// Unstable modes of a pile, or -1 when its elimination fails.
int fn_Modes(const FD_Beam_Column& B) {
    Band_Work W(static_cast<int>(B.EI.size()) - 1);
    const FD_Band_Coefficients C = W.Coefficients();
    if (fn_Eliminate_FD_Band(B, C).Status != FD_Solve_Status::Solved) return -1;
    return fn_Num_Unstable_Modes(B, C);
}

FD_Beam_Column fn_Head_Case(FD_Beam_Column B, int i_Type) {
    B.Head = {};
    B.Head.i_Head_BC_Type = i_Type;
    if (i_Type == 3) B.Head.rd_Head_R = 2.0e8;
    return B;
}

TEST(FD_Buckling, LongPileOnElasticFoundationBucklesAtRootOfKEI) {
    // A long beam on an elastic foundation with a free end (the tip always,
    // the head too for type 1) buckles at the free end when P reaches
    // sqrt(k EI) (Hetenyi, 1946): there the lateral stiffness of the free
    // end vanishes (see AxialCompressionAmplifiesDeflection), 3.162e6 lb for
    // the reference pile. A little below it no head condition is unstable,
    // a little above it every one is; far above it many modes are.
    const int n = i_Incr_Ref + 1;
    std::vector<double> EI(n + 1, rd_EI_Ref), Es(n + 1, rd_k_Ref), q(n + 1, 0.0);
    FD_Beam_Column B;
    B.EI = EI;
    B.Es = Es;
    B.q = q;
    B.rd_Increment = rd_L_Ref / i_Incr_Ref;
    const double P_Free_End = std::sqrt(rd_k_Ref * rd_EI_Ref);
    for (int i_Type = 1; i_Type <= 5; ++i_Type) {
        SCOPED_TRACE(i_Type);
        FD_Beam_Column T = fn_Head_Case(B, i_Type);
        T.rd_Axial_Load = 0.98 * P_Free_End;
        EXPECT_EQ(fn_Modes(T), 0);
        T.rd_Axial_Load = 1.02 * P_Free_End;
        EXPECT_GE(fn_Modes(T), 1);
        T.rd_Axial_Load = -10.0 * P_Free_End;  // tension never buckles
        EXPECT_EQ(fn_Modes(T), 0);
        T.rd_Axial_Load = 1.0e12;
        EXPECT_GT(fn_Modes(T), 10);
    }
}

TEST(FD_Buckling, UnstableModesCountTheBucklingLoadsBelowTheThrust) {
    // Each buckling load passed is one more negative eigenvalue of the
    // stiffness (they fall steadily as the thrust grows), and one more change
    // of sign of the determinant of the equations. The determinant of the
    // whole system, head rows included, is found by a dense elimination on a
    // grid of thrusts; the count of its changes of sign below each thrust
    // must equal the unstable modes from the pivots. The pile has EI and Es
    // varying from node to node and no soil near the head.
    const int n = 60;
    std::vector<double> EI(n + 1), Es(n + 1), q(n + 1, 0.0);
    for (int j = 1; j <= n; ++j) {
        EI[j] = 1.0e9 * (1.0 + 0.5 * std::sin(0.3 * j));
        Es[j] = j < 5 ? 0.0 : 200.0 + 40.0 * j;
    }
    EI[n] = EI[n - 1];  // a uniform tip keeps the equations exactly symmetric
    FD_Beam_Column B;
    B.EI = EI;
    B.Es = Es;
    B.q = q;
    B.rd_Increment = 12.0;
    constexpr int Num_Steps = 300;
    constexpr double P_Max = 4.0e6;
    for (int i_Type = 1; i_Type <= 5; ++i_Type) {
        SCOPED_TRACE(i_Type);
        FD_Beam_Column T = fn_Head_Case(B, i_Type);
        T.rd_Axial_Load = 0.0;
        int i_Previous_Sign = fn_Dense_Determinant_Sign(T);
        int i_Crossings = 0;
        int i_Max_Modes = 0;
        for (int k = 1; k <= Num_Steps; ++k) {
            T.rd_Axial_Load = P_Max * k / Num_Steps;
            const int i_Sign = fn_Dense_Determinant_Sign(T);
            if (i_Sign != i_Previous_Sign) ++i_Crossings;
            i_Previous_Sign = i_Sign;
            SCOPED_TRACE(T.rd_Axial_Load);
            ASSERT_EQ(fn_Modes(T), i_Crossings);
            i_Max_Modes = std::max(i_Max_Modes, i_Crossings);
        }
        EXPECT_GE(i_Max_Modes, 2) << "the grid passes at least two buckling loads";
    }
    // With a tip of two EI values the tip equation is not symmetric, and the
    // first buckling load is still found where the determinant first changes
    // its sign.
    EI[n] = 0.7 * EI[n - 1];
    for (int i_Type = 1; i_Type <= 5; ++i_Type) {
        SCOPED_TRACE(i_Type);
        FD_Beam_Column T = fn_Head_Case(B, i_Type);
        T.rd_Axial_Load = 0.0;
        const int i_Start_Sign = fn_Dense_Determinant_Sign(T);
        bool b_Passed = false;
        for (int k = 1; k <= Num_Steps; ++k) {
            T.rd_Axial_Load = P_Max * k / Num_Steps;
            b_Passed = b_Passed || fn_Dense_Determinant_Sign(T) != i_Start_Sign;
            SCOPED_TRACE(T.rd_Axial_Load);
            ASSERT_EQ(fn_Modes(T) > 0, b_Passed);
            if (b_Passed) break;
        }
        EXPECT_TRUE(b_Passed);
    }
}

TEST(FD_Buckling, ThrustBeyondBucklingIsNeverSolved) {
    // The pass keeps the deflections it had and reports the unstable modes;
    // the solver writes no error of its own.
    Set_Up_Reference_Pile();
    for (int i = 1; i <= S.Num_Nodes; ++i) S.Y(i) = 0.25;
    Set_Head(1, rd_H, 0.0, 3.0 * std::sqrt(rd_k_Ref * rd_EI_Ref));
    Solve_FD_Pass(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_GE(S.i_Unstable_Modes, 1);
    for (int i = 1; i <= S.Num_Nodes; ++i) ASSERT_EQ(S.Y(i), 0.25);
    Set_Head(1, rd_H, 0.0, 0.3 * std::sqrt(rd_k_Ref * rd_EI_Ref));
    Solve_FD_Pass(2);
    EXPECT_EQ(S.i_Unstable_Modes, 0);
    EXPECT_GT(S.Y(1), 0.0);
}

}  // namespace

namespace {

// The force of the tip shear curve at a tip deflection: linear between the
// points, the last force beyond the last point, the force of a single point
// at every deflection, with the sign of the deflection.
TEST(Tip_Shear_Force, CurveOfOneOrMorePoints) {
    struct Case {
        std::vector<double> rd_Y;
        std::vector<double> rd_F;
        double rd_Y_Tip;
        double rd_Expected;
        const char* c_Why;
    };
    const Case cases[] = {
        {{}, {}, 0.3, 0.0, "no point: no force"},
        {{0.0}, {500.0}, 0.3, 500.0, "a single point: its force"},
        {{0.0}, {500.0}, -0.3, -500.0, "a single point, negative deflection"},
        {{0.0, 1.0}, {0.0, 1000.0}, 0.25, 250.0, "a quarter of the way: 0 + 0.25 x 1000"},
        {{0.0, 1.0}, {0.0, 1000.0}, -2.0, -1000.0, "beyond the last point, negative deflection"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        S.Num_Tip_Shear_Points = static_cast<int>(C.rd_Y.size());
        for (int j = 1; j <= S.Num_Tip_Shear_Points; ++j) {
            S.rd_Tip_Displacement(j) = C.rd_Y[static_cast<std::size_t>(j - 1)];
            S.rd_Tip_Shear(j) = C.rd_F[static_cast<std::size_t>(j - 1)];
        }
        EXPECT_EQ(fn_Tip_Shear_Force(C.rd_Y_Tip), C.rd_Expected);
    }
}

}  // namespace

namespace {

// A head system with an infinite coefficient or a right side that is not
// finite (the head rows divide by the bending stiffness of the head node)
// has no solution: every unknown is not a number, and no pivot is blamed.
TEST(Head_System, NonFiniteCoefficientGivesASolutionThatIsNotANumber) {
    const double rd_Inf = std::numeric_limits<double>::infinity();
    const double rd_NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double rd_A12;
        double rd_b1;
        const char* c_Why;
    };
    const Case cases[] = {
        {rd_Inf, 1.0, "an infinite coefficient"},
        {0.5, rd_Inf, "an infinite right side"},
        {0.5, rd_NaN, "a right side that is not a number"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Head_Matrix A{};
        Head_Vector b{};
        Head_Vector x{};
        A[0] = {1.0, C.rd_A12, 0.0, 0.0, 0.0};
        A[1] = {0.5, 2.0, 0.0, 0.0, 0.0};
        b[0] = C.rd_b1;
        b[1] = 1.0;
        const FD_Pivot_Report R = fn_Gauss_Solve(A, b, x, 2);
        EXPECT_EQ(R.Status, FD_Solve_Status::Solved);
        EXPECT_TRUE(std::isnan(x[0]));
        EXPECT_TRUE(std::isnan(x[1]));
    }
    // A finite system of the same shape is solved: x = (0.4, 0.4).
    Head_Matrix A{};
    Head_Vector b{};
    Head_Vector x{};
    A[0] = {1.0, 1.5, 0.0, 0.0, 0.0};
    A[1] = {0.5, 2.0, 0.0, 0.0, 0.0};
    b[0] = 1.0;
    b[1] = 1.0;
    ASSERT_EQ(fn_Gauss_Solve(A, b, x, 2).Status, FD_Solve_Status::Solved);
    EXPECT_NEAR(x[0], 0.4, 1e-15);
    EXPECT_NEAR(x[1], 0.4, 1e-15);
}

}  // namespace

// The iteration core against a scripted solution of each pass: the minimum
// number of passes before convergence, the excess-deflection test from the
// eleventh pass, the passes allowed, the tests for values that are not a
// number, and the progress lines of the load cases (the heading and the
// last five passes in the report).
#include "analysis/load_case.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/messages/iteration_messages.h"
#include "base/run_files.h"
#include "report/load_case_progress.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A quiet NaN compares false with everything, itself included, so no tolerance or limit comparison
// is met by it; the cases below plant it where the iteration is expected to end with Not_A_Number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// What the scripted solution of pass k gives: the head deflection and the
// largest change of deflection; optional not-a-number values placed after
// the pass (as a regeneration of the moduli or EI would leave them).
struct Scripted_Pass {
    // Written into S.Y(1), the head deflection that the excess-deflection test compares in
    // absolute value with the limit.
    double rd_Y_Top;
    // Written into S.rd_dY_Max; 1e-3 fails the usual 1e-5 tolerance and 1e-6 meets it, which is
    // how fn_Passes marks the passes that are within.
    double rd_dY_Max;
};

// A test builds one of these and hands it to Start, which copies it into G; Scripted_Solve then
// reads the entries and the trigger passes and counts its calls there.
struct Script {
    std::vector<Scripted_Pass> Passes;  // pass k uses entry k - 1, the last entry repeats
    // Counts calls of Scripted_Solve. This can fall one short of S.i_Iteration when a modulus that
    // is not a number stops the iteration before the pass is solved.
    int i_Calls = 0;
    int i_Set_IERR_At = 0;              // pass whose solution sets IERR (0: none)
    int i_NaN_Node_Y_At = 0;            // pass whose solution gives Y(3) not a number
    int i_NaN_Phantom_At = 0;           // pass whose solution gives the phantom y0 not a number
    int i_NaN_Es_After = 0;             // pass after which Es(2) is not a number
    int i_NaN_EI_After = 0;             // pass after which EI(4) is not a number
    std::vector<double> rd_M_Max_Seen;  // rd_M_Max as each pass found it
};

// Global because Scripted_Solve gets only the pass number. Start overwrites it, so each case
// begins with zero calls and an empty record of maxima.
Script G;

// Writes into S what one solved pass would leave there. It reads rd_M_Max first, before setting
// it, so that a test can see whether the core cleared it between passes.
void Scripted_Solve(int i_Iteration) {
    ++G.i_Calls;
    // Every call ends by setting rd_M_Max to 123, so from the second pass on, a 0 recorded here
    // means the core cleared it after the previous pass.
    G.rd_M_Max_Seen.push_back(S.rd_M_Max);
    // Pass numbers beyond the script reuse the last entry: pass 45 of a 40-entry script reads
    // entry 39. Passes must hold at least one entry whenever the core calls this.
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(i_Iteration - 1), G.Passes.size() - 1);
    const Scripted_Pass& P = G.Passes[k];
    // Pass 1 has no earlier change to compare with. Its Delta equals its own change (1e-3 - 0 =
    // 1e-3, as the first message line shows), while later passes of a constant script give 0.
    if (i_Iteration == 1) S.rd_dY_Max_Prev = 0.0;
    S.Y(1) = P.rd_Y_Top;
    S.rd_dY_Max = P.rd_dY_Max;
    // Always node 1, which is why every progress line reads "at node 1".
    S.i_Node_dY_Max = 1;
    // The previous value is read here before the next line overwrites it. Reversing the two lines
    // would make every Delta 0.
    S.rd_Delta_dY_Max = std::abs(S.rd_dY_Max - S.rd_dY_Max_Prev);
    S.rd_dY_Max_Prev = S.rd_dY_Max;
    // Any nonzero IERR serves; the error tests check that this same value comes back untouched.
    if (i_Iteration == G.i_Set_IERR_At) S.IERR = 211;
    // Y(3) and the phantom y0 are spoiled during pass k itself, so the iteration is expected to
    // stop at pass k with k solutions.
    if (i_Iteration == G.i_NaN_Node_Y_At) S.Y(3) = NaN;
    if (i_Iteration == G.i_NaN_Phantom_At) S.rd_Y_Phantom0 = NaN;
    // Es and EI are spoiled at the end of pass k, so the check before pass k + 1 finds them: with
    // i_NaN_Es_After = 3 the iteration reaches pass 4 after 3 solutions.
    if (i_Iteration == G.i_NaN_Es_After) S.Es(2) = NaN;
    if (i_Iteration == G.i_NaN_EI_After) S.EI(4) = NaN;
    // Something in the pass's results that the core must clear before the next.
    S.rd_M_Max = 123.0;
    // Cleared between passes just as rd_M_Max is; only the moment is recorded, though.
    S.rd_V_Max = 45.0;
}

// A pile of five nodes without soil layers: the regeneration of the moduli
// has nothing to do, so every pass is what the script says.
void Start(const Script& Sc) {
    // Resets the shared state S, so nothing from an earlier test or case carries over into this
    // one.
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    // Five nodes, so the indices the script spoils (Y(3), Es(2), EI(4)) and EI(5) in a later test
    // all lie inside the pile.
    S.Num_Nodes = 5;
    S.rd_Increment = 12.0;
    // Finite moduli and stiffness at every node, so a not-a-number check can only trip on values
    // that a script or a test plants.
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.Es(i) = 1000.0;
        S.EI(i) = 1.0e9;
    }
    // Copying a fresh Script also resets i_Calls and rd_M_Max_Seen, because the caller's copy
    // still holds their defaults.
    G = Sc;
}

// Tolerance and deflection limit default to 1e-5 and 10 with the excess test on; EI updating and
// pass reporting start off, and tests turn them on by name (T.b_Update_EI, T.Report_Pass).
Iteration_Settings fn_Settings(int i_Limit, double rd_Tolerance = 1.0e-5, double rd_Max_Deflection = 10.0,
                               bool b_Excess_Test = true) {
    return {i_Limit, rd_Tolerance, rd_Max_Deflection, false, b_Excess_Test, nullptr};
}

// A script of n passes: the largest change 1e-3 (not within 1e-5) in every
// pass, except the passes listed, which meet the tolerance.
std::vector<Scripted_Pass> fn_Passes(int n, std::vector<int> Within = {}, double rd_Y_Top = 1.0) {
    // n passes with the same head deflection, each changing by 1e-3, which the default tolerance
    // never accepts.
    std::vector<Scripted_Pass> P(static_cast<std::size_t>(n), Scripted_Pass{rd_Y_Top, 1.0e-3});
    // Within holds 1-based pass numbers from 1 to n; {31} with n = 40 marks entry 30, a pass that
    // a limit of 30 never reaches.
    for (int k : Within) P[static_cast<std::size_t>(k - 1)].rd_dY_Max = 1.0e-6;
    return P;
}

// Turns the outcome into text so that a failed EXPECT_STREQ prints names rather than enum values.
const char* fn_Name(Iteration_Outcome o) {
    switch (o) {
        case Iteration_Outcome::Converged: return "Converged";
        case Iteration_Outcome::Limit_Reached: return "Limit_Reached";
        case Iteration_Outcome::Not_A_Number: return "Not_A_Number";
        case Iteration_Outcome::Excess_Deflection: return "Excess_Deflection";
        case Iteration_Outcome::Error: return "Error";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

// The table shows the rule expected of the core: a pass meeting the tolerance counts only from
// pass 6 on. Met only in pass 3, the tolerance never converges; met in passes 5 and 9, it
// converges at 9.
TEST(Solution_Iteration, Convergence_Needs_More_Than_Five_Passes) {
    struct Case {
        std::vector<int> Within;   // passes that meet the tolerance
        int i_Limit;
        Iteration_Outcome Expected;
        int i_Last_Pass;
        const char* c_Source;
    };
    // The inclusive run k, k + 1, ..., n of pass numbers.
    auto from = [](int k, int n) {
        std::vector<int> v;
        for (int j = k; j <= n; ++j) v.push_back(j);
        return v;
    };
    const Case Cases[] = {
        {from(3, 40), 30, Iteration_Outcome::Converged, 6, "within from pass 3: not before pass 6"},
        {from(1, 40), 30, Iteration_Outcome::Converged, 6, "within from pass 1: pass 6"},
        {{3}, 30, Iteration_Outcome::Limit_Reached, 30, "within in pass 3 only: no convergence"},
        {{5, 9}, 30, Iteration_Outcome::Converged, 9, "within in passes 5 and 9: pass 9"},
        {{6}, 30, Iteration_Outcome::Converged, 6, "within in pass 6: converged at once"},
        {{28}, 30, Iteration_Outcome::Converged, 28, "within in pass 28 of 30"},
        {{30}, 30, Iteration_Outcome::Converged, 30, "within in the last pass allowed"},
        {{}, 30, Iteration_Outcome::Limit_Reached, 30, "never within: the 30 passes run out"},
        {{31}, 30, Iteration_Outcome::Limit_Reached, 30, "within only after the limit"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Script Sc;
        // Forty passes, more than any limit here, so that the case within only at pass 31 has that
        // pass scripted.
        Sc.Passes = fn_Passes(40, C.Within);
        Start(Sc);
        const Iteration_Outcome o = Solution_Iteration(fn_Settings(C.i_Limit), Scripted_Solve);
        EXPECT_STREQ(fn_Name(o), fn_Name(C.Expected));
        // The last pass and the number of solutions must be equal: each pass is solved exactly
        // once, and none is solved after the decision.
        EXPECT_EQ(S.i_Iteration, C.i_Last_Pass);
        EXPECT_EQ(G.i_Calls, C.i_Last_Pass);
    }
}

TEST(Solution_Iteration, Tolerance_Met_When_Equal) {
    Script Sc;
    // One entry repeats in every pass. A change exactly equal to the tolerance counts as met, so
    // convergence comes at the earliest pass allowed, pass 6.
    Sc.Passes = {{1.0, 2.5e-5}};
    Start(Sc);
    EXPECT_EQ(Solution_Iteration(fn_Settings(30, 2.5e-5), Scripted_Solve), Iteration_Outcome::Converged);
    EXPECT_EQ(S.i_Iteration, 6);
}

// Limit 10; the cases expect a stop at the first pass from 11 on whose head deflection reaches the
// limit, and no stop for large deflections in passes 1 to 10.
TEST(Solution_Iteration, Excess_Deflection_Acts_From_The_Eleventh_Pass) {
    struct Case {
        std::vector<Scripted_Pass> Passes;
        bool b_Excess_Test;
        Iteration_Outcome Expected;
        int i_Last_Pass;
        const char* c_Source;
    };
    // Head deflection 20 (limit 10) in the passes given, 1 elsewhere; the
    // tolerance is never met unless stated.
    auto above_in = [](std::vector<int> Passes, int n = 40) {
        std::vector<Scripted_Pass> P(static_cast<std::size_t>(n), Scripted_Pass{1.0, 1.0e-3});
        for (int k : Passes) P[static_cast<std::size_t>(k - 1)].rd_Y_Top = 20.0;
        return P;
    };
    std::vector<Scripted_Pass> Negative = above_in({});
    // Entry 10 is pass 11. A head deflection of -10 has the same size as the limit, and the
    // expected stop shows that the test uses the absolute value and counts equality.
    Negative[10].rd_Y_Top = -10.0;  // |Y(1)| equal to the limit in pass 11
    const Case Cases[] = {
        {above_in({10}), true, Iteration_Outcome::Limit_Reached, 30, "above the limit in pass 10 only: no stop"},
        {above_in({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, Iteration_Outcome::Limit_Reached, 30,
         "above in passes 1 to 10 only"},
        {above_in({11}), true, Iteration_Outcome::Excess_Deflection, 11, "above in pass 11: stop"},
        {above_in({10, 11}), true, Iteration_Outcome::Excess_Deflection, 11, "above in passes 10 and 11"},
        {above_in({12}), true, Iteration_Outcome::Excess_Deflection, 12, "above in pass 12 first: stop there"},
        {Negative, true, Iteration_Outcome::Excess_Deflection, 11, "|Y(1)| equal to the limit, negative"},
        {above_in({11, 12, 13}), false, Iteration_Outcome::Limit_Reached, 30, "test switched off"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Script Sc;
        Sc.Passes = C.Passes;
        Start(Sc);
        const Iteration_Outcome o = Solution_Iteration(fn_Settings(30, 1.0e-5, 10.0, C.b_Excess_Test), Scripted_Solve);
        EXPECT_STREQ(fn_Name(o), fn_Name(C.Expected));
        EXPECT_EQ(S.i_Iteration, C.i_Last_Pass);
    }
}

// Every pass is above the limit, yet pass 11 converges: the tolerance is tested before the
// deflection in the same pass.
TEST(Solution_Iteration, Excess_Deflection_Not_Tested_When_Converging) {
    // Above the limit from pass 1, within the tolerance from pass 11: the
    // tolerance test comes first, and pass 11 converges.
    std::vector<Scripted_Pass> P(40, Scripted_Pass{20.0, 1.0e-3});
    // Entry 10 onward, that is from pass 11, meets the tolerance.
    for (std::size_t k = 10; k < P.size(); ++k) P[k].rd_dY_Max = 1.0e-6;
    Script Sc;
    Sc.Passes = P;
    Start(Sc);
    EXPECT_EQ(Solution_Iteration(fn_Settings(30), Scripted_Solve), Iteration_Outcome::Converged);
    EXPECT_EQ(S.i_Iteration, 11);
}

// Each case plants one value that is not a number; the core is expected to stop with Not_A_Number
// and leave raising the error to its caller.
TEST(Solution_Iteration, Values_That_Are_Not_A_Number) {
    struct Case {
        Script Sc;
        int i_Last_Pass;
        int i_Solutions;  // passes solved
        const char* c_Source;
    };
    // Starts from 40 passes that never converge and lets the lambda change only what the case
    // needs.
    auto with = [](auto set) {
        Script Sc;
        Sc.Passes = fn_Passes(40);
        set(Sc);
        return Sc;
    };
    std::vector<Scripted_Pass> Top = fn_Passes(40);
    // Entries are 0-based: Top[3] is pass 4 and Change[6] is pass 7.
    Top[3].rd_Y_Top = NaN;
    std::vector<Scripted_Pass> Change = fn_Passes(40);
    Change[6].rd_dY_Max = NaN;
    std::vector<Scripted_Pass> Late = fn_Passes(40, {});
    Late[11].rd_Y_Top = NaN;  // pass 12, after the excess test would have acted on a large value
    const Case Cases[] = {
        {with([&](Script& s) { s.Passes = Top; }), 4, 4, "head deflection in pass 4"},
        {with([&](Script& s) { s.Passes = Change; }), 7, 7, "largest change in pass 7"},
        {with([&](Script& s) { s.Passes = Late; }), 12, 12, "head deflection in pass 12"},
        {with([](Script& s) { s.i_NaN_Node_Y_At = 2; }), 2, 2, "deflection of node 3 in pass 2"},
        {with([](Script& s) { s.i_NaN_Phantom_At = 5; }), 5, 5, "phantom deflection above the head in pass 5"},
        {with([](Script& s) { s.i_NaN_Es_After = 3; }), 4, 3, "soil modulus left by pass 3: pass 4 is not solved"},
        {with([](Script& s) { s.i_NaN_EI_After = 8; }), 9, 8, "bending stiffness left by pass 8"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start(C.Sc);
        const Iteration_Outcome o = Solution_Iteration(fn_Settings(30), Scripted_Solve);
        EXPECT_STREQ(fn_Name(o), fn_Name(Iteration_Outcome::Not_A_Number));
        EXPECT_EQ(S.i_Iteration, C.i_Last_Pass);
        // Equal to the last pass when the bad value comes out of the solution. One less when a
        // modulus left by pass k stops the iteration at pass k + 1 before it is solved.
        EXPECT_EQ(G.i_Calls, C.i_Solutions);
        EXPECT_EQ(S.IERR, 0);  // the caller raises the error
    }
}

// A modulus or stiffness that is already not a number is expected to be caught before the first
// solution: the iteration stands at pass 1 and no call is made.
TEST(Solution_Iteration, Moduli_That_Are_Not_A_Number_Before_The_First_Pass) {
    Script Sc;
    Sc.Passes = fn_Passes(40);
    Start(Sc);
    // Set after Start, which had filled every EI with a finite value.
    S.EI(5) = NaN;
    EXPECT_EQ(Solution_Iteration(fn_Settings(30), Scripted_Solve), Iteration_Outcome::Not_A_Number);
    EXPECT_EQ(S.i_Iteration, 1);
    EXPECT_EQ(G.i_Calls, 0);
}

// The error raised by the solution of pass 3 ends the iteration in that same pass, and its code is
// kept.
TEST(Solution_Iteration, Error_Of_The_Solution_Ends_The_Iteration) {
    Script Sc;
    Sc.Passes = fn_Passes(40);
    Sc.i_Set_IERR_At = 3;
    Start(Sc);
    EXPECT_EQ(Solution_Iteration(fn_Settings(30), Scripted_Solve), Iteration_Outcome::Error);
    EXPECT_EQ(S.i_Iteration, 3);
    EXPECT_EQ(S.IERR, 211);
}

TEST(Solution_Iteration, Error_Left_By_The_Set_Up_Is_Not_Replaced) {
    // The first p-y pass of a case is not followed by a test: an error it
    // left ends the iteration before a solution (or a not-a-number modulus
    // it left behind) could raise another.
    Script Sc;
    Sc.Passes = fn_Passes(40);
    Start(Sc);
    S.IERR = 112;
    // Both an error and a modulus that is not a number are present. The expected Error outcome,
    // with IERR unchanged, shows the error is checked first.
    S.Es(3) = NaN;
    EXPECT_EQ(Solution_Iteration(fn_Settings(30), Scripted_Solve), Iteration_Outcome::Error);
    EXPECT_EQ(G.i_Calls, 0);
    EXPECT_EQ(S.IERR, 112);
}

// Five passes with limit 5. The changes 4e-3, 1e-3, 2e-3, 5e-4, 3e-3 put their least, 5e-4, in
// pass 4.
TEST(Solution_Iteration, Least_Change_And_Cleared_Maxima) {
    Script Sc;
    Sc.Passes = {{1.0, 4.0e-3}, {1.0, 1.0e-3}, {1.0, 2.0e-3}, {1.0, 5.0e-4}, {1.0, 3.0e-3}};
    Start(Sc);
    // A negative leftover below every change: if the core only took the minimum with it, the
    // result would stay -1, so the expected 5e-4 requires a reset at the start.
    S.rd_dY_Min = -1.0;  // a value of an earlier case
    EXPECT_EQ(Solution_Iteration(fn_Settings(5), Scripted_Solve), Iteration_Outcome::Limit_Reached);
    EXPECT_DOUBLE_EQ(S.rd_dY_Min, 5.0e-4);  // the smallest of the five passes
    // The moment and shear maxima of the last solution are cleared before every pass.
    ASSERT_EQ(G.rd_M_Max_Seen.size(), 5u);
    // Entries 2 to 5 would read 123 had the core not cleared the maxima left by the previous pass.
    for (double x : G.rd_M_Max_Seen) EXPECT_EQ(x, 0.0);
}

// The cases expect the last level not above the load: 249.9 gives 2, 250 gives 3. Loads below the
// first level give 1, and a NaN load or no levels at all give 0.
TEST(Solution_Iteration, Thrust_Level_For_Load) {
    Clear_Analysis_State();
    S.Num_Thrust_Levels = 3;
    S.rd_Thrust_Level(1) = 0.0;
    S.rd_Thrust_Level(2) = 100.0;
    S.rd_Thrust_Level(3) = 250.0;
    struct Case {
        double P;
        int l;
        const char* c_Source;
    };
    // Levels are 0, 100 and 250; each case names where its load lies among them.
    const Case Cases[] = {
        {-50.0, 1, "below the first level"},   {0.0, 1, "at the first level"},
        {50.0, 1, "between levels 1 and 2"},   {100.0, 2, "at level 2"},
        {249.9, 2, "just below level 3"},      {250.0, 3, "at the last level"},
        {1000.0, 3, "above the last level"},   {NaN, 0, "not a number: no level"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_Thrust_Level_For_Load(C.P), C.l);
    }
    // With the count at zero, the level values still stored are not read.
    S.Num_Thrust_Levels = 0;
    EXPECT_EQ(fn_Thrust_Level_For_Load(50.0), 0);  // without thrust levels no level is read

    // 25000 lb reads as 25 in USCS because the table works in kips; in SI the value passes through
    // unchanged.
    S.rd_Axial_Load = 25000.0;
    S.IUNITS = i_USCS;
    EXPECT_DOUBLE_EQ(fn_Axial_Load_In_Table_Units(), 25.0);  // pounds to kips
    S.IUNITS = i_SI;
    EXPECT_DOUBLE_EQ(fn_Axial_Load_In_Table_Units(), 25000.0);
}

// Passes 1 to 6 are within, so the iteration converges at 6 after choosing the level in each pass;
// 15 kips lies between the levels 10 and 20, giving level 1.
TEST(Solution_Iteration, Update_Of_EI_Chooses_The_Level_Every_Pass) {
    Script Sc;
    Sc.Passes = fn_Passes(40, {1, 2, 3, 4, 5, 6});
    Start(Sc);
    S.Num_Thrust_Levels = 2;
    S.rd_Thrust_Level(1) = 10.0;
    S.rd_Thrust_Level(2) = 20.0;
    // Given in pounds; rd_P_Thrust is expected as 15, the load in table units.
    S.rd_Axial_Load = 15000.0;  // 15 kips
    // Every node is put in section 1 so that the stiffness update has a section to read at each
    // node.
    for (int i = 1; i <= S.Num_Nodes; ++i) S.i_Section_of_Node(i) = 1;
    Iteration_Settings T = fn_Settings(30);
    T.b_Update_EI = true;
    EXPECT_EQ(Solution_Iteration(T, Scripted_Solve), Iteration_Outcome::Converged);
    EXPECT_DOUBLE_EQ(S.rd_P_Thrust, 15.0);
    EXPECT_EQ(S.i_Thrust_Level_Sel, 1);
}

// ---------------------------------------------------------------------------
// Progress lines of the load cases.

class Captured_Files {
public:
    // Opens the report and message files of the shared run files in a temporary folder that this
    // object owns. The progress and error writers under test then write there.
    explicit Captured_Files(const char* c_Tag) : Folder_(c_Tag) {
        Files.Report.Open((Folder_.Path() / "report.txt").string(), '.');
        Files.Message.Open((Folder_.Path() / "message.txt").string(), '.');
    }
    ~Captured_Files() { Close(); }
    // Tests close the files before reading them, so that everything written is in the files when
    // Report() or Message() reads them back.
    void Close() {
        Files.Report.Close();
        Files.Message.Close();
    }
    std::vector<std::string> Report() const { return Folder_.Lines("report.txt"); }
    std::vector<std::string> Message() const { return Folder_.Lines("message.txt"); }

private:
    // Owns the folder that holds report.txt and message.txt.
    ketra_test::Run_Folder Folder_;
};

// rfind with position 0 matches only at the start, so this counts the lines that begin with the
// prefix.
int fn_Count_Prefix(const std::vector<std::string>& Lines, const std::string& c_Prefix) {
    int n = 0;
    for (const std::string& c : Lines) n += c.rfind(c_Prefix, 0) == 0 ? 1 : 0;
    return n;
}

// Runs one load case (case 3) with Write_Load_Case_Pass_Lines as the pass reporter and a head
// deflection of 0.25 in every pass; it returns the report lines and, on request, the message
// lines.
std::vector<std::string> fn_Report_Of_Case(std::vector<int> Within, int i_Limit, const char* c_Tag,
                                           std::vector<std::string>* p_Message = nullptr) {
    Script Sc;
    // Five passes more than the limit, so any pass number up to the limit can be marked within.
    Sc.Passes = fn_Passes(i_Limit + 5, Within, 0.25);
    Start(Sc);
    // The state's limit and the settings' limit are given the same value here, 30 in every use.
    S.IterationsLimit = i_Limit;
    S.i_Load_Case = 3;
    Captured_Files F(c_Tag);
    Iteration_Settings T = fn_Settings(i_Limit);
    T.Report_Pass = Write_Load_Case_Pass_Lines;
    Solution_Iteration(T, Scripted_Solve);
    F.Close();
    if (p_Message != nullptr) *p_Message = F.Message();
    return F.Report();
}

TEST(Load_Case_Pass_Lines, Never_Converging_Case_Reports_Its_Last_Five_Passes) {
    std::vector<std::string> Message;
    const std::vector<std::string> R = fn_Report_Of_Case({}, 30, "never", &Message);
    // Two empty lines, the heading with the case and the limit, an explanation, then passes 26 to
    // 30. Each Delta is 0 there because the change is 1e-3 in every pass.
    const std::vector<std::string> Expected = {
        "",
        "",
        "Analysis Case 3 has failed to converge within 30 iterations.",
        "",
        "The following lines are a few of the results from the last five iterations.",
        "",
        "Iteration 26,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  0.0000E+00",
        "Iteration 27,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  0.0000E+00",
        "Iteration 28,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  0.0000E+00",
        "Iteration 29,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  0.0000E+00",
        "Iteration 30,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  0.0000E+00",
    };
    // The report keeps only the last five passes; the message file checked below holds every pass.
    EXPECT_EQ(R, Expected);
    // Every pass in the runtime message file, "Y(top) =" from column 17.
    ASSERT_EQ(Message.size(), 30u);
    EXPECT_EQ(Message[0], "Iteration 1,    Y(top) =  2.5000E-01, dYmax =  1.0000E-03 at node 1, Delta dYmax =  1.0000E-03");
    EXPECT_EQ(Message[29].substr(0, 24), "Iteration 30,   Y(top) =");
}

TEST(Load_Case_Pass_Lines, Case_Converging_In_Its_Last_Passes_Carries_Them) {
    struct Case {
        int i_Converges_In;
        int Num_Report_Lines;  // iteration lines in the report
        bool b_Heading;
        const char* c_Source;
    };
    // The report window is passes 26 to 30. A case converging at pass c within it reports the
    // heading and passes 26 to c, so c = 28 gives 3 lines; c = 25 reports nothing.
    const Case Cases[] = {
        {25, 0, false, "pass 25 of 30: before the last five"},
        {26, 1, true, "pass 26: the heading and one line"},
        {28, 3, true, "pass 28: the heading and passes 26 to 28"},
        {30, 5, true, "pass 30: all five"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        std::vector<std::string> Message;
        const std::vector<std::string> R = fn_Report_Of_Case({C.i_Converges_In}, 30, "late", &Message);
        EXPECT_EQ(fn_Count_Prefix(R, "Iteration "), C.Num_Report_Lines);
        EXPECT_EQ(fn_Count_Prefix(R, "Analysis Case 3 has failed to converge within 30 iterations."),
                  C.b_Heading ? 1 : 0);
        EXPECT_EQ(fn_Count_Prefix(Message, "Iteration "), C.i_Converges_In);
        if (C.Num_Report_Lines > 0) {
            EXPECT_EQ(R.back().substr(0, 13), "Iteration " + std::to_string(C.i_Converges_In) + ",");
            // Whatever pass it converges in, the window always starts at pass 26 when the case
            // reaches it.
            EXPECT_EQ(fn_Count_Prefix(R, "Iteration 26,    Y(top) ="), 1);
        }
    }
}

// ---------------------------------------------------------------------------
// Advice of a case that did not converge.

namespace IM = Iteration_Message;

// Defined here so that EXPECT_TRUE(a == b) can compare keys; two keys are equal when both the stop
// code and the variant agree.
bool operator==(Message_Key a, Message_Key b) { return a.i_Stop_Code == b.i_Stop_Code && a.i_Variant == b.i_Variant; }

// Only the first Num_Blocks entries are meaningful; Num_Blocks must not exceed the size of Blocks.
std::vector<Message_Key> fn_Blocks(const Convergence_Advice& A) {
    return std::vector<Message_Key>(A.Blocks.begin(), A.Blocks.begin() + A.Num_Blocks);
}

// Truncation toward zero: 30 + 1.1524e-7 / 5.9616e-8 = 31.93 gives 31. A zero, infinite or NaN
// quotient, or one too large for an int (1e12), is not computable.
TEST(Convergence_Advice, Estimate_Of_Passes_Needed) {
    // N* = |limit + (dY - tol) / delta|, truncated.
    struct Case {
        int i_Limit;
        double dY, delta, tol;
        bool b_Computable;
        int N;
        const char* c_Source;
    };
    const double Inf = std::numeric_limits<double>::infinity();
    // The third case has a change below the tolerance, so the quotient is negative: 100 - 1.99 =
    // 98.01, and the result is 98.
    const Case Cases[] = {
        {30, 1.1534e-7, 5.9616e-8, 1.0e-10, true, 31, "30 + 1.1524e-7 / 5.9616e-8 = 31.93"},
        {30, 0.5, 0.0625, 0.25, true, 34, "30 + 0.25 / 0.0625 = 34 exactly"},
        {100, 1.0e-5, 1.0e-3, 2.0e-3, true, 98, "100 + (-1.99e-3) / 1e-3 = 98.01"},
        {30, 1.0e-3, 0.0, 1.0e-5, false, 0, "no change of the largest change: infinite"},
        {30, 1.0e-5, 0.0, 1.0e-5, false, 0, "0 / 0: not a number"},
        {30, Inf, 1.0, 1.0e-5, false, 0, "an infinite change"},
        {30, 1.0, 1.0e-12, 1.0e-5, false, 0, "1e12 passes: beyond the integers"},
        {30, 1.0, 1.0 / 1048576.0, 0.0, true, 1048606, "30 + 1 / 2^-20: large but within the integers"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        const Convergence_Advice A = fn_Convergence_Advice(i_USCS, C.i_Limit, C.dY, C.delta, C.tol);
        EXPECT_EQ(A.b_Estimate_Computable, C.b_Computable);
        // At least one block always comes back; the first one says whether the estimate was
        // computed.
        ASSERT_GE(A.Num_Blocks, 1);
        if (C.b_Computable) {
            EXPECT_EQ(A.i_Estimate, C.N);
            EXPECT_TRUE(A.Blocks[0] == IM::Estimate);
        } else {
            EXPECT_TRUE(A.Blocks[0] == IM::Estimate_Not_Computable);
        }
    }
}

TEST(Convergence_Advice, Decision_Table) {
    // The delta is chosen so that N comes out as wanted: N = limit + (dY - tol) / delta.
    auto delta_for = [](int i_Limit, double dY, double tol, double N) { return (dY - tol) / (N + 0.5 - i_Limit); };
    struct Case {
        int i_Units;
        int i_Limit;
        double dY, tol, N;
        std::vector<Message_Key> Expected;
        const char* c_Source;
    };
    const Case Cases[] = {
        // US customary: tolerance below 1e-4 in and at most 1000 passes allowed.
        {1, 30, 5.0e-5, 1.0e-6, 500, {IM::Estimate, IM::Raise_Iterations, IM::Tolerance_Advice_US},
         "tight, N < 1000, dY < 1e-4: raise the passes, and the tolerance advice"},
        {1, 30, 5.0e-5, 1.0e-6, 5000, {IM::Estimate, IM::Estimate_Above_1000_US, IM::Tolerance_Advice_US},
         "tight, N > 1000, dY < 1e-4"},
        {1, 30, 5.0e-5, 1.0e-6, 1000, {IM::Estimate, IM::Tolerance_Advice_US}, "tight, N = 1000: no pass advice"},
        {1, 30, 5.0e-4, 1.0e-6, 500, {IM::Estimate, IM::Raise_Iterations, IM::Raise_Limit_To_1000},
         "tight, N < 1000, dY >= 1e-4, limit < 1000"},
        {1, 30, 5.0e-4, 1.0e-6, 5000, {IM::Estimate, IM::Estimate_Above_1000_US, IM::Capacity_Exceeded},
         "tight, N > 1000, dY >= 1e-4"},
        {1, 30, 5.0e-4, 1.0e-6, 1000, {IM::Estimate}, "dY >= 1e-4, N = 1000, limit < 1000: nothing"},
        {1, 1000, 5.0e-4, 1.0e-6, 1005, {IM::Estimate, IM::Estimate_Above_1000_US, IM::Capacity_Exceeded},
         "limit 1000 is still tight; N > 1000"},
        {1, 1000, 5.0e-4, 1.0e-6, 1000, {IM::Estimate, IM::Capacity_Exceeded},
         "limit 1000, N = 1000: the capacity row by the limit"},
        {1, 30, 5.0e-4, 2.0e-4, 500, {IM::Estimate, IM::Raise_Limit_To_1000},
         "tolerance above 1e-4: only the rows of dY"},
        {1, 30, 5.0e-4, 1.0e-4, 5000, {IM::Estimate, IM::Capacity_Exceeded}, "tolerance 1e-4 itself is not tight"},
        {1, 30, 5.0e-5, 2.0e-4, 500, {IM::Estimate}, "loose tolerance, dY < 1e-4: nothing"},
        // SI: tolerance below 2.54e-6 m, no condition on the passes allowed.
        {2, 30, 1.0e-6, 1.0e-8, 500, {IM::Estimate, IM::Raise_Iterations, IM::Tolerance_Advice_SI},
         "SI tight, N < 1000, dY < 2.54e-6"},
        {2, 30, 1.0e-6, 1.0e-8, 5000, {IM::Estimate, IM::Estimate_Above_1000_SI, IM::Tolerance_Advice_SI},
         "SI tight, N > 1000: the SI wording 1,000"},
        {2, 30, 1.0e-5, 1.0e-8, 500, {IM::Estimate, IM::Raise_Iterations, IM::Raise_Limit_To_1000},
         "SI dY >= 2.54e-6, limit < 1000"},
        {2, 1000, 1.0e-5, 1.0e-8, 500, {IM::Estimate, IM::Raise_Iterations, IM::Capacity_Exceeded},
         "SI limit 1000 is tight too (no condition on the limit)"},
        {2, 30, 1.0e-5, 5.0e-6, 5000, {IM::Estimate, IM::Capacity_Exceeded}, "SI loose tolerance, N > 1000"},
        // Another unit system code: the estimate alone.
        {3, 30, 5.0e-5, 1.0e-6, 500, {IM::Estimate}, "unknown unit system"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // delta_for places the quotient half a pass above N so that truncation lands on N despite
        // rounding: limit 30, N 500 gives delta = (dY - tol) / 470.5, so 30 + 470.5 = 500.5,
        // truncated to 500.
        const Convergence_Advice A =
            fn_Convergence_Advice(C.i_Units, C.i_Limit, C.dY, delta_for(C.i_Limit, C.dY, C.tol, C.N), C.tol);
        ASSERT_TRUE(A.b_Estimate_Computable);
        // N is whole in every case, so this cast is exact.
        EXPECT_EQ(A.i_Estimate, static_cast<int>(C.N));
        const std::vector<Message_Key> B = fn_Blocks(A);
        ASSERT_EQ(B.size(), C.Expected.size());
        for (std::size_t k = 0; k < B.size(); ++k) {
            // Shows the stop code and variant of a block that differs.
            EXPECT_TRUE(B[k] == C.Expected[k]) << "block " << k << ": " << B[k].i_Stop_Code << "." << B[k].i_Variant;
        }
    }
}

// A zero delta makes the estimate not computable; the blocks that follow depend only on the units,
// dY and the tolerance.
TEST(Convergence_Advice, Estimate_That_Cannot_Be_Computed) {
    struct Case {
        int i_Units;
        int i_Limit;
        double dY, tol;
        std::vector<Message_Key> Expected;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, 30, 5.0e-5, 1.0e-6, {IM::Estimate_Not_Computable, IM::Tolerance_Advice_US},
         "US: tolerance and dY below 1e-4, limit <= 1000: the tolerance advice"},
        {1, 30, 5.0e-4, 1.0e-6, {IM::Estimate_Not_Computable}, "US: dY above 1e-4: nothing more"},
        {1, 30, 5.0e-5, 2.0e-4, {IM::Estimate_Not_Computable}, "US: loose tolerance"},
        {2, 30, 1.0e-6, 1.0e-8, {IM::Estimate_Not_Computable, IM::Tolerance_Advice_SI_Estimate},
         "SI: the advice ending in 2.54E-6 meters"},
        {2, 30, 1.0e-5, 1.0e-8, {IM::Estimate_Not_Computable}, "SI: dY above 2.54e-6"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // Every case passes delta 0.
        const Convergence_Advice A = fn_Convergence_Advice(C.i_Units, C.i_Limit, C.dY, 0.0, C.tol);
        EXPECT_FALSE(A.b_Estimate_Computable);
        const std::vector<Message_Key> B = fn_Blocks(A);
        ASSERT_EQ(B.size(), C.Expected.size());
        for (std::size_t k = 0; k < B.size(); ++k) EXPECT_TRUE(B[k] == C.Expected[k]) << "block " << k;
    }
}

// ---------------------------------------------------------------------------
// Runtime Error No. 28 of a load case.

TEST(Load_Case_Not_A_Number, Heading_And_Node_Lines) {
    // Y1, Y3 and dY are the values the heading is chosen from; Es2 and EI4 are moduli at single
    // nodes, which the node lines list.
    struct Case {
        double Y1, Y3, dY, Es2, EI4;
        std::vector<std::string> Report;
        std::vector<std::string> Message;
        const char* c_Source;
    };
    // The cases expect this order: a NaN head deflection picks the top heading, otherwise a NaN
    // change picks the change heading, otherwise the moduli heading. The message lists every NaN
    // value, one line per node and kind.
    const Case Cases[] = {
        {NaN, NaN, NaN, 1.0, 1.0,
         {"**** Runtime Error No. 28 has occured when computing top deflection ****", "",
          "Top deflection is Not-A-Number after iteration 7"},
         {"Iteration 7, computed deflection Y is not-a-number at node 1",
          "Iteration 7, computed deflection Y is not-a-number at node 3"},
         "head deflection: only the top heading, even with the change not a number too"},
        {0.5, NaN, NaN, NaN, 1.0,
         {"**** Runtime Error No. 28 has occured when computing change in deflections ****", "",
          "Maximum change in deflection is Not-A-Number after iteration 7"},
         {"Iteration 7, computed soil modulus Es is not-a-number at node 2",
          "Iteration 7, computed deflection Y is not-a-number at node 3"},
         "largest change; every node listed"},
        {0.5, 0.25, 1.0e-3, 1.0, NaN,
         {"**** Runtime Error No. 28 has occured when computing soil moduli, bending stiffness or "
          "deflections ****",
          "",
          "A soil modulus, bending stiffness or deflection is Not-A-Number in iteration 7"},
         {"Iteration 7, computed EI is not-a-number at node 4"},
         "a bending stiffness before the pass"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // An empty script does no harm here, because no solution is run.
        Start(Script{});
        // The pass number that the heading and every node line report.
        S.i_Iteration = 7;
        S.Y(1) = C.Y1;
        S.Y(3) = C.Y3;
        S.rd_dY_Max = C.dY;
        S.Es(2) = C.Es2;
        S.EI(4) = C.EI4;
        Captured_Files F("nan");
        Raise_Iteration_Not_A_Number();
        F.Close();
        // This call sets the error code itself, whereas Solution_Iteration left IERR at 0.
        EXPECT_EQ(S.IERR, 228);
        EXPECT_EQ(F.Report(), C.Report);
        EXPECT_EQ(F.Message(), C.Message);
    }
}

}  // namespace

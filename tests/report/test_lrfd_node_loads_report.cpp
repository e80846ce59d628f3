// The report of the LRFD distributed loads at the nodes, on a mesh of five
// nodes 12 in apart (pile 4 ft): a uniform dead load of 10 lb/in (10 at
// every node, head and tip included), a live load from 3 ft down (half the
// tributary length of node 4 loaded: 4*6/12 = 2; the tip 4) and a wind load
// with a step at 2 ft from 1 to 3 lb/in (node 3 straddles it:
// (6*1 + 6*3)/12 = 2). Only loaded nodes are listed, and only load types
// that load a node.
#include "analysis/lrfd_node_loads.h"
#include "base/analysis_state.h"
#include "report/lrfd_node_loads_report.h"
#include "support/echo_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using ketra_test::Expect_Lines;
using Lines = std::vector<std::string>;

namespace {

class LRFD_Node_Loads_Report : public ketra_test::Report_Writer_Test {};

void Set_Profile(int j, int t, std::initializer_list<std::pair<double, double>> Points) {
    S.i_LRFD_Load_Type(j) = t;
    int k = 0;
    for (const auto& [x, w] : Points) {
        ++k;
        S.X_LRFD_Dist_bph(k, j) = x;
        S.rd_LRFD_Dist_Load(k, j) = w;
    }
    S.Num_LRFD_Dist_Points(j) = k;
}

Lines fn_Heading(const std::string& c_Category) {
    std::string c = "Sums of Distributed Lateral Load Per Unit Length due to " + c_Category;
    c.resize(56 + 30, ' ');
    return {"", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "", c, "",
            "   Depth     Distributed Load", "    in            lb/in", "----------   ----------------"};
}

TEST_F(LRFD_Node_Loads_Report, UniformStepAndPartialProfiles) {
    Start(i_USCS);
    S.Num_Nodes = 5;
    S.rd_Increment = 12.0;
    S.rd_Pile_Length = 48.0;
    for (int i = 1; i <= 5; ++i) S.X_bph(i) = 12.0 * (i - 1);
    S.Num_LRFD_Loads = 4;
    Set_Profile(1, 5, {{0.0, 1.0}, {2.0, 1.0}, {2.0, 3.0}, {4.0, 3.0}});
    Set_Profile(2, 1, {{0.0, 10.0}, {4.0, 10.0}});
    Set_Profile(3, 2, {{3.0, 4.0}, {4.0, 4.0}});
    S.i_LRFD_Load_Type(4) = 3;  // an earthquake load without a profile: no block
    S.rd_LRFD_H(4) = 1000.0;
    Compute_LRFD_Node_Loads();
    Write_LRFD_Node_Loads();

    Lines E;
    auto add = [&E](const Lines& L) { E.insert(E.end(), L.begin(), L.end()); };
    add(fn_Heading("Dead Loads"));
    add({"      0.00        10.00", "     12.00        10.00", "     24.00        10.00", "     36.00        10.00",
         "     48.00        10.00", "", ""});
    add(fn_Heading("Live Loads"));
    add({"     36.00         2.00", "     48.00         4.00", "", ""});
    add(fn_Heading("Wind Loads"));
    add({"      0.00         1.00", "     12.00         1.00", "     24.00         2.00", "     36.00         3.00",
         "     48.00         3.00", "", ""});
    Expect_Lines(Report_Lines(), E);
}

TEST_F(LRFD_Node_Loads_Report, SIUnitsAndNoLoadedNode) {
    Start(i_SI);
    S.Num_Nodes = 3;
    S.rd_Increment = 1.0;
    S.rd_Pile_Length = 2.0;
    for (int i = 1; i <= 3; ++i) S.X_bph(i) = i - 1.0;
    S.Num_LRFD_Loads = 2;
    Set_Profile(1, 13, {{0.0, 2.5}, {2.0, 2.5}});
    Set_Profile(2, 12, {{5.0, 1.0}, {6.0, 1.0}});  // below the tip: loads no node
    Compute_LRFD_Node_Loads();
    Write_LRFD_Node_Loads();
    const Lines R = Report_Lines();
    ASSERT_EQ(R.size(), 16u);
    EXPECT_EQ(R[6].substr(0, 69), "Sums of Distributed Lateral Load Per Unit Length due to Special Loads");
    EXPECT_EQ(R[9], "    m             kN/m");
    EXPECT_EQ(R[11], "      0.00         2.50");
    EXPECT_EQ(R[13], "      2.00         2.50");
}

}  // namespace

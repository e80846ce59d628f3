// The node model of the pile: the mesh, the section properties at a depth,
// the mean distributed load over a node's tributary length, the soil
// movement at the nodes and the node ranges of sections and soil layers.
// Expected values are worked out by hand in each row's comment.
#include "analysis/node_model.h"
#include "base/analysis_state.h"
#include "base/distributed_load.h"
#include "section/section_props_at_depth.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

TEST(Node_Model, MeshOfEqualIncrements) {
    Clear_Analysis_State();
    S.NumberPileIncrements = 100;
    S.rd_Pile_Length = 50.0;
    S.rd_Pile_Batter = 10.0 * Pi / 180.0;
    Build_Pile_Mesh();
    EXPECT_EQ(S.Num_Nodes, 101);
    EXPECT_EQ(S.rd_Increment, 0.5);
    EXPECT_EQ(S.X_bph(1), 0.0);
    EXPECT_EQ(S.X_bph(51), 25.0);
    EXPECT_EQ(S.X_bph(101), 50.0);
    EXPECT_DOUBLE_EQ(S.X_Vert_bph(51), 25.0 * std::cos(10.0 * Pi / 180.0));
}

TEST(Node_Model, TipNodeSitsExactlyAtTheTip) {
    // Lengths for which the product increments * (length / increments) is not
    // the length in floating point.
    for (double L : {47.3, 123.456, 10.0 / 3.0, 0.7, 1234.5678}) {
        for (int n : {40, 77, 333, 500}) {
            SCOPED_TRACE(L);
            Clear_Analysis_State();
            S.NumberPileIncrements = n;
            S.rd_Pile_Length = L;
            Build_Pile_Mesh();
            EXPECT_EQ(S.X_bph(n + 1), L);
            EXPECT_EQ(S.X_Vert_bph(n + 1), n * S.rd_Increment) << "vertical depth from the product, no batter";
        }
    }
}

// ---------------------------------------------------------------------------
// Section properties at a depth.

struct End_Point {
    double x, d, r3, I, E, A;
};

void Set_End_Points(std::initializer_list<End_Point> points) {
    int k = 0;
    for (const End_Point& P : points) {
        ++k;
        S.X_Section_Point_bph(k) = P.x;
        S.D_Section_Point(k) = P.d;
        S.rd_Section_Point_3(k) = P.r3;
        S.I_Section_Point(k) = P.I;
        S.E_Section_Point(k) = P.E;
        S.A_Section_Point(k) = P.A;
    }
    S.Num_Section_End_Points = k;
    S.Num_Sections = k / 2;
}

TEST(Node_Model, SectionPropertiesAlongTheEndPoints) {
    // Two drilled-shaft sections: 24 in wide to 100 in, then tapering from
    // 18 to 12 in with a modulus falling from 4e6 to 2e6.
    Clear_Analysis_State();
    Set_End_Points({{0.0, 24.0, 0.0, 1000.0, 3.0e6, 400.0},
                    {100.0, 24.0, 0.0, 1000.0, 3.0e6, 400.0},
                    {100.0, 18.0, 0.0, 500.0, 4.0e6, 250.0},
                    {200.0, 12.0, 0.0, 200.0, 2.0e6, 100.0}});
    S.Section(1).i_Section_Type = i_Type_Drilled_Shaft;
    S.Section(2).i_Section_Type = i_Type_Drilled_Shaft;
    struct Case {
        double X;
        double b, I, A, EI;
        const char* c_Why;
    };
    const Case cases[] = {
        {0.0, 24.0, 1000.0, 400.0, 3.0e9, "the head: point 1"},
        {50.0, 24.0, 1000.0, 400.0, 3.0e9, "inside section 1"},
        {100.0, 24.0, 1000.0, 400.0, 3.0e9, "the boundary: bottom of the upper section"},
        // t = 0.5: b = 15, I = 350, A = 175; EI = (2e9 + 4e8) / 2, not E I = 3e6 * 350.
        {150.0, 15.0, 350.0, 175.0, 1.2e9, "inside section 2: EI interpolated as a product"},
        {200.0, 12.0, 200.0, 100.0, 4.0e8, "the tip: the last point"},
        {250.0, 12.0, 200.0, 100.0, 4.0e8, "below the tip: the last point"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Compute_Section_Props_at_Depth(C.X);
        EXPECT_DOUBLE_EQ(S.rd_Width_at_X, C.b);
        EXPECT_DOUBLE_EQ(S.rd_I_at_X, C.I);
        EXPECT_DOUBLE_EQ(S.rd_Area_at_X, C.A);
        EXPECT_DOUBLE_EQ(S.rd_EI_at_X, C.EI);
    }
    // On an end point the second dimension keeps the value it had.
    S.rd_Dim2_at_X = 7.0;
    Compute_Section_Props_at_Depth(100.0);
    EXPECT_EQ(S.rd_Dim2_at_X, 7.0);
}

// One elastic section (type 11) 0..100 with the given shape values; its end
// points as the readers leave them.
void Set_Elastic_Section(int i_Shape, double W_Top, double W_Bot, double D_Top, double D_Bot, double A_Top,
                         double A_Bot, double I_Top, double I_Bot, double rd_Hole = 0.0) {
    Clear_Analysis_State();
    const double E = 29.0e6;
    Set_End_Points({{0.0, W_Top, W_Top, I_Top, E, A_Top}, {100.0, W_Bot, W_Bot, I_Bot, E, A_Bot}});
    Section_Data& D = S.Section(1);
    D.i_Section_Type = i_Type_Elastic;
    D.i_Elastic_Shape = i_Shape;
    D.rd_Elastic_E = E;
    D.rd_Elastic_Width_Top = W_Top;
    D.rd_Elastic_Width_Bot = W_Bot;
    D.rd_Elastic_Depth_Top = D_Top;
    D.rd_Elastic_Depth_Bot = D_Bot;
    D.rd_Elastic_Area_Top = A_Top;
    D.rd_Elastic_Area_Bot = A_Bot;
    D.rd_Elastic_I_Top = I_Top;
    D.rd_Elastic_I_Bot = I_Bot;
    D.rd_Diameter = rd_Hole;
}

TEST(Node_Model, ElasticSectionsFollowTheirShape) {
    const double E = 29.0e6;
    struct Case {
        int i_Shape;
        double W_Top, W_Bot, D_Top, D_Bot, A_Top, A_Bot, I_Top, I_Bot, rd_Hole;
        double X;
        double b, A, I;
        const char* c_Why;
    };
    const double D18 = 18.0;
    const Case cases[] = {
        // Width 24 -> 12, depth 10: at mid length b = 18, A = 180, I = 18 * 1000 / 12 = 1500.
        {1, 24.0, 12.0, 10.0, 10.0, 240.0, 120.0, 2000.0, 1000.0, 0.0, 50.0, 18.0, 180.0, 1500.0,
         "tapered rectangle: I = b depth^3 / 12"},
        // Equal inertias and constant dimensions: the tabulated values of the top point.
        {1, 24.0, 24.0, 10.0, 10.0, 240.0, 240.0, 1999.0, 1999.0, 0.0, 50.0, 24.0, 240.0, 1999.0,
         "uniform rectangle: the end point's tabulated I"},
        // Diameter 24 -> 12: at mid length D = 18.
        {2, 24.0, 12.0, 0.0, 0.0, 452.4, 113.1, 16286.0, 1017.9, 0.0, 50.0, D18, Pi / 4.0 * D18 * D18,
         Pi / 64.0 * D18 * D18 * D18 * D18, "tapered round: A and I of the diameter"},
        {2, 24.0, 24.0, 0.0, 0.0, 452.0, 452.0, 16000.0, 16000.0, 0.0, 30.0, 24.0, 452.0, 16000.0,
         "uniform round: the tabulated values"},
        // Wall 0.5 -> 1.0 on a diameter of 24: at mid length 0.75, inside 22.5.
        {3, 24.0, 24.0, 0.5, 1.0, 36.9, 72.3, 2500.0, 4700.0, 0.0, 50.0, 24.0, Pi / 4.0 * (24.0 * 24.0 - 22.5 * 22.5),
         Pi / 64.0 * (std::pow(24.0, 4) - std::pow(22.5, 4)), "pipe with a varying wall"},
        {4, 14.6, 14.6, 13.6, 13.6, 21.4, 21.4, 904.0, 904.0, 0.0, 70.0, 14.6, 21.4, 904.0,
         "H-pile, strong axis: flange width"},
        {5, 14.6, 14.6, 13.6, 13.6, 21.4, 21.4, 326.0, 326.0, 0.0, 70.0, 13.6, 21.4, 326.0,
         "H-pile, weak axis: section depth"},
        // Pole 12 -> 10 in a hole of 30: width 30, A and I interpolated: 100 -> 80, 1000 -> 500.
        {6, 12.0, 10.0, 0.0, 0.0, 100.0, 80.0, 1000.0, 500.0, 30.0, 50.0, 30.0, 90.0, 750.0,
         "embedded pole: the hole is the width"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Set_Elastic_Section(C.i_Shape, C.W_Top, C.W_Bot, C.D_Top, C.D_Bot, C.A_Top, C.A_Bot, C.I_Top, C.I_Bot,
                            C.rd_Hole);
        Compute_Section_Props_at_Depth(C.X);
        EXPECT_DOUBLE_EQ(S.rd_Width_at_X, C.b);
        EXPECT_DOUBLE_EQ(S.rd_Area_at_X, C.A);
        EXPECT_DOUBLE_EQ(S.rd_I_at_X, C.I);
        EXPECT_DOUBLE_EQ(S.rd_EI_at_X, E * C.I);
        if (C.i_Shape == 6) { EXPECT_EQ(S.rd_Dim2_at_X, 12.0) << "the pole diameter at the top"; }
    }
}

TEST(Node_Model, NoSectionGivesNoStiffness) {
    Clear_Analysis_State();
    S.rd_EI_at_X = 5.0;
    Compute_Section_Props_at_Depth(10.0);
    EXPECT_EQ(S.rd_EI_at_X, 0.0);
    EXPECT_EQ(S.rd_Width_at_X, 0.0);
}

// ---------------------------------------------------------------------------
// Distributed load over a node's tributary length.

void Set_Load_Profile(int s, std::initializer_list<std::pair<double, double>> points) {
    int j = 0;
    for (auto [z, w] : points) {
        ++j;
        S.X_Dist_Load_bph(s)(j) = z;
        S.rd_Dist_Load(s)(j) = w;
    }
    S.Num_Dist_Load_Points(s) = j;
}

TEST(Node_Model, DistributedLoadMeanOverTributaryLength) {
    // A pile 40 long with h = 2: node at X owns [X - 1, X + 1] (half at the ends).
    Clear_Analysis_State();
    S.rd_Pile_Length = 40.0;
    S.rd_Increment = 2.0;
    const double w = 6.0;
    Set_Load_Profile(0, {{10.0, w}, {20.0, w}});                     // constant w from 10 to 20
    Set_Load_Profile(1, {{0.0, w}, {40.0, w}});                      // constant w over the whole pile
    Set_Load_Profile(2, {{0.0, 0.0}, {40.0, 40.0}});                 // w = z
    Set_Load_Profile(3, {{0.0, 5.0}, {10.0, 5.0}, {10.0, 15.0}, {40.0, 15.0}});  // a step at 10
    struct Case {
        int s;
        double X, expected;
        const char* c_Why;
    };
    const Case cases[] = {
        {0, 8.0, 0.0, "[7, 9] lies above the profile"},
        {0, 10.0, w / 2.0, "[9, 11] cut to [10, 11], divided by h"},
        {0, 14.0, w, "inside the profile"},
        {0, 20.0, w / 2.0, "[19, 21] cut to [19, 20]"},
        {0, 22.0, 0.0, "[21, 23] lies below the profile"},
        {1, 0.0, w, "the head node: [0, 1] divided by h / 2"},
        {1, 40.0, w, "the tip node: [39, 40] divided by h / 2"},
        {2, 10.0, 10.0, "linear load: the mean over [9, 11]"},
        {2, 0.0, 0.5, "linear load at the head: mean of [0, 1]"},
        {3, 10.0, 10.0, "across the step: (5 * 1 + 15 * 1) / 2"},
        {3, 11.0, 15.0, "lower end on the step takes the load below it"},
        {3, 9.0, 5.0, "upper end on the step takes the load above it"},
        {4, 10.0, 0.0, "a profile without points"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Depth_X(C.X, C.s), C.expected);
    }
}

TEST(Node_Model, DistributedLoadStepAtTheFirstPoint) {
    // A profile that starts with a step: the lower end moved onto the first
    // point takes the load below the step.
    Clear_Analysis_State();
    S.rd_Pile_Length = 40.0;
    S.rd_Increment = 2.0;
    Set_Load_Profile(0, {{10.0, 100.0}, {10.0, 4.0}, {20.0, 4.0}});
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Depth_X(10.0, 0), 2.0) << "4 over [10, 11], divided by 2";
}

// ---------------------------------------------------------------------------
// Soil movement at the nodes.

void Set_Movement_Profile(int s, std::initializer_list<std::pair<double, double>> points) {
    int j = 0;
    for (auto [z, u] : points) {
        ++j;
        S.X_Soil_Movement_bph(s)(j) = z;
        S.rd_Soil_Movement(s)(j) = u;
    }
    S.Num_Soil_Movement_Points(s) = j;
}

TEST(Node_Model, SoilMovementAtTheNodes) {
    Clear_Analysis_State();
    S.NumberPileIncrements = 10;
    S.rd_Pile_Length = 20.0;
    Build_Pile_Mesh();  // nodes at 0, 2, ..., 20
    Set_Movement_Profile(0, {{0.0, 1.0}, {10.0, 0.0}});
    Set_Movement_Profile(4, {{4.0, 0.2}, {4.0, 0.6}});
    Set_Movement_Profile(7, {{1.0, 0.0}, {5.0, 2.0}, {9.0, 0.0}});
    S.Y_Soil_Node.Fill(9.0);
    Assign_Soil_Movement_To_Nodes(S.Num_Nodes, 0);
    struct Case {
        int i;
        double u;
        const char* c_Why;
    };
    for (const Case& C : {Case{1, 1.0, "first point"}, Case{3, 0.6, "depth 4: 1 - 4 / 10"},
                          Case{6, 0.0, "last point"}, Case{7, 0.0, "below the profile"}}) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_DOUBLE_EQ(S.Y_Soil_Node(C.i), C.u);
    }
    Assign_Soil_Movement_To_Nodes(S.Num_Nodes, 4);
    EXPECT_DOUBLE_EQ(S.Y_Soil_Node(3), 0.4) << "two points at the node's depth: their mean";
    EXPECT_EQ(S.Y_Soil_Node(2), 0.0);
    Assign_Soil_Movement_To_Nodes(S.Num_Nodes, 7);
    EXPECT_EQ(S.Y_Soil_Node(1), 0.0) << "above the profile";
    EXPECT_DOUBLE_EQ(S.Y_Soil_Node(2), 0.5) << "depth 2: 2 * (2 - 1) / 4";
    EXPECT_DOUBLE_EQ(S.Y_Soil_Node(4), 1.5) << "depth 6: 2 - 2 * (6 - 5) / 4";
    S.Y_Soil_Node(1) = 3.0;
    Assign_Soil_Movement_To_Nodes(0, 7);
    EXPECT_EQ(S.Y_Soil_Node(1), 3.0) << "no nodes: nothing changes";
}

// ---------------------------------------------------------------------------
// Node ranges of sections and layers.

TEST(Node_Model, NodesOfThePileSections) {
    // Sections [0, 10], [10, 25], [25, 40] and nodes every 2.5: a node on a
    // boundary belongs to the upper section.
    Clear_Analysis_State();
    Set_End_Points({{0.0, 1, 0, 1, 1, 1}, {10.0, 1, 0, 1, 1, 1}, {10.0, 1, 0, 1, 1, 1},
                    {25.0, 1, 0, 1, 1, 1}, {25.0, 1, 0, 1, 1, 1}, {40.0, 1, 0, 1, 1, 1}});
    S.NumberPileIncrements = 16;
    S.rd_Pile_Length = 40.0;
    Build_Pile_Mesh();
    Assign_Nodes_To_Sections(S.Num_Nodes);
    EXPECT_EQ(S.i_Section_of_Node(5), 1) << "depth 10";
    EXPECT_EQ(S.i_Section_of_Node(6), 2) << "depth 12.5";
    EXPECT_EQ(S.i_Section_of_Node(11), 2) << "depth 25";
    EXPECT_EQ(S.i_Section_of_Node(12), 3) << "depth 27.5";
    const int first[] = {1, 6, 12};
    const int last[] = {5, 11, 17};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(S.i_First_Node_of_Section(s), first[s - 1]);
        EXPECT_EQ(S.i_Last_Node_of_Section(s), last[s - 1]);
    }
}

TEST(Node_Model, SectionShorterThanAnIncrement) {
    // Section 2 from 10 to 11 holds no node (nodes every 2.5): an empty range.
    Clear_Analysis_State();
    Set_End_Points({{0.0, 1, 0, 1, 1, 1}, {10.0, 1, 0, 1, 1, 1}, {10.0, 1, 0, 1, 1, 1},
                    {11.0, 1, 0, 1, 1, 1}, {11.0, 1, 0, 1, 1, 1}, {40.0, 1, 0, 1, 1, 1}});
    S.NumberPileIncrements = 16;
    S.rd_Pile_Length = 40.0;
    Build_Pile_Mesh();
    Assign_Nodes_To_Sections();
    EXPECT_EQ(S.i_First_Node_of_Section(2), 6);
    EXPECT_EQ(S.i_Last_Node_of_Section(2), 5);
    EXPECT_EQ(S.i_First_Node_of_Section(3), 6);
    EXPECT_EQ(S.i_Last_Node_of_Section(3), 17);
    EXPECT_EQ(S.i_Last_Node_of_Section(1), 5);
}

TEST(Node_Model, OneSectionHoldsEveryNode) {
    Clear_Analysis_State();
    S.Num_Sections = 1;
    S.i_Section_of_Node(505) = 4;
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(S.i_Section_of_Node(505), 1);
    EXPECT_EQ(S.i_First_Node_of_Section(1), 1);
    EXPECT_EQ(S.i_Last_Node_of_Section(1), 41);
}

void Set_Layers(const std::vector<std::pair<double, double>>& layers) {
    int c = 0;
    for (auto [top, bot] : layers) {
        ++c;
        S.X_Layer_Top_bph(c) = top;
        S.X_Layer_Bot_bph(c) = bot;
    }
    S.i_Number_of_Layers = c;
}

TEST(Node_Model, NodesOfTheSoilLayers) {
    struct Case {
        std::vector<std::pair<double, double>> layers;
        std::array<int, 3> top, bottom;
        const char* c_Why;
    };
    // Nodes every 0.5 from 0 to 10 (21 nodes).
    const Case cases[] = {
        {{{0.0, 2.1}, {2.1, 2.4}, {2.4, 10.0}}, {1, 0, 6}, {5, 0, 21},
         "a layer 0.3 thick holds no node; the layer above ends before the next top node"},
        {{{0.0, 5.0}, {5.0, 10.0}, {10.0, 12.0}}, {1, 11, 0}, {10, 21, 0},
         "a node on a boundary belongs to the lower layer; the search stops at the tip"},
        {{{-2.0, 5.0}, {5.0, 20.0}, {20.0, 30.0}}, {1, 11, 0}, {10, 21, 0},
         "a layer reaching below the tip ends the search"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        S.NumberPileIncrements = 20;
        S.rd_Pile_Length = 10.0;
        Build_Pile_Mesh();
        Set_Layers(C.layers);
        S.i_TopNodeInLayer(4) = 99;
        Assign_Nodes_To_Layers(S.Num_Nodes);
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(S.i_TopNodeInLayer(c), C.top[static_cast<std::size_t>(c - 1)]);
            EXPECT_EQ(S.i_BottomNodeInLayer(c), C.bottom[static_cast<std::size_t>(c - 1)]);
        }
        EXPECT_EQ(S.i_TopNodeInLayer(4), 0) << "every entry is cleared";
    }
}

TEST(Node_Model, LayersUseVerticalDepthsAndOutputDepthsAlongThePile) {
    // A pile battered 60 degrees: vertical depths are half the depths along it.
    Clear_Analysis_State();
    S.NumberPileIncrements = 20;
    S.rd_Pile_Length = 10.0;
    S.rd_Pile_Batter = Pi / 3.0;
    Build_Pile_Mesh();
    Set_Layers({{0.0, 2.1}, {2.1, 20.0}});
    Assign_Nodes_To_Layers(S.Num_Nodes);
    EXPECT_EQ(S.i_TopNodeInLayer(2), 10) << "vertical depth 2.25 is the first at or below 2.1";
    // The same layers for four printed p-y depths along the pile.
    const double depths[] = {1.0, 2.1, 3.0, 8.0};
    for (int i = 1; i <= 4; ++i) S.X_bph(i) = depths[i - 1];
    Assign_PY_Output_Depths_To_Layers(4);
    EXPECT_EQ(S.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(S.i_BottomNodeInLayer(1), 1);
    EXPECT_EQ(S.i_TopNodeInLayer(2), 2);
    EXPECT_EQ(S.i_BottomNodeInLayer(2), 4);
}

}  // namespace

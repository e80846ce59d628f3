// The nodal values of the LRFD distributed lateral loads: for each load type
// with a load at any node, the depth and mean load of every loaded node.
#include "report/lrfd_node_loads_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Category of each load type 1..13, written in 30 characters.
constexpr std::array<std::string_view, Num_LRFD_Load_Types> Load_Categories = {
    "Dead Loads",  "Live Loads",      "Earthquake Loads", "Impact Loads",      "Wind Loads",
    "Water Loads", "Ice Loads",       "Horizontal Soil Pressures",             "Live Roof Loads",
    "Rain Loads",  "Snow Loads",      "Temperature Loads", "Special Loads"};
// Category texts are padded to 30 characters; the longest, "Horizontal Soil Pressures", has 25, so
// none is cut.
constexpr int i_Category_Width = 30;
// The length unit starts at column 5 and the line-load unit at column 19: four spaces, the length
// unit, then padding to 18 characters.
constexpr int i_Unit_Length_Column = 5;
constexpr int i_Unit_Line_Load_Column = 19;

// True at the first node whose load for type t is not exactly 0.0, so even a tiny nonzero value
// makes the type get a block.
bool fn_Type_Loads_A_Node(int t) {
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (S.rd_Node_Dist_Load_by_Type(i, t) != 0.0) return true;
    }
    return false;
}

// Pads with spaces to w characters, or cuts a longer text down to w.
std::string fn_Padded(std::string_view c_Text, int w) {
    std::string c(c_Text);
    c.resize(static_cast<std::size_t>(w), ' ');
    return c;
}

void Write_Type_Block(int t) {
    const char d = Files.Report.Decimal_Symbol();
    Write_Line_End();
    Write_Line_End();
    Write_Text_Line("Distributed Lateral Loads for LRFD:");
    Write_Text_Line("-----------------------------------");
    Write_Line_End();
    Write_Line_End();
    Write_Text_Line("Sums of Distributed Lateral Load Per Unit Length due to " +
                    fn_Padded(Load_Categories[static_cast<std::size_t>(t - 1)], i_Category_Width));
    Write_Line_End();
    Write_Text_Line("   Depth     Distributed Load");
    const std::string c_Units = fn_Padded(std::string(i_Unit_Length_Column - 1, ' ') +
                                              std::string(S.c_Unit_Length.View()),
                                          i_Unit_Line_Load_Column - 1) +
                                std::string(S.c_Unit_Line_Load.Trimmed());
    Write_Text_Line(c_Units);
    Write_Text_Line("----------   ----------------");
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        const double w = S.rd_Node_Dist_Load_by_Type(i, t);
        // Same exact zero test as fn_Type_Loads_A_Node, so every block written has at least one
        // row.
        if (w == 0.0) continue;
        Write_Text_Line(fn_Format_Fixed(S.X_bph(i), 10, 2, d) + "   " + fn_Format_Fixed(w, 10, 2, d));
    }
    Write_Line_End();
    Write_Line_End();
}

}  // namespace

// Types with no loaded node are skipped; if no type has one, nothing at all is written.
void Write_LRFD_Node_Loads() {
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        if (fn_Type_Loads_A_Node(t)) Write_Type_Block(t);
    }
}

// Massive rock (Liang et al. 2009), with the Hoek-Brown material constant
// mi of its rock type (Hoek and Brown's table of mi by rock group and
// texture).
#pragma once

#include <string_view>

// A listed rock type: its group and its name.
struct Rock_Type_Name {
    std::string_view c_Group;
    std::string_view c_Rock;
};

// The Hoek-Brown material constant mi of rock type t: 1..42 a listed rock,
// 43..71 a user-defined constant t - 39; 0 for any other type.
int fn_Hoek_Brown_mi(int i_Rock_Type);
// The group and name of a listed rock type 1..42; nullptr for any other.
const Rock_Type_Name* fn_Rock_Type_Name(int i_Rock_Type);

// Sets the constant mi of both points of every massive-rock layer from the
// rock type of its top point (0 for a type outside the table).
void Set_Hoek_Brown_mi();

// Unit labels of the unit system of the run.
#pragma once

constexpr char c_Unit_Slash = '/';
constexpr char c_Unit_Dash = '-';

// Sets the eleven unit labels for unit system 1 (US customary), 2 (SI) or
// 3 (generic); any other code leaves them as they are.
void Set_Unit_Labels(int i_Unit_System);

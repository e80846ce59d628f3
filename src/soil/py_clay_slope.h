// Sloping ground in the clay criteria: the factors on the ultimate
// resistance for a pile pushed down the slope and up the slope.
#pragma once

#include <string_view>

struct Clay_Slope_Factors {
    double rd_Positive_y;  // factor for a positive deflection
    double rd_Negative_y;  // factor for a negative deflection
};

// Largest magnitude of the effective slope angle (ground slope minus pile
// batter) for which the up-slope factor is defined, radians.
double fn_Max_Clay_Slope_Angle();

// Factors for the signed effective slope angle theta (radians): down the
// slope 1 / (1 + tan a), up the slope cos a cos(pi/4) / cos(pi/4 + a), with
// a = |theta| below fn_Max_Clay_Slope_Angle(). A positive theta pushes the
// pile down the slope for positive deflections.
Clay_Slope_Factors fn_Sloping_Ground_Factors_Clay(double rd_Theta);

// Which factor a signed deflection d picks: none (1.0) on level ground and
// at no deflection, else the factor of its sign. A curve kept between passes
// is made for each side and the deflection of the pass picks one.
enum class Clay_Slope_Side : int { Level = 0, Positive_y = 1, Negative_y = 2 };
constexpr int Num_Clay_Slope_Sides = 3;
Clay_Slope_Side fn_Clay_Slope_Side(double rd_Theta, double d);
// The factor of a side: 1.0 for Level.
double fn_Clay_Slope_Factor_of_Side(const Clay_Slope_Factors& F, Clay_Slope_Side i_Side);

// The factor for the signed deflection d: 1.0 on level ground and at no
// deflection.
double fn_Sloping_Ground_Factor_Clay(const Clay_Slope_Factors& F, double rd_Theta, double d);

// Refuses an effective slope angle that reaches the limit: writes Input Data
// Error No. 89 for the model and layer and logs it. Returns true when the
// angle is accepted.
bool fn_Clay_Slope_Accepted(std::string_view c_Model, int i_Layer);

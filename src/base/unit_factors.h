// Exact factors between the units of the input, the analysis and the
// reports, and the engine's value of pi. Every conversion of a quantity with a
// dimension uses these names.
#pragma once

#include <numbers>

constexpr double rd_Pi = 3.141592653589793;
static_assert(rd_Pi == std::numbers::pi, "rd_Pi is the double nearest to pi");
constexpr double rd_Degrees_Per_Radian = 180.0 / rd_Pi;   // degrees per radian
constexpr double rd_Inches_Per_Foot = 12.0;                // in per ft
constexpr double rd_Square_Inches_Per_Square_Foot = 144.0; // in^2 per ft^2 (psf per psi)
constexpr double rd_Cubic_Inches_Per_Cubic_Foot = 1728.0;  // in^3 per ft^3 (pcf per pci)
constexpr double rd_Pounds_Per_Kip = 1000.0;               // lb per kip (also psi per ksi)
constexpr double rd_Metres_Per_Inch = 0.0254;              // m per in
constexpr double rd_Millimetres_Per_Metre = 1000.0;        // mm per m

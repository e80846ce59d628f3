// Units of the soil models. The p-y models work in the analysis units of
// the run: inches, pounds, psi and pci (US customary) or metres,
// kilonewtons, kPa and kN/m3 (SI). A constant with a dimension is written in
// the unit its literature gives and turned into the analysis unit here, and
// nowhere else.
#pragma once

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <string_view>

namespace Soil_Units {
constexpr double rd_Metres_per_Inch = rd_Metres_Per_Inch;      // m per in
constexpr double rd_kPa_per_psf = 0.04788025898033334;         // kPa per psf
constexpr double rd_psf_per_psi = rd_Square_Inches_Per_Square_Foot;  // psf per psi
constexpr double rd_pcf_per_pci = rd_Cubic_Inches_Per_Cubic_Foot;    // pcf per pci
constexpr double rd_kN_m3_per_pci = 271.4471378;               // kN/m3 per pci
constexpr double rd_lb_in_per_kN_m = 5.710146660845636;        // lb/in per kN/m
constexpr double rd_Inches_per_Foot = rd_Inches_Per_Foot;      // in per ft
constexpr double rd_mm_per_m = rd_Millimetres_Per_Metre;       // mm per m
}  // namespace Soil_Units


// A length given in inches, in the analysis unit (in or m) of the unit
// system i_Units, or of the run.
inline double fn_Length_from_Inches(double rd_in, int i_Units) {
    return i_Units == i_SI ? rd_in * Soil_Units::rd_Metres_per_Inch : rd_in;
}
inline double fn_Length_from_Inches(double rd_in) { return fn_Length_from_Inches(rd_in, S.IUNITS); }
// A length given in metres, in the analysis unit (in or m).
inline double fn_Length_from_Metres(double rd_m) {
    return fn_Is_SI_Run() ? rd_m : rd_m / Soil_Units::rd_Metres_per_Inch;
}
// A stress given in psf, in the analysis unit (psi or kPa) of the unit
// system i_Units, or of the run.
inline double fn_Stress_from_psf(double rd_psf, int i_Units) {
    return i_Units == i_SI ? rd_psf * Soil_Units::rd_kPa_per_psf : rd_psf / Soil_Units::rd_psf_per_psi;
}
inline double fn_Stress_from_psf(double rd_psf) { return fn_Stress_from_psf(rd_psf, S.IUNITS); }
// A force per volume given in pci (a subgrade modulus or a unit weight), in
// the analysis unit (pci or kN/m3).
inline double fn_Force_per_Volume_from_pci(double rd_pci) {
    return fn_Is_SI_Run() ? rd_pci * Soil_Units::rd_kN_m3_per_pci : rd_pci;
}

// An angle in radians, in degrees.
inline double fn_Degrees(double rd_Radians) { return rd_Radians * rd_Degrees_Per_Radian; }

// A depth in the unit the reports print depths in: feet (US customary) or
// metres (SI).
inline double fn_Depth_for_Print(double x) { return fn_Is_SI_Run() ? x : x / Soil_Units::rd_Inches_per_Foot; }

// The US customary or the SI text of a printed unit.
inline std::string_view fn_Unit_Text(std::string_view c_US, std::string_view c_SI) {
    return fn_Is_SI_Run() ? c_SI : c_US;
}

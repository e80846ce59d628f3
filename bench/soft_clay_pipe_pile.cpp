/*
 * Builds the benchmark's input data file as one string: a fixed title, options, section and soil
 * blocks, with only the number of pile increments and the number of load cases set by the caller.
 */
#include "soft_clay_pipe_pile.h"

namespace ketra_bench {

// Neither count is checked: both are written into the text as given, including zero or negative
// values.
std::string fn_Soft_Clay_Pipe_Pile_Input(int i_Increments, int i_Cases) {
    std::string c_Input =
        "ZIRUVU8   Benchmark: soft-clay pipe pile, SI units\n"
        "TITLE\n"
        "Steel pipe pile in soft clay\n"
        "Pipe 610 mm outside diameter, 12.7 mm wall, 18.3 m long, free head\n"
        "One layer of soft clay (Matlock, 1970) from the ground surface to 21 m\n"
        "Load cases of lateral shear at the pile head, no moment, 220 kN axial\n"
        "Depths m, dimensions mm, forces kN, strengths kPa, unit weights kN/m3\n"
        "OPTIONS\n"
        "Units SI\n"
        "ComputeEIOnly NO\n"
        "UseLRFD NO\n"
        "Loading STATIC\n"
        "UsePYModifiers NO\n"
        "UseTipShear NO\n"
        "UseDistributedLoading NO\n"
        "UseSoilMovement NO\n"
        "ComputeKmatrix NO\n"
        "ComputePushover NO\n"
        "ComputePileBuckling NO\n"
        "NumberPileIncrements\n" +
        std::to_string(i_Increments) +
        "\n"
        "IterationsLimit\n"
        "500\n"
        "MaxDeflectionLimit\n"
        "2.54\n"
        "ConvergenceTolerance\n"
        "2.54e-07\n"
        "PrintPYCurves NO\n"
        "PrintSummaryOnly NO\n"
        "1\n"
        "PrintNarrowReport NO\n"
        "ComputeShearCapacity NO\n"
        "ComputeInteraction NO\n"
        "END OPTIONS\n"
        "LOADING\n" +
        std::to_string(i_Cases) + "\n";
    for (int L = 1; L <= i_Cases; ++L) {
        // Each case line carries its number and a shear of 10 (1 + (L - 1) mod 10) kN: L = 1 gives
        // 10.0, L = 10 gives 100.0, and L = 11 wraps back to 10.0.
        c_Input += std::to_string(L) + "  1  " + std::to_string(10 * (1 + (L - 1) % 10)) + ".0  0.0  220.0  1\n";
    }
    // The text after the load lines is the same whatever the arguments.
    c_Input +=
        "SECTIONS\n"
        "1\n"
        "1\n"
        "11\n"
        "18.3\n"
        "3\n"
        "200000000.0\n"
        "610.0\n"
        "610.0\n"
        "12.7\n"
        "12.7\n"
        "23831.2\n"
        "23831.2\n"
        "1063255029.0\n"
        "1063255029.0\n"
        "SOIL LAYERS\n"
        "1\n"
        "1  0.0  21.0\n"
        "7.85  19.0  0.02\n"
        "7.85  57.0  0.01\n"
        "END\n";
    return c_Input;
}

}  // namespace ketra_bench

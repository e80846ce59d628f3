// Cost of the moment-curvature analysis of one section: a 48-in reinforced
// concrete drilled shaft with 24 #10 bars at five axial thrust levels, each
// curve up to 150 points, each point a neutral-axis search over the 100
// slices. Goal: under 20 ms on one core.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "section/moment_curvature.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {


// The work record of the shaft as the section driver leaves it (US
// customary: in, kips, ksi): D = 48 in, f'c = 4 ksi, 24 bars of 1.27 in and
// 1.27 in^2 on a circle with 3 in of cover, fy = 60 ksi, Es = 29000 ksi.
void Prepare_Shaft(const std::string& c_Out) {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.i_Analysis_Type = i_EI_And_Lateral;
    S.b_PrintAll = true;
    S.Num_Sections = 1;
    S.i_Section = 1;
    S.Section(1).i_Section_Type = i_Type_Drilled_Shaft;
    S.Section(1).rd_Diameter = 48.0;
    S.Num_Slices = Max_Slices;
    S.rd_Num_Slices = Max_Slices;
    S.i_Max_Curve_Points = Max_Mphi_Points;
    S.i_Sect_Units = i_Sect_USCS;
    S.c_Label_Length = "in";
    S.c_Label_Stress = "ksi";
    S.c_Label_Force = "kips";
    S.c_Unit_Stress = "psi";
    S.c_Unit_Moment8 = "in-kip";
    S.i_Shape_Code = i_Shape_Circle;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Sect_Depth = 48.0;
    S.rd_Fc_Work = 4.0;
    S.rd_Rebar_Fy_Work = 60.0;
    S.rd_Rebar_E_Work = 29000.0;
    S.rd_Aggregate_Work = 0.75;
    const int n = 24;
    const double d = 1.27;
    const double R = (48.0 - d) / 2.0 - 3.0;
    S.Num_Bars_Work = n;
    for (int i = 1; i <= n; ++i) {
        const double a = 2.0 * rd_Pi * (i - 1) / n;
        S.rd_Bar_Dia_Work(i) = d;
        S.rd_Bar_Area_Work(i) = 1.27;
        S.rd_Bar_X_Work(i) = R * std::cos(a);
        S.rd_Bar_Y_Work(i) = R * std::sin(a);
    }
    const double As = n * 1.27;
    const double Ag = rd_Pi / 4.0 * 48.0 * 48.0;
    S.rd_Steel_Area_Sum = As;
    S.rd_Pn_Compression = 0.85 * 4.0 * (Ag - As) + 60.0 * As;
    S.rd_Pn_Tension = -60.0 * As;
    S.rd_P_Cracking = -300.0;
    const double rd_Thrust[5] = {-500.0, 0.0, 500.0, 1000.0, 2000.0};
    S.Num_Thrust_Levels = 5;
    S.Num_Sect_Thrusts = 5;
    for (int j = 1; j <= 5; ++j) {
        S.rd_Thrust_Level(j) = rd_Thrust[j - 1];
        S.rd_Sect_Thrust(j) = rd_Thrust[j - 1];
        S.c_MvsEI_Report_Name(j) = c_Out;
    }
    S.Num_MvsEI_Report_Names = 5;
}

void BM_Moment_Curvature_Shaft(benchmark::State& state) {
    const std::string c_Null = "/dev/null";
    Files.Report.Open(c_Null, '.');
    Files.Plot.Open(c_Null, '.');
    for (auto _ : state) {
        state.PauseTiming();
        Prepare_Shaft(c_Null);
        state.ResumeTiming();
        Compute_Moment_Curvature(1);
        if (S.IERR > 0) {
            state.SkipWithError("the shaft of the benchmark was not analysed");
            break;
        }
        benchmark::DoNotOptimize(S.rd_Mn_Work(5));
    }
    Files.Report.Close();
    Files.Plot.Close();
}
BENCHMARK(BM_Moment_Curvature_Shaft)->Unit(benchmark::kMillisecond);

}  // namespace

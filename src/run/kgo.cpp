// KGO: the one boundary between the host and the engine. No exception
// crosses it: a stray one is a defect, reported as a runtime error.
#include "run/kgo.h"

#include "base/analysis_state.h"
#include "base/platform.h"
#include "run/run_road.h"

#include <exception>

extern "C" int KGO(int version_code, int decimal_mode) {
    const double rd_Start_Time = fn_Wall_Clock_Seconds();
    if (version_code != i_Interface_Version) return i_Refused_Version_Status;
    try {
        return Run_Analysis(decimal_mode, rd_Start_Time);
    } catch (const std::exception& e) {
        return Stop_After_Defect(e.what());
    } catch (...) {
        return Stop_After_Defect("unidentified exception");
    }
}

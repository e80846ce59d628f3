// Section analysis driver: hands the section in process to the analysis of
// its type. Elastic and elastic-plastic sections are written from their
// input properties; the sliced sections go to the moment-curvature analysis.
#include "section/section_driver.h"

#include "run/analysis_state.h"
#include "run/missing_phase.h"
#include "section/elastic_sections.h"

#include <algorithm>

void Compute_Section_Nonlinear_EI() {
    S.Num_Sections = std::max(S.Num_Sections, 1);
    const int s = S.i_Section;
    switch (S.Section(s).i_Section_Type) {
        case i_Type_Elastic: Compute_Elastic_Section_Curves(s); break;
        case i_Type_Elastic_Plastic: Compute_Elastic_Plastic_Section(s); break;
        default: Stop_At_Missing_Phase("moment-curvature analysis of a nonlinear pile section"); break;
    }
}

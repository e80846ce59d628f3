// The one instance of the shared state, its clearing, and the defect report
// of an index outside a fixed table.
#include "base/analysis_state.h"

#include <cstring>
#include <string>

// Constant-initialized: the state is zero in the library's image, so loading
// the engine costs no run-time construction of its tables.
constinit Analysis_State S{};

void Clear_Analysis_State() {
    // Every member is an integer, a real, a truth value or a text of
    // characters and a length, so zero bytes are the cleared state.
    std::memset(static_cast<void*>(&S), 0, sizeof S);
}

void Report_Table_Index_Defect(long i_Index, long i_Low, long i_High) {
    throw Table_Index_Defect("table index " + std::to_string(i_Index) + " outside " +
                             std::to_string(i_Low) + ".." + std::to_string(i_High));
}

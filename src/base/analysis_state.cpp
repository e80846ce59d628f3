// The one instance of the shared state, its clearing, and the defect report
// of an index outside a fixed table.
#include "base/analysis_state.h"

#include "base/platform.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

// Constant-initialized to zero bytes: the state occupies zero-initialized
// memory of the library (not mapped from its file), so loading the engine
// costs no run-time construction of its tables and no reading of the file.
constinit Analysis_State S{};

namespace {

// A stretch of the state's bytes.
struct Byte_Span {
    unsigned char* p_First;
    std::size_t n_Bytes;
};

template <class T>
Byte_Span fn_Span_Of(T& x) {
    return {reinterpret_cast<unsigned char*>(&x), sizeof x};
}

// The extent tables of the state: together about nine tenths of its bytes,
// and the pile-head load table, whose rows beyond the load cases only the
// studies use. Each clears its own used rows.
template <class F>
void For_Each_Extent_Table(F&& f) {
    f(S.Section);
    f(S.Phi_Table);
    f(S.M_Table);
    f(S.EI_Table);
    f(S.rd_Curvature);
    f(S.rd_Moment);
    f(S.rd_EI);
    f(S.rd_NA_Depth);
    f(S.rd_Strain_Top);
    f(S.rd_Strain_Bottom);
    f(S.rd_Max_Conc_Stress);
    f(S.rd_Max_Bar_Stress);
    f(S.rd_Max_Casing_Stress);
    f(S.rd_Max_Core_Stress);
    f(S.rd_Tension_Strain);
    f(S.c_Point_Flags);
    f(S.Y_All);
    f(S.M_All);
    f(S.V_All);
    f(S.p_All);
    f(S.EI_All);
    f(S.PY_Kept);
    f(S.i_Warning_Count);
    f(S.i_Load_Type);
    f(S.rd_Load_Cond1);
    f(S.rd_Load_Cond2);
    f(S.rd_Load_Axial);
}
constexpr int Num_Extent_Tables = 27;

// Bytes are compared with zero a block at a time and written only where a
// block is not zero: a block that no run has written is not written now,
// and in a newly loaded library (the whole state zero) the clearing writes
// nothing.
constexpr std::size_t Clear_Block_Bytes = 4096;
constexpr std::array<unsigned char, Clear_Block_Bytes> Zero_Block{};

void Clear_Nonzero_Blocks(unsigned char* p, std::size_t n) {
    while (n > 0) {
        const std::size_t n_Block = std::min(n, Clear_Block_Bytes);
        if (std::memcmp(p, Zero_Block.data(), n_Block) != 0) std::memset(p, 0, n_Block);
        p += n_Block;
        n -= n_Block;
    }
}

// False until the state has been cleared once in this process. The first
// clearing gives the state's pages back to the system instead of reading
// them: in a newly loaded library almost all of the state has never been
// touched, and reading it to find that out would cost a page fault a page.
// Later clearings find the few blocks a run wrote, which stay in memory
// from one run to the next.
bool b_Cleared_Before = false;

}  // namespace

void Clear_Analysis_State() {
    if (!b_Cleared_Before && fn_Zero_Fill_Pages(&S, sizeof S)) {
        b_Cleared_Before = true;
        return;
    }
    b_Cleared_Before = true;
    // Every member is an integer, a real, a truth value or a text of
    // characters and a length, so zero bytes are the cleared state. The
    // extent tables clear the rows that were used; the bytes between them
    // are cleared where they are not zero already.
    std::array<Byte_Span, Num_Extent_Tables> Extents{};
    int n_Extents = 0;
    For_Each_Extent_Table([&](auto& T) {
        T.Clear_Used();
        Extents[static_cast<std::size_t>(n_Extents++)] = fn_Span_Of(T);
    });
    std::sort(Extents.begin(), Extents.end(),
              [](const Byte_Span& a, const Byte_Span& b) { return a.p_First < b.p_First; });
    unsigned char* p = reinterpret_cast<unsigned char*>(&S);
    for (const Byte_Span& E : Extents) {
        Clear_Nonzero_Blocks(p, static_cast<std::size_t>(E.p_First - p));
        p = E.p_First + E.n_Bytes;
    }
    Clear_Nonzero_Blocks(p, static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&S) + sizeof S - p));
}

void Report_Table_Index_Defect(long i_Index, long i_Low, long i_High) {
    throw Table_Index_Defect("table index " + std::to_string(i_Index) + " outside " +
                             std::to_string(i_Low) + ".." + std::to_string(i_High));
}

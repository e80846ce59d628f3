// Fixed-capacity tables and texts of the engine's shared state.
// Tables are indexed as the engineering texts index them (1-based, or from a
// declared lower bound); every access is range-checked, and an index outside
// the capacity is a programming defect that ends the run with an internal error.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Raised only by a defect (an index outside a table); KGO turns it into an
// internal runtime error. Input is checked before it can index a table.
class Table_Index_Defect : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void Report_Table_Index_Defect(long i_Index, long i_Low, long i_High);

// One-dimensional table holding entries Lo..Hi.
template <class T, int Hi, int Lo = 1>
class Table {
    static_assert(Hi >= Lo, "a table holds at least one entry");
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> a_{};

public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;
    static constexpr int Capacity = Hi - Lo + 1;

    T& operator()(int i) {
        if (i < Lo || i > Hi) Report_Table_Index_Defect(i, Lo, Hi);
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator()(int i) const {
        if (i < Lo || i > Hi) Report_Table_Index_Defect(i, Lo, Hi);
        return a_[static_cast<std::size_t>(i - Lo)];
    }
    void Fill(const T& v) { a_.fill(v); }
    // Sets entries i_First..i_Last (inclusive) to v.
    void Fill(int i_First, int i_Last, const T& v) {
        for (int i = i_First; i <= i_Last; ++i) (*this)(i) = v;
    }
};

// Two-dimensional table holding entries (1..N1, 1..N2).
template <class T, int N1, int N2>
class Table2 {
    std::array<T, static_cast<std::size_t>(N1) * N2> a_{};

public:
    static constexpr int Rows = N1;
    static constexpr int Cols = N2;

    T& operator()(int i, int j) {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        return a_[static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        return a_[static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)];
    }
    void Fill(const T& v) { a_.fill(v); }
};

// Zero bytes from p_First up to p_Last (not included).
inline void Clear_Bytes_Between(const void* p_First, const void* p_Last) {
    auto* p = static_cast<unsigned char*>(const_cast<void*>(p_First));
    const auto* q = static_cast<const unsigned char*>(p_Last);
    if (q > p) std::memset(p, 0, static_cast<std::size_t>(q - p));
}

// The large tables of the state (per-section records, moment-curvature
// curves, per-node results of every case) keep the highest entry (or row)
// that a writable access has reached; every entry above it is zero. Clearing
// such a table costs what the run used of it, not its capacity. Reading
// through a writable reference counts as a use.
template <class T, int Hi>
class Extent_Table {
    static_assert(std::is_trivially_copyable_v<T>, "an extent table is cleared bytewise");
    std::array<T, static_cast<std::size_t>(Hi)> a_{};
    std::int64_t i_Used_ = 0;  // highest entry reached, 0..Hi (as wide as a double: no padding bytes)

public:
    static constexpr int Low = 1;
    static constexpr int High = Hi;
    static constexpr int Capacity = Hi;

    T& operator()(int i) {
        if (i < 1 || i > Hi) Report_Table_Index_Defect(i, 1, Hi);
        if (i > i_Used_) i_Used_ = i;
        return a_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const {
        if (i < 1 || i > Hi) Report_Table_Index_Defect(i, 1, Hi);
        return a_[static_cast<std::size_t>(i - 1)];
    }
    void Fill(const T& v) {
        a_.fill(v);
        i_Used_ = Hi;
    }
    int Used() const { return static_cast<int>(i_Used_); }
    // Zero bytes in entries 1..Used(), then no entry is in use. An entry
    // that holds extent tables of its own clears itself (their used rows and
    // its other bytes).
    void Clear_Used() {
        if constexpr (requires(T& t) { t.Clear_Used(); }) {
            for (std::int64_t i = 0; i < i_Used_; ++i) a_[static_cast<std::size_t>(i)].Clear_Used();
        } else {
            std::memset(static_cast<void*>(a_.data()), 0, static_cast<std::size_t>(i_Used_) * sizeof(T));
        }
        i_Used_ = 0;
    }
};

// Two-dimensional table (1..N1, 1..N2) stored row after row, keeping the
// highest row reached as Extent_Table does.
template <class T, int N1, int N2>
class Extent_Table2 {
    static_assert(std::is_trivially_copyable_v<T>, "an extent table is cleared bytewise");
    std::array<T, static_cast<std::size_t>(N1) * N2> a_{};
    std::int64_t i_Used_Rows_ = 0;  // highest row reached, 0..N1 (as wide as a double: no padding bytes)

public:
    static constexpr int Rows = N1;
    static constexpr int Cols = N2;

    T& operator()(int i, int j) {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        if (i > i_Used_Rows_) i_Used_Rows_ = i;
        return a_[static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        return a_[static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)];
    }
    void Fill(const T& v) {
        a_.fill(v);
        i_Used_Rows_ = N1;
    }
    int Used_Rows() const { return static_cast<int>(i_Used_Rows_); }
    // Zero bytes in rows 1..Used_Rows(), then no row is in use.
    void Clear_Used() {
        std::memset(static_cast<void*>(a_.data()), 0,
                    static_cast<std::size_t>(i_Used_Rows_) * N2 * sizeof(T));
        i_Used_Rows_ = 0;
    }
};

// Two-dimensional table (1..N1, 1..N2) stored column after column, keeping
// the highest column reached: for tables filled a column at a time (one
// column per load case), whose columns are far fewer in use than their
// capacity.
template <class T, int N1, int N2>
class Extent_Table2_By_Column {
    static_assert(std::is_trivially_copyable_v<T>, "an extent table is cleared bytewise");
    std::array<T, static_cast<std::size_t>(N1) * N2> a_{};
    std::int64_t i_Used_Columns_ = 0;  // highest column reached, 0..N2 (as wide as a double: no padding bytes)

public:
    static constexpr int Rows = N1;
    static constexpr int Cols = N2;

    T& operator()(int i, int j) {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        if (j > i_Used_Columns_) i_Used_Columns_ = j;
        return a_[static_cast<std::size_t>(j - 1) * N1 + static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > N1) Report_Table_Index_Defect(i, 1, N1);
        if (j < 1 || j > N2) Report_Table_Index_Defect(j, 1, N2);
        return a_[static_cast<std::size_t>(j - 1) * N1 + static_cast<std::size_t>(i - 1)];
    }
    void Fill(const T& v) {
        a_.fill(v);
        i_Used_Columns_ = N2;
    }
    int Used_Columns() const { return static_cast<int>(i_Used_Columns_); }
    // Zero bytes in columns 1..Used_Columns(), then no column is in use.
    void Clear_Used() {
        std::memset(static_cast<void*>(a_.data()), 0,
                    static_cast<std::size_t>(i_Used_Columns_) * N1 * sizeof(T));
        i_Used_Columns_ = 0;
    }
};

// Text of at most N characters. Stored without padding; Padded() gives the
// blank-padded form of declared length N that fixed-width layouts print.
template <int N>
class Text {
    std::array<char, N> c_{};
    int n_ = 0;

public:
    static constexpr int Capacity = N;

    Text() = default;
    // Keeps the first N characters of v.
    void Assign(std::string_view v) {
        n_ = static_cast<int>(std::min<std::size_t>(v.size(), N));
        std::copy_n(v.data(), n_, c_.data());
    }
    Text& operator=(std::string_view v) { Assign(v); return *this; }
    std::string_view View() const { return {c_.data(), static_cast<std::size_t>(n_)}; }
    // Without trailing blanks.
    std::string_view Trimmed() const {
        std::string_view v = View();
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        return v;
    }
    // Blank padded to the declared length.
    std::string Padded() const {
        std::string s(View());
        s.resize(N, ' ');
        return s;
    }
    bool Is_Blank() const { return Trimmed().empty(); }
    bool operator==(std::string_view v) const { return Trimmed() == Trim_Right(v); }

private:
    static std::string_view Trim_Right(std::string_view v) {
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        return v;
    }
};

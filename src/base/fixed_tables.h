// Fixed-capacity tables and texts of the engine's shared state.
// Tables are indexed as the engineering texts index them (1-based, or from a
// declared lower bound); every access is range-checked, and an index outside
// the capacity is a programming defect that ends the run with an internal error.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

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

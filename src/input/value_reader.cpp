// Free-format reading of the value lines of the input data file and whole
// reading of its keyword lines.
#include "input/value_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {
// Both line readers cut a longer line to this many characters before any comparison.
constexpr std::size_t Keyword_Line_Length = 256;  // characters of a keyword line that are read

enum class Token_Status { Ok, Bad };

bool fn_Is_Blank(char c) { return c == ' ' || c == '\t'; }
// A slash ends an unquoted token as well as the read. In "1.5/", 1.5 is stored and then the slash
// stops the list.
bool fn_Ends_Unquoted(char c) { return fn_Is_Blank(c) || c == ',' || c == '/'; }

// from_chars accepts no leading '+', so it is stripped first. The whole token must be consumed, so
// "12a" and "1.0" are Bad. Reading into long long lets out-of-range values such as "3000000000" be
// refused rather than wrapped.
Token_Status Parse_Integer(std::string_view t, int& i_Out) {
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return Token_Status::Bad;
    long long i_Value = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), i_Value);
    if (ec != std::errc() || p != t.data() + t.size()) return Token_Status::Bad;
    if (i_Value < std::numeric_limits<int>::min() || i_Value > std::numeric_limits<int>::max()) {
        return Token_Status::Bad;
    }
    i_Out = static_cast<int>(i_Value);
    return Token_Status::Ok;
}

// A real: sign, digits with an optional point, and an optional exponent
// written with E or D (or only its sign, as in 1.5+3).
Token_Status Parse_Real(std::string_view t, double& rd_Out) {
    // Builds a copy in the form from_chars accepts: the leading '+' is dropped and an E, e, D or d
    // exponent mark becomes 'e'.
    std::string c;
    c.reserve(t.size() + 1);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') c.push_back('-');
        ++i;
    }
    bool b_Digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') c.push_back(t[i++]), b_Digits = true;
    if (i < t.size() && t[i] == '.') {
        c.push_back(t[i++]);
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') c.push_back(t[i++]), b_Digits = true;
    }
    // The mantissa needs at least one digit, so ".", "+" and "E5" are refused.
    if (!b_Digits) return Token_Status::Bad;
    if (i < t.size()) {
        const char e = t[i];
        if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
            ++i;
        } else if (e != '+' && e != '-') {
            return Token_Status::Bad;
        }
        c.push_back('e');
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) c.push_back(t[i++]);
        bool b_Exponent_Digits = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') c.push_back(t[i++]), b_Exponent_Digits = true;
        // An exponent without digits, as in "1.5E", or anything after the exponent digits makes
        // the token Bad.
        if (!b_Exponent_Digits || i != t.size()) return Token_Status::Bad;
    }
    double rd_Value = 0.0;
    const auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), rd_Value);
    // Values too large for a double, such as "1E999", are refused through the error code or the
    // finiteness test.
    if (ec != std::errc() || p != c.data() + c.size() || !std::isfinite(rd_Value)) return Token_Status::Bad;
    rd_Out = rd_Value;
    return Token_Status::Ok;
}

// A text target takes the token as it is, quoted or not, even when empty. A quoted token for a
// number, such as '5' for an integer, is Bad.
Token_Status Store_Token(const Value_Target& target, std::string_view t, bool b_Quoted) {
    if (auto p = std::get_if<std::string*>(&target)) {
        **p = std::string(t);
        return Token_Status::Ok;
    }
    if (b_Quoted) return Token_Status::Bad;
    if (auto p = std::get_if<int*>(&target)) return Parse_Integer(t, **p);
    return Parse_Real(t, *std::get<double*>(target));
}

std::string_view fn_Kind_Text(const Value_Target& target) {
    if (std::holds_alternative<int*>(target)) return "an integer";
    if (std::holds_alternative<double*>(target)) return "a finite number";
    return "a text";
}

void Raise_Bad_Value(const std::string& c_Line, const Value_Target& target) {
    Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Bad_Value,
                    {fn_Format_Integer(fn_Input_Line_Number(), 0), fn_Kind_Text(target), c_Line});
}

void Raise_Early_End() {
    Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Early_End_Of_File,
                    {fn_Format_Integer(fn_Input_Line_Number(), 0)});
}
}  // namespace

bool fn_Parse_Real_Text(std::string_view c_Text, double& rd_Out) {
    return Parse_Real(c_Text, rd_Out) == Token_Status::Ok;
}

// Counts lines read so far, so after a read it is the number of the line just taken.
int fn_Input_Line_Number() { return Files.Input.Lines_Read(); }

bool Read_Values(std::span<const Value_Target> targets) {
    auto p_Next = targets.begin();
    std::string c_Line;
    std::size_t i = 0;
    bool b_Line_Read = false;
    bool b_After_Comma = true;  // a comma first in a read gives a null value

    while (p_Next != targets.end()) {
        // The end of a line separates values like a blank. It gives no null value, and
        // b_After_Comma carries over to the next line.
        if (!b_Line_Read || i >= c_Line.size()) {
            const Read_Status i_Status = Files.Input.Read_Line(c_Line);
            if (i_Status != Read_Status::Ok) {
                Raise_Early_End();
                return false;
            }
            b_Line_Read = true;
            i = 0;
            continue;
        }
        if (fn_Is_Blank(c_Line[i])) {
            ++i;
            continue;
        }
        if (c_Line[i] == '/') return true;
        if (c_Line[i] == ',') {
            if (b_After_Comma) ++p_Next;  // null value: the variable keeps its value
            b_After_Comma = true;
            ++i;
            continue;
        }

        // A value, possibly preceded by a repeat count r*.
        int i_Repeat = 1;
        std::size_t j = i;
        while (j < c_Line.size() && c_Line[j] >= '0' && c_Line[j] <= '9') ++j;
        // Digits followed directly by '*' are a repeat count. "3*0.5" gives three targets the
        // value 0.5. A count below 1, such as "0*", is refused.
        if (j > i && j < c_Line.size() && c_Line[j] == '*') {
            if (Parse_Integer(std::string_view(c_Line).substr(i, j - i), i_Repeat) != Token_Status::Ok ||
                i_Repeat < 1) {
                Raise_Bad_Value(c_Line, *p_Next);
                return false;
            }
            i = j + 1;
            if (i >= c_Line.size() || fn_Ends_Unquoted(c_Line[i])) {
                // "2*" followed by a blank, comma, slash or line end skips two targets. Repeats
                // beyond the end of the list are dropped.
                for (int r = 0; r < i_Repeat && p_Next != targets.end(); ++r) ++p_Next;  // r null values
                b_After_Comma = false;
                continue;
            }
        }

        std::string c_Token;
        bool b_Quoted = false;
        // Inside quotes a doubled quote stands for one, so 'it''s' is stored as it's. A quote left
        // open takes the rest of the line.
        if (c_Line[i] == '\'' || c_Line[i] == '"') {
            const char q = c_Line[i++];
            b_Quoted = true;
            while (i < c_Line.size()) {
                if (c_Line[i] == q) {
                    if (i + 1 < c_Line.size() && c_Line[i + 1] == q) {
                        c_Token.push_back(q);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                c_Token.push_back(c_Line[i++]);
            }
        } else {
            while (i < c_Line.size() && !fn_Ends_Unquoted(c_Line[i])) c_Token.push_back(c_Line[i++]);
        }
        // Stores the same token into each repeated target in turn. The first failure stops the
        // read, and the targets before it keep their new values.
        for (int r = 0; r < i_Repeat && p_Next != targets.end(); ++r, ++p_Next) {
            if (Store_Token(*p_Next, c_Token, b_Quoted) != Token_Status::Ok) {
                Raise_Bad_Value(c_Line, *p_Next);
                return false;
            }
        }
        b_After_Comma = false;
    }
    return true;
}

bool Read_Whole_Line(std::string& c_Line) {
    if (Files.Input.Read_Line(c_Line) != Read_Status::Ok) {
        Raise_Early_End();
        return false;
    }
    if (c_Line.size() > Keyword_Line_Length) c_Line.resize(Keyword_Line_Length);
    return true;
}

bool Read_Keyword_Line(std::string& c_Line) {
    if (Files.Input.Read_Line(c_Line) != Read_Status::Ok) {
        // An end of file here raises the missing-end-line message instead of the early-end message
        // used for value lines.
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::No_End_Line,
                        {fn_Format_Integer(fn_Input_Line_Number(), 0)});
        return false;
    }
    if (c_Line.size() > Keyword_Line_Length) c_Line.resize(Keyword_Line_Length);
    while (!c_Line.empty() && c_Line.back() == ' ') c_Line.pop_back();
    return true;
}

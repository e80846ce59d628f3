// Sequential text files of a run. Output lines end with CR LF and are
// buffered in memory, written to disk when the buffer is large and when the
// file is closed. A line may be built piece by piece: Put continues the open
// line, End_Line closes it. Input lines lose their line end (LF, CR LF or a
// lone CR at the end of a line).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class Text_Out {
public:
    Text_Out() = default;
    Text_Out(const Text_Out&) = delete;
    Text_Out& operator=(const Text_Out&) = delete;
    ~Text_Out();

    // Creates or replaces the file. False when it cannot be opened.
    bool Open(const std::string& c_Path, char c_Decimal_Symbol);
    // Writes what is buffered and closes the file; an open line is ended first.
    void Close();
    // Starts the file again from its beginning (its content is discarded).
    void Rewind();
    bool Is_Open() const { return fp_ != nullptr; }

    // Continues the open line (opening one when none is open).
    void Put(std::string_view c_Piece);
    // Ends the open line, or writes an empty line when none is open.
    void End_Line();
    // Writes the text as a whole line: an open line is continued and ended.
    void Line(std::string_view c_Text) { Put(c_Text); End_Line(); }
    void Empty_Lines(int n) { for (int i = 0; i < n; ++i) End_Line(); }
    bool Line_Is_Open() const { return b_Line_Open_; }
    // Column where the next character of the open line lands (1-based).
    int Next_Column() const { return static_cast<int>(c_Line_.size()) + 1; }

    char Decimal_Symbol() const { return c_Decimal_; }
    // When the file is not open, whole lines are passed on to the process's
    // standard error stream instead of being dropped (used for the runtime
    // message file, whose failures must reach someone).
    void Echo_To_Stderr_When_Closed(bool b) { b_Stderr_When_Closed_ = b; }

private:
    void Flush_Buffer();

    std::FILE* fp_ = nullptr;
    std::string c_Buffer_;        // finished lines not yet written
    std::string c_Line_;          // the open line
    bool b_Line_Open_ = false;
    char c_Decimal_ = '.';
    bool b_Stderr_When_Closed_ = false;
};

enum class Read_Status { Ok, End_Of_File, Error };

class Text_In {
public:
    Text_In() = default;
    Text_In(const Text_In&) = delete;
    Text_In& operator=(const Text_In&) = delete;
    ~Text_In();

    // Opens an existing file for reading. False when it cannot be opened.
    bool Open(const std::string& c_Path);
    void Close();
    bool Is_Open() const { return fp_ != nullptr; }
    void Rewind();
    // Size of the open file in bytes (-1 when unknown).
    std::int64_t Size() const;
    // True when no further line can be read.
    bool At_End();
    // Reads the next line without its line end.
    Read_Status Read_Line(std::string& c_Line);
    // Number of lines read since opening or rewinding (for messages).
    int Lines_Read() const { return i_Lines_Read_; }

private:
    std::FILE* fp_ = nullptr;
    int i_Lines_Read_ = 0;
};

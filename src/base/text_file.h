// Sequential text files of a run. Output lines end with CR LF and are
// buffered in memory, written to the file in large blocks (through its
// descriptor, with no second buffer) when the buffer is large, when the file
// is flushed and when it is closed. A line may be built piece by piece: Put
// continues the open line, End_Line closes it. Input lines lose their
// line end (LF, CR LF or a lone CR at the end of a line). Only regular files
// are read, and no line is read past a limit, so that no read waits on a
// pipe or grows without end.
//
// Every write, flush and close of an output file is checked. The first
// failure is kept (Failed, Failure_Error) and the lines that follow are not
// written to the file any more, so that a run can report a cut file instead
// of success.
#pragma once

#include "base/platform.h"
#include "base/run_file_access.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The longest line of a text file that any reader of the engine uses: a
// keyword or path line holds at most 256 characters and the longest list of
// values, a load combination of 14 numbers, fits many times over.
constexpr std::size_t Max_Text_Line_Length = 4096;

class Text_Out {
public:
    Text_Out() = default;
    Text_Out(const Text_Out&) = delete;
    Text_Out& operator=(const Text_Out&) = delete;
    ~Text_Out();

    // Creates or replaces the file. False when it cannot be opened
    // (Failure_Error tells why) or is of a kind that no output is written to
    // (Kind_Found tells which; see fn_Output_Kind_Allowed).
    bool Open(const std::string& c_Path, char c_Decimal_Symbol);
    // Open in steps, for files that must be compared with others before any
    // is changed (see Output_File). Open_Unchanged opens the file as it is (a
    // missing one is only tried), and nothing is written to it yet: lines go
    // where they go while no file is open. Prepare_Start makes what the
    // replacement needs and can fail; Start then puts the new file in place
    // (preparing it first when that was not done) and lets the lines
    // through. Abandon closes the file instead, removing what the
    // preparation made. All false as Open is.
    bool Open_Unchanged(const std::string& c_Path, char c_Decimal_Symbol);
    bool Prepare_Start();
    bool Start();
    void Abandon();
    // The output opened unchanged, for the order in which several are
    // prepared and started (fn_Preparation_Leaves_Name, fn_Start_Cuts_In_Place).
    const Output_File& Pending() const { return Pending_; }
    // Writes what is buffered and closes the file; an open line is ended
    // first. False when a write, flush or the closing itself failed at any
    // time since the file was opened (false too when no file was open).
    bool Close();
    // Writes what is buffered to the file. False when the file has failed.
    bool Flush();
    // Starts the file again from its beginning (its content is discarded).
    void Rewind();
    // Opened (unchanged or started) and not yet closed.
    bool Is_Open() const { return fd_ >= 0 || Pending_.b_Open; }
    // Open and started: lines reach the file.
    bool Is_Started() const { return fd_ >= 0 && b_Started_; }
    // What the last Open found: the kind of a file that was refused, Regular
    // otherwise.
    File_Kind Kind_Found() const { return Kind_Found_; }
    // The kind and identity of the open file (Missing when none is open).
    File_Identity Identity() const { return fd_ >= 0 ? Identity_ : Pending_.Id; }
    // True once a write, flush, rewind or close of the file has failed; the
    // error number of that first failure.
    bool Failed() const { return b_Failed_; }
    int Failure_Error() const { return i_Failure_Error_; }
    // Forgets the failure of a closed file (a new run starts clean).
    void Clear_Failure() {
        b_Failed_ = false;
        i_Failure_Error_ = 0;
    }

    // Continues the open line (opening one when none is open).
    void Put(std::string_view c_Piece);
    // Continues the open line with n copies of c (nothing for n <= 0).
    void Put_Repeated(char c, int n);
    // Ends the open line, or writes an empty line when none is open.
    void End_Line();
    // Writes the text as a whole line: an open line is continued and ended.
    void Line(std::string_view c_Text) { Put(c_Text); End_Line(); }
    void Empty_Lines(int n) { for (int i = 0; i < n; ++i) End_Line(); }
    bool Line_Is_Open() const { return b_Line_Open_; }
    // Column where the next character of the open line lands (1-based).
    int Next_Column() const { return static_cast<int>(c_Buffer_.size() - i_Line_Start_) + 1; }

    char Decimal_Symbol() const { return c_Decimal_; }
    // When the file is not open or has failed, whole lines are passed on to
    // the process's standard error stream instead of being dropped (used for
    // the runtime message file, whose failures must reach someone).
    void Echo_To_Stderr_When_Closed(bool b) { b_Stderr_When_Closed_ = b; }

private:
    void Flush_Buffer();
    void Fail(int i_Error);
    void Clear_Buffer();

    int fd_ = -1;                 // the started file
    bool b_Started_ = false;
    Output_File Pending_;         // the file between Open_Unchanged and Start
    File_Identity Identity_;      // of the started file
    // Finished lines not yet written, then the open line from i_Line_Start_.
    std::string c_Buffer_;
    std::size_t i_Line_Start_ = 0;
    std::int64_t i_Bytes_Written_ = 0;  // to the file since it was opened or cut
    bool b_Line_Open_ = false;
    char c_Decimal_ = '.';
    File_Kind Kind_Found_ = File_Kind::Regular;
    bool b_Stderr_When_Closed_ = false;
    bool b_Failed_ = false;
    int i_Failure_Error_ = 0;
};

enum class Read_Status { Ok, End_Of_File, Error, Too_Long };

class Text_In {
public:
    Text_In() = default;
    Text_In(const Text_In&) = delete;
    Text_In& operator=(const Text_In&) = delete;
    ~Text_In();

    // Opens an existing regular file for reading. False when it cannot be
    // opened or is not a regular file (Kind_Found and Open_Error tell why).
    bool Open(const std::string& c_Path);
    void Close();
    bool Is_Open() const { return fp_ != nullptr; }
    // The kind and identity of the open file (Missing when none is open).
    File_Identity Identity() const;
    // What the last Open found: the kind of a file that is not a regular
    // file (Regular when the file could not be opened at all), and the
    // system's error number of a failed open (0 for a refused kind).
    File_Kind Kind_Found() const { return Kind_Found_; }
    int Open_Error() const { return i_Open_Error_; }
    void Rewind();
    // Size of the open file in bytes (-1 when unknown).
    std::int64_t Size() const;
    // True when no further line can be read.
    bool At_End();
    // Reads the next line without its line end. A line longer than
    // Max_Text_Line_Length gives Too_Long with its first characters, and
    // the file is left inside that line.
    Read_Status Read_Line(std::string& c_Line);
    // Number of lines read since opening or rewinding (for messages).
    int Lines_Read() const { return i_Lines_Read_; }

private:
    std::FILE* fp_ = nullptr;
    int i_Lines_Read_ = 0;
    File_Kind Kind_Found_ = File_Kind::Regular;
    int i_Open_Error_ = 0;
};

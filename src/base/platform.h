// What the engine needs of the operating system beyond its text files: the
// working folder, the parts of a path and the path an open of it reaches,
// the writing and closing of files, the texts of system errors, the wall
// clock, the local date and time, and the zeroing of memory pages. What a
// run file is, and its opening and replacing, are in run_file_access.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Seconds of the wall clock since 1970-01-01 UTC, with sub-second resolution.
double fn_Wall_Clock_Seconds();

struct Local_Date_Time {
    int i_Year;
    int i_Month;   // 1..12
    int i_Day;
    int i_Hour;
    int i_Minute;
    int i_Second;
};
Local_Date_Time fn_Local_Date_Time();

// The current working folder of the process ("" when it cannot be read).
std::string fn_Working_Folder();

// A path cut into its drive (a letter and a colon, kept in 3 characters),
// its folder with leading and trailing separators, its base name and its
// extension with the dot (kept in 5 characters). Both '/' and '\' separate.
struct Path_Parts {
    std::string c_Drive;
    std::string c_Folder;
    std::string c_Name;
    std::string c_Extension;
};
Path_Parts fn_Split_Path(std::string_view c_Path);

// A path in the form that names are compared in, the one an open of it
// reaches: absolute, with "." and ".." and every symbolic link resolved, the
// file's own link included, through chains of links. A link to a file that
// does not exist yet gives the path of that file, which creating the file
// through the link would make. Past a part that does not exist the rest is
// kept as written, ".." included, and a trailing '/' is kept, for the system
// reaches nothing there. "" when that form cannot be worked out (the
// working folder unknown, a loop of links).
std::string fn_Resolved_Path(std::string_view c_Path);
// True when two paths name one file by their names alone: the same resolved
// form (fn_Resolved_Path, worked out beforehand). Two paths whose forms are
// not both known are compared as they are written.
bool fn_Same_Path(std::string_view c_Path_A, std::string_view c_Resolved_A, std::string_view c_Path_B,
                  std::string_view c_Resolved_B);
// The system's text for an error number, such as "No space left on device".
std::string fn_System_Error_Text(int i_Error);

// Sets a range of the process's zero-initialized memory (not mapped from a
// file) to zero bytes. Its whole pages are given back to the system, which
// shows them as zero again without their being read or written here: pages
// that were never touched cost nothing. False, with nothing changed, when
// the system cannot do so; the caller then writes the zeros itself.
bool fn_Zero_Fill_Pages(void* p, std::size_t n);

// Writes all the bytes to the descriptor (a short write goes on from where
// it stopped). False and the error number when a write fails. A pipe or
// socket whose reader has gone fails with EPIPE, and a file that would grow
// past the host's limit of file size with EFBIG, and neither raises a
// signal: the signals are held back from the thread during the writes and
// the ones they raised taken back, and the thread's signal mask is then as
// it was.
bool fn_Write_Bytes(int fd, std::string_view c_Bytes, int& i_Error);
// Writes the text to the process's standard error stream, as the writes
// above (a standard error that is a pipe whose reader has gone loses the
// text and raises no signal).
void Write_To_Standard_Error(std::string_view c_Text);
// Cuts an open file to zero length and writes from its beginning again.
// False (and the error number) when the file cannot be cut.
bool fn_Truncate_File(int fd, int& i_Error);
// Closes the descriptor. False and the error number when the closing
// reports a failure (a write that the system could not complete).
bool fn_Close_File(int fd, int& i_Error);

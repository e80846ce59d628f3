// What the engine needs of the operating system beyond its text files: the
// working folder, the parts of a path, the kind and identity of a file, the
// opening, writing and closing of files, the texts of system errors, the
// wall clock, the local date and time, and the zeroing of memory pages.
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

// What a path names, symbolic links followed. Two kinds say what a file is
// beyond its type, for the files an output may be written to: a file of the
// kernel's interface (/proc, /sys and the like) is a setting or a view of
// the running system, not a file of data, and a character device other than
// a terminal or a sink of data (/dev/null, /dev/zero, /dev/full,
// /dev/random, /dev/urandom) is a piece of the machine (memory, I/O ports,
// the kernel log, a watchdog, a controller).
enum class File_Kind {
    Missing,
    Regular,
    Folder,
    Fifo,
    Character_Device,
    Block_Device,
    Socket,
    Kernel_File,
    Machine_Device,
    Other
};

// The kind of a file and, when it exists, the device and file number that
// identify it whatever name it is reached by (hard and symbolic links).
struct File_Identity {
    File_Kind Kind = File_Kind::Missing;
    std::uint64_t i_Device = 0;
    std::uint64_t i_Inode = 0;
};
File_Identity fn_File_Identity(const std::string& c_Path);
// True when both name one existing file.
bool fn_Same_File(const File_Identity& a, const File_Identity& b);
// The kind and identity of an open file.
File_Identity fn_Open_File_Identity(int fd);
// True for the kinds of file that an output may be written to: one not yet
// made, a regular file, or a character device that is a terminal or a sink
// of data (such as /dev/null or /dev/full). A FIFO or a socket hands the
// lines to another process, which may never read them or quit halfway; a
// block device or a folder holds data that no run may overwrite; a file of
// the kernel's interface or a device of the machine would take the lines
// as settings or commands.
bool fn_Output_Kind_Allowed(File_Kind Kind);
// A path in the form that names are compared in, the one an open of it
// reaches: absolute, with "." and ".." and every symbolic link resolved, the
// file's own link included, through chains of links. A link to a file that
// does not exist yet gives the path of that file, which creating the file
// through the link would make. "" when that form cannot be worked out (the
// working folder unknown, a loop of links).
std::string fn_Resolved_Path(std::string_view c_Path);
// True when an output can be opened at c_Path, found by trying: an existing
// file is opened for writing and closed again unchanged, a missing one is
// made where an open would make it and removed again. A name that reaches no
// file and can make none (a folder that does not exist or may not be
// written, a trailing '/', a part longer than the file system takes, a
// descriptor name of /proc/self/fd that is not open) gives false and the
// error number; a file of a kind that takes no output (fn_Output_Kind_Allowed)
// gives false and EINVAL.
bool fn_Output_Can_Be_Opened(const std::string& c_Path, int& i_Error);
// True when two paths name one file by their names alone: the same resolved
// form (fn_Resolved_Path, worked out beforehand). Two paths whose forms are
// not both known are compared as they are written.
bool fn_Same_Path(std::string_view c_Path_A, std::string_view c_Resolved_A, std::string_view c_Path_B,
                  std::string_view c_Resolved_B);
// "a folder", "a FIFO (named pipe)", "a character device", ... for messages.
std::string_view fn_File_Kind_Text(File_Kind Kind);

// The system's text for an error number, such as "No space left on device".
std::string fn_System_Error_Text(int i_Error);

// Opens an existing regular file for reading. Anything else (a FIFO, a
// device, a socket, a folder) is refused without being read and without
// waiting for a writer. On a refusal returns nullptr with the kind found
// (Regular when the file could not be opened at all) and the error number.
std::FILE* fn_Open_Regular_For_Reading(const std::string& c_Path, File_Kind& Kind_Found, int& i_Error);
// Sets a range of the process's zero-initialized memory (not mapped from a
// file) to zero bytes. Its whole pages are given back to the system, which
// shows them as zero again without their being read or written here: pages
// that were never touched cost nothing. False, with nothing changed, when
// the system cannot do so; the caller then writes the zeros itself.
bool fn_Zero_Fill_Pages(void* p, std::size_t n);

// Every descriptor that the engine opens lies above 0, 1 and 2, even when
// the host has closed its standard streams: a message for standard error
// never lands in a run file, and the streams are not the engine's to reopen.
//
// An output is opened in two steps, so that every file of a run can be
// compared with the others once all are open and before any is changed.
// fn_Open_Output_Unchanged opens the file for writing as it is: an existing
// file keeps its content, a missing one is made empty (c_Created_Path then
// holds the path it was made at, "" otherwise) and Id tells what the open
// file is. A file of a kind that no output is written to
// (fn_Output_Kind_Allowed) is refused without being opened, or, when it
// became one in between, without waiting for a reader: -1 with the kind
// found and error number 0. -1 and the error number (kind Regular) when the
// file cannot be opened.
int fn_Open_Output_Unchanged(const std::string& c_Path, File_Kind& Kind_Found, int& i_Error,
                             std::string& c_Created_Path, File_Identity& Id);
// Makes an output opened unchanged the run's: the old content of a regular
// file is discarded and writes wait for the file again. Returns the
// descriptor to write to (the old one may be closed for a new file of the
// same name, whose identity Id then takes), or -1 with the error number, the
// file closed.
int fn_Start_Output(const std::string& c_Path, int fd, int& i_Error, File_Identity& Id);
// Closes an output opened unchanged and never started; the file that the
// open made is removed again, when its path still reaches it.
void Abandon_Output(int fd, const std::string& c_Created_Path);
// Writes all the bytes to the descriptor (a short write goes on from where
// it stopped). False and the error number when a write fails. A pipe or
// socket whose reader has gone fails with EPIPE and raises no signal: the
// signal is held back from the thread during the writes and the one they
// raised taken back, and the thread's signal mask is then as it was.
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

// What a run file is, and how it is opened and replaced: the kind and
// identity of a file whatever name reaches it, the files of the kernel's
// interface and the devices that take no output, the host's own standard
// streams, the opening of an input for reading, and the opening of an
// output in steps, so that a run replaces nothing until every output can be
// replaced.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// What a path names, symbolic links followed. Two kinds say what a file is
// beyond its type, for the files an output may be written to: a file of the
// kernel's interface (/proc, /sys, message queues and the like) is a setting
// or a view of the running system, not a file of data, and a character
// device other than a terminal or a sink of data (/dev/null, /dev/zero,
// /dev/full, /dev/random, /dev/urandom) is a piece of the machine (memory,
// I/O ports, the kernel log, a watchdog, a controller).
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
// "a folder", "a FIFO (named pipe)", "a character device", ... for messages.
std::string_view fn_File_Kind_Text(File_Kind Kind);

// The regular files of the host's standard streams (Missing for a stream
// that is closed or no regular file), taken once for a run's comparisons.
using Host_Stream_Files = std::array<File_Identity, 3>;
Host_Stream_Files fn_Host_Stream_Files();
// The host's standard stream (0 input, 1 output, 2 error) whose regular file
// is the file Id, or -1. The host reads or writes such a file itself, at a
// place of its own: no run file is written over it. A terminal or a sink of
// data shared with a stream takes the lines of both and is no such file.
int fn_Host_Stream_That_Is(const File_Identity& Id, const Host_Stream_Files& Streams);
// "standard input", "standard output", "standard error" for messages.
std::string_view fn_Host_Stream_Text(int i_Stream);

// Opens an existing regular file for reading. Anything else (a FIFO, a
// device, a socket, a folder) is refused without being read and without
// waiting for a writer. On a refusal returns nullptr with the kind found
// (Regular when the file could not be opened at all) and the error number.
std::FILE* fn_Open_Regular_For_Reading(const std::string& c_Path, File_Kind& Kind_Found, int& i_Error);

// The refusals of an output that are the engine's own, numbered beyond the
// system's error numbers: the output is held by another run (its lock is
// taken), or its name no longer reaches the file that was opened (another
// run or process put a file there since).
constexpr int Error_Output_In_Use = 0x10000;
constexpr int Error_Output_Moved = 0x10001;
// The text of an error of an output: the system's text, or the engine's own
// for the refusals above.
std::string fn_Output_Error_Text(int i_Error);

// How an output is made the run's once every output of the run is accepted.
enum class Output_Step {
    Keep,    // a device or an empty file: written as it is
    Create,  // not there yet: made at the name an open of it would make
    Rename,  // a file of its own name: a new file is made beside it and renamed over it
    Cut      // any other regular file (more names, a link, not the run's owner, a mount
             // point, an access control list, no room for a new file): cut in place
};

// An output between its opening and its start. Every descriptor that the
// engine opens lies above 0, 1 and 2, even when the host has closed its
// standard streams: a message for standard error never lands in a run file,
// and the streams are not the engine's to reopen.
//
// fn_Open_Output_Unchanged opens an existing file for writing as it is,
// nothing cut. A missing one is not made: the place that an open of its name
// would make it at is found as the system finds it (the folder resolved by
// the system, links followed to a last part that is a file name), and a file
// is tried there without a name (an unnamed file of the folder, and the
// length of the name against the folder's limit), so that no file is left
// behind even in a folder whose names cannot be removed again.
//
// fn_Prepare_Output then makes everything that the replacement needs and can
// fail: the missing file under its name, or the new file under a passing
// name beside the old one; a file to be cut in place is tested for seals
// that would refuse the cut or the writes. A failure removes what it made,
// and fn_Abandon_Output removes what any earlier preparation made. Only then
// does fn_Start_Output put the new file in place (a rename over the old
// name, or the cut of a file that cannot be renamed over). A rename that the
// system refuses falls back to the cut of the old file in place, so that the
// start fails only where the system refuses both.
//
// Two runs never write one file at once: the preparation takes an advisory
// lock (flock) on the old file, on the file it makes and on the new file
// beside the old one, held until the file is closed, and the old file keeps
// its lock until the new one is renamed over it. A file whose lock another
// run holds is refused (Error_Output_In_Use), and so is an old file whose
// name reaches another file once the lock is taken (Error_Output_Moved): a
// run that replaced it has let it go. A file system that keeps no locks
// leaves the files unlocked.
struct Output_File {
    std::string c_Path;       // as named
    int fd = -1;              // the file as found, open for writing; -1 while it is to be made
    int fd_Folder = -1;       // the folder it is made in (Create), or AT_FDCWD (Rename)
    std::string c_Leaf;       // its name from there
    std::string c_Temp_Leaf;  // the name of the new file until it is renamed over the old
    int fd_New = -1;          // the file that the preparation made (Create, Rename), locked
    Output_Step Step = Output_Step::Keep;
    bool b_Open = false;      // opened unchanged (or started), not yet closed or abandoned
    bool b_Prepared = false;
    bool b_Folder_Keeps_Names = false;  // a name made in the folder cannot be removed again
    File_Identity Id;                   // of the file as found, then of the file made
    File_Identity Id_New;               // of the new file beside the old (Rename)
};

// False with the kind of a file that takes no output (error 0), or with the
// error number (kind Regular) of a name at which no file can be opened or
// made (a folder that does not exist or may not be written, a trailing '/',
// a part longer than the file system takes, a descriptor name that is not
// open, a link whose target no open would make).
bool fn_Open_Output_Unchanged(const std::string& c_Path, Output_File& O, File_Kind& Kind_Found, int& i_Error);
bool fn_Prepare_Output(Output_File& O, int& i_Error);
// The descriptor to write to, or -1 with the error number (the output then
// abandoned: a file not yet renamed over is removed).
int fn_Start_Output(Output_File& O, int& i_Error);
// Closes an output opened unchanged and not started, removing the files
// that its preparation made (only while their names still reach them).
void Abandon_Output(Output_File& O);
// True when the preparation of the output makes a name that cannot be
// removed again (a missing file in an append-only folder): such outputs are
// prepared after all others.
bool fn_Preparation_Leaves_Name(const Output_File& O);
// True when the start of the output is a cut in place: such outputs are
// started before the renames, so that a cut that the system refuses comes
// while every other file is still as it was.
bool fn_Start_Cuts_In_Place(const Output_File& O);

// Takes an exclusive advisory lock (flock) on the open file without
// waiting: taken, kept out by another open's lock, or not given at all (a
// file system that keeps no locks, or none on a file open for reading only).
enum class Lock_Try { Taken, Held_Elsewhere, Not_Given };
Lock_Try fn_Try_Exclusive_Lock(int fd);

// Opens a file with the flags (close-on-exec and no controlling terminal
// added) at a descriptor above the host's standard streams, as every file
// of the engine is: -1 with errno set when it cannot be opened.
int fn_Open_Engine_Descriptor(const char* c_Path, int i_Flags);

// True when an output can be opened at c_Path, found by trying as
// fn_Open_Output_Unchanged does, leaving every file as it was (an existing
// file is opened for writing and closed again, a missing one is tried
// without a name). A file of a kind that takes no output gives false and
// EINVAL.
bool fn_Output_Can_Be_Opened(const std::string& c_Path, int& i_Error);

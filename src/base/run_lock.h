// The run lock of a folder: an advisory lock (flock) on its NAMES.DAT, held
// by a run from its set-up to its end, so that two runs of one folder run
// one after the other.
//
// A run takes the lock through an open of its own, without waiting. When
// another lock keeps it out, the run looks at who holds that lock before it
// waits for anyone:
//  - the run's own process, or a process that the run descends from (a
//    shell's "flock NAMES.DAT ketra .", a program that locks NAMES.DAT and
//    then calls the engine): the host keeps other runs out for this one. The
//    run goes on at once, without a lock of its own, and the host's lock is
//    left as it was: still held, in the same mode;
//  - another process (a run of the folder that is still going, or any other
//    process that holds the lock): the run waits for it, looking again from
//    time to time, so that a lock that passes to the host meanwhile ends the
//    wait as well;
//  - a holder that cannot be told apart from the host (the system's table of
//    locks cannot be read, the holder is a process that this run cannot see,
//    the processes that the run descends from cannot all be found, or an
//    ancestor whose descriptors cannot be read may hold it): the run is
//    refused rather than wait for what may never end.
//
// Who holds a lock is read from the system: the table of locks names the
// process that took each lock, and a descriptor's information names the
// locks that its open holds (a lock that outlives the process that took it,
// as "(flock 9; ketra .) 9<NAMES.DAT" leaves it, is held by every process
// that has that open). A file system that gives no lock (or none on a file
// opened for reading only) leaves the runs unlocked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Run_Lock_Holder {
    None,       // the run holds the lock now, or no lock can be taken: nothing to wait for
    Host,       // the run's own process or one it descends from
    Other,      // another process: the run waits for it
    Unknown     // cannot be told apart from the host: the run is refused
};

// Why a holder could not be told apart from the host.
enum class Run_Lock_Doubt {
    None,
    No_Lock_Table,      // the system's table of locks cannot be read
    Hidden_Process,     // the lock is held by a process that this run cannot see
    Unread_Ancestors,   // the process that took it has ended, and an ancestor's descriptors cannot be read
    Unknown_Ancestors   // the processes that the run descends from cannot all be found
};

// One look at the run lock of an open NAMES.DAT.
struct Run_Lock_Look {
    Run_Lock_Holder Holder = Run_Lock_Holder::None;
    bool b_Locked = false;       // the run holds the lock through its open
    int i_Process = 0;           // Other: a living process that took the lock (0 when none can be named)
    Run_Lock_Doubt Doubt = Run_Lock_Doubt::None;
};

// What the system shows of the holders of a lock that keeps the run out.
struct Run_Lock_Taker {
    int i_Process = 0;     // the process that took a flock lock on the file, as the table of locks names
                           // it: 0 for a process that cannot be seen from here
    bool b_Lives = false;  // that process still runs
};
struct Run_Lock_Evidence {
    bool b_Lock_Table_Read = false;
    std::vector<Run_Lock_Taker> Takers;  // the flock locks held on the file
    std::vector<int> i_Chain;            // this process, then each process it descends from
    bool b_Chain_Known = false;          // the chain was followed to its first process
    bool b_Chain_Read = false;           // and the descriptors of every process of it were read
    bool b_Chain_Holds = false;          // a descriptor of the chain reaches the file through an open that holds a lock
};
// Who holds the lock, from what the system shows.
Run_Lock_Look fn_Judge_Run_Lock(const Run_Lock_Evidence& E);

// Opens NAMES.DAT (c_Path) for the run lock, without waiting for a writer
// (a FIFO in its place is refused when the names are read): -1 when it
// cannot be opened, and then nothing is locked or waited for.
int fn_Open_Run_Lock(const std::string& c_Path);
// Tries once to take the lock of the open fd without waiting and, when
// another lock keeps it out, looks at who holds that lock.
Run_Lock_Look fn_Look_At_Run_Lock(int fd);
// The pause after look number i_Look (from 1) of a run that waits: short at
// first, then a fixed interval.
void Pause_After_Look(int i_Look);
void Release_Run_Lock(int& fd);

// The text of a doubt, for the message of a refused run.
std::string_view fn_Run_Lock_Doubt_Text(Run_Lock_Doubt Doubt);

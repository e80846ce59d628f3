// The append-only attribute of a folder, for tests of folders whose names
// cannot be removed again. Kept apart from the tests that mount file
// systems: the system's headers for attributes and for mounts clash.
#pragma once

#include <filesystem>

namespace ketra_test {

// Sets or clears the append-only attribute of the folder. False where the
// file system or the process's privileges do not allow it.
bool fn_Set_Append_Only(const std::filesystem::path& p_Folder, bool b_On);

}  // namespace ketra_test

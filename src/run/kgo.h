// The entry point of the engine. One call performs one whole analysis of the
// input data file named in NAMES.DAT in the working folder.
//   version_code  interface version of the caller; only 8006 is accepted
//   decimal_mode  2 writes decimal commas in the report and the runtime
//                 message file; any other value decimal points
// Returns 0, an error status (100 + N input error N, 200 + N runtime error N,
// 99 refused version), or the negative code of a warning (-300 for several).
#pragma once

// The library exports this symbol alone; every other symbol is hidden.
extern "C" __attribute__((visibility("default"))) int KGO(int version_code, int decimal_mode);

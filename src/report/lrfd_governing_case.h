// The load combination and pile section that come nearest to, or go
// furthest beyond, the factored moment capacity and, when section 1 has a
// shear capacity, the factored shear capacity.
#pragma once

// Reads the governing entries of LRFD_Check_Tables (Compute_LRFD_Checks) and
// the node depths; writes to the output report file.
void Write_Governing_LRFD_Case();

// Pile-head deflection against pile length for a load case.
#pragma once

void Compute_Ytop_vs_Length(int L);

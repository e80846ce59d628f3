// The studies after the load cases.
#pragma once

void Compute_Pile_Head_Stiffness();
void Compute_Pushover();
void Compute_Pile_Buckling();

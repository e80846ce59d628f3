// The iteration of the load cases and the studies that follow them.
#pragma once

void Run_Load_Cases();
void Compute_Pile_Head_Stiffness();
void Compute_Pushover();
void Compute_Pile_Buckling();

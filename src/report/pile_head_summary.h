// Summary of the pile-head responses of all load cases.
#pragma once

void Write_Pile_Head_Summary();

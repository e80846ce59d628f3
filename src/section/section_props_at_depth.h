// Section properties at a depth below the pile head.
#pragma once

// Section_Props_at_Depth for the depth X below the pile head, interpolated
// between the section end points (elastic sections by their shape).
void Compute_Section_Props_at_Depth(double X);

// The pile structural properties and geometry section of the input echo.
#pragma once

// Writes the section "Pile Structural Properties and Geometry": pile length,
// ground depth, pile diameter against depth and one block per section. It
// completes the user bending curves of type-13 sections (curvature from
// moment and EI, or EI from moment and curvature) and leaves i_Section at
// the section count plus one. A diameter of zero or less at any end point
// is Input Data Error No. 27 (logged; the caller goes on).
void Write_Pile_Properties();

// Moment-curvature tables of elastic and elastic-plastic sections, written
// from the section's input properties without slicing.
#pragma once

// Straight line of constant EI for every thrust level.
void Compute_Elastic_Section_Curves(int s);
// Bilinear curve up to the plastic moment, then flat; plastic moments of the
// nodes of the section, listed with their elastic EI in i_Plastic_Node and
// rd_Plastic_Node_EI.
void Compute_Elastic_Plastic_Section(int s);

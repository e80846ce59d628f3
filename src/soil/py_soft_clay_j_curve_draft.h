// Soft clay with a given J after Matlock (1970) as the API recommends: the
// curve of soft clay with the layer's own J in the wedge resistance
// (3 + g'z/c + J z_e/b) c b and in the transition depth; the depth of the J
// term keeps the layering correction's equivalent depth at every depth.
#pragma once

// Deflection of printed point k = 1..17 for y50 and the loading.
double fn_Printed_y_SoftClyJ(double y50, bool b_Cyclic, int k);

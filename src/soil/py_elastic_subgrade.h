// Elastic subgrade p-y curves: p = k b y with a subgrade modulus k linear
// through the layer.
#pragma once

// Subgrade modulus at the vertical depth x, linear between the layer's top
// point (x_Top, k_Top) and bottom point (x_Bot, k_Bot); a layer without
// thickness has the modulus of its top point.
double fn_k_ElastSG(double k_Top, double k_Bot, double x_Top, double x_Bot, double x);
// The curve: no ultimate resistance, p = k b y.
double fn_p_ElastSG(double k, double b, double y);

void Compute_PY_ElastSG(int i_Layer);

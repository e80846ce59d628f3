// The rows of the soil model catalogue that the criterion files export, and
// the resistances that two criteria share. Only the catalogue and the
// criterion files include this header; everything else reads the rows
// through soil/soil_model_catalogue.h.
#pragma once

#include "soil/soil_model_catalogue.h"

extern const Soil_Model_Row Row_Soft_Clay;                // py_soft_clay.cpp
extern const Soil_Model_Row Row_Soft_Clay_User_J;         // py_soft_clay.cpp
extern const Soil_Model_Row Row_Stiff_Clay_Free_Water;    // py_stiff_clay_free_water.cpp
extern const Soil_Model_Row Row_Stiff_Clay_No_Free_Water; // py_stiff_clay_no_free_water.cpp
extern const Soil_Model_Row Row_Stiff_Clay_With_k;        // py_stiff_clay_with_k.cpp
extern const Soil_Model_Row Row_Sand;                     // py_sand.cpp
extern const Soil_Model_Row Row_API_Sand;                 // py_api_sand.cpp
extern const Soil_Model_Row Row_Liquefied_Sand;           // py_liquefied_sand.cpp
extern const Soil_Model_Row Row_Hybrid_Liquefied_Sand;    // py_hybrid_liquefied_sand.cpp
extern const Soil_Model_Row Row_Weak_Rock;                // py_weak_rock.cpp
extern const Soil_Model_Row Row_Vuggy_Limestone;          // py_vuggy_limestone.cpp
extern const Soil_Model_Row Row_Piedmont_Residual;        // py_piedmont_residual.cpp
extern const Soil_Model_Row Row_Cemented_Silt;            // py_cemented_silt.cpp
extern const Soil_Model_Row Row_Loess;                    // py_loess.cpp
extern const Soil_Model_Row Row_Elastic_Subgrade;         // py_elastic_subgrade.cpp
extern const Soil_Model_Row Row_User_Curves;              // py_user_curves.cpp
extern const Soil_Model_Row Row_Massive_Rock;             // py_massive_rock.cpp

// Ultimate resistance of liquefied sand (Rollins et al. 2005) of layer L at
// the true depth zt for the pile width b, analysis units; the hybrid
// liquefied sand takes the lesser of it and its residual-strength value.
double fn_pu_Liquefied_Sand(int i_Layer, double b, double zt, double rd_Gamma);

// F1 integrand of stiff clay without free water, with or without a given k.
double fn_pu_Layering_Stiff_Clay_No_Free_Water(const Layering_Point& P);

// F1 integrands of soft clay (J 0.5), soft clay with user J and sand (Reese,
// Cox and Koop 1974), kept with the layering correction.
double fn_pu_Layering_Soft_Clay(const Layering_Point& P);
double fn_pu_Layering_Soft_Clay_User_J(const Layering_Point& P);
double fn_pu_Layering_Sand(const Layering_Point& P);

// Keys of the messages of the soil properties at a depth, the p-y curve
// generators and the layering correction. The values each message states
// are listed beside its key, in the order the raiser hands them over.
#pragma once

#include "base/messages/message_table.h"

namespace PY_Message {
// Strength of soil at a depth (fn_c).
constexpr Message_Key Depth_Below_Strength_Data{105};        // {x} {unit} {deepest depth} {unit}
constexpr Message_Key Strength_Layer_Without_Thickness{160}; // {x} {unit}
constexpr Message_Key Interface_Not_Covered{230};            // {x} {upper class} {lower class} {JBOT} {T/F} {upper code} {lower code}
constexpr Message_Key Interface_Not_Located{999};            // {x} {T/F} {T/F} {T/F} {T/F} {KTOP} {KBOT} {distance} {distance}

// Compressive strength of rock at a depth (fn_HB_qu_at_Depth_X).
constexpr Message_Key Depth_Below_Rock_Data_Report{105, 1};   // {x} {unit} {deepest depth} {unit}
constexpr Message_Key Depth_Below_Rock_Data_Message{105, 2};  // {x} {unit} {deepest depth} {unit}
constexpr Message_Key Rock_Layer_Without_Thickness{160, 1};   // {x}
constexpr Message_Key Rock_Interface_Not_Covered{230, 1};     // as Interface_Not_Covered
constexpr Message_Key Rock_Interface_Not_Located{999, 1};     // as Interface_Not_Located

// Other properties at a depth.
constexpr Message_Key Depth_Below_Friction_Data_Report{104};     // {depth in ft or m}
constexpr Message_Key Depth_Below_Friction_Data_Message{104, 1}; // {depth in ft or m}
constexpr Message_Key Depth_Below_Cohesion_Data{103};            // {x} {distance below the data}
constexpr Message_Key Depth_Below_Unit_Weight_Message{115};      // {depth in ft or m}
constexpr Message_Key Depth_Below_Unit_Weight_Report{115, 1};    // {depth in ft or m}
constexpr Message_Key Default_k_In_Generic_Units{213};

// Layering correction.
constexpr Message_Key F1_Negative_Step{0, 2103};                // a line of the runtime message file
constexpr Message_Key F1_Soft_Clay_Depth{0, 2104};              // a line of the runtime message file
constexpr Message_Key F1_Point_Below_Tip{0, 2105};              // {point} {depth} {unit}
constexpr Message_Key Equivalent_Depth_Not_Found{255};          // {layer} {code} {depth} {unit} {c} {stress unit} {phi} {gamma} {weight unit} {layer}
constexpr Message_Key Equivalent_Depth_Not_A_Number{255, 1};    // {layer} {code} {layer}

// Soft clay (Matlock).
constexpr Message_Key Soft_Clay_Zero_Cohesion_Message{112};
constexpr Message_Key Soft_Clay_Zero_Cohesion_Report{112, 1};
constexpr Message_Key Soft_Clay_Es_Max_Not_A_Number{233};       // {node}
constexpr Message_Key Soft_Clay_Es_Not_A_Number{234};           // {node}
constexpr Message_Key Clay_Slope_Too_Steep{189, 4};             // {model} {layer} {angle} {ground slope} {batter}

// Sand (Reese et al.).
constexpr Message_Key Sand_Zero_Friction{108};
constexpr Message_Key Sand_Friction_Out_Of_Range{0, 2120};      // a warning block of the runtime message file
constexpr Message_Key Sand_Unstable_Slope{109};                 // {layer}
constexpr Message_Key Sand_Slope_Above_Friction{109, 1};        // {layer} {slope} {phi}
constexpr Message_Key Sand_Es_Not_A_Number{231};                // {node} {depth} {unit}
constexpr Message_Key Sand_Es_Not_A_Number_Slope{231, 1};       // {node} {depth} {unit} {layer} {slope} {phi}
constexpr Message_Key Sand_Es_Initial_Not_A_Number{232};        // {node} {depth} {unit}
constexpr Message_Key Sand_Es_Initial_Not_A_Number_Slope{232, 1};  // {node} {depth} {unit} {layer} {slope} {phi}

// Soft clay with the layer's J.
constexpr Message_Key Soft_Clay_J_Zero_Cohesion{171};
constexpr Message_Key Soft_Clay_J_Es_Max_Not_A_Number{235};     // {node}
constexpr Message_Key Soft_Clay_J_Es_Not_A_Number{236};         // {node}

// Stiff clay with free water (Reese, Cox and Koop).
constexpr Message_Key Stiff_Clay_Free_Water_Zero_Cohesion{114};

// Stiff clay without free water (Welch and Reese), without and with k.
constexpr Message_Key Stiff_Clay_Zero_Cohesion{113};
constexpr Message_Key Stiff_Clay_k_Zero_Cohesion{113, 1};
constexpr Message_Key Stiff_Clay_k_Negative{189, 3};            // {layer} {k} {unit}

// Loess.
constexpr Message_Key Loess_Too_Many_Cycles{170};               // {layer} {cycles}
constexpr Message_Key Loess_Cycles_Without_Resistance{170, 1};  // {layer} {cycles}
// API sand (API RP 2A).
constexpr Message_Key API_Sand_Unstable_Slope{102};             // {layer}
constexpr Message_Key API_Sand_Slope_Above_Friction{102, 1};    // {layer} {slope} {phi}

// Any model without a test of its own: a modulus that is not a finite number.
constexpr Message_Key Es_Not_Finite{256};                       // {model} {node} {depth} {unit}

// Cemented silt (c-phi soil).
constexpr Message_Key Cem_Silt_Zero_Cohesion{148};               // {layer} {layer} {depth} {unit} {c} {stress unit}
constexpr Message_Key Cem_Silt_Zero_Friction{110};
constexpr Message_Key Cem_Silt_Slope_Above_Friction{223};        // {layer}
constexpr Message_Key Cem_Silt_No_Curve_Shape_Report{246};       // the values of the curve's block
constexpr Message_Key Cem_Silt_No_Curve_Shape_Message{246, 1};

// Weak rock (Reese 1997).
constexpr Message_Key Weak_Rock_Zero_Strength{162};              // {layer}
constexpr Message_Key Weak_Rock_Zero_Strength_Below_Top{116};
constexpr Message_Key Weak_Rock_k_rm_Out_Of_Range_Message{163, 1};  // {depth} {unit}
constexpr Message_Key Weak_Rock_k_rm_Out_Of_Range_Report{163};   // {depth} {unit} {layer} {unit} {rows}
constexpr Message_Key Weak_Rock_Layer_Without_Thickness{220};
constexpr Message_Key Depth_Below_RQD_Data{131};                 // {depth}
constexpr Message_Key RQD_Out_Of_Range{149};                     // {RQD}
constexpr Message_Key Weak_Rock_Modulus_Not_Positive{188};       // {layer} {depth} {unit} {Eir} {stress unit}

// Massive rock (Liang et al. 2009).
constexpr Message_Key Poisson_Depth_Outside_Layer{183};          // {layer} {top} {bottom} {depth}, each with its unit
constexpr Message_Key Poisson_Layer_Without_Thickness{184};      // {layer} {top} {bottom}
constexpr Message_Key Poisson_Not_Positive{185};                 // {layer} {ratio}
constexpr Message_Key Poisson_Above_Half{186};                   // {layer} {ratio}
constexpr Message_Key Mass_Rock_Strength_Not_Positive{189};      // {layer} {depth with unit} {qu} {stress unit}
constexpr Message_Key Mass_Rock_Modulus_Not_Positive{189, 1};    // {layer} {depth with unit} {Ei} {stress unit}

// Any model: a negative modulus.
constexpr Message_Key Es_Negative{256, 1};                       // {model} {node} {depth} {unit}
}  // namespace PY_Message

// Writes the block of a p-y generator's runtime error that stands alone (no
// "ended prematurely" line follows it) and sets the key's stop code.
void Raise_PY_Error(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values = {});

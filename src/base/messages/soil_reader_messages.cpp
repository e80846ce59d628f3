// Messages of the reader of the soil layers.
#include "base/messages/message_table.h"
#include "base/messages/soil_reader_messages.h"

#include <array>

namespace {
// Each row pairs a key from soil_reader_messages.h with two texts whose {} slots are filled in the
// order listed beside that key, so the count of slots must match the values the raiser hands over.
// Layers_Overlap, for example, has seven slots for {layer} {line} {top} {layer above} {its bottom}
// {layer above} {layer}, and User_PY_Count_Out_Of_Range states its capacity twice. Where a message
// states a length, the second text repeats the first in metres instead of feet and inches. Rows
// that share an error number (47, 51, 54) are told apart by the second value of their keys. Since
// std::array deduces its size from the entries, adding a row needs no other change.
constexpr std::array Rows = {
    Message_Entry{Soil_Message::Top_Layer_Above_Pile_Head,
                  "\n**** INPUT ERROR NO. 61 ****\n\n"
                  "There is an error in the definition of the depth range for the top soil layer.\n"
                  "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
                  "          This may cause the algorithm  for layering correction to p-y curves to \n"
                  "          generate incorrect p-y curves for layers below the top layer.\n"
                  "Solution: The top soil layer must extend from the ground surface to below the pile head. \n"
                  "          Soil layer 1 must be defined so that the vertical effective stress at the pile \n"
                  "          head is correctly generated with the correct vertical thickness for the top layer. \n"
                  "          One way to correct the input data is to combine the upper soil layers into a single \n"
                  "          layer with an effective unit weight that results in the correct effective stress \n"
                  "          at the pile head and to extend the upper layer to just below the top of the pile.\n",
                  ""},
    Message_Entry{Soil_Message::Layer_Count_Out_Of_Range,
                  "\n\n**** Input Data Error No. 6 ****\n\n"
                  "Problem:  The number of soil layers given on line {} of the input data file\n"
                  "          is {}. A soil profile has at least 1 and at most {} layers.\n"
                  "Solution: Give the number of soil layers of the profile, and combine thin\n"
                  "          layers of similar soil when the profile has too many layers.\n",
                  ""},
    Message_Entry{Soil_Message::Unknown_Model_Code,
                  "\n\n**** Input Data Error No. 7 ****\n\n"
                  "Problem:  The line of soil layer {} (line {} of the input data file) gives\n"
                  "          the soil model code {}, which names no soil model.\n"
                  "Solution: Give the layer a soil model code from 1 to 17.\n",
                  ""},
    Message_Entry{Soil_Message::Model_Without_PY_Criterion,
                  "\n\n**** Input Data Error No. 24 ****\n\n"
                  "Problem:  The line of soil layer {} (line {} of the input data file) gives\n"
                  "          the soil model code {}, \"{}\", for which no p-y curves can be\n"
                  "          computed.\n"
                  "Solution: Give the layer a soil model code from 1 to 17.\n",
                  ""},
    Message_Entry{Soil_Message::User_PY_Count_Out_Of_Range,
                  "\n\n**** Input Data Error No. 26 ****\n\n"
                  "Problem:  The user-input p-y curve of soil layer {} at the depth {} ft\n"
                  "          has {} points (line {} of the input data file).\n"
                  "          A user-input p-y curve has at least 2 and at most {} points.\n"
                  "Solution: Give the curve with 2 to {} points.\n",
                  "\n\n**** Input Data Error No. 26 ****\n\n"
                  "Problem:  The user-input p-y curve of soil layer {} at the depth {} m\n"
                  "          has {} points (line {} of the input data file).\n"
                  "          A user-input p-y curve has at least 2 and at most {} points.\n"
                  "Solution: Give the curve with 2 to {} points.\n"},
    Message_Entry{Soil_Message::User_PY_Y_Not_Increasing,
                  "\n\n**** Input Data Error No. 47 ****\n\n"
                  "Problem:  In the user-input p-y curve of soil layer {} at the depth {} ft,\n"
                  "          the deflection of point {}, {} in, is not greater than the\n"
                  "          deflection of point {}, {} in (line {} of the input data file).\n"
                  "Solution: Give the points of a p-y curve in the order of increasing\n"
                  "          deflection, each deflection greater than the one before.\n",
                  "\n\n**** Input Data Error No. 47 ****\n\n"
                  "Problem:  In the user-input p-y curve of soil layer {} at the depth {} m,\n"
                  "          the deflection of point {}, {} m, is not greater than the\n"
                  "          deflection of point {}, {} m (line {} of the input data file).\n"
                  "Solution: Give the points of a p-y curve in the order of increasing\n"
                  "          deflection, each deflection greater than the one before.\n"},
    Message_Entry{Soil_Message::User_PY_Second_Y_Zero,
                  "\n\n**** Input Data Error No. 47 ****\n\n"
                  "Problem:  In the user-input p-y curve of soil layer {} at the depth {} ft,\n"
                  "          the deflection of point 2 is zero (line {} of the input data file).\n"
                  "          The initial modulus of the curve is p/y of point 2.\n"
                  "Solution: Give point 2 of the curve a deflection greater than zero.\n",
                  "\n\n**** Input Data Error No. 47 ****\n\n"
                  "Problem:  In the user-input p-y curve of soil layer {} at the depth {} m,\n"
                  "          the deflection of point 2 is zero (line {} of the input data file).\n"
                  "          The initial modulus of the curve is p/y of point 2.\n"
                  "Solution: Give point 2 of the curve a deflection greater than zero.\n"},
    Message_Entry{Soil_Message::Layer_Bottom_Above_Top,
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  The bottom of soil layer {} (line {} of the input data file) lies\n"
                  "          above its top: top {} ft, bottom {} ft.\n"
                  "Solution: Give every layer a bottom depth at or below its top depth.\n",
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  The bottom of soil layer {} (line {} of the input data file) lies\n"
                  "          above its top: top {} m, bottom {} m.\n"
                  "Solution: Give every layer a bottom depth at or below its top depth.\n"},
    Message_Entry{Soil_Message::Layers_Overlap,
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  Soil layer {} (line {} of the input data file) begins at {} ft, above\n"
                  "          the bottom of soil layer {}, {} ft: the two layers overlap, and no soil\n"
                  "          model can be chosen for the depths they share.\n"
                  "Solution: Give soil layer {} a bottom at or above the top of soil layer {}, so that\n"
                  "          the layers follow each other downwards.\n",
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  Soil layer {} (line {} of the input data file) begins at {} m, above\n"
                  "          the bottom of soil layer {}, {} m: the two layers overlap, and no soil\n"
                  "          model can be chosen for the depths they share.\n"
                  "Solution: Give soil layer {} a bottom at or above the top of soil layer {}, so that\n"
                  "          the layers follow each other downwards.\n"},
    Message_Entry{Soil_Message::Lowest_Layer_Bottom_Above_Top,
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  The bottom of soil layer {}, the lowest layer, lies above its top:\n"
                  "          top {} ft, bottom {} ft.\n"
                  "Solution: Give every layer a bottom depth at or below its top depth.\n",
                  "\n\n**** Input Data Error No. 54 ****\n\n"
                  "Problem:  The bottom of soil layer {}, the lowest layer, lies above its top:\n"
                  "          top {} m, bottom {} m.\n"
                  "Solution: Give every layer a bottom depth at or below its top depth.\n"},
    Message_Entry{Soil_Message::User_PY_Layer_Without_Thickness,
                  "\n\n**** Input Data Error No. 52 ****\n\n"
                  "Problem:  Soil layer {} (line {} of the input data file) is modelled with\n"
                  "          user-input p-y curves at its top, {} ft, and at its bottom, {} ft.\n"
                  "          The p-y curves between them are interpolated in depth, which\n"
                  "          needs the bottom of the layer below its top.\n"
                  "Solution: Give the layer a bottom depth greater than its top depth.\n",
                  "\n\n**** Input Data Error No. 52 ****\n\n"
                  "Problem:  Soil layer {} (line {} of the input data file) is modelled with\n"
                  "          user-input p-y curves at its top, {} m, and at its bottom, {} m.\n"
                  "          The p-y curves between them are interpolated in depth, which\n"
                  "          needs the bottom of the layer below its top.\n"
                  "Solution: Give the layer a bottom depth greater than its top depth.\n"},
    Message_Entry{Soil_Message::Layer_Count_Not_Given,
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  The number of soil layers is not given on line {} of the input\n"
                  "          data file (a null value or a slash leaves it empty).\n"
                  "Solution: Give the number of soil layers after the line SOIL LAYERS.\n",
                  ""},
    Message_Entry{Soil_Message::Layer_Line_Value_Not_Given,
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of the line of soil layer {} is not given (the line\n"
                  "          ends on line {} of the input data file; a null value or a slash\n"
                  "          leaves a value empty).\n"
                  "Solution: Give the soil model code, the top depth and the bottom depth\n"
                  "          of the layer.\n",
                  ""},
    Message_Entry{Soil_Message::Property_Value_Not_Given,
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of the soil properties of soil layer {} at the depth\n"
                  "          {} ft is not given (the line ends on line {} of the input data\n"
                  "          file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give every soil property of the layer's p-y model; give 0 where\n"
                  "          the model computes a default value.\n",
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of the soil properties of soil layer {} at the depth\n"
                  "          {} m is not given (the line ends on line {} of the input data\n"
                  "          file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give every soil property of the layer's p-y model; give 0 where\n"
                  "          the model computes a default value.\n"},
    Message_Entry{Soil_Message::User_PY_Head_Value_Not_Given,
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of the head line of the user-input p-y curve of soil\n"
                  "          layer {} at the depth {} ft is not given (the line ends on line {}\n"
                  "          of the input data file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give the effective unit weight and the number of points of the curve.\n",
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of the head line of the user-input p-y curve of soil\n"
                  "          layer {} at the depth {} m is not given (the line ends on line {}\n"
                  "          of the input data file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give the effective unit weight and the number of points of the curve.\n"},
    Message_Entry{Soil_Message::User_PY_Point_Value_Not_Given,
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of point {} of the user-input p-y curve of soil layer {}\n"
                  "          at the depth {} ft is not given (the line ends on line {} of the\n"
                  "          input data file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give the deflection y and the resistance p of every point.\n",
                  "\n\n**** Input Data Error No. 51 ****\n\n"
                  "Problem:  Value {} of point {} of the user-input p-y curve of soil layer {}\n"
                  "          at the depth {} m is not given (the line ends on line {} of the\n"
                  "          input data file; a null value or a slash leaves a value empty).\n"
                  "Solution: Give the deflection y and the resistance p of every point.\n"},
};
}  // namespace

// The span covers every row of Rows. Rows is a namespace-scope constexpr array, so it lives as
// long as the program and the span returned here never dangles.
std::span<const Message_Entry> fn_Soil_Reader_Messages() { return Rows; }

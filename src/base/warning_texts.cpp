// The texts of the warnings that the summary of a run lists, one row per
// warning number. The lines of a text are joined by '\n'; a text that ends
// with '\n' ends with an empty line. The texts are printed exactly as they
// stand here, trailing blanks included.
#include "base/warning_log.h"

#include <cstddef>
#include <array>
#include <string_view>

namespace {

// One row of the table, pairing a warning number with its text. fn_Warning_Text finds a row only
// by an exact match of the number. The text views point at string literals, which last for the
// whole program, so a view it returns stays valid.
struct Warning_Text_Row {
    // The number fn_Warning_Text looks for. The static_assert below requires each row's number to
    // be strictly greater than the one before it, so no number can have two rows.
    int i_Number;
    // The text exactly as printed. It may begin with "\n", which gives a blank first line, as in
    // 302. It may also end without "\n", as 305 and 400 do, so their last line of words is the
    // final line.
    std::string_view c_Text;
};

// Single warnings of the models and section reports (302 to 400), then the
// limit checks of the soil and rock models (3041 to 3264), which come in
// pairs or quartets: US customary and SI, lower and upper limit.
constexpr std::array<Warning_Text_Row, 30> c_Warning_Texts{{
    {302,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified\n"
     "for a soil layer defined uisng the sand criteria. The input value is\n"
     "either smaller than 20 degrees or higher than 48 degrees. The input\n"
     "data should be checked for correctness.\n"},
    {303,
     "**** Warning ****\n"
     "\n"
     "An unreasonable value was input for friction angle has been specified for a\n"
     "soil layer defined uisng the API sand criteria. The input value is either\n"
     "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
     "be checked for correctness.\n"},
    {305,
     "***** Warning *****\n"
     "\n"
     "Too many values were calculated for moment-curvature.\n"
     "This may indicate that the pile is too weak or is under-reinforced, \n"
     "where all reinforcing steel has yielded. Please examine your input \n"
     "data and increase the amount of steel reinforcement if necessary."},
    {308,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for uniaxial compressive strength has been \n"
     "specified for a soil defined using the vuggy limestone criteria.\n"
     "The input value is outside of the range of 1,000 to 2,500 psi \n"
     "(6,895 to 17,237 kPa).\n"
     "Please check your input data for correctness.\n"},
    {316,
     "***** Warning *****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is smaller than \n"
     "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"},
    {317,
     "**** Warning - Possible Input Data Error ****\n"
     "\n"
     "The input value for k_rm used by the weak rock criteria is greater than \n"
     "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.\n"
     "Please check your input data for accuracy.\n"},
    {330,
     "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"},
    {331,
     "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength \n"
     "          for massive rock appears to be outside the usual range of values. \n"},
    {354,
     "**** Warning - Possible Modelling Error ****\n"
     "\n"
     "The depth of this liquefied sand layer is deeper than the recommended depth \n"
     "limit of 6 meters for using the p-y criteria for liquefied sand.\n"
     "Please consult the Ketra Technical Manual for additional background \n"
     "information regarding limitations on the use of the liquefied sand criteria.\n"},
    {355,
     "\n"
     "**** Warning - Possible Design Error ****\n"
     "\n"
     "Maximum moment capacity was reached at maximum compressive strains that are\n"
     "smaller than 0.003. This usually indicates that the pile section is under-\n"
     "reinforced. The user should carefully examine the moment-curve results to\n"
     "determine if additional reinforcement or higher prestressing force is needed\n"
     "to achieve the necessary moment capacity.\n"},
    {356,
     "WARNING:  The maximum compression loading specified for the pile buckling \n"
     "          analysis exceeds the structural capacity of the pile. The maximum \n"
     "          compression loading has been reduced to the axial compression \n"
     "          capacity of the pile.\n"},
    {400,
     "\n"
     "**** Warning - Failure for One or More LRFD Load Cases ****\n"
     "\n"
     "This warning message is provided to alert the user that one or more of \n"
     "LRFD load cases has overloaded the moment capacity of the pile."},
    {3041,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 1250 psf. \n"
     "Please check your input data for correctness.\n"},
    {3042,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a soil\n"
     "defined using the soft clay criteria. The input value is greater than 59.85 kPa. \n"
     "Please check your input data for correctness.\n"},
    {3051,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"},
    {3052,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for\n"
     "correctness.\n"},
    {3053,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "less than 23.94kPa. Please check your input data for correctness.\n"},
    {3054,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay with free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"},
    {3061,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer. \n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 500 psf. Please check your input data for correctness.\n"},
    {3062,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 8000 psf. Please check your input data for correctness.\n"},
    {3063,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "less than 23.94 kPa. Please check your input data for correctness.\n"},
    {3064,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria. The input value is \n"
     "greater than 383.04 kPa. Please check your input data for correctness.\n"},
    {3071,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for the compressive strength has been specified\n"
     "for a soil defined using the weak rock criteria. The input value is less \n"
     "than 100 psi. Please check your input data for correctness.\n"},
    {3072,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 1000 psi. Please check your input data for correctness.\n"},
    {3073,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been \n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is less than 689.5 kPa. Please check your input data for correctness.\n"},
    {3074,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for unconfined compressive strength has been\n"
     "specified for a soil defined using the weak rock criteria. The input value\n"
     "is greater than 6895 kPa. Please check your input data for correctness.\n"},
    {3261,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 500 psf.\n"
     "Please check your input data for correctness.\n"},
    {3262,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 8,000 psf.\n"
     "Please check your input data for correctness.\n"},
    {3263,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is less than 23.94 kPa.\n"
     "Please check your input data for correctness.\n"},
    {3264,
     "\n"
     "**** Warning ****\n"
     "\n"
     "An unreasonable input value for shear strength has been specified for a layer.\n"
     "defined using the stiff clay without free water criteria using k.\n"
     "The input value is greater than 383.04 kPa.\n"
     "Please check your input data for correctness.\n"},
}};

// This check runs at compile time inside the static_assert, so a table out of order stops the
// build rather than the run. It compares each neighbouring pair with >=, which means a repeated
// number fails just as a descending pair does. For example, 3074 followed by 3261 passes, but 3261
// entered twice fails at that pair.
constexpr bool fn_Rows_Ascending() {
    // The loop starts at 1 so that i - 1 is always a valid index. A table of fewer than two rows
    // runs no comparison and passes.
    for (std::size_t i = 1; i < c_Warning_Texts.size(); ++i)
        if (c_Warning_Texts[i - 1].i_Number >= c_Warning_Texts[i].i_Number) return false;
    // No neighbouring pair was out of order, so the whole table ascends and each number is unique.
    return true;
}
// Each number has one row; ascending order keeps the table easy to read.
static_assert(fn_Rows_Ascending(), "warning texts are kept in ascending order of their numbers");

}  // namespace

// A linear search from the first row that returns the first row whose number equals k. The
// ascending order is not used to speed up the search; 30 rows make a scan cheap. For example, k =
// 3042 returns the text that begins with "\n" followed by "**** Warning ****". Every number in the
// table is positive, so a negative k (the sign the warning codes carry) matches no row unless the
// caller passes its magnitude.
std::string_view fn_Warning_Text(int k) {
    // Each row is taken by reference, so no view is copied until the one that is returned.
    for (const Warning_Text_Row& Row : c_Warning_Texts)
        if (Row.i_Number == k) return Row.c_Text;
    // A default string_view is empty, with length 0, so a number without a row yields the empty
    // text the header promises, and the caller prints nothing for it.
    return {};
}

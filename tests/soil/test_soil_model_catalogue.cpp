// The soil model catalogue: one row per code 1..20 with its own number and
// text, flags that agree with each other, property lines and summary cells
// that only use known properties, and generators exactly where the build has
// them. One table of the expected flags, one loop.
#include "soil/soil_model_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Expected_Row {
    int i_Code;
    std::string_view c_Code;
    bool b_Criterion;       // has a p-y criterion
    bool b_Generator;       // its generator is part of this build
    bool b_Below_True;      // layers below use their true depth
    bool b_Rock_Group;      // rock group of the layering correction
    bool b_Own_Moduli;      // starts its own moduli in the load cases
    bool b_Own_In_Studies;  // and in the steps and trials of the studies
    bool b_User_Curves;
};

// From the code list of the layer line and the behaviour of the engine
// before the catalogue gathered it.
constexpr Expected_Row Expected[] = {
    {1, "SoftClay", true, true, false, false, false, false, false},
    {2, "StfClyBW", true, true, false, false, false, false, false},
    {3, "StfClyAW", true, true, false, false, false, false, false},
    {4, "StfClyAK", true, true, false, false, false, false, false},
    {5, "Sand", true, true, false, false, false, false, false},
    {6, "API Sand", true, true, false, false, false, false, false},
    {7, "Liq Sand", true, true, false, false, false, false, false},
    {8, "WeakRock", true, true, true, true, false, false, false},
    {9, "Vuggy LS", true, true, true, true, true, true, false},
    {10, "Piedmont", true, true, true, true, false, false, false},
    {11, "Cem Silt", true, true, false, false, false, false, false},
    {12, "KS Loess", true, true, false, false, false, false, false},
    {13, "Elast SG", true, true, true, false, false, false, false},
    {14, "User p-y", true, true, false, false, false, false, true},
    {15, "SoftClyJ", true, true, false, false, false, false, false},
    {16, "MassRock", true, true, true, true, true, false, false},
    {17, "HyLiqSnd", true, true, false, false, false, false, false},
    {18, "Frz Soil", false, false, false, true, false, false, false},
    {19, "Undefined", false, false, false, false, false, false, false},
    {20, "Undefined", false, false, false, false, false, false, false},
};

TEST(Soil_Model_Catalogue, Every_Row_Is_Consistent) {
    ASSERT_EQ(fn_Soil_Model_Table().size(), static_cast<std::size_t>(Num_Soil_Model_Codes));
    EXPECT_EQ(fn_Soil_Model(0), nullptr);
    EXPECT_EQ(fn_Soil_Model(Num_Soil_Model_Codes + 1), nullptr);
    EXPECT_EQ(fn_Soil_Model_Code(0), "");
    EXPECT_EQ(fn_Soil_Model("Not a code"), nullptr);
    int Num_Criteria = 0;
    std::set<std::string_view> Criterion_Codes;
    for (const Expected_Row& E : Expected) {
        SCOPED_TRACE(std::string(E.c_Code) + " (" + std::to_string(E.i_Code) + ")");
        const Soil_Model_Row* Row = fn_Soil_Model(E.i_Code);
        ASSERT_NE(Row, nullptr);
        EXPECT_EQ(Row->i_Code, E.i_Code);
        EXPECT_EQ(Row->c_Code, E.c_Code);
        EXPECT_EQ(fn_Soil_Model_Code(E.i_Code), E.c_Code);
        EXPECT_EQ(fn_Soil_Model_Table()[static_cast<std::size_t>(E.i_Code - 1)], Row);
        // Lookup by text, trailing blanks not significant ("Undefined" is 19).
        const Soil_Model_Row* By_Text = fn_Soil_Model(std::string(E.c_Code) + "   ");
        ASSERT_NE(By_Text, nullptr);
        EXPECT_EQ(By_Text->c_Code, E.c_Code);
        if (E.i_Code < 20) {
            EXPECT_EQ(By_Text, Row);
        }

        EXPECT_EQ(Row->b_Has_PY_Criterion, E.b_Criterion);
        EXPECT_EQ(Row->Generator != nullptr, E.b_Generator);
        EXPECT_EQ(Row->b_Layers_Below_True_Depth, E.b_Below_True);
        EXPECT_EQ(Row->b_Layering_Rock_Group, E.b_Rock_Group);
        EXPECT_EQ(Row->b_Starts_Own_Moduli, E.b_Own_Moduli);
        EXPECT_EQ(Row->b_Starts_Own_Moduli_In_Studies, E.b_Own_In_Studies);
        EXPECT_EQ(Row->b_User_Curves, E.b_User_Curves);

        if (Row->b_Has_PY_Criterion) {
            ++Num_Criteria;
            EXPECT_TRUE(Criterion_Codes.insert(Row->c_Code).second);
            EXPECT_NE(Row->i_Echo_Block, Echo_Block::None);
            EXPECT_FALSE(Row->c_Echo_Title.empty());
            EXPECT_FALSE(Row->Names.Long_Name.c_Text.empty());
            // A criterion reads property lines or user curves, not both; the
            // effective unit weight comes first on every property line.
            EXPECT_NE(Row->b_User_Curves, Row->Properties.Num_Values > 0);
            if (Row->Properties.Num_Values > 0) {
                EXPECT_EQ(Row->Properties.Values[0], Soil_Property::Unit_Weight);
            }
        } else {
            // Refused by the reader: nothing to read, echo, run or integrate.
            EXPECT_EQ(Row->Generator, nullptr);
            EXPECT_EQ(Row->Properties.Num_Values, 0);
            EXPECT_EQ(Row->i_Echo_Block, Echo_Block::None);
            EXPECT_EQ(Row->pu_Layering, nullptr);
            EXPECT_EQ(Row->i_Class, Soil_Class::None);
        }
        // Property lines: known properties, each once, within the capacity.
        ASSERT_LE(Row->Properties.Num_Values, Max_Property_Values);
        std::set<Soil_Property> Seen;
        for (Soil_Property P : Row->Properties.fn_Values()) {
            EXPECT_NE(P, Soil_Property::None);
            EXPECT_NE(P, Soil_Property::Hoek_Brown_mi);  // derived, never read
            EXPECT_TRUE(Seen.insert(P).second);
            EXPECT_TRUE((fn_Real_Property(P, 1, false) != nullptr) != (fn_Integer_Property(P, 1, false) != nullptr));
            EXPECT_EQ(fn_Property_Info(P).b_Integer, fn_Integer_Property(P, 1, false) != nullptr);
        }
        // The strength column holds either a shear strength or a rock strength.
        EXPECT_FALSE(fn_Reads_Property(*Row, Soil_Property::Undrained_Strength) &&
                     fn_Reads_Property(*Row, Soil_Property::Rock_Strength));
        if (fn_Reads_Property(*Row, Soil_Property::Rock_Strength)) {
            EXPECT_EQ(Row->i_Class, Soil_Class::Rock);
        }
        // A layer with a deposit expression is integrated too; rock keeps
        // its true depth and has neither.
        if (Row->i_Deposit != Layering_Deposit::None) {
            EXPECT_NE(Row->pu_Layering, nullptr);
        }
        if (Row->b_Layering_Rock_Group) {
            EXPECT_EQ(Row->i_Deposit, Layering_Deposit::None);
            EXPECT_EQ(Row->pu_Layering, nullptr);
        }
        // The cemented-silt rule is the only class that depends on strength.
        EXPECT_EQ(Row->i_Class != Row->i_Class_No_Strength, E.c_Code == "Cem Silt");
        // A model that starts its own moduli keeps layers below at true depth;
        // one that does so in the studies does so in the load cases too.
        if (Row->b_Starts_Own_Moduli) {
            EXPECT_TRUE(Row->b_Layers_Below_True_Depth);
        }
        if (Row->b_Starts_Own_Moduli_In_Studies) {
            EXPECT_TRUE(Row->b_Starts_Own_Moduli);
        }
        // The two test columns of the summary are filled together.
        EXPECT_EQ(Row->Summary[Col_Test_Type], Row->Summary[Col_Test_Property]);
        EXPECT_EQ(Row->Summary[0], Soil_Property::None);
    }
    EXPECT_EQ(Num_Criteria, 17);
}

}  // namespace

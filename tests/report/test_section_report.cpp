// The "Dimensions and Properties" block of every section type, line by
// line, in US customary and SI units, with the nominal axial capacity, the
// cracking load and the tensile capacity, and the prestressing strand block.
//
// Expected lines were written out from the layout of each block: label
// lines carry "= " in column 56 and the value in a 12-column field (a blank
// and 11 columns: 0 as 0.0000, magnitudes up to 1000 with 6 decimals, larger
// ones up to 1e9 with none, beyond that E-form); force lines F12.3 and the
// force label in 8 columns. The numbers were worked out by hand from the
// formulas of each block (the arithmetic of the key ones is in the comments).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "report/section_report.h"
#include "section/section_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// Rectangle 24 x 18 in, 10 ft, f'c 4000 psi, bars #8 and #9 given one by one.
const std::vector<std::string> Rect_Expected_US = {
    "",
    "Dimensions and Properties of Rectangular Concrete Pile:",
    "-------------------------------------------------------",
    "",
    "Length of Section                                      =    10.000000 ft",
    "Depth of Section                                       =    24.000000 in",
    "Width of Section                                       =    18.000000 in",
    "Number of Reinforcing Bars                             =            2 bars   ",
    "Yield Stress of Reinforcing Bars                       =       60000. psi",
    "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
    "Compressive Strength of Concrete                       =        4000. psi",
    "Modulus of Rupture of Concrete                         =  -474.341649 psi",
    "Gross Area of Pile                                     =   432.000000 sq. in.",
    "Total Area of Reinforcing Steel                        =     1.790000 sq. in.",
    "Area Ratio of Steel Reinforcement                      =     0.414352 percent",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     1570.114 kips    ",
    "Tensile Load for Cracking of Concrete                  =     -184.917 kips    ",
    "Nominal Axial Tensile Capacity                         =     -107.400 kips    ",
    "",
    "",
};
// Its bar details, from the section record.
const std::vector<std::string> Rect_Bar_Details_US = {
    "Reinforcing Bar Details:",
    "",
    "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y",
    "  Number           Index             in             sq. in.             in              in      ",
    "----------     ------------     ------------     ------------     ------------     ------------",
    "    1                8              1.000000         0.790000        -9.000000         5.500000",
    "    2                9              1.128000         1.000000         9.000000        -5.500000",
};
// Drilled shaft 36 in, 8 bars of 1 in on a circle of radius (36 - 1)/2 - 3 =
// 14.5 in: spacing 2 x 14.5 sin(22.5 deg) - 1 = 10.097820 in.
const std::vector<std::string> Shaft_Expected_US = {
    "",
    "Dimensions and Properties of Drilled Shaft (Bored Pile):",
    "--------------------------------------------------------",
    "",
    "Length of Section                                      =    20.000000 ft",
    "Shaft Diameter                                         =    36.000000 in",
    "Concrete Cover Thickness                               =     3.000000 in",
    "Number of Reinforcing Bars                             =            8 bars   ",
    "Yield Stress of Reinforcing Bars                       =       60000. psi",
    "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
    "Gross Area of Shaft                                    =        1018. sq. in.",
    "Total Area of Reinforcing Steel                        =     6.320000 sq. in.",
    "Area Ratio of Steel Reinforcement                      =         0.62 percent",
    "Edge-to-Edge Bar Spacing                               =    10.097820 in",
    "Maximum Concrete Aggregate Size                        =     0.750000 in",
    "Ratio of Bar Spacing to Aggregate Size                 =        13.46",
    "Offset of Center of Rebar Cage from Center of Pile     =     0.500000 in",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4678.313 kips    ",
    "Tensile Load for Cracking of Concrete                  =     -489.841 kips    ",
    "Nominal Axial Tensile Capacity                         =     -379.200 kips    ",
    "",
    "",
};
// Shaft with a 48 x 0.5 in casing, 10 bars of 1.27 in inside it on a radius
// (47 - 1.27)/2 - 4 = 18.865 in: spacing 2 x 18.865 sin(18 deg) - 1.27.
const std::vector<std::string> Casing_Expected_US = {
    "",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
    "------------------------------------------------------------------------------",
    "",
    "Length of Section                                      =     5.000000 ft",
    "Outer Diameter of Casing                               =    48.000000 in",
    "Concrete Cover Thickness Inside Casing                 =     4.000000 in",
    "Casing Wall Thickness                                  =     0.500000 in",
    "Moment of Inertia of Steel Casing                      =       21045. in^4",
    "Yield Stress of Casing                                 =       36000. psi",
    "Elastic Modulus of Casing                              =    29000000. psi",
    "Number of Reinforcing Bars                             =           10 bars   ",
    "Area of Single Reinforcing Bar                         =     1.270000 sq. in.",
    "Edge-to-Edge Bar Spacing                               =    10.389211 in",
    "Maximum Concrete Aggregate Size                        =     0.750000 in",
    "Ratio of Bar Spacing to Aggregate Size                 =        13.85",
    "Offset of Center of Rebar Cage from Center of Pile     =     1.500000 in",
    "Yield Stress of Reinforcing Bars                       =       60000. psi",
    "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
    "Gross Area of Pile                                     =        1810. sq. in.",
    "Area of Concrete                                       =        1722. sq. in.",
    "Cross-sectional Area of Steel Casing                   =    74.612826 sq. in.",
    "Area of All Steel (Casing and Bars)                    =    87.312826 sq. in.",
    "Area Ratio of All Steel to Gross Area of Pile          =         4.83 percent",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     9303.693 kips    ",
    "Tensile Load for Cracking of Concrete                  =    -1008.424 kips    ",
    "Nominal Axial Tensile Capacity                         =    -3448.062 kips    ",
    "",
    "",
};
// Casing 48 x 0.625 in and core 16 x 0.5 in, no bars.
const std::vector<std::string> Filled_Core_US = {
    "",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
    "------------------------------------------------------------------------------------",
    "",
    "Length of Section                                      =     7.000000 ft",
    "Outside Diameter of Casing                             =    48.000000 in",
    "Casing Wall Thickness                                  =     0.625000 in",
    "Moment of Inertia of Steel Casing                      =       26101. in^4",
    "Outside Diameter of Core                               =    16.000000 in",
    "Core Wall Thickness                                    =     0.500000 in",
    "Moment of Inertia of Steel Core                        =   731.942001 in^4",
    "Yield Stress of Casing                                 =       36000. psi",
    "Elastic Modulus of Casing                              =    29000000. psi",
    "Yield Stress of Core                                   =       46000. psi",
    "Elastic Modulus of Core                                =    29000000. psi",
    "Number of Reinforcing Bars                             =            0 bars   ",
    "Gross Area of Pile                                     =        1810. sq. in.",
    "Area of Concrete                                       =        1692. sq. in.",
    "Cross-sectional Area of Steel Casing                   =    93.020595 sq. in.",
    "Cross-sectional Area of Steel Core                     =    24.347343 sq. in.",
    "Area of All Steel (Casing, Core, and Bars)             =   117.367938 sq. in.",
    "Area Ratio of All Steel to Gross Area                  =         6.49 percent",
    "",
    "Note that the core is assumed to be filled with concrete.",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =    11660.524 kips    ",
    "Tensile Load for Cracking of Concrete                  =    -1175.524 kips    ",
    "Nominal Axial Tensile Capacity                         =    -4468.719 kips    ",
    "",
    "",
};
// Casing 48 x 0.625 in and core 16 x 0.5 in, no bars.
const std::vector<std::string> Hollow_Core_US = {
    "",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:",
    "------------------------------------------------------------------------------------",
    "",
    "Length of Section                                      =     7.000000 ft",
    "Outside Diameter of Casing                             =    48.000000 in",
    "Casing Wall Thickness                                  =     0.625000 in",
    "Moment of Inertia of Steel Casing                      =       26101. in^4",
    "Outside Diameter of Core                               =    16.000000 in",
    "Core Wall Thickness                                    =     0.500000 in",
    "Moment of Inertia of Steel Core                        =   731.942001 in^4",
    "Yield Stress of Casing                                 =       36000. psi",
    "Elastic Modulus of Casing                              =    29000000. psi",
    "Yield Stress of Core                                   =       46000. psi",
    "Elastic Modulus of Core                                =    29000000. psi",
    "Number of Reinforcing Bars                             =            0 bars   ",
    "Gross Area of Pile                                     =        1810. sq. in.",
    "Area of Concrete                                       =        1515. sq. in.",
    "Cross-sectional Area of Steel Casing                   =    93.020595 sq. in.",
    "Cross-sectional Area of Steel Core                     =    24.347343 sq. in.",
    "Area of All Steel (Casing, Core, and Bars)             =   117.367938 sq. in.",
    "Area Ratio of All Steel to Gross Area                  =         6.49 percent",
    "",
    "Note that the core is assumed to be void of concrete.",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =    10909.487 kips    ",
    "Tensile Load for Cracking of Concrete                  =    -1093.632 kips    ",
    "Nominal Axial Tensile Capacity                         =    -4468.719 kips    ",
    "",
    "",
};
// Steel pipe 24 x 0.5 in: A = pi/4 (24^2 - 23^2), Z = (24^3 - 23^3)/6.
const std::vector<std::string> Pipe_Expected_US = {
    "",
    "Dimensions and Properties of Steel Pipe Pile:",
    "---------------------------------------------",
    "",
    "Length of Section                                      =    60.000000 ft",
    "Outer Diameter of Pipe                                 =    24.000000 in",
    "Pipe Wall Thickness                                    =     0.500000 in",
    "Yield Stress of Pipe                                   =    36.000000 ksi",
    "Elastic Modulus                                        =       29000. ksi",
    "Cross-sectional Area                                   =    36.913714 sq. in.",
    "Moment of Inertia                                      =        2549. in^4",
    "Elastic Bending Stiffness                              =    73931247. kip-in^2",
    "Plastic Modulus, Z                                     =   276.166667in^3",
    "Plastic Moment Capacity = Fy Z                         =        9942.in-kip",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = Fy As                 =     1328.894 kips    ",
    "Nominal Axial Tensile Capacity                         =    -1328.894 kips    ",
    "",
    "",
};
// Prestressed piles 16 in wide with four PCI 270 strands.
const std::vector<std::string> Round_Prestressed_US = {
    "",
    "Dimensions and Properties of Circular Prestressed Pile:",
    "-------------------------------------------------------",
    "",
    "Length of Section                                      =    40.000000 ft",
    "Diameter                                               =    16.000000 in",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// The hollow circular block writes both diameters with three decimals, not the six of the solid
// block. It leaves two blank lines before the strand details, and from there on it matches the
// solid block line for line.
const std::vector<std::string> Round_Void_Prestressed_US = {
    "",
    "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
    "-------------------------------------------------------------------",
    "",
    "Length of Section                                      =    40.000000 ft",
    "Outside Diameter                                       =     16.000 in",
    "Inside Diameter                                        =      6.000 in",
    "",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// The square block heading reads "Dimensions of" rather than "Dimensions and Properties of". Its
// section length has four decimals, so 480 in from the record comes out as 40.0000 ft, while width
// and chamfer have three.
const std::vector<std::string> Square_Prestressed_US = {
    "",
    "Dimensions of Square Prestressed Pile Section:",
    "----------------------------------------------",
    "",
    "Length of Section                                      =    40.0000 ft",
    "Pile Width                                             =     16.000 in",
    "Corner Chamfer                                         =      1.500 in",
    "",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// The hollow square block adds the void diameter line, set off by blank lines, after the chamfer
// line that both square blocks write.
const std::vector<std::string> Square_Void_Prestressed_US = {
    "",
    "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
    "------------------------------------------------------------------------------",
    "",
    "Length of Section                                      =    40.0000 ft",
    "Pile Width                                             =     16.000 in",
    "Corner Chamfer                                         =      1.500 in",
    "",
    "Inside Void Diameter                                   =      6.000 in",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// The octagonal block has no chamfer line even though Prestressed_US sets a chamfer in the record,
// and only one blank line comes before the strand details.
const std::vector<std::string> Octagon_Prestressed_US = {
    "",
    "Dimensions and Properties of Octagonal Prestressed Pile:",
    "--------------------------------------------------------",
    "",
    "Length of Section                                      =    40.0000 ft",
    "Pile Width                                             =     16.000 in",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// The hollow octagonal block writes the void diameter directly under the width, with no blank line
// between them.
const std::vector<std::string> Octagon_Void_Prestressed_US = {
    "",
    "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
    "---------------------------------------------------------------------------------",
    "",
    "Length of Section                                      =    40.0000 ft",
    "Pile Width                                             =     16.000 in",
    "Inside Void Diameter                                   =      6.000 in",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =       270. ksi",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =      0.153 sq. in.",
    "Concrete Cover Thickness Over Strands                  =      2.000 in",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      in               sq. in        in            in",
    "------    ---------    ----------    ----------    ----------",
    "   1         0.500         0.153         5.000         5.000",
    "   2         0.500         0.153        -5.000         5.000",
    "   3         0.500         0.153        -5.000        -5.000",
    "   4         0.500         0.153         5.000        -5.000",
};
// SI: rectangle 0.6 x 0.45 m, two bars of 0.025 m.
const std::vector<std::string> Rect_SI_Expected = {
    "",
    "Dimensions and Properties of Rectangular Concrete Pile:",
    "-------------------------------------------------------",
    "",
    "Length of Section                                      =    10.000000 m",
    "Depth of Section                                       =     0.600000 m",
    "Width of Section                                       =     0.450000 m",
    "Number of Reinforcing Bars                             =            2 bars   ",
    "Yield Stress of Reinforcing Bars                       =      420000. kPa",
    "Modulus of Elasticity of Reinforcing Bars              =   200000000. kPa",
    "Compressive Strength of Concrete                       =       30000. kPa",
    "Modulus of Rupture of Concrete                         =       -3411. kPa",
    "Gross Area of Pile                                     =     0.270000 sq. m",
    "Total Area of Reinforcing Steel                        =    0.0010000 sq. m",
    "Area Ratio of Steel Reinforcement                      =     0.370370 percent",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     7279.500 kN      ",
    "Tensile Load for Cracking of Concrete                  =     -826.495 kN      ",
    "Nominal Axial Tensile Capacity                         =     -420.000 kN      ",
    "",
    "",
    "Reinforcing Bar Details:",
    "",
    "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y",
    "  Number           Index             m              sq. m               m               m       ",
    "----------     ------------     ------------     ------------     ------------     ------------",
    "    1               25              0.025000         0.000500        -0.200000         0.150000",
    "    2               25              0.025000         0.000500         0.200000        -0.150000",
};
// SI: drilled shaft 0.9 m with 8 bars on a radius (0.9 - 0.025)/2 - 0.075 m.
const std::vector<std::string> Shaft_SI_Expected = {
    "",
    "Dimensions and Properties of Drilled Shaft (Bored Pile):",
    "--------------------------------------------------------",
    "",
    "Length of Section                                      =    20.000000 m",
    "Shaft Diameter                                         =     0.900000 m",
    "Concrete Cover Thickness                               =     0.075000 m",
    "Number of Reinforcing Bars                             =            8 bars   ",
    "Yield Stress of Reinforcing Bars                       =      420000. kPa",
    "Modulus of Elasticity of Reinforcing Bars              =   200000000. kPa",
    "Gross Area of Shaft                                    =     0.636173 sq. m",
    "Total Area of Reinforcing Steel                        =     0.004000 sq. m",
    "Area Ratio of Steel Reinforcement                      =         0.63 percent",
    "Edge-to-Edge Bar Spacing                               =     0.252445 m",
    "Maximum Concrete Aggregate Size                        =     0.020000 m",
    "Ratio of Bar Spacing to Aggregate Size                 =        12.62",
    "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 m",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =    17800.399 kN      ",
    "Tensile Load for Cracking of Concrete                  =    -1980.351 kN      ",
    "Nominal Axial Tensile Capacity                         =    -1680.000 kN      ",
    "",
    "",
};
// SI: steel pipe 0.6 x 0.0125 m.
const std::vector<std::string> Pipe_SI_Expected = {
    "",
    "Dimensions and Properties of Steel Pipe Pile:",
    "---------------------------------------------",
    "",
    "Length of Section                                      =    18.000000 m",
    "Outer Diameter of Pipe                                 =     0.600000 m",
    "Pipe Wall Thickness                                    =     0.012500 m",
    "Yield Stress of Pipe                                   =      250000. kPa",
    "Elastic Modulus                                        =   200000000. kPa",
    "Cross-sectional Area                                   =     0.023071 sq. m",
    "Moment of Inertia                                      =    0.0009958 m^4",
    "Elastic Bending Stiffness                              =      199168. kN-m^2",
    "Plastic Modulus, Z                                     =     0.004315m^3",
    "Plastic Moment Capacity = Fy Z                         =        1079.kN-m",
    "",
    "Axial Structural Capacities:",
    "----------------------------",
    "",
    "Nom. Axial Structural Capacity = Fy As                 =     5767.768 kN      ",
    "Nominal Axial Tensile Capacity                         =    -5767.768 kN      ",
    "",
    "",
};
// SI: circular prestressed pile; fpu 270000 psi = 1861584.47 kPa.
const std::vector<std::string> Round_Prestressed_SI_Expected = {
    "",
    "Dimensions and Properties of Circular Prestressed Pile:",
    "-------------------------------------------------------",
    "",
    "Length of Section                                      =    12.000000 m",
    "Diameter                                               =     0.400000 m",
    "",
    "Prestressing Strand Details:",
    "----------------------------",
    "",
    "Strand Type                                            =    PCI 270",
    "Yield Stress, fpu                                      =   1861584. kPa",
    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)",
    "Number of Reinforcing Strands                          =          4",
    "Cross-sectional Area of Single Strand                  =  0.0000987 sq. m",
    "Concrete Cover Thickness Over Strands                  =    0.05000 m",
    "",
    "Prestressing Strand Geometry:",
    "-----------------------------",
    "",
    "Strand     Diameter       Area            X             Y",
    "  No.      m                sq. m         m             m",
    "------    ---------    ----------    ----------    ----------",
    "   1      0.012700      0.000099      0.127000      0.127000",
    "   2      0.012700      0.000099     -0.127000      0.127000",
    "   3      0.012700      0.000099     -0.127000     -0.127000",
    "   4      0.012700      0.000099      0.127000     -0.127000",
};

// Only the first c_Expected.size() lines are compared, so any lines after the block go unchecked
// here; the caller checks the count or the following line itself. An ASSERT_GE failure returns
// from this helper only, and the calling test goes on. SCOPED_TRACE numbers the lines from 1.
void Expect_Lines(const std::vector<std::string>& c_Got, const std::vector<std::string>& c_Expected) {
    ASSERT_GE(c_Got.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Got[i], c_Expected[i]);
    }
}

// a is taken by value, so the caller's vector is left as it is and the joined copy comes back. It
// is used to put the bar details table after the rectangle block.
std::vector<std::string> fn_Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fixture works on global state: S holds the analysis data and Files.Report the open report.
// TearDown closes the report, so a test stopped by an ASSERT does not leave it open for the next
// test.
class Section_Report : public ::testing::Test {
protected:
    Run_Folder D{"section_report"};

    void TearDown() override { Files.Report.Close(); }
    // c_Decimal defaults to '.'; only DecimalComma passes ','.
    void Start(int i_Units, char c_Decimal = '.') {
        // Every case of a test reuses the same r.out, so any report left open by an earlier case
        // is closed first. S is cleared before the unit code is set, so the clear cannot wipe the
        // code.
        Files.Report.Close();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        // Set_Unit_Labels takes the same code as S.IUNITS. As the expected blocks show, 1 gives
        // the US customary labels (in, psi, kips) and 2 the SI ones (m, kPa, kN).
        Set_Unit_Labels(i_Units);
        // If the open fails, ASSERT_TRUE returns from Start only, and the caller goes on with no
        // report open.
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), c_Decimal));
        // There is one section, and it is the current one; Fill then writes into S.Section(1).
        S.Num_Sections = 1;
        S.i_Section = 1;
    }
    std::vector<std::string> Report_Lines() {
        // The report is closed before it is read back, so TearDown later closes it a second time.
        Files.Report.Close();
        return D.Lines("r.out");
    }
    // Sets up section 1 of the given record and returns the report.
    std::vector<std::string> Set_Up(int i_Units, const std::function<void(Section_Data&)>& Fill) {
        // The order is fixed. Start resets the state, Fill writes the section record, and
        // Set_Up_Section_Analysis works out the values the tests read from S (capacities, concrete
        // parameters, work tables). Only then is the report written from them.
        Start(i_Units);
        Fill(S.Section(1));
        Set_Up_Section_Analysis();
        // This is EXPECT_EQ, not ASSERT, so a set-up error is recorded but the report is still
        // written and returned for comparison.
        EXPECT_EQ(S.IERR, 0);
        Write_Section_Set_Up_Report();
        // The lines of r.out come back in order for Expect_Lines to compare by index.
        return Report_Lines();
    }
};

// ---------------------------------------------------------------------------
// Section records (US customary: lengths in inches after the unit
// conversion, stresses psi; SI: metres and kPa).

void Rect_US(Section_Data& D) {
    // Lengths are in inches and stresses in psi, and the report shows 120 in as 10 ft. Gross area
    // is 24 x 18 = 432 sq. in. and steel is 0.79 + 1.0 = 1.79 sq. in., giving 1.79 / 432 =
    // 0.414352 percent, as in the expected block.
    D.i_Section_Type = i_Type_Rect_Concrete;
    D.rd_Section_Length = 120.0;
    D.rd_Rect_Depth = 24.0;
    D.rd_Rect_Width = 18.0;
    // rd_Diameter is set to the depth as well; the rectangle block does not print it.
    D.rd_Diameter = 24.0;
    D.rd_Fc = 4000.0;
    D.rd_Aggregate_Size = 0.75;
    D.rd_Rebar_Fy = 60000.0;
    D.rd_Rebar_E = 29.0e6;
    D.NumBars = 2;
    // Going by the bar details table, i_Bar_Code is shown as the bar index, rd_Bar_A as the
    // diameter and rd_Bar_B as the area. The indices start at 1.
    D.i_Bar_Code(1) = 8;
    D.rd_Bar_A(1) = 1.0;
    D.rd_Bar_B(1) = 0.79;
    D.rd_Bar_X(1) = -9.0;
    D.rd_Bar_Y(1) = 5.5;
    D.i_Bar_Code(2) = 9;
    D.rd_Bar_A(2) = 1.128;
    D.rd_Bar_B(2) = 1.0;
    D.rd_Bar_X(2) = 9.0;
    D.rd_Bar_Y(2) = -5.5;
}

// Fills a circular cage of n bars with diameter d and area A, plus cover, cage offset and
// aggregate size. The bundle count is n / i_Per_Bundle in integer division, so n has to be a
// multiple of i_Per_Bundle. Every caller here passes one bar per bundle, which gives as many
// bundles as bars.
void Bar_Circle(Section_Data& D, int n, int i_Per_Bundle, double d, double A, double cover, double offset,
                double agg) {
    D.b_Rebar_In_Circle = true;
    D.NumBars = n;
    D.i_Num_Bundles = n / i_Per_Bundle;
    D.Num_Bars_Per_Bundle = i_Per_Bundle;
    D.rd_Bar_Diameter = d;
    D.rd_Bar_Area = A;
    D.rd_Concrete_Cover = cover;
    D.rd_Cage_Offset = offset;
    D.rd_Aggregate_Size = agg;
}

void Shaft_US(Section_Data& D) {
    D.i_Section_Type = i_Type_Drilled_Shaft;
    D.rd_Section_Length = 240.0;
    D.rd_Diameter = 36.0;
    D.rd_Fc = 5000.0;
    D.rd_Rebar_Fy = 60000.0;
    D.rd_Rebar_E = 29.0e6;
    Bar_Circle(D, 8, 1, 1.0, 0.79, 3.0, 0.5, 0.75);
}

// The casing is 48 x 0.5 in, so its inside diameter is 47 in and its area is pi/4 (48^2 - 47^2) =
// 74.612826 sq. in. Adding 10 x 1.27 = 12.7 sq. in. of bars makes 87.312826 of steel. The gross
// area pi/4 48^2 = 1809.6, less all the steel, leaves 1722 sq. in. of concrete.
void Casing_US(Section_Data& D) {
    D.i_Section_Type = i_Type_Shaft_With_Casing;
    D.rd_Section_Length = 60.0;
    D.rd_Diameter = 48.0;
    D.rd_Casing_Wall = 0.5;
    D.rd_Casing_Fy = 36000.0;
    D.rd_Casing_E = 29.0e6;
    D.rd_Fc = 4000.0;
    D.rd_Rebar_Fy = 60000.0;
    D.rd_Rebar_E = 29.0e6;
    // The bar area argument equals the diameter, 1.27. Tension capacity adds casing and bars: 36
    // ksi x 74.612826 + 60 ksi x 12.7 = 2686.062 + 762 = 3448.062 kips, written as -3448.062.
    Bar_Circle(D, 10, 1, 1.27, 1.27, 4.0, 1.5, 0.75);
}

// b_Filled picks between the filled and the hollow core block. The casing area pi/4 (48^2 -
// 46.75^2) = 93.020595 and the core area pi/4 (16^2 - 15^2) = 24.347343 sq. in. are the same in
// both. Only the concrete differs: 1809.557 - 117.368 = 1692.19 filled, and a further pi/4 15^2 =
// 176.72 less, 1515.47, hollow.
void Casing_And_Core_US(Section_Data& D, bool b_Filled) {
    D.i_Section_Type = i_Type_Casing_And_Core;
    D.b_FillCoreWithConcrete = b_Filled;
    D.rd_Section_Length = 84.0;
    D.rd_Diameter = 48.0;
    D.rd_Casing_Wall = 0.625;
    D.rd_Casing_Fy = 36000.0;
    D.rd_Casing_E = 29.0e6;
    D.rd_Core_OD = 16.0;
    D.rd_Core_Wall = 0.5;
    D.rd_Core_Fy = 46000.0;
    D.rd_Core_E = 29.0e6;
    // With fc of 5000 psi, P0 = 0.85 x 5 x 1692.19 + 4468.719 = 11660.52 kips filled, and 0.85 x 5
    // x 1515.47 + 4468.719 = 10909.49 hollow. The tension capacity 36 x 93.020595 + 46 x 24.347343
    // = 4468.719 kips comes from steel alone, so it is the same for both.
    D.rd_Fc = 5000.0;
    D.rd_Aggregate_Size = 0.5;
    D.NumBars = 0;
}

// The pipe wall and its steel use the casing fields. The pipe block gives stresses in ksi although
// the record holds psi, so 36000 psi is written as 36.000000 ksi. A = pi/4 (24^2 - 23^2) =
// 36.913714 sq. in. and I = pi/64 (24^4 - 23^4) = 2549.35 in^4, giving EI = 29000 x I = 73931247.
// The plastic moment is 36 x 276.166667 = 9942 in-kip.
void Pipe_US(Section_Data& D) {
    D.i_Section_Type = i_Type_Steel_Pipe;
    D.rd_Section_Length = 720.0;
    D.rd_Diameter = 24.0;
    D.rd_Casing_Wall = 0.5;
    D.rd_Casing_Fy = 36000.0;
    D.rd_Casing_E = 29.0e6;
}

// Four PCI 270 strands of 0.5 in (0.153 sq. in.) at (+-5, +-5) in.
void Strands_US(Section_Data& D) {
    // rd_Bar_A and rd_Bar_B carry each strand's diameter and area. rd_Strand_Fpu in psi comes out
    // as 270 ksi in the work table, while rd_Rebar_E passes to rd_Rebar_E_Work unchanged at 28000,
    // as StrandBlockSetsTheWorkStrands checks.
    D.Num_Strands = 4;
    D.i_Strand_Type = 1;
    D.rd_Strand_Area = 0.153;
    D.rd_Strand_Cover = 2.0;
    D.rd_Strand_Fpu = 270000.0;
    D.rd_Rebar_E = 28000.0;
    D.rd_Prestress_1 = 100000.0;
    D.rd_Prestress_2 = 0.2;
    // The corners go in the order of rows 1 to 4 of the geometry table. The loop uses the 1-based
    // indices of the record arrays and k - 1 for the C array.
    const double xy[4][2] = {{5.0, 5.0}, {-5.0, 5.0}, {-5.0, -5.0}, {5.0, -5.0}};
    for (int k = 1; k <= 4; ++k) {
        D.rd_Bar_A(k) = 0.5;
        D.rd_Bar_B(k) = 0.153;
        D.rd_Bar_X(k) = xy[k - 1][0];
        D.rd_Bar_Y(k) = xy[k - 1][1];
    }
}

// A prestressed pile 16 in wide, 40 ft long, chamfer 1.5 in, void 6 in.
void Prestressed_US(Section_Data& D, int i_Type) {
    // The type code comes from the caller; the main test passes 5 to 10 for the six prestressed
    // layouts. rd_Diameter serves as the width of the square and octagonal piles. Chamfer and void
    // are set for every type, and only the blocks that use them print them.
    D.i_Section_Type = i_Type;
    D.rd_Section_Length = 480.0;
    D.rd_Diameter = 16.0;
    D.rd_Chamfer = 1.5;
    D.rd_Void_Diameter = 6.0;
    D.rd_Fc = 6000.0;
    D.rd_Aggregate_Size = 0.75;
    Strands_US(D);
}

void Rect_SI(Section_Data& D) {
    D.i_Section_Type = i_Type_Rect_Concrete;
    // In metres and kPa, gross area is 0.6 x 0.45 = 0.27 sq. m and steel is 2 x 0.0005 = 0.001 sq.
    // m. That gives a ratio of 0.001 / 0.27 = 0.370370 percent and a tension capacity of -420000 x
    // 0.001 = -420 kN.
    D.rd_Section_Length = 10.0;
    D.rd_Rect_Depth = 0.6;
    D.rd_Rect_Width = 0.45;
    D.rd_Diameter = 0.6;
    D.rd_Fc = 30000.0;
    D.rd_Aggregate_Size = 0.02;
    D.rd_Rebar_Fy = 420000.0;
    D.rd_Rebar_E = 2.0e8;
    D.NumBars = 2;
    const double xy[2][2] = {{-0.2, 0.15}, {0.2, -0.15}};
    for (int k = 1; k <= 2; ++k) {
        D.i_Bar_Code(k) = 25;
        D.rd_Bar_A(k) = 0.025;
        D.rd_Bar_B(k) = 0.0005;
        D.rd_Bar_X(k) = xy[k - 1][0];
        D.rd_Bar_Y(k) = xy[k - 1][1];
    }
}

void Shaft_SI(Section_Data& D) {
    // Eight bars of 0.0005 sq. m give 0.004 sq. m, so the ratio is 0.004 / 0.636173 = 0.63 percent
    // and tension is 420000 x 0.004 = 1680 kN. The ratio line gets 0.252445 / 0.02 = 12.62, and
    // the zero cage offset is written as 0.0000.
    D.i_Section_Type = i_Type_Drilled_Shaft;
    D.rd_Section_Length = 20.0;
    D.rd_Diameter = 0.9;
    D.rd_Fc = 30000.0;
    D.rd_Rebar_Fy = 420000.0;
    D.rd_Rebar_E = 2.0e8;
    Bar_Circle(D, 8, 1, 0.025, 0.0005, 0.075, 0.0, 0.02);
}

void Pipe_SI(Section_Data& D) {
    // A = pi/4 (0.6^2 - 0.575^2) = 0.023071 sq. m, and 250000 kPa x 0.023071 = 5767.768 kN for
    // both capacities, with the tensile one negative.
    D.i_Section_Type = i_Type_Steel_Pipe;
    D.rd_Section_Length = 18.0;
    D.rd_Diameter = 0.6;
    D.rd_Casing_Wall = 0.0125;
    D.rd_Casing_Fy = 250000.0;
    D.rd_Casing_E = 2.0e8;
}

void Round_Prestressed_SI(Section_Data& D) {
    D.i_Section_Type = i_Type_Prestressed_Round;
    D.rd_Section_Length = 12.0;
    D.rd_Diameter = 0.4;
    D.rd_Fc = 40000.0;
    D.rd_Aggregate_Size = 0.02;
    D.Num_Strands = 4;
    D.i_Strand_Type = 1;
    // The strand area 0.0000987 sq. m appears with seven decimals in the strand details but as
    // 0.000099 in the geometry table, which has six.
    D.rd_Strand_Area = 0.0000987;
    D.rd_Strand_Cover = 0.05;
    D.rd_Strand_Fpu = 270000.0;  // psi in both unit systems
    D.rd_Rebar_E = 193053204.0;
    // The coordinates of plus or minus 0.127 m are written with six decimals in the strand table.
    const double xy[4][2] = {{0.127, 0.127}, {-0.127, 0.127}, {-0.127, -0.127}, {0.127, -0.127}};
    for (int k = 1; k <= 4; ++k) {
        D.rd_Bar_A(k) = 0.0127;
        D.rd_Bar_B(k) = 0.0000987;
        D.rd_Bar_X(k) = xy[k - 1][0];
        D.rd_Bar_Y(k) = xy[k - 1][1];
    }
}

// Only this heading is checked, as the line right after a shaft block; the bar position table
// under it is not compared.
const std::string c_Bar_Positions_Heading = "Reinforcing Bar Dimensions and Positions Used in Computations:";

// ---------------------------------------------------------------------------

TEST_F(Section_Report, BlockOfEverySectionTypeLineByLine) {
    struct Case {
        const char* c_What;
        int i_Units;
        // Fill is a std::function, so plain fill functions and lambdas that add a type code or a
        // flag fit the same field.
        std::function<void(Section_Data&)> Fill;
        std::vector<std::string> c_Expected;
        bool b_Bar_Positions_Follow;  // drilled shafts with bars go on with the bar table
    };
    // All cases run in one test. Each Set_Up starts from a cleared state and a new report, so no
    // case sees the output or values of the one before it.
    const std::vector<Case> Cases = {
        {"rectangle, bars one by one, US", 1, Rect_US, fn_Join(Rect_Expected_US, Rect_Bar_Details_US), false},
        {"drilled shaft, circle of 8 bars, US", 1, Shaft_US, Shaft_Expected_US, true},
        {"shaft with casing, circle of 10 bars, US", 1, Casing_US, Casing_Expected_US, true},
        {"casing and filled core, no bars, US", 1, [](Section_Data& D) { Casing_And_Core_US(D, true); },
         Filled_Core_US, true},
        {"casing and hollow core, no bars, US", 1, [](Section_Data& D) { Casing_And_Core_US(D, false); },
         Hollow_Core_US, true},
        {"steel pipe, US", 1, Pipe_US, Pipe_Expected_US, false},
        {"circular prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 5); }, Round_Prestressed_US, false},
        {"hollow circular prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 6); },
         Round_Void_Prestressed_US, false},
        {"square prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 7); }, Square_Prestressed_US, false},
        {"hollow square prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 8); },
         Square_Void_Prestressed_US, false},
        {"octagonal prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 9); }, Octagon_Prestressed_US,
         false},
        {"hollow octagonal prestressed, US", 1, [](Section_Data& D) { Prestressed_US(D, 10); },
         Octagon_Void_Prestressed_US, false},
        {"rectangle, bars one by one, SI", 2, Rect_SI, Rect_SI_Expected, false},
        {"drilled shaft, circle of 8 bars, SI", 2, Shaft_SI, Shaft_SI_Expected, true},
        {"steel pipe, SI", 2, Pipe_SI, Pipe_SI_Expected, false},
        {"circular prestressed, SI", 2, Round_Prestressed_SI, Round_Prestressed_SI_Expected, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        const std::vector<std::string> c_Lines = Set_Up(C.i_Units, C.Fill);
        Expect_Lines(c_Lines, C.c_Expected);
        // With the flag set and bars in the work table, the line right after the block must be the
        // bar position heading; otherwise the report must end with the block. S.Num_Bars_Work is
        // read after Set_Up, so it is the count for the case just run.
        if (C.b_Bar_Positions_Follow && S.Num_Bars_Work > 0) {
            ASSERT_GT(c_Lines.size(), C.c_Expected.size());
            EXPECT_EQ(c_Lines[C.c_Expected.size()], c_Bar_Positions_Heading);
        } else {
            // No bar table: the block is all.
            EXPECT_EQ(c_Lines.size(), C.c_Expected.size());
        }
    }
}

// P0 = 0.85 f'c (Ag - As) + fy As, worked by hand for the sections above.
TEST_F(Section_Report, NominalAxialCapacityByHand) {
    struct Case {
        const char* c_What;
        int i_Units;
        std::function<void(Section_Data&)> Fill;
        // Both are the expected S values in report units, kips for code 1 and kN for code 2, with
        // the tension value negative.
        double rd_P0;       // kips or kN
        double rd_Tension;  // kips or kN
    };
    const std::vector<Case> Cases = {
        // 0.85 x 4 x (24 x 18 - 1.79) + 60 x 1.79 = 1462.714 + 107.4; T = -60 x 1.79
        {"rectangle US", 1, Rect_US, 1570.114, -107.4},
        // Ag = pi/4 36^2 = 1017.8760; 0.85 x 5 x (1017.8760 - 6.32) + 60 x 6.32 = 4299.1131 + 379.2
        {"drilled shaft US", 1, Shaft_US, 4678.3131, -379.2},
        // 0.85 x 30000 x (0.27 - 0.001) + 420000 x 0.001 = 6859.5 + 420
        {"rectangle SI", 2, Rect_SI, 7279.5, -420.0},
        // steel pipe: Fy As = 36 x pi/4 (24^2 - 23^2) = 36 x 36.913714
        {"steel pipe US", 1, Pipe_US, 1328.8937, -1328.8937},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        // The report from Set_Up is not used here; only the S values and the section record are
        // checked.
        Set_Up(C.i_Units, C.Fill);
        // The tolerance of 1e-4 is in kips or kN, so the by-hand values carry enough digits for
        // it, such as 4678.3131 for the shaft.
        EXPECT_NEAR(S.rd_Pn_Compression, C.rd_P0, 1e-4);
        EXPECT_NEAR(S.rd_Pn_Tension, C.rd_Tension, 1e-4);
        // Kept in the section record for the rest of the run: lbs (US) or kN.
        const double f = C.i_Units == 1 ? 1000.0 : 1.0;
        // For a US run, 1570.114 kips is checked as 1570114 lbs within 0.1, since the tolerance is
        // scaled too.
        EXPECT_NEAR(S.Section(1).rd_Sect_Axial_Capacity, C.rd_P0 * f, 1e-4 * f);
        EXPECT_NEAR(S.Section(1).rd_Sect_Tensile_Capacity, C.rd_Tension * f, 1e-4 * f);
    }
}

// Concrete parameters of the tensile capacity for f'c = 4 ksi: fr = -0.0075
// sqrt(4000) = -0.4743416 ksi, Ec = 57 sqrt(4000) = 3604.9965 ksi, eps0 =
// 1.7 x 4 / Ec = 0.0018862709, and the fracture strain -(1 - sqrt(1 +
// fr/f'c)) eps0 = -(1 - sqrt(0.8814146)) eps0 = -(1 - 0.9388368) eps0 =
// -1.153703e-4.
TEST_F(Section_Report, ConcreteParametersOfTheTensileCapacity) {
    // This is the Rect_US record with fc of 4000 psi; the concrete parameters in S come out in
    // ksi.
    Set_Up(1, Rect_US);
    EXPECT_NEAR(S.rd_Fr, -0.47434165, 1e-8);
    EXPECT_NEAR(S.rd_Ec, 3604.99653, 1e-5);
    EXPECT_NEAR(S.rd_Eps_Peak, 0.00188627, 1e-8);
    EXPECT_NEAR(S.rd_Eps_Fracture, -1.153703e-4, 1e-9);
    // Cracking load (E As + Ec Ac) eps_t = (29000 x 1.79 + 3604.9965 x 430.21) x eps_t
    EXPECT_NEAR(S.rd_P_Cracking, (29000.0 * 1.79 + 3604.99653 * 430.21) * -1.153703e-4, 1e-3);
}

// One bar is "bar", any other count "bars", in 8 columns after the count.
TEST_F(Section_Report, BarCountWord) {
    // Only the count changes from Rect_US: bar 2 stays in the record, but NumBars = 1 makes the
    // count 1. Index 7 is the bar count line, where 26 label characters and 29 blanks put "=" in
    // column 56.
    const std::vector<std::string> c_Lines = Set_Up(1, [](Section_Data& D) {
        Rect_US(D);
        D.NumBars = 1;
    });
    EXPECT_EQ(c_Lines[7], std::string("Number of Reinforcing Bars").append(29, ' ') + "=            1 bar    ");
}

// A drilled shaft without aggregate size writes no ratio line.
TEST_F(Section_Report, NoAggregateNoRatioLine) {
    // The search covers every line and both spellings, so no wording of the ratio may appear
    // anywhere in the report when the aggregate size is zero.
    const std::vector<std::string> c_Lines = Set_Up(1, [](Section_Data& D) {
        Shaft_US(D);
        D.rd_Aggregate_Size = 0.0;
    });
    for (const std::string& c : c_Lines) {
        EXPECT_EQ(c.find("Ratio of Bar Spacing to Aggregate Size"), std::string::npos);
        EXPECT_EQ(c.find("Ratio of bar spacing to maximum aggregate size"), std::string::npos);
    }
}

// Strands of a tendon type take its reinforcement code; the work table
// takes the strands with their own areas.
TEST_F(Section_Report, StrandBlockSetsTheWorkStrands) {
    // Type 7 is the square prestressed pile in the main test. The whole strand block runs through
    // Set_Up before the work values are read.
    Set_Up(1, [](Section_Data& D) { Prestressed_US(D, 7); });
    EXPECT_EQ(S.i_Reinf_Code, i_Reinf_PCI_270);
    EXPECT_EQ(S.Num_Bars_Work, 4);
    // 270 is the record's fpu of 270000 psi expressed in ksi; index 3 is the third strand, at (-5,
    // -5).
    EXPECT_DOUBLE_EQ(S.rd_Rebar_Fy_Work, 270.0);
    EXPECT_DOUBLE_EQ(S.rd_Rebar_E_Work, 28000.0);
    // The cover of 2.0 is rd_Strand_Cover; the square record never calls Bar_Circle, so it has no
    // bar cover.
    EXPECT_DOUBLE_EQ(S.rd_Cover_Work, 2.0);
    EXPECT_DOUBLE_EQ(S.rd_Bar_Area_Work(3), 0.153);
    EXPECT_DOUBLE_EQ(S.rd_Bar_X_Work(3), -5.0);
    // The two prestress values pass from the record unchanged.
    EXPECT_DOUBLE_EQ(S.rd_Prestress_Initial, 100000.0);
    EXPECT_DOUBLE_EQ(S.rd_Prestress_Loss, 0.2);
}

// Numbers written straight into the report follow its decimal symbol.
TEST_F(Section_Report, DecimalComma) {
    // Start is called directly so that ',' can be passed as the decimal symbol, and the steps of
    // Set_Up follow by hand; there is no IERR check here.
    Start(1, ',');
    // Pipe_US fills S.Section(1) directly, as Set_Up's Fill would.
    Pipe_US(S.Section(1));
    Set_Up_Section_Analysis();
    Write_Section_Set_Up_Report();
    const std::vector<std::string> c_Lines = Report_Lines();
    // The line count must equal that of the '.' block, so the decimal symbol adds or drops no
    // lines.
    ASSERT_EQ(c_Lines.size(), Pipe_Expected_US.size());
    // The value fields start at column 56, after the label.
    auto with_comma = [](std::string c) {
        for (std::size_t i = 55; i < c.size(); ++i) {
            if (c[i] == '.') c[i] = ',';
        }
        return c;
    };
    // Index 4 is the first line with a value; the blank, title and rule lines before it are
    // skipped.
    for (std::size_t i = 4; i < c_Lines.size(); ++i) {
        SCOPED_TRACE(i);
        // The unit "sq. in." keeps its points.
        const std::string& c_Expected = Pipe_Expected_US[i];
        // "sq. in." is the only unit in the pipe block that contains points. It is cut off before
        // the replacement and put back unchanged, so "36.913714 sq. in." is expected as "36,913714
        // sq. in.".
        const std::size_t i_Unit = c_Expected.find(" sq. in.");
        if (i_Unit == std::string::npos) {
            EXPECT_EQ(c_Lines[i], with_comma(c_Expected));
        } else {
            EXPECT_EQ(c_Lines[i], with_comma(c_Expected.substr(0, i_Unit)) + " sq. in.");
        }
    }
}

}  // namespace

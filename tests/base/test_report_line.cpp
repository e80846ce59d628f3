// Report-line primitives: the bytes they leave in the output report file,
// with both decimal symbols.
#include "base/report_line.h"
#include "base/run_files.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Opens the report with the decimal symbol, runs the writers, closes the
// report and returns the bytes of the file.
std::string fn_Report_Bytes(char c_Decimal, const std::function<void()>& Writers) {
    // Files.Report is one shared object, so each call opens it afresh in a folder of its own; the
    // file is read after Close, so the bytes are all that one open-to-close cycle left.
    const ketra_test::Run_Folder Folder("report_line");
    EXPECT_TRUE(Files.Report.Open((Folder.Path() / "report.txt").string(), c_Decimal));
    Writers();
    Files.Report.Close();
    return Folder.Read("report.txt");
}

// Eighty hyphens and CR LF, expected just above and just below each section title.
const std::string Rule = std::string(80, '-') + "\r\n";

std::string fn_Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(Report_Line, Values_With_Decimal_Point_And_Comma) {
    // Each value is right-aligned in 12 columns: 0.0 gives 6 blanks and 0.0000, 1000.5 gives 7
    // blanks and 1001., and -1.0e9 gives 1 blank and -1.0000E+09. The unit label writes a blank,
    // drops the trailing blanks of in-lbs and ends the line, which is where the CR LF comes from.
    const auto Row = [] {
        Write_Real_Value(0.0, 12);
        Write_Real_Value(1000.5, 12);
        Write_Real_Value(-1.0e9, 12);
        Write_Unit_Label("in-lbs  ");
    };
    EXPECT_EQ(fn_Report_Bytes('.', Row), "      0.0000       1001. -1.0000E+09 in-lbs\r\n");
    EXPECT_EQ(fn_Report_Bytes(',', Row), "      0,0000       1001, -1,0000E+09 in-lbs\r\n");
}

TEST(Report_Line, Real_Value_Not_A_Number) {
    const double Nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN text is cut to fit its field: width 12 gives 2 blanks and its first 10 characters,
    // and width 16 gives 4 blanks and all 12.
    const std::string c_Bytes = fn_Report_Bytes('.', [&] {
        Write_Real_Value(Nan, 12);
        Write_Line_End();
        Write_Real_Value(Nan, 16);
        Write_Line_End();
    });
    EXPECT_EQ(c_Bytes, "  Not-a-Numb\r\n    Not-a-Number\r\n");
}

TEST(Report_Line, Integer_Value_Width_Repair) {
    struct Case {
        int i_Value;
        int w;
        std::string_view c_Expected;
        int w_After;
        std::string_view c_Source;
    };
    // Widths 1 and 16 are kept, while 0, 17 and a negative width become 10 and are written back to
    // the caller. A value wider than its field fills the field with asterisks, so 123456 in width
    // 5 gives five.
    const Case Cases[] = {
        {7, 0, "         7", 10, "width 0 becomes 10 in the caller's variable"},
        {-7, 17, "        -7", 10, "width 17 becomes 10"},
        {-5, -3, "        -5", 10, "negative width becomes 10"},
        {42, 16, "              42", 16, "width 16 is kept"},
        {42, 1, "*", 1, "width 1 is kept; the value does not fit"},
        {123456, 5, "*****", 5, "overflow fills the field with asterisks"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        // The width argument may be changed by the call, so a copy is passed and then checked
        // against w_After.
        int w = c.w;
        const std::string c_Bytes = fn_Report_Bytes(',', [&] {
            Write_Integer_Value(c.i_Value, w);
            Write_Line_End();
        });
        EXPECT_EQ(c_Bytes, std::string(c.c_Expected) + "\r\n");
        EXPECT_EQ(w, c.w_After);
    }
}

TEST(Report_Line, Text_Pieces) {
    const std::string c_Bytes = fn_Report_Bytes('.', [] {
        // Write_Text10 pads or cuts to 10 columns: abc gets 7 blanks, the 12-character text loses
        // AB, and the empty text further down gives a line of 10 blanks.
        Write_Text10("abc");
        Write_Text10("0123456789AB");
        Write_Text_Line("|");
        Write_Blanks(3);
        Write_Blanks(0);
        Write_Blanks(-2);
        Write_Text_Line("x");
        Write_Text_Line("kept trailing  ");
        // Unlike Write_Text_Line, a unit label keeps its leading blanks after its own blank, drops
        // the trailing ones and ends the line. The all-blank label therefore leaves a line of one
        // blank, and the Write_Line_End after it adds an empty line.
        Write_Unit_Label("  kN-m   ");
        Write_Unit_Label("    ");
        Write_Line_End();
        Write_Text10("");
        Write_Line_End();
    });
    EXPECT_EQ(c_Bytes,
              "abc       0123456789|\r\n"
              "   x\r\n"
              "kept trailing  \r\n"
              "   kN-m\r\n"
              " \r\n"
              "\r\n" +
                  fn_Blanks(10) + "\r\n");
}

TEST(Report_Line, Centered_Label) {
    struct Case {
        int W;
        std::string_view c_Expected;
        std::string_view c_Source;
    };
    // The label is padded to 10 columns, and the W - 10 spare blanks are split with the larger
    // half first: W = 13 leaves 3, so 2 go before and 1 after.
    const Case Cases[] = {
        {9, "|", "W below 10 writes nothing"},
        {10, "Depth     |", "W = 10: the label alone"},
        {11, " Depth     |", "W = 11: one blank before, none after"},
        {12, " Depth      |", "W = 12: one blank on each side"},
        {13, "  Depth      |", "W = 13: two blanks before, one after"},
        {20, "     Depth          |", "W = 20: five blanks on each side"},
        {21, "|", "W above 20 writes nothing"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        const std::string c_Bytes = fn_Report_Bytes('.', [&] {
            Write_Centered_Label("Depth", c.W);
            Write_Text_Line("|");
        });
        EXPECT_EQ(c_Bytes, std::string(c.c_Expected) + "\r\n");
    }
    // A label longer than 10 characters is cut to its 10 columns.
    EXPECT_EQ(fn_Report_Bytes('.',
                              [] {
                                  Write_Centered_Label("Deflection y", 12);
                                  Write_Text_Line("|");
                              }),
              " Deflection |\r\n");
}

TEST(Report_Line, Section_Title_After_A_Closed_Line) {
    const std::string c_Bytes = fn_Report_Bytes('.', [] {
        Write_Text_Line("x");
        // After a closed line the block opens with an empty line, and after the second rule it
        // ends with another empty line.
        Write_Section_Title("Summary of Warning Messages");
        Write_Text_Line("y");
    });
    // 27 characters: column 41 - 13 = 28.
    EXPECT_EQ(c_Bytes, "x\r\n\r\n" + Rule + fn_Blanks(27) + "Summary of Warning Messages\r\n" + Rule +
                           "\r\ny\r\n");
}

TEST(Report_Line, Section_Title_After_An_Open_Line) {
    const std::string c_Bytes = fn_Report_Bytes('.', [] {
        Write_Real_Value(1.0, 12);
        // The open line is ended first, with no empty line before the rule.
        Write_Section_Title("Problem Title");
    });
    // The open line is ended, not followed by an empty line; 13 characters
    // start in column 35.
    EXPECT_EQ(c_Bytes,
              "    1.000000\r\n" + Rule + fn_Blanks(34) + "Problem Title\r\n" + Rule + "\r\n");
}

TEST(Report_Line, Section_Title_Columns) {
    struct Case {
        std::string_view c_Title;
        int i_Column;
        std::string_view c_Source;
    };
    const std::string c_Title41(41, 'T');
    const std::string c_Title100(100, 'L');
    // A title starts in column 41 minus half its length, rounded down. So 41 characters start in
    // column 21, while 100 characters give 41 - 50 = -9, which is held at column 1.
    const Case Cases[] = {
        {"Summary of Warning Messages", 28, "27 characters start in column 28"},
        {"Problem Title", 35, "odd length 13: column 41 - 6"},
        {c_Title41, 21, "41 characters start in column 21"},
        {"Title  ", 38, "trailing blanks count and are written"},
        {"", 41, "an empty title: the line holds the blanks before column 41"},
        {c_Title100, 1, "a title too long to centre starts in column 1"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        const std::string c_Bytes =
            fn_Report_Bytes('.', [&] { Write_Section_Title(c.c_Title); });
        EXPECT_EQ(c_Bytes, "\r\n" + Rule + fn_Blanks(c.i_Column - 1) + std::string(c.c_Title) +
                               "\r\n" + Rule + "\r\n");
    }
}

}  // namespace

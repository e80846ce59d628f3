// Reading an input text with Read_Input_Data from a cleared state, the way
// KGO does after the tag line, for the tests of the input readers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ketra_test {

struct Read_Outcome {
    int i_Status = 0;        // IERR after the read
    std::string c_Report;    // the output report file
    std::string c_Messages;  // the runtime message file
};

// c_Body follows the tag line "ZIRUVU8".
Read_Outcome fn_Read_Input(std::string_view c_Body);

// The same with another reader of the input data file in place of
// Read_Input_Data, started at the line after the tag.
Read_Outcome fn_Read_Input_With(std::string_view c_Body, void (*fn_Reader)());

// The whole content of a file.
std::string fn_File_Text(const std::string& c_Path);

bool fn_Contains(const std::string& c_Text, std::string_view c_Part);

// Lines joined with the CR LF ends of the run files.
std::string fn_Block(std::initializer_list<std::string_view> lines);

}  // namespace ketra_test

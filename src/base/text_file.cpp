// Sequential text files: buffered CR LF output with every write checked,
// and bounded line input from regular files.
#include "base/text_file.h"

#include <cerrno>

namespace {
constexpr std::size_t Flush_Threshold = std::size_t{1} << 16;  // bytes buffered before a write
}

Text_Out::~Text_Out() { Close(); }

void Text_Out::Clear_Buffer() {
    c_Buffer_.clear();
    i_Line_Start_ = 0;
}

bool Text_Out::Open(const std::string& c_Path, char c_Decimal_Symbol) {
    return Open_Unchanged(c_Path, c_Decimal_Symbol) && Start();
}

bool Text_Out::Open_Unchanged(const std::string& c_Path, char c_Decimal_Symbol) {
    Close();
    Clear_Buffer();
    // Room for a block and the line that ends it: the buffer never moves.
    c_Buffer_.reserve(Flush_Threshold + Max_Text_Line_Length);
    b_Line_Open_ = false;
    b_Failed_ = false;
    b_Started_ = false;
    i_Failure_Error_ = 0;
    i_Bytes_Written_ = 0;
    c_Decimal_ = c_Decimal_Symbol;
    int i_Error = 0;
    const bool b_Opened = fn_Open_Output_Unchanged(c_Path, Pending_, Kind_Found_, i_Error);
    if (!b_Opened) i_Failure_Error_ = i_Error;
    return b_Opened;
}

bool Text_Out::Prepare_Start() {
    if (b_Started_) return true;
    if (!Pending_.b_Open) return false;
    int i_Error = 0;
    if (fn_Prepare_Output(Pending_, i_Error)) return true;
    i_Failure_Error_ = i_Error;
    return false;
}

bool Text_Out::Start() {
    if (b_Started_) return fd_ >= 0;
    if (!Pending_.b_Open) return false;
    int i_Error = 0;
    fd_ = fn_Start_Output(Pending_, i_Error);
    Identity_ = Pending_.Id;
    Pending_ = Output_File{};
    if (fd_ < 0) {
        i_Failure_Error_ = i_Error;
        return false;
    }
    b_Started_ = true;
    return true;
}

void Text_Out::Abandon() {
    if (b_Started_) {
        Close();
        return;
    }
    Abandon_Output(Pending_);
    Clear_Buffer();
    b_Line_Open_ = false;
}

void Text_Out::Fail(int i_Error) {
    if (b_Failed_) return;
    b_Failed_ = true;
    // A failure without an error number is still a failure: EIO stands for it.
    i_Failure_Error_ = i_Error != 0 ? i_Error : EIO;
    // The finished lines are dropped; an open line stays until it ends.
    c_Buffer_.erase(0, i_Line_Start_);
    i_Line_Start_ = 0;
}

bool Text_Out::Close() {
    if (!b_Started_) {
        Abandon();
        return false;
    }
    if (b_Line_Open_) End_Line();
    Flush_Buffer();
    int i_Error = 0;
    if (!fn_Close_File(fd_, i_Error)) Fail(i_Error);
    fd_ = -1;
    b_Started_ = false;
    Clear_Buffer();
    return !b_Failed_;
}

bool Text_Out::Flush() {
    if (!Is_Started()) return false;
    Flush_Buffer();
    return !b_Failed_;
}

void Text_Out::Rewind() {
    Clear_Buffer();
    b_Line_Open_ = false;
    if (!Is_Started() || b_Failed_) return;
    // Nothing written yet: the file is as empty as it was opened.
    if (i_Bytes_Written_ == 0) return;
    // The file is cut to zero length in place: the run keeps its one open
    // of the file.
    int i_Error = 0;
    if (!fn_Truncate_File(fd_, i_Error)) {
        Fail(i_Error);
        return;
    }
    i_Bytes_Written_ = 0;
}

void Text_Out::Put(std::string_view c_Piece) {
    c_Buffer_.append(c_Piece);
    b_Line_Open_ = true;
}

void Text_Out::Put_Repeated(char c, int n) {
    if (n > 0) c_Buffer_.append(static_cast<std::size_t>(n), c);
    b_Line_Open_ = true;
}

void Text_Out::End_Line() {
    if (Is_Started() && !b_Failed_) {
        c_Buffer_.append("\r\n");
        i_Line_Start_ = c_Buffer_.size();
        if (i_Line_Start_ >= Flush_Threshold) Flush_Buffer();
    } else {
        if (b_Stderr_When_Closed_) {
            c_Buffer_.push_back('\n');
            Write_To_Standard_Error(std::string_view(c_Buffer_).substr(i_Line_Start_));
        }
        c_Buffer_.resize(i_Line_Start_);
    }
    b_Line_Open_ = false;
}

void Text_Out::Flush_Buffer() {
    if (!Is_Started() || b_Failed_) {
        c_Buffer_.erase(0, i_Line_Start_);
        i_Line_Start_ = 0;
        return;
    }
    // The finished lines are written at once, so that a full disk or a
    // device that refuses writes is found now and not at some later write.
    if (i_Line_Start_ > 0) {
        int i_Error = 0;
        if (!fn_Write_Bytes(fd_, std::string_view(c_Buffer_.data(), i_Line_Start_), i_Error)) {
            Fail(i_Error);
            return;
        }
        i_Bytes_Written_ += static_cast<std::int64_t>(i_Line_Start_);
    }
    c_Buffer_.erase(0, i_Line_Start_);
    i_Line_Start_ = 0;
}

Text_In::~Text_In() { Close(); }

bool Text_In::Open(const std::string& c_Path) {
    Close();
    i_Lines_Read_ = 0;
    fp_ = fn_Open_Regular_For_Reading(c_Path, Kind_Found_, i_Open_Error_);
    return fp_ != nullptr;
}

File_Identity Text_In::Identity() const {
    return fp_ != nullptr ? fn_Open_File_Identity(::fileno(fp_)) : File_Identity{};
}

void Text_In::Close() {
    if (fp_ == nullptr) return;
    std::fclose(fp_);
    fp_ = nullptr;
}

void Text_In::Rewind() {
    i_Lines_Read_ = 0;
    if (fp_ != nullptr) std::rewind(fp_);
}

std::int64_t Text_In::Size() const {
    if (fp_ == nullptr) return -1;
    const long i_Here = std::ftell(fp_);
    if (i_Here < 0 || std::fseek(fp_, 0, SEEK_END) != 0) return -1;
    const long i_End = std::ftell(fp_);
    std::fseek(fp_, i_Here, SEEK_SET);
    return i_End;
}

bool Text_In::At_End() {
    if (fp_ == nullptr) return true;
    const int c = std::fgetc(fp_);
    if (c == EOF) return true;
    std::ungetc(c, fp_);
    return false;
}

Read_Status Text_In::Read_Line(std::string& c_Line) {
    c_Line.clear();
    if (fp_ == nullptr) return Read_Status::Error;
    int c = std::fgetc(fp_);
    if (c == EOF) return std::ferror(fp_) ? Read_Status::Error : Read_Status::End_Of_File;
    while (c != EOF && c != '\n') {
        // One character more than the limit, to tell a line of exactly the
        // limit (with its CR) from a longer one.
        if (c_Line.size() > Max_Text_Line_Length) {
            std::ungetc(c, fp_);
            c_Line.resize(Max_Text_Line_Length);
            ++i_Lines_Read_;
            return Read_Status::Too_Long;
        }
        c_Line.push_back(static_cast<char>(c));
        c = std::fgetc(fp_);
    }
    if (std::ferror(fp_)) return Read_Status::Error;
    if (!c_Line.empty() && c_Line.back() == '\r') c_Line.pop_back();
    if (c_Line.size() > Max_Text_Line_Length) {
        c_Line.resize(Max_Text_Line_Length);
        ++i_Lines_Read_;
        return Read_Status::Too_Long;
    }
    ++i_Lines_Read_;
    return Read_Status::Ok;
}

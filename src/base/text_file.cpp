// Sequential text files: buffered CR LF output and line input.
#include "base/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t Flush_Threshold = 1 << 16;  // bytes buffered before a write
}

Text_Out::~Text_Out() { Close(); }

bool Text_Out::Open(const std::string& c_Path, char c_Decimal_Symbol) {
    Close();
    c_Buffer_.clear();
    c_Line_.clear();
    b_Line_Open_ = false;
    c_Decimal_ = c_Decimal_Symbol;
    fp_ = std::fopen(c_Path.c_str(), "wb");
    return fp_ != nullptr;
}

void Text_Out::Close() {
    if (fp_ == nullptr) return;
    if (b_Line_Open_) End_Line();
    Flush_Buffer();
    std::fclose(fp_);
    fp_ = nullptr;
}

void Text_Out::Rewind() {
    c_Buffer_.clear();
    c_Line_.clear();
    b_Line_Open_ = false;
    if (fp_ == nullptr) return;
    // The file is cut to zero length in place: the run keeps its one open
    // of the file.
    std::fflush(fp_);
    if (::ftruncate(::fileno(fp_), 0) == 0) std::rewind(fp_);
}

void Text_Out::Put(std::string_view c_Piece) {
    c_Line_.append(c_Piece);
    b_Line_Open_ = true;
}

void Text_Out::End_Line() {
    if (fp_ != nullptr) {
        c_Buffer_.append(c_Line_);
        c_Buffer_.append("\r\n");
        if (c_Buffer_.size() >= Flush_Threshold) Flush_Buffer();
    } else if (b_Stderr_When_Closed_) {
        std::fwrite(c_Line_.data(), 1, c_Line_.size(), stderr);
        std::fputc('\n', stderr);
    }
    c_Line_.clear();
    b_Line_Open_ = false;
}

void Text_Out::Flush_Buffer() {
    if (fp_ != nullptr && !c_Buffer_.empty()) {
        std::fwrite(c_Buffer_.data(), 1, c_Buffer_.size(), fp_);
    }
    c_Buffer_.clear();
}

Text_In::~Text_In() { Close(); }

bool Text_In::Open(const std::string& c_Path) {
    Close();
    i_Lines_Read_ = 0;
    // Only a regular file (or a device such as a pipe) is read; a folder opens
    // on some systems but cannot be read as text.
    struct stat st {};
    if (::stat(c_Path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    fp_ = std::fopen(c_Path.c_str(), "rb");
    return fp_ != nullptr;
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
        c_Line.push_back(static_cast<char>(c));
        c = std::fgetc(fp_);
    }
    if (std::ferror(fp_)) return Read_Status::Error;
    if (!c_Line.empty() && c_Line.back() == '\r') c_Line.pop_back();
    ++i_Lines_Read_;
    return Read_Status::Ok;
}

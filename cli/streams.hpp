// Where the command line reads and writes: byte sources and sinks over file
// descriptors or strings, and the output buffer that writes whole rows in
// blocks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orbitry::cli {

// Bytes in. read returns the bytes it placed (0 at the end of the input) or
// -1 on an error, with error() then the system's error number.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual long read(char* into, std::size_t room) = 0;
    virtual int error() const { return 0; }
};

// Bytes out. write places all of text or returns false (error() then says
// why).
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(std::string_view text) = 0;
    virtual int error() const { return 0; }
};

// A source over an open file descriptor; a read waits for what is there,
// not for a whole block, so a pipe's lines come as they are written.
class FdSource : public ByteSource {
public:
    explicit FdSource(int fd) : fd_(fd) {}
    long read(char* into, std::size_t room) override;
    int error() const override { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// A sink over an open file descriptor; short writes are carried on.
class FdSink : public ByteSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool write(std::string_view text) override;
    int error() const override { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// A file opened for reading, closed at the end of its life.
class InputFile {
public:
    // Opens path; on failure fd() is -1 and error() says why (EISDIR for a
    // folder, on every system).
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    int fd() const { return fd_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
};

// The system's text for an error number.
std::string error_text(int error);

// A source over a string, handing out at most chunk bytes a read (to show
// how records that straddle reads are put together).
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string text, std::size_t chunk = 65536)
        : text_(std::move(text)), chunk_(chunk) {}
    long read(char* into, std::size_t room) override;

private:
    std::string text_;
    std::size_t at_ = 0;
    std::size_t chunk_;
};

// A sink into a string, failing every write after fail_after writes (to
// show a full disk).
class StringSink : public ByteSink {
public:
    explicit StringSink(std::size_t fail_after = static_cast<std::size_t>(-1))
        : fail_after_(fail_after) {}
    bool write(std::string_view text) override;
    int error() const override { return failed_ ? 28 : 0; }  // ENOSPC
    const std::string& text() const { return text_; }
    std::size_t writes() const { return writes_; }

private:
    std::string text_;
    std::size_t fail_after_;
    std::size_t writes_ = 0;
    bool failed_ = false;
};

// Output rows gathered and written in blocks: a row is put into the buffer
// whole (begin_row, then end_row with where it ends) and the buffer is
// written once it holds a block, when the program is about to wait for
// input, and at the end. A row is never split between two writes of the
// buffer, and once a write has failed nothing more is written.
class OutputBuffer {
public:
    static constexpr std::size_t kBlock = 64 * 1024;

    explicit OutputBuffer(ByteSink& sink);

    // Room for a row of at most most bytes: put it there, then end_row.
    char* begin_row(std::size_t most);
    // The row begun ends at end: it will be written.
    void end_row(char* end);
    // A whole row at once.
    void add_row(std::string_view text);
    // Write every complete row now. Returns false once a write has failed.
    bool flush();
    bool failed() const { return failed_; }
    int error() const { return sink_.error(); }

private:
    ByteSink& sink_;
    std::unique_ptr<char[]> buf_;
    std::size_t capacity_;
    std::size_t size_ = 0;  // the complete rows
    bool failed_ = false;
};

// A source that writes out's complete rows before each read, so that no row
// already made waits while the program waits for more input.
class FlushingSource : public ByteSource {
public:
    FlushingSource(ByteSource& in, OutputBuffer& out) : in_(in), out_(out) {}
    long read(char* into, std::size_t room) override {
        out_.flush();
        return in_.read(into, room);
    }
    int error() const override { return in_.error(); }

private:
    ByteSource& in_;
    OutputBuffer& out_;
};

}  // namespace orbitry::cli

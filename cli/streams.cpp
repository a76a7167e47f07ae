// Reading and writing file descriptors (POSIX, or the C runtime's on
// Windows), string sources and sinks, and the block-writing output buffer.
#include "streams.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orbitry::cli {

namespace {

#ifdef _WIN32
long system_read(int fd, char* into, std::size_t room) {
    // _read takes an unsigned count but returns an int, so a request is capped at 1 GiB; callers
    // loop and ask again for the rest.
    return _read(fd, into, static_cast<unsigned>(room > 1u << 30 ? 1u << 30 : room));
}
long system_write(int fd, const char* from, std::size_t size) {
    return _write(fd, from, static_cast<unsigned>(size > 1u << 30 ? 1u << 30 : size));
}
// Binary mode keeps the C runtime from turning CR LF into LF and from taking Ctrl-Z as the end of
// the file.
int system_open(const char* path) { return _open(path, _O_RDONLY | _O_BINARY); }
// A path that cannot be examined counts as no folder, which leaves the open to report the reason.
bool system_is_folder(const char* path) {
    struct _stat64 st {};
    return _stat64(path, &st) == 0 && (st.st_mode & _S_IFDIR) != 0;
}
void system_close(int fd) { _close(fd); }
#else
long system_read(int fd, char* into, std::size_t room) { return ::read(fd, into, room); }
long system_write(int fd, const char* from, std::size_t size) { return ::write(fd, from, size); }
int system_open(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); }
bool system_is_folder(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}
void system_close(int fd) { ::close(fd); }
#endif

}  // namespace

long FdSource::read(char* into, std::size_t room) {
    for (;;) {
        // A short read is returned as it is; only a read interrupted by a signal is tried again.
        const long got = system_read(fd_, into, room);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        error_ = errno;
        return -1;
    }
}

bool FdSink::write(std::string_view text) {
    while (!text.empty()) {
        const long put = system_write(fd_, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        // Nothing written without an error is treated as a full disk; going round again could loop
        // for ever.
        if (put == 0) {
            error_ = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

InputFile::InputFile(const std::string& path) {
    // A folder is refused alike everywhere: POSIX opens it and fails the
    // read, Windows refuses to open it at all.
    if (system_is_folder(path.c_str())) {
        error_ = EISDIR;
        return;
    }
    fd_ = system_open(path.c_str());
    if (fd_ < 0) error_ = errno;
}

InputFile::~InputFile() {
    if (fd_ >= 0) system_close(fd_);
}

std::string error_text(int error) { return std::strerror(error); }

long StringSource::read(char* into, std::size_t room) {
    // At the end of the text the last term is 0, which is the end of input to the caller.
    const std::size_t n = std::min({room, chunk_, text_.size() - at_});
    std::memcpy(into, text_.data() + at_, n);
    at_ += n;
    return static_cast<long>(n);
}

bool StringSink::write(std::string_view text) {
    // With fail_after_ 2, two writes succeed and the third and all later ones fail.
    if (failed_ || writes_ >= fail_after_) {
        failed_ = true;
        return false;
    }
    ++writes_;
    text_.append(text);
    return true;
}

// Two blocks, because fewer than kBlock bytes remain after each end_row: a row of up to one block
// fits without growing.
OutputBuffer::OutputBuffer(ByteSink& sink)
    : sink_(sink), buf_(new char[2 * kBlock]), capacity_(2 * kBlock) {}

// The pointer holds until the next begin_row, which may move the buffer. With 65,000 bytes held
// and most 100,000, 165,000 exceeds 131,072 and the capacity becomes 230,536.
char* OutputBuffer::begin_row(std::size_t most) {
    if (size_ + most > capacity_) {
        // A row past the block: the buffer grows to hold it, once.
        const std::size_t capacity = size_ + most + kBlock;
        std::unique_ptr<char[]> bigger(new char[capacity]);
        std::memcpy(bigger.get(), buf_.get(), size_);
        buf_ = std::move(bigger);
        capacity_ = capacity;
    }
    return buf_.get() + size_;
}

void OutputBuffer::end_row(char* end) {
    // end must point into the room begin_row gave.
    size_ = static_cast<std::size_t>(end - buf_.get());
    if (size_ >= kBlock) flush();
}

void OutputBuffer::add_row(std::string_view text) {
    char* to = begin_row(text.size());
    std::memcpy(to, text.data(), text.size());
    end_row(to + text.size());
}

bool OutputBuffer::flush() {
    if (size_ > 0 && !failed_ && !sink_.write(std::string_view(buf_.get(), size_))) failed_ = true;
    // Emptied even after a failure: the rows are dropped, so the buffer does not keep filling
    // while the caller has yet to notice.
    size_ = 0;
    return !failed_;
}

}  // namespace orbitry::cli

/*
 * Ties a file descriptor to an object's life, and carries reads and writes on through short counts
 * and interruptions. A failed opening leaves the descriptor negative, and the system calls then
 * fail in turn. The two number readers work on bytes already in memory.
 */
#include "host/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pemberlin {
namespace {

// `char` may be signed, so without the cast a byte of 0xFF would widen to a huge number.
std::size_t byteAt(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

} // namespace

// Without O_NONBLOCK, a pipe that stands where a file is expected would hang the game.
File::File(const std::string& path, int flags)
    : descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {}

File::File(const std::string& path) : File(path, O_RDONLY) {}

File::~File() {
    if (*this) {
        ::close(descriptor);
    }
}

std::size_t File::size() const {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

std::string File::read(std::size_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(descriptor, &bytes[done], count - done, static_cast<off_t>(offset + done));
        // Only an interrupted call is tried again. The end of the file or another error ends the
        // loop, and what was read so far is returned.
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    bytes.resize(done);
    return bytes;
}

bool File::write(std::string_view content) const {
    while (!content.empty()) {
        const ssize_t put = ::write(descriptor, content.data(), content.size());
        if (put > 0) {
            content.remove_prefix(static_cast<std::size_t>(put));
        } else if (put == 0 || errno != EINTR) {
            return false;
        }
    }
    // Empty content never enters the loop, so this is what reports a file that is not open.
    return static_cast<bool>(*this);
}

bool File::sync() const {
    return ::fsync(descriptor) == 0;
}

void File::lock() const {
    ::flock(descriptor, LOCK_EX);
}

std::size_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes 01 02 give 1 * 256 + 2 = 258; `littleEndian` starts from the last byte and
        // makes 513 of them.
        value = value << 8U | byteAt(bytes, offset + i);
    }
    return value;
}

std::size_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        value = value << 8U | byteAt(bytes, offset + i - 1);
    }
    return value;
}

} // namespace pemberlin

// An open file that closes itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pemberlin {

/// A file that could not be opened is false, reads as empty and takes no writes.
class File {
public:
    /// `flags` are those of open(2).
    File(const std::string& path, int flags);
    explicit File(const std::string& path);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    explicit operator bool() const { return descriptor >= 0; }

    std::size_t size() const;

    /// Fewer bytes than asked for where the file ends.
    std::string read(std::size_t offset, std::size_t count) const;

    bool write(std::string_view content) const;

    /// Returns when the file, or a folder's list of names, is on the disk.
    bool sync() const;

    /// Waits until no other process holds the file, and holds it until it is closed.
    void lock() const;

private:
    int descriptor;
};

/// The unsigned number in `count` bytes of a file's header; bytes beyond its end count as 0.
std::size_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count);
std::size_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t count);

} // namespace pemberlin

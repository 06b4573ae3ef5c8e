// The pictures' files on a POSIX system.
#include "picture_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {
namespace {

// Why a file could not be looked at, in the player's words.
std::string why_unseen(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return file_answer::missing;
    case ELOOP: return file_answer::loop;
    // A folder over the network that lost its server, or the page's copy
    // of a picture its site could not send.
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENOTCONN:
    case ETIMEDOUT: return file_answer::unfetched;
    default: return file_answer::unreadable;
    }
}

FileFacts facts_of(const struct stat& st)
{
    using Kind = FileFacts::Kind;
    return {S_ISDIR(st.st_mode) ? Kind::folder : S_ISREG(st.st_mode) ? Kind::regular : Kind::other,
            std::uint64_t(st.st_size)};
}

// All `size` bytes, or why not: a file that shrank meanwhile is not read.
std::string read_all(int fd, std::size_t size, std::vector<unsigned char>& bytes)
{
    bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return file_answer::unreadable;
        got += std::size_t(n);
    }
    return {};
}

}  // namespace

std::string read_picture_file(const std::string& file, std::vector<unsigned char>& bytes)
{
    // Looked at before it is opened.
    struct stat st;
    if (::stat(file.c_str(), &st) != 0)
        return why_unseen(errno);
    if (std::string why = refusal(facts_of(st)); !why.empty())
        return why;
    // The file may have been swapped since: look again at what was opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return file_answer::unreadable;
    std::string why = ::fstat(fd, &st) != 0 ? file_answer::unreadable : refusal(facts_of(st));
    if (why.empty())
        why = read_all(fd, std::size_t(st.st_size), bytes);
    ::close(fd);
    return why;
}

}  // namespace forms

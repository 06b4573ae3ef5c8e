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

// An open picture file, read where the decoder asks: a file that shrank
// meanwhile is not read.
class Opened : public PictureBytes {
public:
    Opened(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ~Opened() override { ::close(fd_); }
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t at, std::span<unsigned char> into) override
    {
        std::size_t got = 0;
        while (got < into.size()) {
            const ssize_t n = ::pread(fd_, into.data() + got, into.size() - got, off_t(at + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return file_answer::unreadable;
            got += std::size_t(n);
        }
        return {};
    }

private:
    int fd_;
    std::uint64_t size_;
};

}  // namespace

std::unique_ptr<PictureBytes> open_picture_file(const std::string& file, std::string& why)
{
    // Looked at before it is opened.
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        why = why_unseen(errno);
        return nullptr;
    }
    if (why = refusal(facts_of(st)); !why.empty())
        return nullptr;
    // The file may have been swapped since: look again at what was opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = file_answer::unreadable;
        return nullptr;
    }
    why = ::fstat(fd, &st) != 0 ? file_answer::unreadable : refusal(facts_of(st));
    if (!why.empty()) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<Opened>(fd, std::uint64_t(st.st_size));
}

}  // namespace forms

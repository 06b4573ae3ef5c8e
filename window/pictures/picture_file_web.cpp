// The page's pictures: the site's files that the page fetched as it
// started (page.js), read where the decoder asks, and the folder they are
// in named by the site's address.  The page has no other files: the game
// reads its pictures from the site's folder, its working folder.
#include "picture_file.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>

// The page's side (page.js): a file opened by its name in the site's
// folder, as a number to read it by, or what it is instead; its bytes
// from `at` on; and its end.
EM_JS(int, js_open_file, (const char* name, double* size), {
    return Page.open(UTF8ToString(name), size);
});
EM_JS(void, js_read_file, (int file, double at, unsigned char* into, int length), {
    Page.read(file, at, into, length);
});
EM_JS(void, js_close_file, (int file), { Page.close(file); });

EM_JS(char*, js_site, (), {
    var folder = document.baseURI.replace(/[?#].*$/, "").replace(/[^/]*$/, "");
    var bytes = lengthBytesUTF8(folder) + 1, at = _malloc(bytes);
    stringToUTF8(folder, at, bytes);
    return at;
});

namespace forms {
namespace {

namespace fs = std::filesystem;

// The site's folder, as the program names the working folder.
const fs::path site_folder = "/site";

// What js_open_file tells instead of a file's number.
enum Unopened { missing = -1, unfetched = -2, folder = -3 };

// `path`, relative to the site's folder or whole, as a path inside that
// folder ("." for the folder itself), or empty where it leads out of it.
fs::path in_site(const fs::path& path)
{
    const fs::path inside = (site_folder / path).lexically_normal().lexically_relative(site_folder);
    return inside.empty() || *inside.begin() == ".." ? fs::path() : inside;
}

// `file` by its path inside the site's folder, or "" outside it.  The
// game's own names, opened at every load, are the file's name alone,
// which needs no working out.
std::string inside_site(const std::string& file)
{
    if (file.find('/') == std::string::npos && file != "." && file != ".." && !file.empty())
        return file;
    return in_site(file).generic_string();
}

// The folder of the site the page came from, as the player knows it.
std::string site()
{
    char* folder = js_site();
    std::string s(folder);
    std::free(folder);
    return s;
}

class Opened : public PictureBytes {
public:
    Opened(int file, std::uint64_t size) : file_(file), size_(size) {}
    ~Opened() override { js_close_file(file_); }
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t at, std::span<unsigned char> into) override
    {
        js_read_file(file_, double(at), into.data(), int(into.size()));
        return {};
    }

private:
    int file_;
    std::uint64_t size_;
};

}  // namespace

// A file of the site is known to the player, with any folder in it, by
// the site's address.  A path out of the site goes by its own path.
std::string picture_folder(const std::string& file)
{
    const fs::path folder = (site_folder / file).parent_path().lexically_normal();
    const fs::path inside = in_site(folder);
    if (inside.empty())
        return folder.string();
    return site() + (inside == "." ? "" : inside.generic_string() + "/");
}

std::unique_ptr<PictureBytes> open_picture_file(const std::string& file, std::string& why)
{
    const std::string name = inside_site(file);
    double size = 0;
    const int opened = name.empty() ? missing : js_open_file(name.c_str(), &size);
    switch (opened) {
    case missing: why = file_answer::missing; return nullptr;
    case unfetched: why = file_answer::unfetched; return nullptr;
    case folder: why = refusal({FileFacts::Kind::folder, 0}); return nullptr;
    default: break;
    }
    if (why = refusal({FileFacts::Kind::regular, std::uint64_t(size)}); !why.empty()) {
        js_close_file(opened);
        return nullptr;
    }
    return std::make_unique<Opened>(opened, std::uint64_t(size));
}

}  // namespace forms

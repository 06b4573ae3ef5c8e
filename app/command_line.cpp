#include "command_line.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* help =
    "Usage: mrwuzzet [--pictures FOLDER]\n"
    APP_NAME ", a reflex game: " APP_SUMMARY_PHRASE ".\n"
    "\n"
    "  --pictures FOLDER  play the pictures nowuzzet.bmp, wuzzet.bmp and win.bmp\n"
    "                     of FOLDER in place of the installed ones\n"
    "  --help             show this help and end\n"
    "  --version          show the version and end\n";

CommandLine wrong(const std::string& what)
{
    std::fprintf(stderr, "mrwuzzet: %s (mrwuzzet --help tells the options)\n", what.c_str());
    return {2, {}};
}

}  // namespace

CommandLine read_command_line(int argc, char** argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(help, stdout);
            return {0, {}};
        }
        if (arg == "--version") {
            std::printf("mrwuzzet %s\n", MRWUZZET_VERSION);
            return {0, {}};
        }
        if (arg == "--pictures") {
            if (i + 1 == argc)
                return wrong("--pictures needs a folder");
            line.pictures = argv[++i];
        } else if (arg.starts_with("--pictures=")) {
            line.pictures = arg.substr(arg.find('=') + 1);
        } else if (arg.starts_with("-")) {
            return wrong("unknown option " + std::string(arg));
        } else {
            return wrong("unexpected argument " + std::string(arg));
        }
        if (line.pictures.empty())
            return wrong("--pictures needs a folder");
    }
    return line;
}

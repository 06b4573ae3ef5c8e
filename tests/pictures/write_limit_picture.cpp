// Writes a picture at the limits for the real-window scenarios:
//   write_limit_picture rows|runs FILE
// rows: 4000 x 4000 at 24 bits, uncompressed, 48 MB; runs: 4000 x 4000
// run-length coded, under 1 KB.
#include "limit_pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "rows" && kind != "runs") {
        std::fprintf(stderr, "usage: %s rows|runs FILE\n", argv[0]);
        return 2;
    }
    write_file(argv[2], kind == "rows" ? limits::uncompressed() : limits::run_length());
    return 0;
}

// Writes the fuzzing's large seeds, made at each run rather than kept:
// one file of each kind past the size that is read whole, so that the
// fuzzing starts on the way a large file is read.
//   write_seeds FOLDER
#include "bmp.h"
#include "bmp_maker.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const NamedForm& kind : every_kind())
        write_file(std::string(argv[1]) + "/large_" + kind.name + ".bmp",
                   patterned_past(kind.form, forms::whole_file_bytes));
    return 0;
}

// The design's art by the name of its files (art.cmake), which the page
// fetches it by.
#pragma once

#include "art_list.h"
#include "design.h"

namespace forms::art {

// "" for Art::none.
inline const char* name_of(design::Art a)
{
    switch (a) {
#define NAMED(name) \
    case design::Art::name: return #name;
        ART_CARRIED(NAMED)
#undef NAMED
    case design::Art::none: break;
    }
    return "";
}

}  // namespace forms::art

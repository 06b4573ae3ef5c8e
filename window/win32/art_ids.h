// Resource numbers of the art built into the program (art.rc).  The globe
// has the lowest, so that it is the program file's own icon too.
#pragma once

#define ART_GLOBE 1
#define ART_HEART 2
#define ART_STARTUP 3

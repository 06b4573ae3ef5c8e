// Resource numbers of the art built into the program (art.rc).  The globe
// has the lowest, so that it is the program file's own icon too.
#pragma once

#define ART_GLOBE 1
#define ART_HEART 2
#define ART_STARTUP 3
// Drawn at twice the size, for dense screens.
#define ART_GLOBE_2X 4
#define ART_HEART_2X 5
#define ART_STARTUP_2X 6

// Resource numbers of the art built into the program (art.rc).
#pragma once

#define ART_GLOBE 1
#define ART_HEART 2
#define ART_STARTUP 3
// Drawn at twice the size, for dense screens.
#define ART_GLOBE_2X 4
#define ART_HEART_2X 5
#define ART_STARTUP_2X 6

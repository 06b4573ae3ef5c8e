// A deflate stream that codes runs of repeated pixels, with deflate's
// fixed codes: large flat icons shrink to a few kilobytes without a
// compression library.
#pragma once

#include "dib.h"

// `data` as one fixed-code deflate block, each run of bytes that repeats
// the bytes `distance` back coded as a match.
Bytes deflate_runs(const Bytes& data, unsigned distance);

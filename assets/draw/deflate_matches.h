// A deflate stream with deflate's fixed codes, each string of bytes seen
// earlier in the last 32 KiB coded as a match: the page's pictures shrink
// to what a compression library would make of them, within a tenth,
// without one.
#pragma once

#include "dib.h"

// `data` as one fixed-code deflate block.
Bytes deflate_matches(const Bytes& data);

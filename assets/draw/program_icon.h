// The Windows program file's icon, which the shell shows for the program,
// its shortcuts and its setup: the globe at every size the shell asks for,
// from 16 to 256 pixels, in 32-bit colour with an alpha channel.
#pragma once

#include "dib.h"

Bytes program_icon_file();

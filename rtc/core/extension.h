// Mirelta as the glue knows it (core/extension.cpp): lines begin
// "\nMirelta:-", and a reader prints a line when its argument does not
// convert.
#pragma once

#include "glue/extension.h"

// Prefix of every command line; the formats of their own name it.
constexpr const char* kPrefix = "Mirelta:";

using fre::guardedEntry;
using fre::printLine;

// Quillora as the glue knows it (core/extension.cpp): lines begin
// "\nQuillora:,", and readers are silent when an argument does not convert.
#pragma once

#include "glue/extension.h"

constexpr const char* kPrefix = "Quillora:";

using fre::guardedEntry;

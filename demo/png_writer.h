#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a frame in the extension's layout (B, G, R, A per pixel, rows top
// to bottom) as an RGBA PNG. False on any failure.
bool writeArgbPng(const std::string& path, const std::vector<uint8_t>& bgra, uint32_t width, uint32_t height);

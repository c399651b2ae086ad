#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Sdl {

// Reads a PNG into rows of 0xAARRGGBB pixels from the top, for checks of screenshots. On
// failure returns false and sets `error` to a message that names the file.
bool ReadPng(const std::string& file, std::vector<uint32_t>& pixels, int& width, int& height, std::string& error);

} // namespace Platform::Sdl

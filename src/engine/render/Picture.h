#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Vorlan {

/// A picture decoded from a downloaded file, as RGBA bytes with rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Decodes a PNG or JPEG file held in memory. None for anything else, for a damaged file, and
/// for a picture wider or taller than `maxSide` pixels, since the bytes came from outside.
std::optional<Picture> DecodePicture(std::string_view bytes, int maxSide = 4096);

} // namespace Vorlan

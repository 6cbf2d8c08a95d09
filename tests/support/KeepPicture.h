#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

/// Writes a test's picture to `$VORLAN_PICTURES/<name>.png` when that names a folder, so that it
/// can be looked at; does nothing otherwise.
inline void KeepPicture(const std::string& name, int width, int height,
                        const std::vector<uint8_t>& rgba) {
    if (const char* folder = std::getenv("VORLAN_PICTURES"))
        Vorlan::WritePng(std::string(folder) + "/" + name + ".png", width, height, rgba);
}

/*
 * Loads an SVG sprite by keeping its raw text and reading from it the size and the optional
 * nine-slice borders. librsvg parses the text here just to reject a broken file and to find the
 * pixel size; failures leave as ContentError with the sprite's path.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Strings.h"

#include <librsvg/rsvg.h>

#include <regex>

namespace Vorlan {

VORLAN_ASSET(Sprite, "sprites", ".svg");

void Sprite::Load(const AssetFile& file) {
    _name = file.name;
    _svg = file.bytes;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_svg.data()),
                                                   _svg.size(), &error);
    if (!handle) {
        const std::string message = error ? error->message : "not an SVG file";
        // The message was copied into a string above, so the error can be freed before the throw.
        g_clear_error(&error);
        throw ContentError("sprites/" + _name + ".svg: " + message);
    }
    double width = 0, height = 0;
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    // Released before the checks below, which may throw, so no path out leaks the handle.
    g_object_unref(handle);
    if (!sized || width <= 0 || height <= 0)
        throw ContentError("sprites/" + _name + ".svg: the root needs a width and a height");
    _size = {float(width), float(height)};

    // Searches the raw text and takes the first match; the value must stand in double quotes.
    // Empty parts are skipped, so repeated spaces between numbers do no harm.
    static const std::regex slice(R"(data-slice\s*=\s*"([^"]*)\")");
    std::smatch match;
    if (std::regex_search(_svg, match, slice)) {
        std::vector<float> numbers;
        for (const std::string& part : Strings::Split(match[1].str(), ' '))
            if (!part.empty())
                numbers.push_back(std::strtof(part.c_str(), nullptr));
        if (numbers.size() == 1)
            _slice = {numbers[0], numbers[0], numbers[0], numbers[0]};
        else if (numbers.size() == 4)
            _slice = {numbers[0], numbers[1], numbers[2], numbers[3]};
        else
            throw ContentError("sprites/" + _name +
                               ".svg: data-slice takes one number or four (left bottom right top)");
    }
}

} // namespace Vorlan

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Vorlan {

/// A linked GLSL ES program and the places of its uniforms, each looked up once. Needs a current
/// context; throws `std::runtime_error` with the driver's log when a shader does not build.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;

    void Use() const;
    /// -1 for a uniform that the program does not use.
    int32_t operator[](std::string_view uniform);

private:
    uint32_t _id = 0;
    std::map<std::string, int32_t, std::less<>> _locations;
};

/// Linear filtering and clamped edges for the texture bound to `GL_TEXTURE_2D`.
void SetLinearClamped();

} // namespace Vorlan

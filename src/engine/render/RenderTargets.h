#pragma once

#include <cstdint>

namespace Vorlan {

/// A depth texture that a sun's shadow is drawn into, and sampled with comparison.
struct ShadowMap {
    uint32_t texture = 0, framebuffer = 0;
    int size = 0;

    /// Makes it `newSize` texels on a side, keeping it when it is that already.
    void Make(int newSize);
    void Free();
};

/// Where screen cameras draw when edges are smoothed: a multisampled colour and depth buffer,
/// resolved into the screen once they have all drawn.
class MultisampleTarget {
public:
    ~MultisampleTarget() { Free(); }

    /// 0, the screen itself, for one sample; else this target, made at the given size.
    uint32_t Framebuffer(int samples, int width, int height);
    void Free();

private:
    uint32_t _framebuffer = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0, _samples = 0;
};

} // namespace Vorlan

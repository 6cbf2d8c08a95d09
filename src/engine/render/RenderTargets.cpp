/*
 * Makes and frees the OpenGL objects behind a shadow map and a multisampled framebuffer, and
 * remakes them only when the size or sample count changes. A handle of 0 means that nothing is
 * made. Making a target leaves its framebuffer bound, while a call that finds it already made
 * binds nothing, so callers cannot count on the binding.
 */
#include "engine/render/RenderTargets.h"

#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Vorlan {

void ShadowMap::Make(int newSize) {
    if (size == newSize)
        return;
    Free();
    size = newSize;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    SetLinearClamped();
    // With comparison on, a lookup through a shadow sampler returns the result of the depth test,
    // not the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::Free() {
    if (texture) {
        glDeleteTextures(1, &texture);
        glDeleteFramebuffers(1, &framebuffer);
    }
    texture = framebuffer = 0;
    // Lets `Make` build again even when asked for the same size.
    size = 0;
}

void MultisampleTarget::Free() {
    if (_framebuffer) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
    }
    _framebuffer = _color = _depth = 0;
}

uint32_t MultisampleTarget::Framebuffer(int samples, int width, int height) {
    if (samples <= 1) {
        Free();
        return 0;
    }
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparison with `_samples`: asking for 8 where 4 is the most would
    // otherwise never match, and rebuild on every call.
    samples = std::min(samples, int(most));
    if (_framebuffer && _width == width && _height == height && _samples == samples)
        return _framebuffer;
    Free();
    _width = width, _height = height, _samples = samples;
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    return _framebuffer;
}

} // namespace Vorlan

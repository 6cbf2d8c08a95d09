/*
 * Keeps a colour texture, a depth buffer and the framebuffer that joins them, made when Bind first
 * needs them and not in the constructor. GL names belong to one context, so they are stored with
 * its generation number: Bind forgets names from an earlier context and makes new ones, and
 * Release deletes them just while that context is live. The codec stores the size, depth and name,
 * not the picture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GlProgram.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Vorlan {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : _width(std::clamp(width, 1, 8192)), _height(std::clamp(height, 1, 8192)),
      _depthBits(depthBits), _name(std::move(name)) {
    // The sizes are clamped by now, so 0 by 9000 is named "1x8192".
    if (_name.empty())
        _name = std::to_string(_width) + "x" + std::to_string(_height);
}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
    // Names from a context that is gone could stand for other objects in a new one, so those are
    // zeroed without a delete.
    if (_generation != 0 && _generation == GpuMesh::liveGeneration && _framebuffer) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
    }
    _framebuffer = _color = _depth = 0;
}

void RenderTexture::Bind() {
    if (_generation != GpuMesh::liveGeneration)
        _framebuffer = _color = _depth = 0;
    if (!_framebuffer) {
        _generation = GpuMesh::liveGeneration;
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        SetLinearClamped();
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // Above 24 bits the buffer holds float depth and no stencil. The attachment point below
        // has to follow the same choice, or the framebuffer is incomplete.
        glRenderbufferStorage(GL_RENDERBUFFER,
                              _depthBits > 24 ? GL_DEPTH_COMPONENT32F : GL_DEPTH24_STENCIL8, _width,
                              _height);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER, _depthBits > 24 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
            GL_RENDERBUFFER, _depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

std::vector<uint8_t> RenderTexture::ReadPixels() const {
    if (!_framebuffer || !Renderer::Exists())
        return {};
    return Renderer::Get().ReadPixels(this);
}

void Codec<std::shared_ptr<RenderTexture>>::Read(std::shared_ptr<RenderTexture>& value,
                                                 const Json& json, const ReadContext& context) {
    if (json.IsNull()) {
        value.reset();
        return;
    }
    struct Size {
        int width = 256, height = 256, depth = 24;
        std::string name;
        void Describe(Fields& fields) {
            fields("width", width);
            fields("height", height);
            fields("depth", depth);
            fields("name", name);
        }
    } size;
    ReadJson(size, json, context);
    // Refused here because the constructor would quietly clamp: 9000 would become 8192.
    if (size.width < 1 || size.height < 1 || size.width > 8192 || size.height > 8192)
        throw JsonError("a render texture is 1 to 8192 pixels on a side");
    value = std::make_shared<RenderTexture>(size.width, size.height, size.depth, size.name);
}

Json Codec<std::shared_ptr<RenderTexture>>::Write(const std::shared_ptr<RenderTexture>& value) {
    if (!value)
        return Json();
    return Json{{"width", value->Width()},
                {"height", value->Height()},
                {"depth", value->DepthBits()},
                {"name", value->Name()}};
}

} // namespace Vorlan

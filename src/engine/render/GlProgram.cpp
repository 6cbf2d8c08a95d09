/*
 * Builds a GL program from vertex and fragment source and caches its uniform locations by name.
 * Each compile and the link go through one check, which turns a failure into an exception carrying
 * the log.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace Vorlan {

namespace {

/// Throws with the log of a shader or program whose build failed.
template <class GetValue, class GetLog>
void Check(GLuint id, GLenum status, GetValue getValue, GetLog getLog, const char* what) {
    GLint ok = 0;
    getValue(id, status, &ok);
    if (ok)
        return;
    // Zeroed, so the text ends properly even if nothing is written; a longer log is cut to 2047
    // characters.
    char log[2048] = {};
    getLog(id, sizeof log, nullptr, log);
    throw std::runtime_error(std::string(what) + ": " + log);
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
          "A shader does not compile");
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // GL only marks an attached shader for deletion and frees it along with the program, so the
    // destructor has just the program to delete.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    Check(_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
          "A shader program does not link");
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

void GlProgram::Use() const { glUseProgram(_id); }

int32_t GlProgram::operator[](std::string_view uniform) {
    const auto found = _locations.find(uniform);
    if (found != _locations.end())
        return found->second;
    // GL needs a null-terminated name, which a string_view does not promise. A result of -1 is
    // cached too, so an unused uniform is asked for once.
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_id, name.c_str());
}

void SetLinearClamped() {
    // Uses no mipmaps, so a texture with just its base level can be sampled; GL's default
    // minifying filter would need the whole chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Vorlan

#pragma once

// OpenGL 3.3 core entry points. Mesa's libGL (through GLVND) exports every core function, so the
// prototypes are enough and no loader library is needed.
#ifdef __EMSCRIPTEN__
// In the browser: WebGL 2, which is OpenGL ES 3.0.
#include <GLES3/gl3.h>
// ES draws into a framebuffer's buffers by list.
inline void glDrawBuffer(GLenum buffer) {
    glDrawBuffers(1, &buffer);
}
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace lv {
// The version line every shader starts with; the sources themselves keep to what GLSL 3.30
// and GLSL ES 3.00 share.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
#endif
}  // namespace lv

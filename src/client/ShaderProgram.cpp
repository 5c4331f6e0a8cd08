/*
 * Compiles a vertex and a fragment shader and links them into a GL program that the object owns
 * until it is destroyed. A failure in either step is logged with the given name and leaves
 * program_ at 0. Both stages are compiled before either result is checked, so one run can log the
 * errors of both.
 */
#include "client/ShaderProgram.h"

#include <string_view>

#include "client/Gl.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

// The version line for this GL, then the precisions GLSL ES wants spelled out. Sources that
// bring their own version line are taken as they are.
#ifdef __EMSCRIPTEN__
constexpr const char* kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2DShadow;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

GLuint compile(GLenum kind, const char* source, const char* name, const char* defines) {
    GLuint s = glCreateShader(kind);
    // Looks at the very first characters only. A source with its own version line is passed alone,
    // so `defines` do not reach it.
    const bool ownVersion = std::string_view(source).starts_with("#version");
    // GLSL wants the version line before anything else, and the defines must precede the code that
    // tests them.
    const char* parts[3] = {kHeader, defines, source};
    if (ownVersion) {
        glShaderSource(s, 1, &source, nullptr);
    } else {
        glShaderSource(s, 3, parts, nullptr);
    }
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::warn(std::string("shader ") + name + " did not compile: " + log);
        // The failed shader is dropped here, so callers get either a usable name or 0 and have
        // nothing to clean up.
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* name,
                             const char* defines) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name, defines);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name, defines);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        // Locations take effect at link time, so they are bound before it. Names a shader lacks
        // are ignored, which lets every program share these slots.
        glBindAttribLocation(program_, 0, "aPosition");
        glBindAttribLocation(program_, 1, "aNormal");
        glBindAttribLocation(program_, 2, "aUv");
        glBindAttribLocation(program_, 3, "aColor");
        glBindAttribLocation(program_, 4, "aModel");
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            Log::warn(std::string("shader ") + name + " did not link: " + log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // GL keeps an attached shader until its program goes, so a linked program is unharmed; a stage
    // whose partner failed is freed at once.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

// Gives -1 for a name the linked program does not use; glUniform calls ignore that location.
int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace lv

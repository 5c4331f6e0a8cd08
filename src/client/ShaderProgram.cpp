#include "client/ShaderProgram.h"

#include <string>
#include <string_view>

#include "client/Gl.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

GLuint compile(GLenum kind, const char* source, const char* name) {
    GLuint s = glCreateShader(kind);
    // The version line is this GL's own; a source that brings one has it replaced, and GLSL ES
    // gets the float precision desktop GLSL takes for granted.
    std::string_view body = source;
    if (body.rfind("#version", 0) == 0) {
        const auto end = body.find('\n');
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
    }
    std::string text = kGlslVersion;
    text += "\n";
#ifdef __EMSCRIPTEN__
    text += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#endif
    text += body;
    const char* full = text.c_str();
    glShaderSource(s, 1, &full, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::warn(std::string("shader ") + name + " did not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource,
                             const char* name) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glBindAttribLocation(program_, 0, "aPosition");
        glBindAttribLocation(program_, 1, "aNormal");
        glBindAttribLocation(program_, 2, "aUv");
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
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace lv

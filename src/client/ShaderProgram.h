#pragma once

#include <string>

namespace lv {

// A linked GL program. A shader that fails to compile is logged and leaves the program empty
// (valid() false): the client then skips what it would have drawn instead of crashing.
class ShaderProgram {
public:
    // `defines` ("#define X 1\n" lines) go after the version line of both stages: one source
    // built in several variants.
    ShaderProgram(const char* vertexSource, const char* fragmentSource, const char* name,
                  const char* defines = "");
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool valid() const { return program_ != 0; }
    unsigned id() const { return program_; }
    void use() const;
    int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace lv

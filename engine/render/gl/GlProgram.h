#pragma once
#include <string>

namespace engine {

// A linked vertex + fragment shader program; 0 with `error` set when either fails.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace engine

#pragma once
// Compiling and linking the renderer's GLSL programs, with failures logged (the program then draws
// nothing rather than stopping the game).

#include <epoxy/gl.h>

namespace engine::GlShader {

// A linked program of the two stages; what names it in the log is the caller's label.
GLuint Link(const char* vertexSource, const char* fragmentSource, const char* label);

}  // namespace engine::GlShader

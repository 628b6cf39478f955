#pragma once
// Compiling and linking the renderer's GLSL programs, with failures logged (the program then draws
// nothing rather than stopping the game).

#include <epoxy/gl.h>

namespace engine::GlShader {

// The GLSL dialect every program is written in; the sources leave out their #version line and Link
// puts this one first, so one place says which GL the renderer targets.
inline constexpr const char* kVersionLine = "#version 330 core\n";

// A linked program of the two stages; what names it in the log is the caller's label.
GLuint Link(const char* vertexSource, const char* fragmentSource, const char* label);

}  // namespace engine::GlShader

#pragma once
// Compiling and linking the renderer's GLSL programs, with failures logged (the program then draws
// nothing rather than stopping the game).

#include <epoxy/gl.h>

namespace engine::GlShader {

// The GLSL dialect every program is written in; the sources leave out their #version line and Link
// puts this one first, so one place says which GL the renderer targets. The web build runs on
// WebGL 2, which is GLES 3.0: its fragment stage has no default float precision, so the precision
// line follows (the version line alone also goes to ImGui's backend, whose buffer for it is small).
#ifdef __EMSCRIPTEN__
inline constexpr const char* kVersionLine = "#version 300 es\n";
inline constexpr const char* kPrecisionLine = "precision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kVersionLine = "#version 330 core\n";
inline constexpr const char* kPrecisionLine = "";
#endif

// A linked program of the two stages; what names it in the log is the caller's label.
GLuint Link(const char* vertexSource, const char* fragmentSource, const char* label);

}  // namespace engine::GlShader

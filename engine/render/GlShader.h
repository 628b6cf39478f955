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

// A vertex stage drawing one triangle over the whole target from the vertex index alone (no vertex
// buffer; a vertex array must still be bound), handing the fragment stage v_uv from 0 to 1 across it.
inline constexpr const char* kFullScreenVertex = R"(out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A linked program of the two stages; what names it in the log is the caller's label.
GLuint Link(const char* vertexSource, const char* fragmentSource, const char* label);

}  // namespace engine::GlShader

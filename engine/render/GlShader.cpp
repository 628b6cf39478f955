/*
 * Builds a GL program from two sources, putting the version and precision lines before each.
 * Failures are logged but a program id is returned regardless, so callers get no error value.
 */
#include "engine/render/GlShader.h"

#include "engine/core/Log.h"

namespace engine::GlShader {

namespace {
GLuint Compile(GLenum type, const char* source, const char* label) {
    GLuint s = glCreateShader(type);
    // GLSL wants #version ahead of any other statement, so the order of these parts matters.
    const char* parts[] = {kVersionLine, kPrecisionLine, source};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("{} shader compile failed: {}", label, log);
    }
    return s;
}
}  // namespace

GLuint Link(const char* vertexSource, const char* fragmentSource, const char* label) {
    GLuint p = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, label);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, label);
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("{} shader link failed: {}", label, log);
    }
    return p;
}

}  // namespace engine::GlShader

// The GL of the web build: the browser's WebGL 2, which is OpenGL ES 3.0, under the few names of
// libepoxy the desktop renderer uses. Every ES 3.0 entry point is always there, so nothing is loaded.
#pragma once
#include <GLES3/gl3.h>

#include <cstring>

// ES 3.0, in libepoxy's numbering (major * 10 + minor).
inline int epoxy_gl_version() { return 30; }
inline bool epoxy_is_desktop_gl() { return false; }
// No extension the renderer asks for exists in WebGL 2 (depth clip control among them).
inline bool epoxy_has_gl_extension(const char*) { return false; }

// Never called (the extension is never there), but the renderer names them.
#define GL_LOWER_LEFT 0x8CA1
#define GL_ZERO_TO_ONE 0x935F
#define GL_NEGATIVE_ONE_TO_ONE 0x935E
inline void glClipControl(GLenum, GLenum) {}

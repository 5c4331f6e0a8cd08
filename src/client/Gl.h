#pragma once

// OpenGL 3.3 core entry points. Mesa's libGL (through GLVND) exports every core function, so the
// prototypes are enough and no loader library is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

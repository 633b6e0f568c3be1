// The OpenGL ES 3 calls that the renderer makes, taken from the page's `gl` module, which makes each on the
// canvas's WebGL 2 context. Every source of the web host sees these before its first use of one.
#pragma once

#include <GLES3/gl3.h>

// Names the WebAssembly module and function that a declaration is linked to. The text must match
// the page's name exactly, as the C name plays no part in it.
#define PEMBERLIN_GL(name) __attribute__((import_module("gl"), import_name(name)))

// Each is declared again, as it is, only to be given its import.
// NOLINTBEGIN(readability-redundant-declaration)
extern "C" {
// Takes GL_TEXTURE0 plus the unit, whereas `glBindSampler` takes the bare unit number.
PEMBERLIN_GL("activeTexture") void glActiveTexture(GLenum texture);
PEMBERLIN_GL("attachShader") void glAttachShader(GLuint program, GLuint shader);
PEMBERLIN_GL("bindBuffer") void glBindBuffer(GLenum target, GLuint buffer);
// While bound, a sampler's settings override the texture's own.
PEMBERLIN_GL("bindSampler") void glBindSampler(GLuint unit, GLuint sampler);
PEMBERLIN_GL("bindTexture") void glBindTexture(GLenum target, GLuint texture);
PEMBERLIN_GL("blendFunc") void glBlendFunc(GLenum sfactor, GLenum dfactor);
// `data` is an address in the module's memory.
PEMBERLIN_GL("bufferData") void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
PEMBERLIN_GL("clear") void glClear(GLbitfield mask);
PEMBERLIN_GL("clearColor") void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
// Reports nothing itself. No shader query is declared here, so a failed compilation shows in the
// program's link status.
PEMBERLIN_GL("compileShader") void glCompileShader(GLuint shader);
PEMBERLIN_GL("createProgram") GLuint glCreateProgram();
PEMBERLIN_GL("createShader") GLuint glCreateShader(GLenum type);
PEMBERLIN_GL("deleteBuffers") void glDeleteBuffers(GLsizei n, const GLuint* buffers);
PEMBERLIN_GL("deleteProgram") void glDeleteProgram(GLuint program);
PEMBERLIN_GL("deleteSamplers") void glDeleteSamplers(GLsizei count, const GLuint* samplers);
// A shader still attached to a program lives on until it is detached or the program goes.
PEMBERLIN_GL("deleteShader") void glDeleteShader(GLuint shader);
PEMBERLIN_GL("deleteTextures") void glDeleteTextures(GLsizei n, const GLuint* textures);
PEMBERLIN_GL("disable") void glDisable(GLenum cap);
PEMBERLIN_GL("drawArrays") void glDrawArrays(GLenum mode, GLint first, GLsizei count);
PEMBERLIN_GL("enable") void glEnable(GLenum cap);
PEMBERLIN_GL("enableVertexAttribArray") void glEnableVertexAttribArray(GLuint index);
// WebGL has objects where OpenGL has numbers, so the page has to number them for the module.
PEMBERLIN_GL("genBuffers") void glGenBuffers(GLsizei n, GLuint* buffers);
PEMBERLIN_GL("genSamplers") void glGenSamplers(GLsizei count, GLuint* samplers);
PEMBERLIN_GL("genTextures") void glGenTextures(GLsizei n, GLuint* textures);
PEMBERLIN_GL("getProgramiv") void glGetProgramiv(GLuint program, GLenum pname, GLint* params);
// Gives -1 for a uniform that the linked program does not use, and setting location -1 does
// nothing.
PEMBERLIN_GL("getUniformLocation") GLint glGetUniformLocation(GLuint program, const GLchar* name);
PEMBERLIN_GL("linkProgram") void glLinkProgram(GLuint program);
PEMBERLIN_GL("samplerParameteri") void glSamplerParameteri(GLuint sampler, GLenum pname, GLint param);
// `string` is an array of `count` addresses. Where `length` is null, each text ends at its zero.
PEMBERLIN_GL("shaderSource")
void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length);
PEMBERLIN_GL("texParameteri") void glTexParameteri(GLenum target, GLenum pname, GLint param);
// Fixes the size and the number of levels for good; another size needs a new texture. The pixels
// follow through `glTexSubImage2D`.
PEMBERLIN_GL("texStorage2D")
void glTexStorage2D(GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height);
PEMBERLIN_GL("texSubImage2D")
void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels);
PEMBERLIN_GL("uniform1i") void glUniform1i(GLint location, GLint v0);
// `count` is in vectors, so four floats are read for each.
PEMBERLIN_GL("uniform4fv") void glUniform4fv(GLint location, GLsizei count, const GLfloat* value);
PEMBERLIN_GL("useProgram") void glUseProgram(GLuint program);
// `pointer` is a byte offset into the buffer bound to GL_ARRAY_BUFFER at this call, as WebGL has
// no arrays outside buffers.
PEMBERLIN_GL("vertexAttribPointer")
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer);
// The origin is the lower left corner, not the upper left as on the page.
PEMBERLIN_GL("viewport") void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
}
// NOLINTEND(readability-redundant-declaration)

#undef PEMBERLIN_GL

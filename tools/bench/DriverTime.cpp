// Times the game's calls into the GL driver. The definitions here take the place of the driver's entry points for the
// game's code, and each hands its call on to the driver's own. A call to an entry point missing here would count as the
// game's own time.

#include "bench/Figures.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <chrono>
#include <thread>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace Bench {
namespace {

#if defined(__x86_64__) || defined(__i386__)
/// The processor's time-stamp counter: reading it takes a few cycles. Reading the clock takes many more, and most of
/// them fall outside the span that a timer measures, so they would be counted as the game's own time.
std::uint64_t Ticks()
{
    // The processor may shift neighbouring instructions a little across this reading, since
    // nothing fences it. Only differences between two readings mean anything.
    return __rdtsc();
}

// Finds the length of a tick by reading the clock and the counter on both sides of a sleep. A
// counter at 3 GHz advances by about 60,000,000 in 0.02 seconds, which gives about 3.3e-10 seconds
// per tick. One measurement serves the whole run, so it relies on a counter that keeps a constant
// rate.
double MeasureSecondsPerTick()
{
    using Clock = std::chrono::steady_clock;
    // The clock is read just before the counter at both ends, so that the two spans cover nearly
    // the same stretch of time.
    const Clock::time_point startTime = Clock::now();
    const std::uint64_t startTicks = Ticks();
    // The sleep may last longer than asked. That does not skew the result, because the time that
    // really passed is what gets divided. A much shorter sleep would let the gaps between the
    // readings weigh more.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double seconds = std::chrono::duration<double>(Clock::now() - startTime).count();
    // The counts are subtracted as integers before the conversion. A double holds whole numbers
    // exactly only up to 2^53, which a 3 GHz counter passes after about 35 days.
    return seconds / static_cast<double>(Ticks() - startTicks);
}
#else
// On other processors a tick is one nanosecond of the steady clock, whatever period the clock
// itself uses.
std::uint64_t Ticks()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double MeasureSecondsPerTick()
{
    // Fixed by the cast to nanoseconds in Ticks, so nothing needs measuring; the two must change
    // together.
    return 1e-9;
}
#endif

/// Only the main thread draws.
std::uint64_t driverTicks = 0;

/// The driver's own entry point. Its library is opened by name, since nothing else in the program need link it.
template <class Function>
Function Driver(const char* name)
{
    // There is one handle for each function type, not for each entry point. Opening a library
    // again yields the same loaded copy, and it is never closed, so the pointers taken from it
    // stay valid. RTLD_NOW binds the library's own symbols at loading, which keeps that work out
    // of the timed calls.
    static void* const library = dlopen("libGLESv2.so.2", RTLD_NOW);
    // The lookup goes through the library's handle. A search of the whole program could find the
    // wrapper of the same name defined below, which would then call itself without end.
    void* entry = library ? dlsym(library, name) : nullptr;
    // A library that failed to open ends here too, and the message then names the first entry
    // point asked for.
    if (!entry) {
        fmt::print(stderr, "bench: the driver has no {}\n", name);
        std::abort();
    }
    // Standard C++ leaves this cast from an object pointer to the implementation, but POSIX
    // systems support it for what dlsym returns.
    return reinterpret_cast<Function>(entry);
}

/// Adds the time that it lives to the driver's.
struct DriverTimer {
    // Has to be spelled out, since declaring the copy constructor, even as deleted, takes away the
    // implicit default one.
    DriverTimer() = default;
    // A copy would add the same span a second time when it was destroyed.
    DriverTimer(const DriverTimer&) = delete;
    DriverTimer& operator=(const DriverTimer&) = delete;
    // With a start of 1000 and an end of 1600, this adds 600. The sum is neither atomic nor
    // locked, so a GL call on a second thread would race with it.
    ~DriverTimer() { driverTicks += Ticks() - start; }

    const std::uint64_t start = Ticks();
};

} // namespace

// The total is never reset, so the share of one stretch of work is the difference between two
// calls.
double DriverSeconds()
{
    // Measured at the first call, which on x86 sleeps for some 20 ms. A caller that times
    // something else should make one call beforehand, or the sleep lands in its figure.
    static const double secondsPerTick = MeasureSecondsPerTick();
    return static_cast<double>(driverTicks) * secondsPerTick;
}

} // namespace Bench

// Defines a function under the GL name with C linkage, so that the game's calls bind to it.
// Parameters and arguments arrive in their own parentheses, which lets their commas pass through
// as one macro argument. `#name` turns the name into the string to look up. The pointer is fetched
// once, at the first call, and before the timer starts, so the lookup is not counted as driver
// time. The timer is destroyed after the return expression has run, so the driver's call lies
// inside its span; returning a void expression is allowed, so one body serves every result type.
#define TIMED(Result, name, parameters, arguments)                                                                     \
    extern "C" GL_APICALL Result GL_APIENTRY name parameters                                                           \
    {                                                                                                                  \
        static const auto driver = Bench::Driver<decltype(&name)>(#name);                                              \
        const Bench::DriverTimer timer;                                                                                \
        return driver arguments;                                                                                       \
    }

// The entry points that the engine calls.
TIMED(void, glActiveTexture, (GLenum texture), (texture))
TIMED(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
TIMED(void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
TIMED(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
TIMED(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
TIMED(void, glBindTexture, (GLenum target, GLuint texture), (target, texture))
TIMED(void, glBindVertexArray, (GLuint array), (array))
TIMED(void, glBlendFuncSeparate, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha),
      (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha))
TIMED(void, glBlitFramebuffer,
      (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1,
       GLbitfield mask, GLenum filter),
      (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
TIMED(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
TIMED(void, glClear, (GLbitfield mask), (mask))
TIMED(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
TIMED(void, glCompileShader, (GLuint shader), (shader))
TIMED(GLuint, glCreateProgram, (), ())
TIMED(GLuint, glCreateShader, (GLenum type), (type))
TIMED(void, glCullFace, (GLenum mode), (mode))
TIMED(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
TIMED(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
TIMED(void, glDeleteProgram, (GLuint program), (program))
TIMED(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
TIMED(void, glDeleteShader, (GLuint shader), (shader))
TIMED(void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
TIMED(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))
TIMED(void, glDepthFunc, (GLenum func), (func))
TIMED(void, glDepthMask, (GLboolean flag), (flag))
TIMED(void, glDisable, (GLenum cap), (cap))
TIMED(void, glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices),
      (mode, count, type, indices))
TIMED(void, glEnable, (GLenum cap), (cap))
TIMED(void, glEnableVertexAttribArray, (GLuint index), (index))
TIMED(void, glFinish, (), ())
TIMED(void, glFramebufferRenderbuffer,
      (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),
      (target, attachment, renderbuffertarget, renderbuffer))
TIMED(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),
      (target, attachment, textarget, texture, level))
TIMED(void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
TIMED(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), (n, framebuffers))
TIMED(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
TIMED(void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))
TIMED(void, glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))
TIMED(void, glGenerateMipmap, (GLenum target), (target))
TIMED(void, glGetActiveUniform,
      (GLuint program, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type, GLchar* name),
      (program, index, bufSize, length, size, type, name))
TIMED(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
      (program, bufSize, length, infoLog))
TIMED(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), (program, pname, params))
TIMED(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
      (shader, bufSize, length, infoLog))
TIMED(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint* params), (shader, pname, params))
TIMED(const GLubyte*, glGetString, (GLenum name), (name))
TIMED(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
TIMED(GLboolean, glIsEnabled, (GLenum cap), (cap))
TIMED(void, glLinkProgram, (GLuint program), (program))
TIMED(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
TIMED(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
      (x, y, width, height, format, type, pixels))
TIMED(void, glRenderbufferStorageMultisample,
      (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),
      (target, samples, internalformat, width, height))
TIMED(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
TIMED(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
      (shader, count, string, length))
TIMED(void, glTexImage2D,
      (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format,
       GLenum type, const void* pixels),
      (target, level, internalformat, width, height, border, format, type, pixels))
TIMED(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
TIMED(void, glTexSubImage2D,
      (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format,
       GLenum type, const void* pixels),
      (target, level, xoffset, yoffset, width, height, format, type, pixels))
TIMED(void, glUniform1fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
TIMED(void, glUniform1i, (GLint location, GLint v0), (location, v0))
TIMED(void, glUniform2fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
TIMED(void, glUniform3fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
TIMED(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
TIMED(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
      (location, count, transpose, value))
TIMED(void, glUseProgram, (GLuint program), (program))
TIMED(void, glVertexAttribPointer,
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),
      (index, size, type, normalized, stride, pointer))
TIMED(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

#undef TIMED

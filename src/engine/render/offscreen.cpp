/*
 * Gives tests and tools a drawing context on a small EGL buffer in memory, with no window. Context
 * does the EGL work in its constructor and leaves its handles empty on failure; the Offscreen
 * constructor then finds out through makeCurrent and throws. Once current, ordinary OpenGL ES
 * calls draw into the buffer, and read copies it out.
 */
#include "engine/render/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

struct Offscreen::Context {
    Context(int width, int height) {
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // On an early return surface and context keep their empty values, which makeCurrent
        // reports as false.
        if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &found) ||
            !found)
            return;
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    }
    ~Context() {
        // The context is released first, because EGL puts off destroying a context or surface
        // while it is current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

    bool makeCurrent() const { return context && surface && eglMakeCurrent(display, surface, surface, context); }

    // Member initializers run before the constructor's body, so the display is already there for
    // eglInitialize.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

Offscreen::Offscreen(int width, int height)
    : context_(std::make_unique<Context>(width, height)), width_(width), height_(height) {
    // The member `context_` is complete by now, so throwing here still runs its destructor.
    if (!context_->makeCurrent())
        throw std::runtime_error("Cannot draw off screen: install Mesa's EGL and OpenGL ES 3 drivers.");
}

// Defaulted here, where Context is a complete type, as unique_ptr needs in order to delete it.
Offscreen::~Offscreen() = default;

void Offscreen::finish() const { glFinish(); }

PictureData Offscreen::read() const {
    PictureData picture{width_, height_, std::vector<Pixel>(std::size_t(width_) * std::size_t(height_))};
    // OpenGL hands over the bottom row first, and writePng flips the rows to suit. Four bytes a
    // pixel leave no padding between rows at the default pack alignment.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending can leave any alpha in the buffer; the picture is to be opaque.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace engine

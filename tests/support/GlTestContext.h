// A real OpenGL context for drawing tests, on SDL's offscreen video driver (no display needed).
#pragma once

#include <gtest/gtest.h>

struct SDL_Window;

class GlTestContext {
public:
    // Creates a hidden 1024 x 768 window with the program's pixel format (RGBA8, depth 16,
    // double-buffered compatibility context) and makes its context current. Fails the test if
    // that is impossible.
    GlTestContext(int width = 1024, int height = 768);
    ~GlTestContext();
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

private:
    SDL_Window* m_pWindow;
    void* m_context;
};

// A fixture that gives each test a context of its own, so every test starts from OpenGL's
// initial state.
class GlTest : public ::testing::Test {
protected:
    GlTestContext m_gl;
};

#include "client/SceneTarget.h"

#include <algorithm>

#include "client/Gl.h"

namespace lv {

SceneTarget::~SceneTarget() {
    release();
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void SceneTarget::begin(int width, int height, float scale, int& drawWidth, int& drawHeight) {
    drawWidth = width;
    drawHeight = height;
    offscreen_ = scale < 1.0f && width > 0 && height > 0;
    if (!offscreen_) {
        if (fbo_) release();  // the tier went back to full size
        return;
    }
    drawWidth = std::max(1, static_cast<int>(static_cast<float>(width) * scale + 0.5f));
    drawHeight = std::max(1, static_cast<int>(static_cast<float>(height) * scale + 0.5f));
    if (drawWidth != width_ || drawHeight != height_) {
        // A new window size: buffers of the new size (a resize, not a frame's work).
        release();
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, drawWidth, drawHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, drawWidth, drawHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            // This GL cannot draw offscreen: the scene goes straight to the window.
            release();
            offscreen_ = false;
            drawWidth = width;
            drawHeight = height;
            return;
        }
        width_ = drawWidth;
        height_ = drawHeight;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void SceneTarget::end(int width, int height) {
    if (!offscreen_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

}  // namespace lv

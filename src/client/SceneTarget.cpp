/*
 * Draws the 3D part of a frame into a smaller offscreen buffer and stretches the result over the
 * window. A frame calls begin, draws the scene, then calls end. begin decides whether this frame
 * goes offscreen and leaves the answer in offscreen_ for end, which picks a blit or a textured
 * triangle by windowMultisampled_. The buffers are kept from frame to frame and rebuilt when the
 * scaled size changes. A GL name of 0 means "not there", so releasing twice does no harm.
 */
#include "client/SceneTarget.h"

#include <algorithm>

#include "client/Gl.h"
#include "client/ShaderProgram.h"
#include "engine/core/Log.h"

namespace lv {

namespace {

// A triangle over the whole window, sampling the scene drawn offscreen.
constexpr const char* kCopyVertex = R"(out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
constexpr const char* kCopyFragment = R"(in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace

// Defined here, like the destructor, because the unique_ptr member needs the whole ShaderProgram
// type and the header only declares it.
SceneTarget::SceneTarget() = default;

SceneTarget::~SceneTarget() {
    release();
}

// Zeroing the size makes the next offscreen begin rebuild, as a draw size is at least 1 and so
// can't equal 0.
void SceneTarget::releaseBuffers() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// Needs the GL context. Once it has run, the destructor finds nothing left to delete and makes no
// GL calls. cannotDrawOffscreen_ is kept.
void SceneTarget::release() {
    releaseBuffers();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
    copy_.reset();
}

void SceneTarget::begin(int width, int height, float scale, int& drawWidth, int& drawHeight) {
    drawWidth = width;
    drawHeight = height;
    // A window with no area also takes the direct path, so no buffers are asked for at size zero.
    offscreen_ = scale < 1.0f && width > 0 && height > 0 && !cannotDrawOffscreen_;
    if (!offscreen_) {
        if (fbo_) releaseBuffers();  // back to full size
        return;
    }
    // Rounds to the nearest pixel: 1001 wide at 0.75 is 750.75, and adding 0.5 before the cut
    // gives 751. A tiny scale still leaves one pixel.
    drawWidth = std::max(1, static_cast<int>(static_cast<float>(width) * scale + 0.5f));
    drawHeight = std::max(1, static_cast<int>(static_cast<float>(height) * scale + 0.5f));
    if (drawWidth != width_ || drawHeight != height_) {
        // A new size of window or of scale: buffers of the new size (not every frame's work).
        releaseBuffers();
        // GL_SAMPLE_BUFFERS answers for the framebuffer that is bound, so the window has to be
        // bound before asking.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint sampleBuffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        windowMultisampled_ = sampleBuffers > 0;
        if (windowMultisampled_ && !copy_) {
            copy_ = std::make_unique<ShaderProgram>(kCopyVertex, kCopyFragment, "copy");
            uScene_ = copy_->uniform("uScene");
        }
        // The triangle has no vertex data, but a core profile still wants a vertex array bound to
        // draw.
        if (windowMultisampled_ && !vao_) glGenVertexArrays(1, &vao_);
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawWidth, drawHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, drawWidth, drawHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // On a multisampled window the copy program is as necessary as the buffers: without it end
        // could not show the scene.
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
                              (!windowMultisampled_ || copy_->valid());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            // This GL cannot draw offscreen: the scene goes straight to the window, from now on
            // (trying again every frame would only make and drop buffers).
            Log::warn("the 3D view cannot be drawn offscreen: it is drawn at full size");
            cannotDrawOffscreen_ = true;
            releaseBuffers();
            // Makes end do nothing this frame; the sizes go back to full because they were already
            // scaled above.
            offscreen_ = false;
            drawWidth = width;
            drawHeight = height;
            return;
        }
        // Recorded only once the buffers are complete, so a matching size means usable buffers.
        width_ = drawWidth;
        height_ = drawHeight;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void SceneTarget::end(int width, int height) {
    if (!offscreen_) return;
    // A scissor box left on would clip both the blit and the triangle.
    glDisable(GL_SCISSOR_TEST);
    if (!windowMultisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only colour is copied, so the window's depth buffer does not receive the scene's depth.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The triangle must replace every pixel, whatever depth or colour the window holds. Both tests
    // stay off on return.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    copy_->use();
    glUniform1i(uScene_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3); the part inside the window gets
    // texture coordinates 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace lv

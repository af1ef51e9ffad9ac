/*
 * Draws a DrawList with OpenGL, either into the window or into an off-screen target. Init builds
 * two shader programs, fixed buffers for the primitive meshes and one stream buffer for everything
 * else. RenderFrame and RenderOffscreen both go through Draw, which uploads the list's vertices
 * once, then walks the camera passes and sets the GL state for each item. Pictures and the glyph
 * atlas are uploaded when an item first needs them and kept for later frames. The GL calls, those
 * in the destructor included, need the window's context to be current.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace engine {
namespace {

// Normals go through the inverse transpose of the model matrix, which keeps them perpendicular to
// the surface when the scale differs between axes. Their length may change, so the fragment shader
// normalises them.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(transpose(inverse(uModel))) * aNormal;
  gl_Position = uViewProjection * world;
})";

// uLightDirection is the way the light travels, hence the minus sign. Gloss sets both the
// sharpness and the strength of the highlight: 0 gives exponent 8 and strength 0, so no highlight,
// and 1 gives exponent 64 and strength 0.5. With uLit at 0 the plain colour is written and the
// light is ignored.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uGloss;
uniform int uLit;
out vec4 fragColor;
void main() {
  if (uLit == 0) { fragColor = uColor; return; }
  vec3 n = normalize(vNormal);
  vec3 toLight = -normalize(uLightDirection);
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 h = normalize(toLight + normalize(uEye - vWorld));
  float highlight = pow(max(dot(n, h), 0.0), 8.0 + 56.0 * uGloss) * uGloss * 0.5;
  fragColor = vec4(uColor.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * highlight, uColor.a);
})";

// uUvScale lets vertices carry texture coordinates in pixels: with a scale of 1/256, pixel 64
// becomes 0.25. A scale of 1 passes coordinates through that are already 0..1.
const char* kShapeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uUvScale;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// Texture modes: 0 none, 1 colour image, 2 coverage in the red channel (glyph atlases),
// 3 a soft round spot over the quad's 0..1 coordinates (particles).
const char* kShapeFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextureMode;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  vec4 c = vColor * uTint;
  if (uTextureMode == 1) c *= texture(uTexture, vUv);
  else if (uTextureMode == 2) c.a *= texture(uTexture, vUv).r;
  else if (uTextureMode == 3) c.a *= 1.0 - smoothstep(0.0, 1.0, length(vUv * 2.0 - 1.0));
  fragColor = c;
})";

// This and the next two helpers write to the program in use, so glUseProgram must have been called
// with the same program. GL ignores a name the program does not have.
void SetColor(GLuint program, const char* name, Color c) {
  glUniform4f(glGetUniformLocation(program, name), c.r, c.g, c.b, c.a);
}
void SetVec3(GLuint program, const char* name, Vector3 v) {
  glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z);
}
// Passes the address of the first element, so the sixteen floats must lie together, column by
// column, as GL_FALSE means no transposing.
void SetMatrix(GLuint program, const char* name, const Matrix4x4& m) {
  glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, &m[0][0]);
}

// Sets the stencil test and colour mask for one item. The test is switched on when the item either
// compares or writes, because GL also skips stencil writes while the test is off. An item that
// only writes therefore runs with a comparison that always passes.
void ApplyStencil(const DrawStencil& s) {
  static constexpr GLenum kCompare[] = {GL_ALWAYS, GL_NEVER,  GL_LESS,     GL_EQUAL, GL_LEQUAL,
                                        GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  static constexpr GLenum kOp[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  const bool tests = s.compare != DrawStencilCompare::Always && s.compare != DrawStencilCompare::Disabled;
  const bool writes = s.op != DrawStencilOp::Keep;
  if (!tests && !writes) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glEnable(GL_STENCIL_TEST);
    // The tables are indexed by enum value, so their order must follow DrawStencilCompare and
    // DrawStencilOp. The remainder keeps the index inside the table.
    glStencilFunc(kCompare[static_cast<int>(s.compare) % 9], s.ref, 0xFF);
    // The item's operation applies only where both the stencil and the depth test pass; pixels
    // failing either keep their stencil value.
    glStencilOp(GL_KEEP, GL_KEEP, kOp[static_cast<int>(s.op) % 8]);
    // This mask also limits glClear, which is why Draw sets it back to 0xFF before clearing.
    glStencilMask(writes ? 0xFF : 0x00);
  }
  // With colour writes off, an item can mark the stencil buffer without being seen.
  const GLboolean c = s.colorWrite ? GL_TRUE : GL_FALSE;
  glColorMask(c, c, c, c);
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(GlWindow& window, std::string& error) {
  std::unique_ptr<GlRenderBackend> b(new GlRenderBackend(window));  // private constructor
  if (!b->Init(error)) return nullptr;
  return b;
}

// Returning false part way is fine for cleanup: Create then destroys the object, and the
// destructor deletes whichever objects have a non-zero id.
bool GlRenderBackend::Init(std::string& error) {
  meshProgram_ = CompileGlProgram(kMeshVertex, kMeshFragment, error);
  if (!meshProgram_) return false;
  shapeProgram_ = CompileGlProgram(kShapeVertex, kShapeFragment, error);
  if (!shapeProgram_) return false;
  // Starts at 1, so slot 0 keeps no vertex array, and Draw skips a mesh without one.
  for (int t = 1; t < static_cast<int>(meshes_.size()); ++t) {
    const MeshData& data = PrimitiveMesh::Get(static_cast<PrimitiveType>(t));
    Mesh& m = meshes_[t];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    // The index buffer binding is recorded in the bound vertex array, so this must come after
    // glBindVertexArray. Draw later binds only the vertex array before glDrawElements.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    m.indexCount = static_cast<int>(data.indices.size());
  }
  // The vertex layout is recorded once, here, against streamVbo_. Draw may give that buffer new
  // storage, but it keeps the same buffer id, so the layout stays valid.
  glGenVertexArrays(1, &streamVao_);
  glBindVertexArray(streamVao_);
  glGenBuffers(1, &streamVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(2);
  // Colours are four bytes, scaled by GL so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, color)));
  // Unbinds the vertex array so that later buffer calls cannot alter it.
  glBindVertexArray(0);
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    error = "OpenGL error " + std::to_string(e) + " while setting up";
    return false;
  }
  return true;
}

GlRenderBackend::~GlRenderBackend() {
  for (Mesh& m : meshes_) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
  }
  if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
  if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
  for (auto& [file, t] : textures_)
    if (t.id) glDeleteTextures(1, &t.id);
  if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
  if (meshProgram_) glDeleteProgram(meshProgram_);
  if (shapeProgram_) glDeleteProgram(shapeProgram_);
}

int GlRenderBackend::width() const {
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  return w;
}

int GlRenderBackend::height() const {
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  return h;
}

// Loads a picture on first use and answers from textures_ after that. The entry is added before
// reading, so a file that fails keeps id 0: it is warned about once, not read again, and Draw
// falls back to plain colour for it.
const GlRenderBackend::Texture& GlRenderBackend::TextureFor(const std::string& file) {
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  Texture& tex = textures_[file];
  std::ifstream in(assetsRoot.empty() ? file : assetsRoot + "/" + file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto t = std::make_unique<Texture2D>();
  if (!in.bad() && ImageCodec::Decode(bytes, *t)) {
    std::vector<Color32> rgba;
    rgba.reserve(t->GetPixels().size());
    // Packs each colour into four bytes, the layout glTexImage2D is told to expect.
    for (const Color& c : t->GetPixels()) rgba.emplace_back(c);
    glGenTextures(1, &tex.id);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // At least 1, because Draw divides by these to scale pixel coordinates.
    tex.width = std::max(1, t->width());
    tex.height = std::max(1, t->height());
  } else {
    Debug::LogWarning("texture \"" + file + "\" could not be read; drawn untextured");
  }
  return tex;
}

// Uploads the whole atlas again when its version differs from the last one uploaded; otherwise it
// returns without touching GL. The caller must bind atlasTexture_ itself, since the early return
// binds nothing.
void GlRenderBackend::UploadAtlas(const GlyphAtlas& atlas) {
  if (atlasTexture_ && atlasVersion_ == atlas.version()) return;
  if (!atlasTexture_) {
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows are one byte per pixel and tightly packed, while GL by default expects each row to start
  // on a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels().data());
  atlasVersion_ = atlas.version();
}

// Draws into the window and shows the result. With no drawable area it returns before the capture
// step, so a requested capture stays pending until a frame is really drawn.
void GlRenderBackend::RenderFrame(const DrawList& list) {
  int w = 0, h = 0;
  window_.DrawableSize(w, h);
  if (w <= 0 || h <= 0) return;  // minimised: nothing to draw into
  Draw(list, w, h);
  if (captureRequested_) {
    captureRequested_ = false;
    captureWidth_ = w;
    captureHeight_ = h;
    capture_.assign(static_cast<std::size_t>(w) * h * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the back buffer before Swap, after which its contents are undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, capture_.data());
  }
  ReportGlError("drawing a frame");
  window_.Swap();
}

// glGetError also clears the error it returns, so an old error is not reported again under a later
// step's name. The flag is static and shared by both callers: only the first error of the run is
// logged.
void GlRenderBackend::ReportGlError(const char* during) {
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    static bool told = false;  // once: a driver fault every frame would flood the log
    if (!told) Debug::LogError("OpenGL error " + std::to_string(e) + " while " + during);
    told = true;
  }
}

// Draws the list into a temporary framebuffer of w x h and copies the pixels to out, without
// swapping the window. The size is checked against the driver's limit before anything is created,
// and out is changed only on success.
bool GlRenderBackend::RenderOffscreen(const DrawList& list, int w, int h, Texture2D& out, std::string& error) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) {
    error = "an off-screen target of " + std::to_string(w) + " x " + std::to_string(h) +
            " is outside what the driver allows (" + std::to_string(maxSize) + ")";
    return false;
  }
  GLuint fbo = 0, targets[2] = {0, 0};
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(2, targets);
  glBindRenderbuffer(GL_RENDERBUFFER, targets[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, targets[1]);
  // Depth and stencil share one buffer, as Draw clears and uses both.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targets[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, targets[1]);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  std::vector<unsigned char> rgb;
  if (complete) {
    Draw(list, w, h);
    rgb.assign(static_cast<std::size_t>(w) * h * 3, 0);
    // Three bytes per pixel make rows that need not be a multiple of four long: 5 pixels take 15
    // bytes. Without this GL would pad each row to 16 and write past the end of rgb.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  }
  // Back to the window's framebuffer before the temporary one is deleted, and also when it was
  // incomplete, so the next RenderFrame draws to the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteRenderbuffers(2, targets);
  glDeleteFramebuffers(1, &fbo);
  ReportGlError("drawing off screen");
  if (!complete) {
    error = "the off-screen target could not be made";
    return false;
  }
  out.Resize(w, h);
  std::vector<Color> pixels;
  pixels.reserve(static_cast<std::size_t>(w) * h);
  // The drawing's alpha was not read; each pixel is made opaque.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) pixels.push_back(Color32(rgb[i], rgb[i + 1], rgb[i + 2], 255));
  out.SetPixels(std::move(pixels));
  return true;
}

// Expects the target framebuffer to be bound already and w and h to be its size in pixels. All
// passes share the one vertex upload; items refer to it by first and count.
void GlRenderBackend::Draw(const DrawList& list, int w, int h) {
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  const std::size_t bytes = list.vertices.size() * sizeof(DrawVertex);
  if (bytes > streamCapacity_) {
    // Grows to at least double, so a slowly growing list does not reallocate every frame: from
    // 1000 bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
    streamCapacity_ = std::max(bytes, streamCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, w, h);
  // glClear obeys the depth and stencil masks, and the last item of the previous frame may have
  // left them closed.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  for (const CameraPass& pass : list.passes) {
    // Viewports are fractions of the target: x 0.5 and width 0.5 on 1080 pixels start at 540 and
    // cover 540. A viewport that comes out with no whole pixel is skipped.
    const int vx = static_cast<int>(pass.viewport.x * w), vy = static_cast<int>(pass.viewport.y * h);
    const int vw = static_cast<int>(pass.viewport.width * w), vh = static_cast<int>(pass.viewport.height * h);
    if (vw <= 0 || vh <= 0) continue;
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor, so this keeps a pass from wiping what
    // other cameras drew outside its area.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // Undoes the masks left by the last item of the previous pass, which would otherwise limit the
    // clear below.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (pass.clear == CameraClearFlags::Skybox || pass.clear == CameraClearFlags::SolidColor) {
      glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (pass.clear == CameraClearFlags::Depth) {
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    const Matrix4x4 viewProjection = pass.projection * pass.view;
    for (const DrawItem& item : pass.items) {
      const bool screen = item.pass == DrawPass::ScreenCanvas;
      // Screen canvas items ignore depth, so they cover each other in list order.
      if (screen) glDisable(GL_DEPTH_TEST);
      else glEnable(GL_DEPTH_TEST);
      // An item at the same depth as an earlier one still draws over it.
      glDepthFunc(GL_LEQUAL);
      if (item.blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, item.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // Blended items are still hidden by nearer opaque ones, but leave the depth buffer alone
        // so that they do not hide what is drawn behind them later.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
      ApplyStencil(item.stencil);
      // A negative width means no clip, while a width of 0 clips everything away.
      if (item.clip.width >= 0.f) {
        // Clips are logical screen pixels; the drawable may be bigger or smaller.
        const float sx = static_cast<float>(w) / static_cast<float>(std::max(1, list.width));
        const float sy = static_cast<float>(h) / static_cast<float>(std::max(1, list.height));
        // The lower edges round down and the upper ones up, so partly covered pixels are kept: at
        // a scale of 0.5, a clip from 101 to 201 becomes pixels 50 to 101. The result is also kept
        // within the camera's viewport.
        const int x0 = std::max(vx, static_cast<int>(item.clip.xMin() * sx));
        const int y0 = std::max(vy, static_cast<int>(item.clip.yMin() * sy));
        const int x1 = std::min(vx + vw, static_cast<int>(std::ceil(item.clip.xMax() * sx)));
        const int y1 = std::min(vy + vh, static_cast<int>(std::ceil(item.clip.yMax() * sy)));
        // A clip wholly outside the viewport would give a negative size, which GL rejects, leaving
        // the previous item's scissor in force; 0 draws nothing.
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
      } else {
        glScissor(vx, vy, vw, vh);
      }
      if (item.kind == DrawKind::Mesh) {
        const Mesh& m = meshes_[static_cast<std::size_t>(item.mesh)];
        if (!m.vao) continue;
        glUseProgram(meshProgram_);
        SetMatrix(meshProgram_, "uModel", item.model);
        SetMatrix(meshProgram_, "uViewProjection", viewProjection);
        SetColor(meshProgram_, "uColor", item.color);
        SetVec3(meshProgram_, "uLightDirection", list.lightDirection);
        SetVec3(meshProgram_, "uLightColor", {list.lightColor.r, list.lightColor.g, list.lightColor.b});
        SetVec3(meshProgram_, "uAmbient", {list.ambient.r, list.ambient.g, list.ambient.b});
        SetVec3(meshProgram_, "uEye", pass.eye);
        glUniform1f(glGetUniformLocation(meshProgram_, "uGloss"), item.gloss);
        glUniform1i(glGetUniformLocation(meshProgram_, "uLit"), item.lit ? 1 : 0);
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
      } else if (item.count > 0) {
        glUseProgram(shapeProgram_);
        // The shape shader has a single matrix, so the model transform is multiplied in here.
        SetMatrix(shapeProgram_, "uViewProjection", viewProjection * item.model);
        SetColor(shapeProgram_, "uTint", item.color);
        // Mode 0 and a scale of 1 stay in force when no branch below finds a usable texture, and
        // the item is drawn in its plain colours.
        int mode = 0;
        Vector2 uvScale(1.f);
        if (item.texture == DrawList::kSoftSpot) {
          mode = 3;
        } else if (item.texture == DrawList::kGlyphAtlas && list.atlas) {
          UploadAtlas(*list.atlas);
          glActiveTexture(GL_TEXTURE0);
          glBindTexture(GL_TEXTURE_2D, atlasTexture_);
          mode = 2;
          // The atlas is square, so one factor serves both axes.
          if (item.uvInPixels) uvScale = Vector2(1.f / GlyphAtlas::kSize);
        } else if (item.texture >= 0 && static_cast<std::size_t>(item.texture) < list.textures.size()) {
          const Texture& t = TextureFor(list.textures[item.texture]);
          if (t.id) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, t.id);
            mode = 1;
            if (item.uvInPixels) uvScale = {1.f / t.width, 1.f / t.height};
          }
        }
        glUniform2f(glGetUniformLocation(shapeProgram_, "uUvScale"), uvScale.x, uvScale.y);
        // Sampler 0 matches the GL_TEXTURE0 unit that the textures above are bound to.
        glUniform1i(glGetUniformLocation(shapeProgram_, "uTexture"), 0);
        glUniform1i(glGetUniformLocation(shapeProgram_, "uTextureMode"), mode);
        glBindVertexArray(streamVao_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.first), static_cast<GLsizei>(item.count));
      }
    }
  }
  glBindVertexArray(0);
  glDisable(GL_STENCIL_TEST);
  // The clear at the start of Draw does not set the colour mask itself, so an item with colour
  // writes off must not leave it closed for the next frame.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// Hands over the captured frame once: the buffer is emptied afterwards, so the next call returns
// false until another frame is captured.
bool GlRenderBackend::TakeCapture(Texture2D& out) {
  if (capture_.empty()) return false;
  out.Resize(captureWidth_, captureHeight_);
  std::vector<Color> pixels;
  pixels.reserve(static_cast<std::size_t>(captureWidth_) * captureHeight_);
  // Drops the captured alpha, which blending has changed, so the picture is opaque throughout.
  for (std::size_t i = 0; i + 3 < capture_.size(); i += 4)
    pixels.push_back(Color32(capture_[i], capture_[i + 1], capture_[i + 2], 255));
  out.SetPixels(std::move(pixels));
  capture_.clear();
  return true;
}

}  // namespace engine

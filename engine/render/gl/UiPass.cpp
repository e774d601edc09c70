// The interface: one vertex list of images and glyphs in drawing order, one draw.
#include "engine/render/AtlasPacker.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/RendererState.h"

#include <array>

namespace engine::render::gl {
namespace {

// Turns one image into triangles at the end of uiVertices, with the shape left to ui_geometry. An
// image without a region falls back to `white`, so plain coloured rectangles stay in the same list
// and draw as textured ones.
void appendImage(RendererState& s, const UiImageDraw& image, const AtlasRegion& white) {
    const AtlasRegion& region = image.region ? *image.region : white;
    glm::u8vec4 color = toColor8(image.color);
    switch (image.type) {
    case ImageType::SIMPLE:
        ui_geometry::appendSimple(s.uiVertices, image.rect, region, color);
        break;
    case ImageType::SLICED:
        ui_geometry::appendSliced(s.uiVertices, image.rect, region, image.border, color, image.borderScale);
        break;
    case ImageType::FILLED:
        if (image.fillMethod == FillMethod::HORIZONTAL)
            ui_geometry::appendHorizontalFill(s.uiVertices, image.rect, region, image.fillAmount,
                                              image.fillOrigin, color);
        else
            ui_geometry::appendRadialFill(s.uiVertices, image.rect, region, image.fillAmount,
                                          image.fillOrigin, image.clockwise, color);
        break;
    }
}

// Copies the glyph quads from `first` to the end of the list into uiVertices, shifted by `offset`.
// Null `color` keeps each glyph's own colour; otherwise its rgb is replaced and the alphas
// multiply, so 128 over a glyph alpha of 128 gives 128 * 128 / 255 = 64.
void appendGlyphs(RendererState& s, std::size_t first, glm::vec2 offset, const glm::u8vec4* color) {
    for (std::size_t i = first; i < s.glyphQuads.size(); ++i) {
        const GlyphQuad& g = s.glyphQuads[i];
        glm::u8vec4 c =
            color ? glm::u8vec4(color->r, color->g, color->b, std::uint8_t(int(color->a) * g.color.a / 255))
                  : g.color;
        glm::vec2 p0 = g.p0 + offset, p1 = g.p1 + offset;
        UiVertex tl{p0, g.uv0, c, 1.0f}, tr{{p1.x, p0.y}, {g.uv1.x, g.uv0.y}, c, 1.0f},
            br{p1, g.uv1, c, 1.0f}, bl{{p0.x, p1.y}, {g.uv0.x, g.uv1.y}, c, 1.0f};
        // Six vertices per glyph, two triangles sharing the tl-br diagonal, because the draw has
        // no index buffer.
        s.uiVertices.insert(s.uiVertices.end(), {tl, tr, br, tl, br, bl});
    }
}

void appendText(RendererState& s, const UiTextDraw& text) {
    if (!text.fonts || !text.fonts->regular || text.block.text.empty()) return;
    // glyphQuads is scratch space that each text refills, so starting at 0 below covers just this
    // text.
    s.glyphQuads.clear();
    s.layouter.layout(text.block, *text.fonts, s.glyphs, s.glyphQuads);
    float d = text.effectDistance;
    glm::u8vec4 effect = toColor8(text.effectColor);
    // Effect copies are appended before the text itself: later vertices blend over earlier ones,
    // so the text ends up on top.
    if (text.effect == TextEffect::SHADOW) {
        appendGlyphs(s, 0, {d, d}, &effect);
    } else if (text.effect == TextEffect::OUTLINE) {
        // The diagonal copies move by d on both axes, so with d = 2 they lie about 2.8 pixels away
        // and the straight ones 2.
        static constexpr std::array<glm::vec2, 8> around{
            {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
        for (glm::vec2 o : around)
            appendGlyphs(s, 0, o * d, &effect);
    }
    appendGlyphs(s, 0, {0, 0}, nullptr);
}

} // namespace

void drawUi(RendererState& s, const FrameList& frame, glm::vec2 logicalSize) {
    if (frame.ui.empty()) return;
    s.uiVertices.clear();
    static const AtlasRegion kWholeTexture{};
    // Without an atlas a plain quad samples the white texture; with one, its white square.
    const AtlasRegion& plain = frame.uiAtlas ? frame.uiAtlas->white() : kWholeTexture;
    for (const UiDraw& d : frame.ui) {
        if (d.kind == UiDraw::Kind::IMAGE && d.index < frame.uiImages.size()) {
            const UiImageDraw& image = frame.uiImages[d.index];
            appendImage(s, image, image.region ? *image.region : plain);
        } else if (d.kind == UiDraw::Kind::TEXT && d.index < frame.uiTexts.size()) {
            appendText(s, frame.uiTexts[d.index]);
        }
    }
    // Texts without a font or characters add no vertices, so the list can be empty although
    // frame.ui is not.
    if (s.uiVertices.empty()) return;
    s.uiStream.upload(s.uiVertices.data(), s.uiVertices.size() * sizeof(UiVertex));
    glUseProgram(s.ui.id);
    glUniform2f(s.ui.screenSize, logicalSize.x, logicalSize.y);
    // The sampler numbers match the texture units bound below: images on 0, glyphs on 1.
    glUniform1i(s.ui.atlas, 0);
    glUniform1i(s.ui.glyphs, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, prepare(*s.glyphs.texture()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, prepare(frame.uiAtlas ? *frame.uiAtlas->texture() : *s.white));
    // List order alone decides what covers what, so depth testing would only get in the way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for its source so that coverage adds up: alpha 0.5 drawn over 0 stores
    // 0.5, where GL_SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(s.uiStream.vao);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(s.uiVertices.size()));
    ++s.stats.drawCalls;
    s.stats.triangles += int(s.uiVertices.size() / 3);
    glDisable(GL_BLEND);
}

} // namespace engine::render::gl

#include "host/graphics/renderer.h"

#include <GLES3/gl3.h>

namespace pemberlin {
namespace {

constexpr std::size_t textBudget = std::size_t{4} << 20U;

/// Less than this changes no pixel.
constexpr double faintest = 0.5 / 255;

/// A picture that appears at less than this alpha still seems to fade in.
constexpr double tooPlainToMiss = 0.4;

/// The ways of drawing that are each tried once, from this frame on, while the logo stands.
constexpr int firstWarmUpFrame = 50;
constexpr int blendedWays = 9;
constexpr int warmUpWays = blendedWays + 3;

TextureImage whiteImage(Mipmaps mipmaps) {
    Bitmap dot(1, 1);
    dot.pixels = {{255, 255, 255, 255}};
    return prepareTexture(dot, mipmaps);
}

Box boxOf(const DisplayObject& object) {
    return Box::around({}, {object.width, object.height});
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

/// Whether any of a box in the item's coordinates can be on the screen and within the item's mask.
bool isInView(const DrawItem& item, const Box& box, const Box& visible) {
    const Box onStage = item.toStage.apply(box);
    return onStage.overlaps(visible) &&
           (item.mask == nullptr ||
            onStage.overlaps(item.maskToStage.apply(Box::around({}, item.mask->size))));
}

/// The scale at which a text is rendered: the next of four to each doubling, so that a text which grows is
/// not rendered anew in every frame.
double textScaleFor(const Transform& toStage) {
    const double scale = std::max(std::hypot(toStage.a, toStage.b), std::hypot(toStage.c, toStage.d));
    return std::exp2(std::ceil(4 * std::log2(std::clamp(scale, 0.125, 4.0)) - 1e-6) / 4);
}

} // namespace

Renderer::Renderer(const std::vector<PictureSource>& sources, Lettering& fonts, PictureDecoder& decoders)
    : fonts(fonts), pictures(sources, decoders), lines(textBudget), white(whiteImage(Mipmaps::without)) {}

void Renderer::draw(const Stage& stage, PixelSize target, FrameKind kind) {
    pictures.endFrame();
    lines.endFrame();
    warmUp();

    const Box& visible = stage.viewport().visible;
    const ScreenFit fit(visible, target);
    stage.drawList(items);
    dropUnseen(visible);
    std::erase_if(items, [&](const DrawItem& item) {
        const Picture* const picture = item.object->picture();
        const bool isLate = picture != nullptr && picture->id && !pictures.expect(*picture->id);
        return isLate && kind == FrameKind::moving && item.alpha < tooPlainToMiss;
    });
    batch.setPixelsPerUnit(fit.pixelsPerUnit);
    for (const DrawItem& item : items) {
        addItem(item, visible, fit);
    }

    glViewport(fit.left, target.height - fit.top - fit.size.height, fit.size.width, fit.size.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.draw(visible);
}

void Renderer::prepareAhead(const Stage& stage) {
    pictures.prepareAhead(*stage.root());
    framesPrepared = std::min(framesPrepared + 1, firstWarmUpFrame + warmUpWays);
}

void Renderer::dropUnseen(const Box& visible) {
    std::erase_if(items, [&](const DrawItem& item) {
        const bool isText = item.object->textBlock() != nullptr; // its lines may run beyond its box
        return item.alpha < faintest || (!isText && !isInView(item, boxOf(*item.object), visible));
    });
    const auto cover = std::find_if(items.rbegin(), items.rend(),
                                    [&](const DrawItem& item) { return hidesAllBehind(item, visible); });
    if (cover != items.rend()) {
        items.erase(items.begin(), std::prev(cover.base()));
    }
}

bool Renderer::hidesAllBehind(const DrawItem& item, const Box& visible) {
    constexpr double slack = 0.01;
    const Box box = item.toStage.apply(boxOf(*item.object));
    if (item.alpha < 1 - faintest || item.mask != nullptr || !isUpright(item.toStage) ||
        item.object->textBlock() != nullptr || !box.contains({visible.left + slack, visible.top + slack}) ||
        !box.contains({visible.right - slack, visible.bottom - slack})) {
        return false;
    }
    const Texture* const texture = textureOf(item.object->picture());
    return texture != nullptr && texture->shape.isOpaque;
}

/// No picture means a plain box; a picture that could not be loaded, or has not yet arrived, has no texture.
const Texture* Renderer::textureOf(const Picture* picture) {
    if (picture == nullptr) {
        return &white;
    }
    return picture->id ? pictures.get(*picture->id) : nullptr;
}

void Renderer::addItem(const DrawItem& item, const Box& visible, const ScreenFit& fit) {
    const DisplayObject& object = *item.object;
    const Paint paint{object.tint, item.alpha, object.brightness};
    std::optional<Quad> mask;
    if (item.mask != nullptr) {
        const Picture* const picture = item.mask->picture;
        const Texture* const texture = textureOf(picture);
        if (texture == nullptr && picture != nullptr && picture->id) {
            return; // a mask that has not yet arrived would show all that it hides
        }
        mask = {texture != nullptr ? texture : &white, Box::around({}, item.mask->size), item.maskToStage};
    }

    if (const TextBlock* const block = object.textBlock()) {
        for (const TextBlock::Line& line : block->lines) {
            const Point centre = line.topLeft + Point{(line.width - object.width) / 2,
                                                      (block->lineHeight - object.height) / 2};
            if (!line.text.empty() &&
                isInView(item, Box::around(centre, {line.width, block->lineHeight}), visible)) {
                batch.add(lineQuad(item, line, centre, fit), paint, mask);
            }
        }
    } else if (const Texture* const texture = textureOf(object.picture())) {
        batch.add({texture, boxOf(object), item.toStage}, paint, mask);
    }
}

Quad Renderer::lineQuad(const DrawItem& item, const TextBlock::Line& line, Point centre,
                        const ScreenFit& fit) {
    const TextStyle& style = item.object->textBlock()->style;
    const double pixelsPerUnit = fit.pixelsPerUnit * textScaleFor(item.toStage);
    const double pixelSize = style.size * pixelsPerUnit;

    lineKey.assign(style.font).append(" ").append(std::to_string(pixelSize)).append(" ").append(line.text);
    const Texture* texture = lines.find(lineKey);
    if (texture == nullptr) {
        texture = &lines.add(
            lineKey, prepareTexture(fonts.render(style.font, pixelSize, line.text), Mipmaps::without));
    }

    const PixelSize whole = texture->shape.whole;
    Quad quad{texture, Box::around(centre, {whole.width / pixelsPerUnit, whole.height / pixelsPerUnit}),
              item.toStage};
    if (isUpright(item.toStage)) {
        // Letters are sharp only when their pixels fall on the screen's.
        const Point corner = (fit.toPixels * item.toStage).apply(Point{quad.box.left, quad.box.top});
        quad.toStage.tx += (std::round(corner.x) - corner.x) / fit.pixelsPerUnit;
        quad.toStage.ty += (std::round(corner.y) - corner.y) / fit.pixelsPerUnit;
    }
    return quad;
}

/// Software OpenGL compiles code for each new way of drawing, which takes longer than a frame. So each is
/// drawn once, before the frame clears it away: a picture of one level or of several, read at its finest
/// level or between two, under no mask or either kind, and blended or, unmasked, opaque.
void Renderer::warmUp() {
    const int way = framesPrepared - firstWarmUpFrame;
    if (way < 0 || way >= warmUpWays) {
        return;
    }
    const Texture mipmapped(whiteImage(Mipmaps::with));
    const Box dot{0, 0, 1, 1};
    const Box speck{0, 0, 0.01, 0.01}; // so small that two levels are read
    const std::array<Quad, 3> quads{{{&white, dot, {}}, {&mipmapped, speck, {}}, {&mipmapped, dot, {}}}};
    const int maskKind = way < blendedWays ? way / 3 : 0;
    batch.add(quads.at(way % 3), {.tint = {}, .alpha = way < blendedWays ? 0.0 : 1.0},
              maskKind > 0 ? std::optional(quads.at(maskKind - 1)) : std::nullopt);
    batch.draw({0, 0, stageSize.width, stageSize.height});
}

} // namespace pemberlin

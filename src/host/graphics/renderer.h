// Draws the stage with OpenGL ES. It is made, used and destroyed with one and the same context current.
#pragma once

#include "engine/stage.h"
#include "host/graphics/lettering.h"
#include "host/graphics/pictureTextures.h"
#include "host/graphics/quadBatch.h"
#include "host/graphics/screenFit.h"

namespace pemberlin {

enum class FrameKind {
    still,  ///< waits for every picture
    moving, ///< one of a run: a picture that is only just fading in may join a frame or two late
};

class Renderer {
public:
    Renderer(const std::vector<PictureSource>& sources, Lettering& fonts, PictureDecoder& decoders);

    /// Into the bound framebuffer, with black bars where its shape is not the screen's.
    void draw(const Stage& stage, PixelSize target, FrameKind kind);

    /// For a run of frames, after each: gets ready what the next ones are likely to need.
    void prepareAhead(const Stage& stage);

private:
    void dropUnseen(const Box& visible);
    bool hidesAllBehind(const DrawItem& item, const Box& visible);
    const Texture* textureOf(const Picture* picture);
    void addItem(const DrawItem& item, const Box& visible, const ScreenFit& fit);
    Quad lineQuad(const DrawItem& item, const TextBlock::Line& line, Point centre, const ScreenFit& fit);
    void warmUp();

    Lettering& fonts;
    PictureTextures pictures;
    TextureCache lines;
    Texture white;
    QuadBatch batch;
    std::vector<DrawItem> items;
    std::string lineKey;
    int framesPrepared = 0;
};

} // namespace pemberlin

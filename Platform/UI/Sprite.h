#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/UI/Rect.h"

#include <memory>
#include <string>

namespace Platform::UI {

// A picture: a PNG or SVG file of the content folder, by its path relative to that folder
// ("Flags/English.svg"). The file is read by the drawing backend when the picture is first
// drawn at a size, never in a headless run; layout knows it only by the size given here.
class Sprite {
public:
    // `size` is the picture's size in pixels of its file (an SVG's view box); `border` is the
    // unscaled frame of a sliced picture, in those pixels; `pixelsPerUnit` says how many of
    // those pixels make one unit of the reference resolution.
    Sprite(std::string path, Vec2 size, Edges border = {}, float pixelsPerUnit = 1)
        : path(std::move(path)), size(size), border(border), pixelsPerUnit(pixelsPerUnit)
    {
    }

    const std::string& Path() const { return path; }
    Vec2 Size() const { return size; }
    const Edges& Border() const { return border; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    std::string path;
    Vec2 size;
    Edges border;
    float pixelsPerUnit = 1;
};

// Pictures are shared: the same picture object travels from a flag button to a chooser.
using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(std::string path, Vec2 size, Edges border = {}, float pixelsPerUnit = 1)
{
    return std::make_shared<const Sprite>(std::move(path), size, border, pixelsPerUnit);
}

} // namespace Platform::UI

#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/UI/Graphic.h"

#include <array>

namespace Platform::UI {

// A straight band between two points given in world units (the z of each point is kept but
// not drawn), its colour running from StartColor at point 0 to EndColor at point 1, with
// round ends. Enabled switches it on and off without touching the points. Drawn in its
// object's place in the hierarchy (its RectTransform only orders it); never hit by the pointer.
class LineRenderer final : public GraphicOf<LineRenderer> {
public:
    LineRenderer() { RaycastTarget = false; }

    bool Enabled = true;
    Platform::Color StartColor = Platform::Color::White;
    Platform::Color EndColor = Platform::Color::White;
    float Width = 20; // units

    static constexpr int PositionCount = 2;
    Vec3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vec3 position) { positions.at(static_cast<size_t>(index)) = position; }

    void Draw(const DrawContext& context) override;

private:
    std::array<Vec3, PositionCount> positions{};
};

} // namespace Platform::UI

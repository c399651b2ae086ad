#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"

#include <string>

namespace Platform::UI {
class Image;
class Label;
} // namespace Platform::UI

namespace Tandorel {

// One row of a leaderboard: place, nickname and points, with the place badge coloured by the
// place (gold, silver, bronze, the player's own colour from place 4 on) and the background
// striped by the row view's position among its siblings.
class RankController : public Platform::ComponentOf<RankController> {
public:
    // Set in the scene.
    Platform::UI::Label* positionText = nullptr;
    Platform::UI::Label* nicknameText = nullptr;
    Platform::UI::Label* pointsText = nullptr;
    Platform::UI::Image* rankBackground = nullptr;
    Platform::UI::Image* dashBackground = nullptr;     // badge part; always coloured as positionBackground
    Platform::UI::Image* positionBackground = nullptr;
    Platform::Color colorRankDefault;
    Platform::Color colorRankGold;
    Platform::Color colorRankSilver;
    Platform::Color colorRankBronze;
    Platform::Color colorRankLocalPlayer;
    Platform::Color colorBackgroundEven;
    Platform::Color colorBackgroundOdd;
    Platform::Color colorBackgroundLocalPlayer;

    // Fills the row and shows it.
    void Initialize(int position, const std::string& nickname, int points, bool localPlayer);
    // Writes the place and recolours the badge (and the background, except for places 1 to 3).
    void SetPosition(int position);
    void SetPoints(int points);
    // The nickname label's current text.
    const std::string& NickName() const;
    bool IsLocalPlayer = false;
    // Hides the row.
    void Disable();

    // Makes this row look exactly as `other` does now (texts, colours, stripe index), for the
    // floating copy of the player's row.
    void CopyLookOf(const RankController& other);

private:
    void SetLocalPlayerColor();
    void SetGoldColor();
    void SetSilverColor();
    void SetBronzeColor();
    void SetDefaultColor();
    void SetPositionColor(Platform::Color color);
    void SetBackgoundColor(Platform::Color color);

    // The row's position among its siblings, taken the first time a stripe is needed and kept.
    int index = -1;
};

} // namespace Tandorel

/*
 * Fills one leaderboard row with position, name and points and picks its colours. Initialize
 * stores whether the row is the local player's, sets the texts and shows the object, while
 * SetPosition makes the colour choice. CopyLookOf instead takes the finished texts and colours
 * from another row.
 */
#include "Scripts/RankController.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scripts/NickNameDisplay.h"

namespace Tandorel {

void RankController::Initialize(int position, const std::string& nickname, int points, bool localPlayer)
{
    // Stored before SetPosition, which reads it to choose the colours.
    IsLocalPlayer = localPlayer;
    SetPosition(position);
    SetPoints(points);
    if (nicknameText) {
        // A nickname is shown as typed: never read as markup.
        nicknameText->RichText = false;
        nicknameText->Text = NickNameForDisplay(nickname);
    }
    Object().SetActive(true);
}

void RankController::SetPoints(int points)
{
    if (pointsText) pointsText->Text = std::to_string(points);
}

void RankController::SetPosition(int position)
{
    if (positionText) positionText->Text = std::to_string(position);
    // The local player's colour applies from place 4 on, so a local player in place 3 still gets
    // bronze and one in place 7 the local colour. Other players from place 4, and positions below
    // 1, fall through to the default.
    if (IsLocalPlayer && position >= 4)
        SetLocalPlayerColor();
    else if (position == 3)
        SetBronzeColor();
    else if (position == 2)
        SetSilverColor();
    else if (position == 1)
        SetGoldColor();
    else
        SetDefaultColor();
}

const std::string& RankController::NickName() const
{
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no label.
    static const std::string none;
    return nicknameText ? nicknameText->Text : none;
}

void RankController::Disable() { Object().SetActive(false); }

void RankController::CopyLookOf(const RankController& other)
{
    auto copyText = [](Platform::UI::Label* to, const Platform::UI::Label* from) {
        if (to && from) {
            to->Text = from->Text;
            to->Color = from->Color;
        }
    };
    auto copyColor = [](Platform::UI::Image* to, const Platform::UI::Image* from) {
        if (to && from) to->Color = from->Color;
    };
    copyText(positionText, other.positionText);
    copyText(nicknameText, other.nicknameText);
    copyText(pointsText, other.pointsText);
    copyColor(rankBackground, other.rankBackground);
    copyColor(dashBackground, other.dashBackground);
    copyColor(positionBackground, other.positionBackground);
    IsLocalPlayer = other.IsLocalPlayer;
    index = other.index;
}

void RankController::SetLocalPlayerColor()
{
    SetPositionColor(colorRankLocalPlayer);
    SetBackgoundColor(colorBackgroundLocalPlayer);
}

void RankController::SetGoldColor() { SetPositionColor(colorRankGold); }
void RankController::SetSilverColor() { SetPositionColor(colorRankSilver); }
void RankController::SetBronzeColor() { SetPositionColor(colorRankBronze); }

void RankController::SetDefaultColor()
{
    SetPositionColor(colorRankDefault);
    // An index of -1 means not yet known. The place among the siblings is read once and kept, so
    // moving the row later does not change its stripe: index 3 gives the odd colour, index 4 the
    // even one.
    if (index == -1) index = Object().SiblingIndex();
    SetBackgoundColor(index % 2 == 1 ? colorBackgroundOdd : colorBackgroundEven);
}

void RankController::SetPositionColor(Platform::Color color)
{
    if (positionBackground) positionBackground->Color = color;
    if (dashBackground) dashBackground->Color = color;
}

void RankController::SetBackgoundColor(Platform::Color color)
{
    if (rankBackground) rankBackground->Color = color;
}

} // namespace Tandorel

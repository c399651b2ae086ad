#include "Scripts/TipController.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/UI/Button.h"
#include "Scripts/GameController.h"
#include "Scripts/Services/AdsHelper.h"

namespace Tandorel {

void TipController::Initialize()
{
    if (!button) return;
    button->OnClick.RemoveAllCodeListeners();
    button->OnClick.AddListener([this] { OnClick(); });
}

void TipController::OnClick()
{
    gameController->PauseGame();
    AdsHelper::Instance().ShowRewardedAd([this] { OnAdFinished(); }, [this] { OnAdFailed(); });
}

void TipController::OnAdFinished()
{
    gameController->UnPauseGame();
    gameController->ShowTip();
}

void TipController::OnAdFailed()
{
    gameController->UnPauseGame();
    if (adFailPopup) adFailPopup->SetActive(true);
}

void TipController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(gameController);
    map.Remap(button);
    map.Remap(adFailPopup);
}

} // namespace Tandorel

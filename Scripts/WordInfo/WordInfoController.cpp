/*
 * Fills the word popup from the game controller's data and ties its visibility to the game's
 * pause. Open looks the word up, writes the labels, pauses the game and binds the buttons before
 * showing the object; OnClose hides it and unpauses. OnReport reads the labels back, so the mail
 * carries what is on screen.
 */
#include "Scripts/WordInfo/WordInfoController.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/WordInfo/ReportMail.h"

namespace Tandorel {

void WordInfoController::Open(Languages wordLanguage, const std::string& shownWord, const std::string& wordCategory)
{
    category = wordCategory;
    language = wordLanguage;
    // Stays null without a game controller; the translation and description are then emptied
    // instead of keeping the text of the word shown before.
    std::shared_ptr<WordInfoData> info;
    if (gameController) info = gameController->GetWordInfoData(language, shownWord);
    if (word) {
        word->Object().SetActive(language != Languages::English);
        word->Text = shownWord;
    }
    if (translation) translation->Text = info ? info->Translation : "";
    if (description) description->Text = info ? info->Description : "";
    if (gameController) gameController->PauseGame();
    Rebind(closeButton, [this] { OnClose(); });
    Rebind(secondaryCloseButton, [this] { OnClose(); });
    Rebind(reportButton, [this] { OnReport(); });
    Object().SetActive(true);
}

void WordInfoController::OnClose()
{
    Object().SetActive(false);
    if (gameController) gameController->UnPauseGame();
}

void WordInfoController::OnReport()
{
    Platform::UrlOpener::Current().Open(ReportWordLink(SupportAddress(), word ? word->Text : "",
                                                       translation ? translation->Text : "", language, category));
}

} // namespace Tandorel

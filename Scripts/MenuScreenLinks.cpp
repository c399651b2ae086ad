/*
 * Fills a table with one entry per component field, pairing a key string with a pointer to that
 * member. AddMenuScreenLinks works through statistics, library and settings on the same table, and
 * leaves the fields shared by the library rows to a small template. Every key repeats its member's
 * name letter for letter. The compiler checks the member pointer but not the string, so renaming a
 * field stops the build here, while the key stays as it was until it is edited too.
 */
#include "Scripts/MenuScreenLinks.h"

#include "Platform/Scene/LinkTable.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Scripts/GameController.h"
#include "Scripts/Library/LibraryController.h"
#include "Scripts/Library/LibraryDifficultyEntryController.h"
#include "Scripts/Library/LibraryEntryController.h"
#include "Scripts/Library/LibraryEntryPopup.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/Popups/DeleteAccountPopupController.h"
#include "Scripts/Popups/OpenNickChangePopup.h"
#include "Scripts/Settings/AppVersionController.h"
#include "Scripts/Settings/NickNameLabel.h"
#include "Scripts/Settings/SettingsController.h"
#include "Scripts/Stats/StatsController.h"
#include "Scripts/Stats/StatsDifficultyController.h"
#include "Scripts/Stats/StatsLanguageController.h"
#include "Scripts/Stats/StatsProgressionController.h"
#include "Scripts/Stats/StatsProgressionDetailController.h"
#include "Scripts/TabController.h"

namespace Tandorel {

namespace {

// Adds the four fields that the library rows share through LibraryEntryController. They are
// entered under Row, not under LibraryEntryController, so each concrete row type gets its own set
// and a new row type needs its own call.
template <class Row>
void AddLibraryRowLinks(Platform::LinkTable& table)
{
    // The template keyword is needed from the second call on: what Add returns here depends on
    // Row, and without the keyword the next < would be read as less-than.
    table.Add<Row>("levelLabel", &LibraryEntryController::levelLabel)
        .template Add<Row>("easyDifficulty", &LibraryEntryController::easyDifficulty)
        .template Add<Row>("mediumDifficulty", &LibraryEntryController::mediumDifficulty)
        .template Add<Row>("hardDifficulty", &LibraryEntryController::hardDifficulty);
}

} // namespace

// Keys may repeat between types, because the type argument is part of each entry: gameController
// is added for StatsController, LibraryController, NickNameLabel and DeleteAccountPopupController.
void AddMenuScreenLinks(Platform::LinkTable& table)
{
    // Statistics.
    using S = StatsController;
    table.Add<S>("gameController", &S::gameController)
        .Add<S>("progressionControllers", &S::progressionControllers)
        .Add<S>("languageControllers", &S::languageControllers)
        .Add<S>("detailController", &S::detailController)
        .Add<S>("progressionTab", &S::progressionTab)
        .Add<S>("counterTab", &S::counterTab)
        .Add<S>("progressionContent", &S::progressionContent)
        .Add<S>("counterContent", &S::counterContent);
    using P = StatsProgressionController;
    // This one chain covers four types, so mind the type argument as well as the key: "flag" and
    // "label" each occur for two of them. The language keys are spelled with "Dificulty" and the
    // library rows' keys with "Difficulty"; each follows its own member.
    table.Add<P>("label", &P::label)
        .Add<P>("progressBar", &P::progressBar)
        .Add<P>("progressBarFillment", &P::progressBarFillment)
        .Add<P>("flag", &P::flag)
        .Add<P>("button", &P::button)
        .Add<StatsProgressionDetailController>("flag", &StatsProgressionDetailController::flag)
        .Add<StatsProgressionDetailController>("categories", &StatsProgressionDetailController::categories)
        .Add<StatsLanguageController>("hardDificulty", &StatsLanguageController::hardDificulty)
        .Add<StatsLanguageController>("mediumDificulty", &StatsLanguageController::mediumDificulty)
        .Add<StatsLanguageController>("easyDificulty", &StatsLanguageController::easyDificulty)
        .Add<StatsDifficultyController>("container", &StatsDifficultyController::container)
        .Add<StatsDifficultyController>("figure", &StatsDifficultyController::figure)
        .Add<StatsDifficultyController>("label", &StatsDifficultyController::label);

    // Library.
    using L = LibraryController;
    table.Add<L>("gameController", &L::gameController)
        .Add<L>("container", &L::container)
        .Add<L>("scrollRect", &L::scrollRect)
        .Add<L>("entryPopup", &L::entryPopup);
    // The three calls add four entries each, twelve in all. With the chain below, the active row
    // ends up with ten (four and six), the completed row with six and the locked row with five.
    AddLibraryRowLinks<LibraryActiveEntryController>(table);
    AddLibraryRowLinks<LibraryCompletedEntryController>(table);
    AddLibraryRowLinks<LibraryLockedEntryController>(table);
    using A = LibraryActiveEntryController;
    // title is added for each row type separately, outside the shared helper. The progress fields
    // and the animator belong to the active row alone, and detailButton to the active and
    // completed rows but not the locked one.
    table.Add<A>("title", &A::title)
        .Add<A>("progressValue", &A::progressValue)
        .Add<A>("progressBar", &A::progressBar)
        .Add<A>("progressBarImageFill", &A::progressBarImageFill)
        .Add<A>("detailButton", &A::detailButton)
        .Add<A>("animator", &A::animator)
        .Add<LibraryCompletedEntryController>("title", &LibraryCompletedEntryController::title)
        .Add<LibraryCompletedEntryController>("detailButton", &LibraryCompletedEntryController::detailButton)
        .Add<LibraryLockedEntryController>("title", &LibraryLockedEntryController::title)
        .Add<LibraryDifficultyEntryController>("shortestTimeLabel", &LibraryDifficultyEntryController::shortestTimeLabel)
        .Add<LibraryDifficultyEntryController>("averageTimeLabel", &LibraryDifficultyEntryController::averageTimeLabel)
        .Add<LibraryDifficultyEntryController>("wordsLabel", &LibraryDifficultyEntryController::wordsLabel)
        .Add<LibraryEntryPopup>("title", &LibraryEntryPopup::title)
        .Add<LibraryEntryPopup>("description", &LibraryEntryPopup::description)
        .Add<LibraryEntryPopup>("sourceLabel", &LibraryEntryPopup::sourceLabel)
        .Add<LibraryEntryPopup>("buttonSource", &LibraryEntryPopup::buttonSource);

    // Settings and their popups.
    table.Add<SettingsController>("vendorID", &SettingsController::vendorID)
        .Add<SettingsController>("clientVersionButton", &SettingsController::clientVersionButton)
        .Add<AppVersionController>("text", &AppVersionController::text)
        .Add<NickNameLabel>("label", &NickNameLabel::label)
        .Add<NickNameLabel>("gameController", &NickNameLabel::gameController)
        .Add<DeleteAccountPopupController>("confirmationButton", &DeleteAccountPopupController::confirmationButton)
        .Add<DeleteAccountPopupController>("deleteAccountCompletedPopup", &DeleteAccountPopupController::deleteAccountCompletedPopup)
        .Add<DeleteAccountPopupController>("gameController", &DeleteAccountPopupController::gameController)
        .Add<OpenNickChangePopup>("button", &OpenNickChangePopup::button)
        .Add<OpenNickChangePopup>("popup", &OpenNickChangePopup::popup)
        .Add<OpenNickChangePopup>("previousPopup", &OpenNickChangePopup::previousPopup);
}

} // namespace Tandorel

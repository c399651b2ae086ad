/*
 * Plays games from the main menu to their last word and beyond, and checks both what is stored at
 * once and what the player sees later. FinishGameAt ends a game at a chosen second, RunFor moves
 * time on, and Stored reads the saved JSON back instead of trusting the objects in memory. The
 * waits within a test add up from the last word, so changing one moves each later check of the
 * sequence. Other tests cover the banner of a found word, the word popup with its layout and
 * pause, and a restart with a game in progress.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/CaseMapping.h"
#include "Platform/Text/PercentEncoding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ParticleEffect.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Game/BoardViewBuilder.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/Game/WordsHelper.h"
#include "Scripts/GameController.h"
#include "Scripts/GameEnd/GameScoring.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/TimerController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"
#include "Scripts/WordInfo/WordFooterController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using EndToEnd::PlayWorld;
using Platform::TimeSpan;

namespace {

constexpr const char* Panel = "GameEndPopup";

class GameEnd : public ::testing::Test, public PlayWorld {
protected:
    // Looked up anew on each call, because a new deal or a restart can put another game in its
    // place. Call it again after either instead of keeping the reference.
    Game& CurrentGame() { return *Controller().UserData()->LastGame; }
    const BoardData& Data() { return *Controller().Data(); }

    // A failed read marks the test as failed but does not stop it; the caller goes on with an
    // empty T, so check optional members before using them.
    template <class T>
    T Stored(const char* key)
    {
        auto read = Platform::Json::Read<T>(store->GetString(key));
        EXPECT_TRUE(read.Ok() && read.value) << key << ": " << read.error;
        return read.value ? *read.value : T {};
    }

    // A missing row or label gives a marker text instead of a null access, so the failed
    // comparison names the row: "Total/Value" is looked up as GameEndPopup/Card/Total/Value.
    std::string PanelText(const std::string& row)
    {
        auto* object = Find(std::string(Panel) + "/Card/" + row);
        auto* label = object ? object->GetComponent<Platform::UI::Label>() : nullptr;
        return label ? label->Text : "<missing " + row + ">";
    }
    bool PanelShown() { return Find(Panel)->ActiveSelf(); }

    // Gives the letters of the closing word's cells on the panel. Cells switched off are left out,
    // so spare ones do not add to the count.
    std::vector<std::string> ClosingWordCells()
    {
        std::vector<std::string> letters;
        for (auto* cell : Find(std::string(Panel) + "/Card/RemainingWord")->GetComponentsInChildren<CellController>(true))
            if (cell->Object().ActiveSelf()) letters.push_back(cell->Letter());
        return letters;
    }
};

TEST_F(GameEnd, TwoEasyGamesAreScoredAndRecordedAtTheirLastWordAndCountedUpOnThePanel)
{
    StartFromMenu("English", "Food", "Easy");
    // A copy, not a reference: the Again button deals another board below, and the first one's
    // words are still needed then.
    const auto first = Data();
    FinishGameAt(120);

    // Recorded at once, read back from the store.
    auto user = Stored<PersistedUserData>(GameController::UserDataKey);
    ASSERT_TRUE(user.Score);
    // 32 points are the base score of 20 and the time bonus of 12 for 2:00, the same parts the
    // panel counts up later.
    EXPECT_EQ(*user.Score->Find(Difficulties::Easy), 32);
    auto history = Stored<PersistedHistory>(GameController::HistoryKey);
    ASSERT_EQ(history.HistoryEntries.size(), 1u);
    // Worked out from the board as dealt and the game's found words, so the stored word is
    // compared with a result of its own and not with a fixed text.
    const std::string closing = GameScoring::ClosingWord(first.Board, CurrentGame().BoardCompleted);
    EXPECT_FALSE(closing.empty());
    EXPECT_EQ(history.HistoryEntries[0]->FinalWord, closing);
    EXPECT_EQ(history.HistoryEntries[0]->Time, TimeSpan::FromMinutes(2));
    EXPECT_EQ(history.WordsCount, static_cast<int>(first.Placements.size()));
    ASSERT_TRUE(history.LibraryData && !history.LibraryData->empty());
    EXPECT_EQ((*history.LibraryData)[0]->Find(Difficulties::Easy)->Games, 1) << "the first level is still incomplete";
    EXPECT_EQ((*history.PersonalBests.Find(Difficulties::Easy))->Time, TimeSpan::FromMinutes(2));
    const auto& located = UniqueWordCounterManager::Instance().GetLocatedWords(Languages::English);
    for (const auto& p : first.Placements) EXPECT_TRUE(located.contains(p.Word)) << p.Word;
    EXPECT_EQ(Controller().GetScore(Difficulties::Easy), 32);

    // What the player sees keeps its own time: the closing word and the fireworks at 1 s.
    RunFor(0.9);
    EXPECT_FALSE(Find("Popups/Fireworks")->ActiveSelf());
    RunFor(0.2);
    auto* fireworks = Find("Popups/Fireworks");
    EXPECT_TRUE(fireworks->ActiveSelf());
    EXPECT_TRUE(fireworks->GetComponent<Platform::UI::ParticleEffect>()->IsPlaying());
    EXPECT_FALSE(PanelShown());

    // The panel at 3 s, counting up.
    RunFor(1.95);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(PanelText("BaseScore/Value"), "0");
    EXPECT_EQ(PanelText("NewWords"), "");
    // Compared with the letters GetCharArray splits the word into, not with the string's length in
    // bytes.
    EXPECT_EQ(ClosingWordCells().size(), WordsHelper::GetCharArray(closing, Languages::English).size());
    // At 4.35 s the base score is still on its way and the time bonus has not begun; at 5.35 s the
    // base has reached 20. By 9.45 s the bonus and the total are done too.
    RunFor(1.3);
    const std::string count = std::to_string(first.Placements.size());
    EXPECT_EQ(PanelText("NewWords"), "You found <b><size=130%>" + count + "</size></b> new words!");
    EXPECT_NE(PanelText("BaseScore/Value"), "20") << "still counting";
    EXPECT_EQ(PanelText("TimeBonus/Value"), "0");
    RunFor(1.0);
    EXPECT_EQ(PanelText("BaseScore/Value"), "20");
    RunFor(4.1);
    EXPECT_EQ(PanelText("TimeBonus/Value"), "12");
    EXPECT_EQ(PanelText("Total/Value"), "32");

    // Again: the next board of the list, played in 1:00, brings the points to 68.
    TapObject(std::string(Panel) + "/Card/AgainButton");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(CurrentGame().IsFinished);
    EXPECT_NE(CurrentGame().Name, "");
    const auto second = Data();
    // The second game adds 36 points to the 32 of the first, which makes 68; the faster time earns
    // more.
    FinishGameAt(60);
    user = Stored<PersistedUserData>(GameController::UserDataKey);
    EXPECT_EQ(*user.Score->Find(Difficulties::Easy), 68);
    history = Stored<PersistedHistory>(GameController::HistoryKey);
    ASSERT_EQ(history.HistoryEntries.size(), 2u);
    EXPECT_EQ(history.HistoryEntries[0]->Time, TimeSpan::FromMinutes(1)) << "newest first";
    EXPECT_EQ(history.HistoryEntries[1]->FinalWord, closing);
    // The word count is the plain sum of both boards' placements, so a word on both would count
    // twice.
    EXPECT_EQ(history.WordsCount, static_cast<int>(first.Placements.size() + second.Placements.size()));
    EXPECT_EQ((*history.PersonalBests.Find(Difficulties::Easy))->Time, TimeSpan::FromMinutes(1));
    EXPECT_EQ(*history.LanguageEntries->Find(Languages::English)->Games->Find(Difficulties::Easy), 2);
    // The first library level gathers both games: the shorter time of 1:00 as its minimum, and
    // 2:00 + 1:00 = 3:00 as its total.
    const auto& level = *(*history.LibraryData)[0]->Find(Difficulties::Easy);
    EXPECT_EQ(level.Games, 2);
    EXPECT_EQ(level.MinTime, TimeSpan::FromMinutes(1));
    EXPECT_EQ(level.TotalTime, TimeSpan::FromMinutes(3));

    // Continue asks for a nickname (confirmed as it stands), then shows the leaderboard over
    // the resting board; the leaderboard's own Continue leads back to the main menu.
    RunFor(3.1);
    ASSERT_TRUE(PanelShown());
    TapObject(std::string(Panel) + "/Card/ContinueButton");
    EXPECT_FALSE(PanelShown());
    ASSERT_TRUE(Find("ChangeNickPopup")->ActiveSelf());
    TapObject("ChangeNickPopup/Card/Buttons/ConfirmButton");
    EXPECT_TRUE(Find("EndOfGameLeaderboard")->ActiveSelf());
    EXPECT_FALSE(Controller().easyBoardController->Object().ActiveSelf());
    EXPECT_FALSE(Find("Popups/Fireworks")->ActiveSelf());
    RunFor(1.0);
    TapObject("EndOfGameLeaderboard/ContinueButton");
    EXPECT_FALSE(Find("EndOfGameLeaderboard")->ActiveSelf());
    EXPECT_TRUE(Find("MainMenu")->ActiveSelf());
}

// Leaves a finished game in the middle of its end sequence, starts another and then restarts. The
// first must stay recorded exactly once, and its sequence must not reach the second.
TEST_F(GameEnd, AGameLeftOrClosedDuringTheEndSequenceStaysScoredAndNoOtherGameTakesItsPlace)
{
    StartFromMenu("English", "Animals", "Easy");
    FinishGameAt(100);
    RunFor(0.5);
    // A drag still open is not judged once the game is finished.
    const auto& p = Data().Placements.front();
    // The ends of a real placement are used, so the refusal cannot come from a line that holds no
    // word.
    EXPECT_FALSE(Controller().SelectWord(Cell(p.StartingRowIndex, p.StartingColumnIndex), Cell(p.EndingRowIndex, p.EndingColumnIndex)));

    TapObject("TopBar/BackButton");
    TapObject("ReturnToMenuPopup/Card/YesButton");
    EXPECT_TRUE(Find("MainMenu")->ActiveSelf());
    // A new game dealt before the sequence's end is not the one it shows or scores.
    StartFromMenu("English", "Animals", "Medium");
    const std::string medium = CurrentGame().Name;
    // With the 0.5 s already run, this passes the 3 s at which the first game's panel would have
    // opened.
    RunFor(3);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(CurrentGame().IsFinished);
    EXPECT_EQ(CurrentGame().Name, medium);
    // The Medium grid has 11 rows and 10 columns; none of its cells may wear the closing word's
    // colour, which would mean that the old sequence had painted the new board.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_NE(Board().CellAt(r, c)->background->Color, BoardCellSetup(Difficulties::Medium).RemainingWordColor);

    // Closed at once after the last word: the game is kept as scored.
    Restart();
    auto history = Stored<PersistedHistory>(GameController::HistoryKey);
    // Just one entry: the Medium game was dealt but not finished, so it leaves no record and no
    // points.
    ASSERT_EQ(history.HistoryEntries.size(), 1u);
    EXPECT_EQ(history.HistoryEntries[0]->Difficulty, Difficulties::Easy);
    // 100 s earn a bonus of 13 on the base of 20, one point more than the 12 for 120 s in the
    // first test.
    EXPECT_EQ(Controller().GetScore(Difficulties::Easy), 20 + 13);
    EXPECT_EQ(Controller().GetScore(Difficulties::Medium), 0);
}

TEST_F(GameEnd, TheWordsOfAFinishedGameAreNoLongerNewInTheNextGame)
{
    StartFromMenu("English", "Food", "Easy");
    const auto board = Data();
    // Before any game is finished, each word of the list wears the colour of a new word; this is
    // what the second deal is compared with.
    for (const auto& p : board.Placements)
        EXPECT_EQ(Controller().wordsController->ItemOf(p.Word)->label->Color, Controller().wordsController->ItemOf(p.Word)->newWordColor);
    FinishGameAt(90);
    RunFor(3.1);
    TapObject(std::string(Panel) + "/Card/ContinueButton");
    // The restart makes the next game rely on the stored record of found words and not on what is
    // still in memory.
    Restart();
    Controller().UserData()->UsedBoards.clear(); // the same board is dealt again
    StartFromMenu("English", "Food", "Easy");
    ASSERT_EQ(Data().Placements.size(), board.Placements.size());
    for (const auto& p : board.Placements) {
        auto* item = Controller().wordsController->ItemOf(p.Word);
        EXPECT_NE(item->label->Color, item->newWordColor) << p.Word;
    }
    // The banner marks no known word as new.
    RunFor(0.35);
    DragWord(board.Placements[0]);
    // rfind from position 0 tests the start of the text: a known word begins with a space and the
    // bold word, where a new one has "NEW!" in front.
    EXPECT_EQ(Controller().wordFooterController->label->Text.rfind(" <b>", 0), 0u) << Controller().wordFooterController->label->Text;
}

TEST_F(GameEnd, TheBannerFadesInScrollsATextTooLongAndFadesOut)
{
    StartFromMenu("English", "Food", "Easy");
    auto& banner = *Controller().wordFooterController;
    const auto& p = Data().Placements[0];
    RunFor(0.35);
    DragWord(p);
    ASSERT_TRUE(banner.labelContainer->ActiveSelf());
    EXPECT_EQ(banner.label->Text.rfind("<b>NEW!</b>    <b>", 0), 0u) << banner.label->Text;
    EXPECT_NE(banner.label->Text.find(Platform::Text::ToUpperInvariant(p.Word)), std::string::npos);
    EXPECT_EQ(banner.label->Text.find(" = "), std::string::npos) << "English shows no translation";
    // The fade is caught about halfway, 0.25 s after the drag, and is complete by 0.55 s. The wide
    // limits leave room for the length of a frame.
    RunFor(0.25);
    EXPECT_GT(banner.label->Color.a, 0.3f);
    EXPECT_LT(banner.label->Color.a, 0.7f);
    ASSERT_NE(banner.strip, nullptr);
    EXPECT_FLOAT_EQ(banner.strip->Alpha, banner.label->Color.a) << "the strip fades in with its text";
    RunFor(0.3);
    EXPECT_FLOAT_EQ(banner.label->Color.a, 1);
    EXPECT_FLOAT_EQ(banner.strip->Alpha, 1);
    ASSERT_TRUE(banner.label->IsTruncated()) << "the shipped descriptions are longer than the strip";
    RunFor(3.0);
    // A negative left offset means the text has moved left, here by more than 50 units some 3.5 s
    // after the word was found.
    EXPECT_LT(banner.labelRect->OffsetMin().x, -50) << "a text too long scrolls left";
    RunFor(16);
    EXPECT_FLOAT_EQ(banner.label->Color.a, 0) << "faded out; the strip stays";
    EXPECT_TRUE(banner.labelContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(banner.strip->Alpha, 0) << "no empty strip is left under the grid";

    // A second word within 3 s cuts the first short: it starts again from nothing.
    RunFor(0.35);
    DragWord(Data().Placements[1]);
    RunFor(1);
    // The tween's number identifies the running animation. At 1.35 s the second word's text would
    // be fully visible, so a new number with alpha and offset back at 0 shows that the third word
    // started afresh instead of carrying on.
    const int second = banner.CurrentTween();
    RunFor(0.35);
    DragWord(Data().Placements[2]);
    EXPECT_NE(banner.CurrentTween(), second);
    EXPECT_FLOAT_EQ(banner.label->Color.a, 0);
    EXPECT_FLOAT_EQ(banner.labelRect->OffsetMin().x, 0);
}

namespace {

// The word popup's card is as tall as what it shows: its lines and buttons stand one below the
// other inside it, with no empty band between them nor above or below them, whether the word
// line shows or not.
void ExpectTheWordCardFitsWhatItShows(const PlayWorld& world)
{
    using Platform::UI::Rect;
    const Rect card = world.RectOf("WordInfoPopup/Card");
    std::vector<std::pair<std::string, Rect>> stack;
    // Listed from top to bottom, because the gaps below are measured between neighbours. Hidden
    // lines are left out, which makes the lines around them neighbours.
    for (const char* path : {"Body/Word", "Body/Translation", "Body/Description", "ReportButton", "OkButton"}) {
        const std::string full = std::string("WordInfoPopup/Card/") + path;
        if (world.Find(full)->ActiveSelf()) stack.emplace_back(path, world.RectOf(full));
    }
    // Five items can show and just one may be hidden; with fewer, the gap checks would pass on a
    // nearly empty card.
    ASSERT_GE(stack.size(), 4u);
    // Room for the close button above the first line; the buttons' gap to the texts is the
    // widest space inside (y grows upwards).
    EXPECT_LE(card.YMax() - stack.front().second.YMax(), 140) << "space above " << stack.front().first;
    EXPECT_GE(card.YMax() - stack.front().second.YMax(), 92) << "the close button's room above " << stack.front().first;
    EXPECT_LE(stack.back().second.y - card.y, 80) << "space below the buttons";
    for (size_t i = 1; i < stack.size(); ++i) {
        // The gap runs from the bottom of the upper item to the top of the lower one: a bottom at
        // 300 over a top at 260 leaves 40, and a negative gap is an overlap.
        const float gap = stack[i - 1].second.y - stack[i].second.YMax();
        EXPECT_GE(gap, 0) << stack[i].first << " overlaps " << stack[i - 1].first;
        EXPECT_LE(gap, 100) << "an empty band above " << stack[i].first;
    }
    for (const auto& [name, item] : stack) {
        EXPECT_GE(item.y, card.y) << name;
        EXPECT_LE(item.YMax(), card.YMax()) << name;
        EXPECT_GE(item.x, card.x) << name;
        EXPECT_LE(item.XMax(), card.XMax()) << name;
    }
}

} // namespace

TEST_F(GameEnd, TheWordPopupPausesTheClockAndReportsTheWord)
{
    // Spanish makes the popup show the word line as well as its translation, so the card is
    // measured here with five items and in the English test with four.
    StartFromMenu("Spanish", "Animals", "Easy");
    const std::string word = Data().Placements[0].Word;
    auto* item = Controller().wordsController->ItemOf(word);
    ASSERT_NE(item, nullptr);
    item->Object().GetComponent<Platform::UI::Button>()->Click();
    auto* popup = Find("WordInfoPopup");
    ASSERT_TRUE(popup->ActiveSelf());
    auto info = Controller().GetWordInfoData(Languages::Spanish, word);
    EXPECT_EQ(Find("WordInfoPopup/Card/Body/Word")->GetComponent<Platform::UI::Label>()->Text, word);
    EXPECT_EQ(Find("WordInfoPopup/Card/Body/Translation")->GetComponent<Platform::UI::Label>()->Text, info->Translation);
    EXPECT_EQ(Find("WordInfoPopup/Card/Body/Description")->GetComponent<Platform::UI::Label>()->Text, info->Description);
    EXPECT_FALSE(info->Description.empty()) << "borrowed from the English entry";
    // Taken once the popup is open, so any growth during the next 2 s would mean that the clock
    // still runs.
    const TimeSpan before = CurrentGame().Duration;
    RunFor(2);
    ExpectTheWordCardFitsWhatItShows(*this);
    EXPECT_EQ(CurrentGame().Duration, before) << "paused while open";

    // Starts just before the tap, so the counts cover the report alone.
    Platform::Log::Capture log;
    TapObject("WordInfoPopup/Card/ReportButton");
    EXPECT_EQ(log.Count("Open URL: mailto:"), 1u);
    // The mail text is searched in its encoded form: %3A is a colon, %20 a space and %0D%0A a line
    // break. The word is encoded as well, since a Spanish one can hold letters outside ASCII.
    EXPECT_EQ(log.Count("&body=Word%3A%20" + Platform::Text::PercentEncode(word) + "%0D%0ATranslation%3A%20"), 1u);
    EXPECT_EQ(log.Count("Language%3A%20Spanish%0D%0ACategory%3A%20Animals%0D%0AReason"), 1u);
    EXPECT_TRUE(popup->ActiveSelf()) << "the popup stays open";

    TapObject("WordInfoPopup/Card/OkButton");
    EXPECT_FALSE(popup->ActiveSelf());
    RunFor(1);
    EXPECT_GT(CurrentGame().Duration, before);
}

TEST_F(GameEnd, TheTranslationButtonOpensTheClosingWordOverThePanel)
{
    StartFromMenu("English", "Food", "Easy");
    FinishGameAt(150);
    RunFor(3.1);
    ASSERT_TRUE(PanelShown());
    TapObject(std::string(Panel) + "/Card/TranslationButton");
    ASSERT_TRUE(Find("WordInfoPopup")->ActiveSelf());
    const auto history = Stored<PersistedHistory>(GameController::HistoryKey);
    // The label receives its text even though English keeps it hidden, so it can still be compared
    // with the stored closing word.
    EXPECT_EQ(Find("WordInfoPopup/Card/Body/Word")->GetComponent<Platform::UI::Label>()->Text, history.HistoryEntries[0]->FinalWord);
    EXPECT_FALSE(Find("WordInfoPopup/Card/Body/Word")->ActiveSelf()) << "English hides the word label";
    RunFor(0.1);
    ExpectTheWordCardFitsWhatItShows(*this);
    TapObject("WordInfoPopup/Card/OkButton");
    EXPECT_TRUE(PanelShown());
    // In a running game, closing the popup lets the clock go on; over the end panel the game is
    // finished and the timer must stay off.
    EXPECT_FALSE(Controller().timerController->IsActive()) << "closing resumes nothing visible";
}

TEST_F(GameEnd, AFoundCellResumedAtStartUpTweensFromTheDefaultColour)
{
    StartFromMenu("English", "Animals", "Easy");
    const auto p = Data().Placements[0];
    RunFor(0.35);
    DragWord(p);
    RunFor(6); // the save loop has written the found word
    Restart();
    // Read straight after the restart, while the tween is near its start. The channel sum must
    // exceed 80 % of the default colour's, so a default sum of 2.0 asks for more than 1.6; a tween
    // that began at black would be close to 0.
    const auto shown = Board().CellAt(p.StartingRowIndex, p.StartingColumnIndex)->background->Color;
    const auto from = BoardCellSetup(Difficulties::Easy).DefaultColor;
    EXPECT_GT(shown.r + shown.g + shown.b, 0.8f * (from.r + from.g + from.b)) << "not from black";
}

} // namespace

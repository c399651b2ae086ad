/*
 * Checks how the game's word list breaks words into lines, sorts them, colours them and follows
 * the words found. A fixture builds a hidden game controller, a word popup and the list area in a
 * scene, then lets BuildWordList fill the area. The tests lay out words through Place, PlaceWords
 * or Initialize, mark them with SetAsFound, and read the outcome back from the scene objects: one
 * child of the root per line, one child of a line per word or separator. Both kinds of item carry
 * a WordController, which is why separators can be checked for colour and strikethrough just like
 * words.
 */
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Game/WordListBuilder.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"
#include "Scripts/WordInfo/WordInfoController.h"
#include "Tests/Platform/Text/FixedShaper.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <string>
#include <vector>

using namespace Tandorel;
using Platform::SceneObject;
using Platform::UI::FontStyles;
using Platform::UI::HasStyle;

namespace {

// Makes `name` ICU's default locale while it lives.
class DefaultLocale {
public:
    // The initialiser copies the current default before the body replaces it, so the destructor
    // has the right locale to put back. ICU's default is shared by the whole process: left
    // changed, it would alter the sorting in tests that run later.
    explicit DefaultLocale(const char* name) : previous(icu::Locale::getDefault())
    {
        // ICU functions return at once when handed a failure code, so the status has to start as
        // U_ZERO_ERROR.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~DefaultLocale()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previous, status);
    }

private:
    // A copy, not a reference: getDefault returns a reference to ICU's own object, while the old
    // value must outlast the change.
    icu::Locale previous;
};

// The word list as the game screen builds it, in a 1000 x 330 band; the game controller stays
// hidden, so it never starts up.
class WordListTest : public ::testing::Test, public TestSupport::GameFixture {
protected:
    WordListTest()
    {
        auto& hidden = scene->Root().CreateChild("Game");
        // Switched off before the component is added, so the controller is inactive from its first
        // moment.
        hidden.SetActive(false);
        controller = &hidden.AddComponent<GameController>();
        auto& popupObject = scene->Root().CreateChild("WordPopup");
        popup = &popupObject.AddComponent<WordInfoController>();
        area = &scene->Root().CreateChild("WordListArea");
        area->AddComponent<Platform::UI::RectTransform>().Band(true, 1452, 330, 40);
        // The whole result is kept, because the tests read the root and the item template from it
        // as well as the controller.
        built = BuildWordList(*area, *controller, popup);
        list = built.controller;
    }

    // Lays out `words` in place of whatever was shown before, always under the category "Animals".
    // A test that needs another category calls PlaceWords itself.
    void Place(const std::vector<std::string>& words, Languages language = Languages::English,
               const Platform::OrderedSet<std::string>& newWords = {})
    {
        list->PlaceWords(language, "Animals", words, newWords);
    }

    // The root holds one child per line, so lines left over from an earlier layout would show up
    // in this count too.
    int LineCount() const { return built.root->ChildCount(); }

    // The texts of a line's items, separators included, left to right.
    std::vector<std::string> Line(int index) const
    {
        std::vector<std::string> out;
        const SceneObject& line = built.root->Child(index);
        for (int i = 0; i < line.ChildCount(); ++i) {
            auto* item = line.Child(i).GetComponent<WordController>();
            // An item without a controller or label gives a placeholder text, so a comparison
            // fails and shows the position instead of reading through a null pointer.
            out.push_back(item && item->label ? item->label->Text : "<no item>");
        }
        return out;
    }

    // The words per line, separators left out.
    std::vector<int> WordsPerLine() const
    {
        std::vector<int> out;
        for (int i = 0; i < LineCount(); ++i) {
            int words = 0;
            // Adds 1 for a word and 0 for a separator: "aaaaaaaaa", "-", "bbbbbbbbb" counts 2. It
            // goes by the text alone, so a word that is itself "-" would not be counted.
            for (const auto& text : Line(i)) words += text != "-";
            out.push_back(words);
        }
        return out;
    }

    // Throws instead of returning null, so a missing word fails the running test with its name and
    // callers can use the reference directly. For a word placed twice this is the later item.
    WordController& Item(const std::string& word) const
    {
        WordController* item = list->ItemOf(word);
        if (!item) throw std::runtime_error("no item for " + word);
        return *item;
    }

    // Needs both the found colour and the strikethrough; an item with only one of them does not
    // count as found.
    static bool Found(const WordController& item)
    {
        return item.label->Color == WordListColors::Found && HasStyle(item.label->FontStyle, FontStyles::Strikethrough);
    }

    // Must stay declared before the scope below: members are built in this order and destroyed in
    // reverse, so the shaper outlives the scope that refers to it. Both exist before the
    // constructor body runs, so the list is built with this shaper in force.
    TandorelTests::FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    // These pointers refer to objects in the fixture's scene and own nothing.
    GameController* controller = nullptr;
    WordInfoController* popup = nullptr;
    SceneObject* area = nullptr;
    Tandorel::WordList built;
    WordsController* list = nullptr;
};

// n distinct words of `length` copies of `letter`, told apart by a leading letter.
std::vector<std::string> Words(int count, int length, const std::string& letter = "a")
{
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        // The leading letter is 'a' + i, so `count` may be at most 26 to stay within the lowercase
        // letters. Words(3, 4) gives "aaaa", "baaa", "caaa", already in sorted order.
        std::string word(1, static_cast<char>('a' + i));
        for (int k = 1; k < length; ++k) word += letter;
        out.push_back(word);
    }
    return out;
}

} // namespace

// Each word costs its letters plus three, except that the first word of a later line costs its
// letters alone. With budget 35 a later line therefore holds three words of nine (9, 21, 33),
// while with budget 32 the third no longer fits. In the last two cases two words of 12 take the
// first line to 30; 3 + 2 more makes exactly 35 and stays, 3 + 3 makes 36 and breaks.
TEST_F(WordListTest, EveryWordCountsThreeBeforeTheBudgetTest)
{
    struct Case {
        const char* name;
        Languages language;
        std::vector<std::string> words;
        std::vector<int> expected;
    } cases[] = {
        // 3+9, then 3+9 more: 24; a third would need 36. Later lines start at 9: 9, 21, 33.
        {"nine letters, budget 35", Languages::English, Words(8, 9), {2, 3, 3}},
        {"nine letters, budget 32", Languages::Japanese, Words(8, 9), {2, 2, 2, 2}},
        {"Korean has the short budget too", Languages::Korean, Words(4, 9), {2, 2}},
        {"32 letters fill the first line exactly", Languages::English, Words(2, 32), {1, 1}},
        {"after two words of 12 a third of 2 fills the line to 35", Languages::English,
         {"bbbbbbbbbbbb", "cccccccccccc", "dd"}, {3}},
        {"after two words of 12 a third of 3 would need 36", Languages::English,
         {"bbbbbbbbbbbb", "cccccccccccc", "ddd"}, {2, 1}},
    };
    for (const auto& c : cases) {
        // The cases share one list, so the trace names the one that failed.
        SCOPED_TRACE(c.name);
        Place(c.words, c.language);
        EXPECT_EQ(WordsPerLine(), c.expected);
    }

    // Hindi: 9 letters of 2 code units each (U+0915 U+093F is one letter); measured in code
    // units the second word would not fit.
    const std::string hindiLetter = "\u0915\u093F";
    std::vector<std::string> hindiWords;
    // Each word is one bare consonant followed by eight consonant-and-vowel pairs: 9 letters, but
    // 17 UTF-16 code units. By letters two words take 24 of the line; by code units they would
    // take 20 + 20 = 40 and break after the first.
    for (const char* first : {"\u0916", "\u0917", "\u0918", "\u091A"}) {
        std::string word = first;
        for (int k = 1; k < 9; ++k) word += hindiLetter;
        hindiWords.push_back(word);
    }
    Place(hindiWords, Languages::Hindi);
    EXPECT_EQ(WordsPerLine(), (std::vector<int> {2, 2}));
}

// A separator counts its found neighbours in SidesFound and turns found only at 2. The five words
// of nine letters break after the second, since 24 + 12 passes 35, which gives one line with a
// single separator and one with two.
TEST_F(WordListTest, SeparatorsStandBetweenNeighboursOfALineAndTurnFoundWithBoth)
{
    // Sorted: aaaaaaaaa bbbbbbbbb | ccccccccc ddddddddd eeeeeeeee
    Place({"eeeeeeeee", "ccccccccc", "aaaaaaaaa", "ddddddddd", "bbbbbbbbb"});
    // The checks below index into both lines, so the test stops here if there are not exactly two.
    ASSERT_EQ(LineCount(), 2);
    EXPECT_EQ(Line(0), (std::vector<std::string> {"aaaaaaaaa", "-", "bbbbbbbbb"}));
    EXPECT_EQ(Line(1), (std::vector<std::string> {"ccccccccc", "-", "ddddddddd", "-", "eeeeeeeee"}));

    // Words stand at even positions of a line and separators at odd ones, so (1, 3) is the
    // separator between "ddddddddd" and "eeeeeeeee".
    auto separator = [&](int line, int index) -> WordController& {
        return *built.root->Child(line).Child(index).GetComponent<WordController>();
    };
    WordController& ab = separator(0, 1);
    WordController& cd = separator(1, 1);
    WordController& de = separator(1, 3);
    EXPECT_EQ(Item("aaaaaaaaa").SideWords()[0], nullptr);
    EXPECT_EQ(Item("aaaaaaaaa").SideWords()[1], &ab);
    EXPECT_EQ(Item("bbbbbbbbb").SideWords()[0], &ab);
    EXPECT_EQ(Item("bbbbbbbbb").SideWords()[1], nullptr) << "the last word of a line has no right separator";
    EXPECT_EQ(Item("ccccccccc").SideWords()[0], nullptr) << "the first word of a later line has no left separator";
    EXPECT_EQ(Item("ddddddddd").SideWords()[0], &cd);
    EXPECT_EQ(Item("ddddddddd").SideWords()[1], &de);
    EXPECT_EQ(ab.SideWords()[0], nullptr);
    EXPECT_EQ(ab.SideWords()[1], nullptr);
    EXPECT_EQ(ab.label->Color, WordListColors::Active);
    EXPECT_EQ(ab.button->OnClick.CodeListenerCount(), 0) << "a separator opens nothing";

    // This word stands between two separators, so one call must raise the count of both.
    list->SetAsFound("ddddddddd");
    EXPECT_TRUE(Found(Item("ddddddddd")));
    EXPECT_EQ(cd.SidesFound, 1);
    EXPECT_EQ(de.SidesFound, 1);
    EXPECT_FALSE(Found(cd));
    EXPECT_FALSE(Found(de));

    list->SetAsFound("ccccccccc");
    EXPECT_TRUE(Found(cd)) << "both neighbours found";
    EXPECT_FALSE(Found(de)) << "its right neighbour is still to find";

    // Across the line break nothing changes.
    list->SetAsFound("bbbbbbbbb");
    EXPECT_EQ(ab.SidesFound, 1);
    EXPECT_FALSE(Found(ab));
    EXPECT_EQ(cd.SidesFound, 2);

    // The two remaining words each complete one separator: "aaaaaaaaa" takes the first line's from
    // 1 to 2, "eeeeeeeee" does the same for the last.
    list->SetAsFound("aaaaaaaaa");
    list->SetAsFound("eeeeeeeee");
    EXPECT_TRUE(Found(ab));
    EXPECT_TRUE(Found(de));
    EXPECT_TRUE(Found(Item("eeeeeeeee")));
}

TEST_F(WordListTest, OneWordMakesOneLineWithoutSeparator)
{
    Place({"cat"});
    ASSERT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(0), (std::vector<std::string> {"cat"}));
    EXPECT_EQ(Item("cat").SideWords()[0], nullptr);
    EXPECT_EQ(Item("cat").SideWords()[1], nullptr);
    // Both side slots are null here, so marking the word must work with no separator to tell.
    list->SetAsFound("cat");
    EXPECT_TRUE(Found(Item("cat")));
}

TEST_F(WordListTest, AFirstWordLongerThanTheBudgetLessThreeLeavesTheFirstLineEmpty)
{
    const std::string longWord(33, 'x'); // 3 + 33 > 35
    // Given out of order on purpose: sorting puts the long word first, where it meets the three
    // extra that the first line charges. The break comes before the word is added, so the first
    // line exists but holds no item.
    Place({"zzz", longWord});
    ASSERT_EQ(LineCount(), 3);
    EXPECT_EQ(Line(0), std::vector<std::string> {});
    EXPECT_EQ(Line(1), std::vector<std::string> {longWord});
    // The long word counts 33 on its own line: "zzz" would need 33 + 3 + 3.
    EXPECT_EQ(Line(2), std::vector<std::string> {"zzz"});
    EXPECT_EQ(Item("zzz").SideWords()[0], nullptr);
}

TEST_F(WordListTest, NewWordsShowTheirColourUntilFound)
{
    Place({"cat", "dog", "owl"}, Languages::English, {"dog"});
    EXPECT_EQ(Item("dog").label->Color, WordListColors::New);
    EXPECT_EQ(Item("cat").label->Color, WordListColors::Active);
    EXPECT_EQ(Item("owl").label->Color, WordListColors::Active);
    // If the two colours were equal, the checks above could not tell a new word from an ordinary
    // one.
    EXPECT_NE(WordListColors::New, WordListColors::Active);

    list->SetAsFound("dog");
    EXPECT_TRUE(Found(Item("dog")));
    EXPECT_EQ(Item("dog").label->Color, Item("dog").foundWordColor);

    // Each item has a label of its own: the template stays as it was made.
    EXPECT_EQ(&Item("dog").label->Object(), &Item("dog").Object());
    const auto* templateWord = built.itemTemplate->GetComponent<WordController>();
    ASSERT_NE(templateWord, nullptr);
    EXPECT_EQ(templateWord->label->Text, "");
    EXPECT_FALSE(HasStyle(templateWord->label->FontStyle, FontStyles::Strikethrough));
}

TEST_F(WordListTest, StrikethroughKeepsTheLabelsOtherStyles)
{
    Place({"cat"});
    // Set after placing, so the found mark has to add its flag to the existing style and not
    // overwrite it.
    Item("cat").label->FontStyle = FontStyles::Bold;
    list->SetAsFound("cat");
    EXPECT_EQ(Item("cat").label->FontStyle, FontStyles::Bold | FontStyles::Strikethrough);
}

// Initialize both lays out the words and marks those in the game's FoundWords, so calling it on a
// list already in use must replace the old line and reach the same look as marking the words one
// at a time.
TEST_F(WordListTest, ResumingRebuildsTheListAndReplaysTheFoundWords)
{
    Game game;
    game.Language = Languages::English;
    game.Category = "Animals";
    std::vector<std::string> words {"owl", "cat", "dog", "bee"};
    // The first layout has no found words; it gives the second call something to replace.
    list->Initialize(words, {"owl"}, game);
    ASSERT_EQ(LineCount(), 1);

    // The saved game: found "bee" and "cat", neighbours in the sorted line bee - cat - dog - owl.
    game.FoundWords.insert("bee");
    game.FoundWords.insert("cat");
    list->Initialize(words, {"owl"}, game);
    ASSERT_EQ(LineCount(), 1) << "the old line is gone";
    EXPECT_EQ(Line(0), (std::vector<std::string> {"bee", "-", "cat", "-", "dog", "-", "owl"}));
    EXPECT_TRUE(Found(Item("bee")));
    EXPECT_TRUE(Found(Item("cat")));
    EXPECT_FALSE(Found(Item("dog")));
    EXPECT_EQ(Item("owl").label->Color, WordListColors::New);
    // "bee" and "cat" are both found, so the separator between them has a count of 2. The one
    // after "cat" has 1, because "dog" is still open.
    WordController& beeCat = *Item("cat").SideWords()[0];
    WordController& catDog = *Item("cat").SideWords()[1];
    EXPECT_TRUE(Found(beeCat));
    EXPECT_EQ(catDog.SidesFound, 1);
    EXPECT_FALSE(Found(catDog));

    // What a game looked like when these were found one by one is what the resume shows.
    auto looks = [&] {
        // Takes colour and style of every item in the line, separators included, and fetches the
        // items anew on each call because Initialize rebuilds them.
        std::vector<std::pair<Platform::Color, FontStyles>> out;
        for (int i = 0; i < built.root->Child(0).ChildCount(); ++i) {
            auto* item = built.root->Child(0).Child(i).GetComponent<WordController>();
            out.emplace_back(item->label->Color, item->label->FontStyle);
        }
        return out;
    };
    auto resumed = looks();
    game.FoundWords.clear();
    list->Initialize(words, {"owl"}, game);
    // Marked in the opposite order to the line, so the comparison also shows that the order of
    // finding leaves no trace in the look.
    list->SetAsFound("cat");
    list->SetAsFound("bee");
    EXPECT_EQ(looks(), resumed);
}

TEST_F(WordListTest, WordsAreSortedByThePlayersLocaleKeepingBoardOrderForEqualOnes)
{
    {
        // The locale has to be in force before Place, which is when the words are sorted. The
        // inner block ends its effect before the Swedish one begins.
        DefaultLocale english("en_US");
        // By code units "Zebra" would come first and "\u00E4rmel" last.
        Place({"Zebra", "\u00E4rmel", "banana", "apple"});
        EXPECT_EQ(Line(0), (std::vector<std::string> {"apple", "-", "\u00E4rmel", "-", "banana", "-", "Zebra"}));
        Place({"\u00F6l", "zon"});
        EXPECT_EQ(Line(0), (std::vector<std::string> {"\u00F6l", "-", "zon"}));
    }
    {
        DefaultLocale swedish("sv_SE");
        Place({"\u00F6l", "zon"});
        EXPECT_EQ(Line(0), (std::vector<std::string> {"zon", "-", "\u00F6l"})) << "in Swedish \u00F6 comes after z";
    }
    // The precomposed and the decomposed e-acute compare equal: they keep their board order.
    const std::string composed = "\u00E9t\u00E9", decomposed = "e\u0301te\u0301";
    // Both orders are tried: a sort that broke the tie by code units would give the same line
    // twice and fail one of the two checks.
    Place({composed, decomposed});
    EXPECT_EQ(Line(0), (std::vector<std::string> {composed, "-", decomposed}));
    Place({decomposed, composed});
    EXPECT_EQ(Line(0), (std::vector<std::string> {decomposed, "-", composed}));
}

// Both copies get an item, but the lookup by word holds one, and the later copy replaces the
// earlier. Sorted, the line is cat - cat - dog, with the words at positions 0, 2 and 4.
TEST_F(WordListTest, AWordThatStandsTwiceKeepsOnlyItsLaterItem)
{
    Place({"cat", "dog", "cat"});
    ASSERT_EQ(Line(0), (std::vector<std::string> {"cat", "-", "cat", "-", "dog"}));
    auto& line = built.root->Child(0);
    auto* earlier = line.Child(0).GetComponent<WordController>();
    auto* later = line.Child(2).GetComponent<WordController>();
    EXPECT_EQ(list->ItemOf("cat"), later);

    list->SetAsFound("cat");
    EXPECT_TRUE(Found(*later));
    EXPECT_FALSE(Found(*earlier));
    // The separator between the two copies stays at 1: its other neighbour is the earlier copy,
    // which is never marked. The right one waits for "dog".
    EXPECT_EQ(later->SideWords()[0]->SidesFound, 1);
    EXPECT_EQ(later->SideWords()[1]->SidesFound, 1);
}

TEST_F(WordListTest, AClickOnAWordOpensTheWordPopupForItsLanguageAndCategory)
{
    // The fixture adds the popup without its child objects, so the word label is supplied here
    // before the click writes to it.
    auto& wordObject = popup->Object().CreateChild("Word");
    popup->word = &wordObject.AddComponent<Platform::UI::Label>();
    // Hidden first, so that finding it active after the click proves the click opened it.
    popup->Object().SetActive(false);
    list->PlaceWords(Languages::German, "Tiere", {"Hund", "Katze"}, {});
    Item("Katze").button->Click();
    EXPECT_TRUE(popup->Object().ActiveSelf());
    EXPECT_EQ(popup->word->Text, "Katze");
    EXPECT_TRUE(wordObject.ActiveSelf()) << "a German word is shown";

    // The language and the category travel with the word: the report names them.
    Platform::Log::Capture log;
    popup->OnReport();
    EXPECT_EQ(log.Count("Open URL: mailto:"), 1u);
    // Percent-encoded mail text: %3A is a colon, %20 a space and %0D%0A a line break, so this
    // reads "Language: German", then "Category: Tiere" on the next line.
    EXPECT_EQ(log.Count("Language%3A%20German%0D%0ACategory%3A%20Tiere"), 1u);
}

TEST_F(WordListTest, AWordNotInTheListIsReportedAndChangesNothing)
{
    Place({"cat", "dog"});
    // Capturing starts after the layout, so the one expected error can only come from SetAsFound.
    Platform::Log::Capture log;
    list->SetAsFound("cow");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("\"cow\""), std::string::npos);
    EXPECT_FALSE(Found(Item("cat")));
    EXPECT_EQ(Item("cat").SideWords()[1]->SidesFound, 0);
}

TEST_F(WordListTest, ALongListShrinksALittleThenScrollsWithinItsArea)
{
    Place(Words(8, 9));
    // The scale is read only after a frame has run on the new layout.
    Frame();
    auto& rect = *built.root->GetComponent<Platform::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect.LocalScale.x, 1) << "three lines fit";

    // Five lines more than fit: shrunk to fit, above the smallest readable scale.
    Place(Words(7, 30)); // one word a line
    ASSERT_EQ(LineCount(), 7);
    Frame();
    Platform::UI::LayoutRebuilder::UpdateAll(scene->Root()); // as the canvas does after every frame
    const auto areaRect = area->GetComponent<Platform::UI::RectTransform>()->WorldRect();
    // World rectangles include the root's scale, so a line can be compared with the area directly.
    // Min().y is the lower edge.
    auto lastOf = [&](int index) { return built.root->Child(index).GetComponent<Platform::UI::RectTransform>()->WorldRect(); };
    if (rect.LocalScale.x < 1) {
        EXPECT_GE(rect.LocalScale.x, 0.75f);
        EXPECT_GE(lastOf(6).Min().y, areaRect.Min().y - 0.5f) << "a list that fits once shrunk stays inside";
    }

    // Far too many lines: shrunk no further than the smallest readable scale, the rest scrolls.
    Place(Words(26, 30));
    ASSERT_EQ(LineCount(), 26);
    Frame();
    Platform::UI::LayoutRebuilder::UpdateAll(scene->Root());
    EXPECT_FLOAT_EQ(rect.LocalScale.x, 0.75f);
    EXPECT_FLOAT_EQ(rect.LocalScale.x, rect.LocalScale.y);
    const auto first = built.root->Child(0).GetComponent<Platform::UI::RectTransform>()->WorldRect();
    EXPECT_NEAR(first.Max().y, areaRect.Max().y, 0.5f) << "a list laid out anew starts at its top";
    EXPECT_LT(lastOf(25).Min().y, areaRect.Min().y) << "the last lines lie below the area, reached by scrolling";
    // The root is scaled by 0.75, so its lines must be laid out 1 / 0.75, or 4/3, as wide as the
    // area to cover its full width on the screen.
    EXPECT_NEAR(first.Size().x, areaRect.Size().x, 0.5f) << "the lines keep the area's width on the screen";

    // A short list after a long one must return to full scale, not inherit the shrunken one.
    Place({"cat"});
    Frame();
    EXPECT_FLOAT_EQ(rect.LocalScale.x, 1);
}

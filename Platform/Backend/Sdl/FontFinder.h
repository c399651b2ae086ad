#pragma once

// Inside the SDL backend only: where the game's font files are.

#include "Platform/Text/FontScript.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Sdl {

// The file of one family and weight as fontconfig gives it.
struct FontFileEntry {
    std::string path; // empty when fontconfig gave nothing usable
    int index = 0;    // the face inside a collection
    // What was wrong with the answer (no such family, fontconfig could not start); empty when
    // it is the family asked for.
    std::string fault;
};

// Looks the game's families up with fontconfig on a thread of its own, from the moment it is
// made: starting fontconfig reads its whole configuration and cache (milliseconds), which then
// happens while the game opens its store and builds its scene instead of before the first
// text. The families the first screen needs most are looked up first. Find() waits only for
// the one answer it asks for. Find() is for one thread (the main thread).
class FontFinder {
public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    const FontFileEntry& Find(Text::FontScript script, bool bold);

private:
    static constexpr size_t Count = Text::FontScriptCount * 2;
    static size_t Slot(Text::FontScript script, bool bold) { return static_cast<size_t>(script) * 2 + (bold ? 1 : 0); }
    void LookUpAll();
    FontFileEntry LookUpOne(Text::FontScript script, bool bold) const;

    std::array<FontFileEntry, Count> entries;
    std::array<bool, Count> ready{};
    bool started = false; // fontconfig started; set before `done`
    bool done = false;    // the thread has looked up all it looks up
    std::mutex mutex;
    std::condition_variable found;
    std::thread worker;
};

} // namespace Platform::Sdl

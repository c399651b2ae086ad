#pragma once

namespace Platform::Sdl {

// The yardstick for the game's start-up: a bare SDL program that opens a window with the
// dummy video driver and the software renderer, finds and opens the game's four font families
// with fontconfig and SDL_ttf, draws one line of text in Latin, Cyrillic, Devanagari, kana and
// Hangul, reads the frame back and, when `pngFile` is given, writes it. Uses none of the
// game's engine. Returns the process exit code.
int RunBareProgram(const char* pngFile);

} // namespace Platform::Sdl

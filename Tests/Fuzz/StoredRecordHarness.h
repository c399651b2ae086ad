#pragma once

#include <cstddef>
#include <cstdint>

namespace TandorelFuzz {

// Runs one stored text through the reader of one of the four kinds of stored key and checks
// what the game promises of it; aborts, naming the broken promise, when one does not hold.
// The first byte picks the kind: 0 the user record, 1 the history, 2 the leaderboard, 3 a
// language's found words (then the rest is the count text, a line break, and the chunks one
// per line). Promises: nothing crashes, overflows or hangs; a text that is read is written and
// read back the same; a text that is not read is kept aside unchanged; the found words' first
// chunks are never written over by the next save.
void ReadOneStoredRecord(const uint8_t* data, size_t size);

} // namespace TandorelFuzz

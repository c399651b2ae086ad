// The yardstick of the start-up figure: a bare SDL program (dummy video driver, software
// renderer, the game's fonts, one line of text, the frame read back), timed as a whole
// process beside the game by bench_startup. Run alone: bench_baresdl [frame.png]
#include "Platform/Backend/Sdl/BareProgram.h"

int main(int argc, char** argv) { return Platform::Sdl::RunBareProgram(argc > 1 ? argv[1] : nullptr); }

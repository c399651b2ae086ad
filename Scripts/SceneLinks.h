#pragma once

namespace Platform {
class LinkTable;
}

namespace Tandorel {

// The links of the game's components that the scene sets, field by field under the names the
// game's design gives them, so a tool looking at the running scene (the scene dump) can find
// the object behind each. A component with links set in the scene belongs here.
void AddGameLinks(Platform::LinkTable& table);

} // namespace Tandorel

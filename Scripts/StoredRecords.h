#pragma once

#include "Platform/Storage/StoredRecord.h"

namespace Tandorel {

// The game's records are read and written by the store's rules for records: an unreadable
// text is kept aside, never lost.
using Platform::KeepUnreadableText;
using Platform::ReadStoredRecord;
using Platform::WriteStoredRecord;

} // namespace Tandorel

// The libFuzzer entry of the stored-record reader (built by the fuzz preset with clang).
//   build/fuzz/Tests/Fuzz/fuzz_stored_records Tests/Fuzz/corpus

#include "Tests/Fuzz/StoredRecordHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TandorelFuzz::ReadOneStoredRecord(data, size);
    return 0;
}

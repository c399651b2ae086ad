#pragma once

#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/OtherConnection.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <optional>
#include <string>

namespace TestSupport {

// A preference store on a database file in a fresh folder, installed as the current store while
// open, and another program's connection to the same file once one is asked for.
struct StoreFile {
    TempFolder folder;
    std::string path = (folder.Path() / "preferences.sqlite").string();
    std::unique_ptr<Platform::PreferenceStore> store;

    // Opens the file (closing the store open before) and installs the store. False, with the
    // reason in `error`, when the file cannot be opened as a store.
    bool Open(std::string& error)
    {
        Close();
        store = Platform::PreferenceStore::Open(path, error);
        if (store) scope = std::make_unique<Platform::PreferenceStore::Scope>(*store);
        return store != nullptr;
    }
    void Close()
    {
        scope.reset();
        store.reset();
    }
    OtherConnection& Other()
    {
        if (!other) other.emplace(path);
        return *other;
    }
    ~StoreFile() { Close(); }

private:
    std::unique_ptr<Platform::PreferenceStore::Scope> scope;
    std::optional<OtherConnection> other;
};

} // namespace TestSupport

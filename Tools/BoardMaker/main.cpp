// The board maker: makes the whole built-in content folder (board index, board files, category
// list, leaderboard seed, level ladder and the sixteen word dictionaries) from the word lists
// in Tools/WordLists and the sources in Tools/ContentSources.
//
//   boardmaker [--root DIR] [--out DIR]   write the content (default: DIR/Content of the root)
//   boardmaker [--root DIR] --check DIR   make it in memory and compare it with DIR byte for
//                                         byte; exit 1 on any difference
// Other options: --seed N, --threads N, --quiet.

#include "Tools/BoardMaker/ContentBuilder.h"
#include "Tools/BoardMaker/Sources.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The folders and files of the content that the maker owns; anything else in the content
// folder is left alone.
bool IsMakersFile(const std::string& relative)
{
    // rfind with position 0 can match only at the start, which makes it a prefix test. The path
    // must be relative to the content folder and use forward slashes.
    return relative.rfind("Boards/", 0) == 0 || relative.rfind("Descriptions/", 0) == 0 || relative == "CategoriesSet.json"
        || relative == "InitialData.json" || relative == "LibraryDefinitions.json";
}

// Lists the maker's files on disk by the same kind of relative path that the built content uses,
// so the two can be matched by name. Files without the .json extension are never listed, and so
// are neither reported by Check nor deleted by Write.
std::set<std::string> ExistingFiles(const fs::path& folder)
{
    std::set<std::string> files;
    // The directory iterator throws on a missing folder; an empty set lets a first write into a
    // new folder go ahead.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto relative = fs::relative(entry.path(), folder).generic_string();
        if (IsMakersFile(relative)) files.insert(relative);
    }
    return files;
}

// Reads in binary so that line endings count in the comparisons. No value means the file could not
// be opened, which differs from an empty file.
std::optional<std::string> ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Compares without writing anything. `existing` starts with the maker's files on disk and loses
// each one that was made, so what remains at the end is stray. The result is the exit code of the
// program.
int Check(const BoardMaker::BuiltContent& content, const fs::path& folder)
{
    std::vector<std::string> differences;
    auto existing = ExistingFiles(folder);
    for (const auto& [relative, text] : content.files) {
        auto shipped = ReadFile(folder / relative);
        if (!shipped) differences.push_back(relative + ": missing from " + folder.string());
        else if (*shipped != text) differences.push_back(relative + ": differs from what the word lists make");
        existing.erase(relative);
    }
    for (const auto& stray : existing) differences.push_back(stray + ": not made by the word lists (a stale or hand-made file)");
    if (differences.empty()) {
        std::cout << "The content in " << folder.string() << " is exactly what the sources make (" << content.files.size()
                  << " files).\n";
        return 0;
    }
    std::cerr << differences.size() << " files of " << folder.string() << " differ from the sources:\n";
    // Only the first 30 are listed, but the count above is the full one: 45 differences print "45
    // files" and 30 lines.
    for (size_t i = 0; i < differences.size() && i < 30; ++i) std::cerr << "  " << differences[i] << "\n";
    std::cerr << "Run the board maker to make the content again; never edit it by hand.\n";
    return 1;
}

// Brings the folder in line with the built content. Stale files are removed only after every file
// has been written, so a failed write returns 1 with the old files still there, though files
// written before the failure stay changed.
int Write(const BoardMaker::BuiltContent& content, const fs::path& folder)
{
    auto stale = ExistingFiles(folder);
    int written = 0;
    for (const auto& [relative, text] : content.files) {
        stale.erase(relative);
        const auto file = folder / relative;
        // A file that already has the right bytes is not touched, so it keeps its time stamp and
        // is not counted as written.
        if (auto old = ReadFile(file); old && *old == text) continue;
        // Opening an output stream does not create folders, so a new board folder has to exist
        // first.
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::cerr << file.string() << ": cannot be written\n";
            return 1;
        }
        ++written;
    }
    // By now `stale` holds only those files of the maker that this run did not make.
    for (const auto& relative : stale) fs::remove(folder / relative);
    // Folders left empty by removed boards go too.
    for (const char* top : {"Boards", "Descriptions"}) {
        if (!fs::exists(folder / top)) continue;
        bool removed = true;
        // Removing a folder upsets the iterator that is walking the tree, so each removal starts a
        // new walk. It also lets emptiness move upwards: with only an empty Boards/A/B, the first
        // walk removes B, the second finds A empty and removes it, and the third finds nothing and
        // ends the loop. The top folder itself stays, as the iterator yields only what is inside
        // it.
        while (removed) {
            removed = false;
            for (const auto& entry : fs::recursive_directory_iterator(folder / top))
                if (entry.is_directory() && fs::is_empty(entry.path())) {
                    fs::remove(entry.path());
                    removed = true;
                    break;
                }
        }
    }
    std::cout << "Wrote " << written << " changed files of " << content.files.size() << " to " << folder.string() << ", removed "
              << stale.size() << " stale files.\n";
    return 0;
}

} // namespace

// Reads the options, then the sources, builds the content in memory and only then checks or
// writes. Exit code 0 means success, 1 a failed build, a failed write or differences found, and 2
// a bad command line.
int main(int argc, char** argv)
{
    fs::path root = BOARDMAKER_SOURCE_ROOT;
    std::optional<fs::path> out, check;
    BoardMaker::BuildOptions options;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves `i` past it, so the loop does not read the
        // value as an option. `arg` is a copy and still names the option in the messages.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "boardmaker: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&]() -> unsigned long long {
            const std::string text = value();
            try {
                size_t used = 0;
                auto n = std::stoull(text, &used);
                // stoull stops at the first character that is not a digit, so the whole text must
                // have been used: "12x" gives 12 with `used` 2 of 3 and is refused. Text without
                // digits or a number too large throws, and ends in the same message.
                if (used == text.size()) return n;
            } catch (const std::exception&) {
            }
            std::cerr << "boardmaker: " << arg << " takes a whole number, not \"" << text << "\"\n";
            std::exit(2);
        };
        if (arg == "--root") root = value();
        else if (arg == "--out") out = value();
        else if (arg == "--check") check = value();
        else if (arg == "--seed") options.seed = number();
        else if (arg == "--threads") options.threads = static_cast<int>(number());
        else if (arg == "--quiet") quiet = true;
        else {
            std::cerr << "usage: boardmaker [--root DIR] [--out DIR | --check DIR] [--seed N] [--threads N] [--quiet]\n";
            return 2;
        }
    }

    const auto started = std::chrono::steady_clock::now();
    BoardMaker::Sources sources;
    std::vector<std::string> errors;
    BoardMaker::BuiltContent content;
    // The order matters: the build runs only on sources that were read without a fault, and both
    // steps add to the same error list. A failure here returns before any content file is touched.
    if (!BoardMaker::ReadSources(root, sources, errors) || !BoardMaker::BuildContent(sources, options, content, errors)) {
        std::cerr << "boardmaker: the content was not made:\n";
        for (const auto& e : errors) std::cerr << "  " << e << "\n";
        return 1;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // --quiet drops the summary only; the figures and the totals are still printed.
    if (!quiet)
        for (const auto& line : content.summary) std::cout << line << "\n";
    for (const auto& line : content.figures) std::cout << line << "\n";
    std::cout << "Made " << content.boards << " boards and " << content.files.size() << " files in " << seconds << " s.\n";

    // When both --check and --out are given, the check wins and nothing is written.
    if (check) return Check(content, *check);
    // The default folder is worked out after all options are read, so it follows --root wherever
    // that stands on the command line.
    return Write(content, out ? *out : root / "Content");
}

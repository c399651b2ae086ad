/*
 * Turns the JSON text of an input file into a list of timed events. ReadInputScript loads the file
 * and hands its text to ParseInputScript, which checks and converts one array entry after another,
 * then sorts the result by time. The first fault ends the parse, so a caller gets either the whole
 * list or none of it and a message in `error`. One table pairs key names with key values and
 * serves both directions: names to keys for the parser, keys to names for KeyName.
 */
#include "App/InputScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace Tandorel::App {

namespace {

// On failure `fault` holds just the tail of a message, such as: has no "t". The caller puts the
// file name and the event's index in front. `out` is fit for use only when this returns true.
bool Number(const nlohmann::json& entry, const char* name, double& out, std::string& fault)
{
    auto it = entry.find(name);
    if (it == entry.end()) {
        fault = std::string("has no \"") + name + "\"";
        return false;
    }
    if (!it->is_number()) {
        fault = std::string("\"") + name + "\" must be a number, not " + it->dump();
        return false;
    }
    out = it->get<double>();
    if (!std::isfinite(out)) {
        fault = std::string("\"") + name + "\" must be a finite number";
        return false;
    }
    return true;
}

// The keys an input file may press, by the names SDL gives them.
constexpr std::pair<std::string_view, Platform::Input::Key> Keys[] = {
    {"Return", Platform::Input::Key::Enter},     {"Backspace", Platform::Input::Key::Backspace},
    {"Escape", Platform::Input::Key::Escape},    {"Delete", Platform::Input::Key::Delete},
    {"Left", Platform::Input::Key::Left},        {"Right", Platform::Input::Key::Right},
    {"Home", Platform::Input::Key::Home},        {"End", Platform::Input::Key::End},
    {"SelectAll", Platform::Input::Key::SelectAll},
};

std::optional<Platform::Input::Key> KeyNamed(const std::string& name)
{
    for (const auto& [keyName, key] : Keys)
        if (keyName == name) return key;
    return std::nullopt;
}

std::string KeyNames()
{
    std::string out;
    // The empty check leaves the comma out before the first name, giving: "Return", "Backspace"
    // and so on.
    for (const auto& [keyName, key] : Keys) out += (out.empty() ? "\"" : ", \"") + std::string(keyName) + "\"";
    return out;
}

} // namespace

// The view points into the table's string literals, so it stays valid for the whole run. A key
// outside the table gets the fallback text instead of a failure.
std::string_view KeyName(Platform::Input::Key key)
{
    for (const auto& [keyName, named] : Keys)
        if (named == key) return keyName;
    return "another key";
}

std::optional<std::vector<TimedInput>> ParseInputScript(const std::string& text, const std::string& source, std::string& error)
{
    // With exceptions turned off, malformed text comes back as a discarded value, which has to be
    // ruled out before the document is looked into.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        // Parse again with exceptions for the position of the fault.
        try {
            nlohmann::json again = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            error = "the input file " + source + " is not valid JSON (at byte " + std::to_string(e.byte) + ")";
            return std::nullopt;
        } catch (const nlohmann::json::exception& e) {
            // A number beyond what a double holds (1e400), say.
            std::string what = e.what();
            // The library starts its messages with a bracketed identifier; the text after "] " is
            // what a reader needs. The 2 skips the bracket and the space, and a message without
            // them is kept whole.
            auto at = what.find("] ");
            error = "the input file " + source + " is not valid JSON: " + (at == std::string::npos ? what : what.substr(at + 2));
            return std::nullopt;
        }
        error = "the input file " + source + " is not valid JSON";
        return std::nullopt;
    }
    if (!document.is_array()) {
        error = "the input file " + source + " must hold a JSON array of events";
        return std::nullopt;
    }
    std::vector<TimedInput> events;
    for (size_t i = 0; i < document.size(); ++i) {
        const auto& entry = document[i];
        // Sets `error` and yields the empty optional, so each check below can report and leave in
        // one return. Indexes count from 0 in file order: the second entry is "event 1".
        auto fail = [&](const std::string& fault) {
            error = "the input file " + source + ": event " + std::to_string(i) + " " + fault;
            return std::nullopt;
        };
        if (!entry.is_object()) return fail("must be an object");
        TimedInput input;
        std::string fault;
        if (!Number(entry, "t", input.time, fault)) return fail(fault);
        if (input.time < 0) return fail("has a negative time");
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string())
            return fail("needs a \"type\" of \"down\", \"move\", \"up\", \"text\", \"composition\" or \"key\"");
        // get_ref throws on a value of another type, so the is_string check above has to come
        // first.
        const auto& name = type->get_ref<const std::string&>();
        if (name == "text" || name == "composition") {
            auto typed = entry.find("text");
            if (typed == entry.end() || !typed->is_string()) return fail("of type \"" + name + "\" needs a \"text\" string");
            if (name == "text") {
                input.event = Platform::Input::TypedText {typed->get<std::string>()};
            } else {
                Platform::Input::CompositionText composing {typed->get<std::string>(), 0};
                if (auto cursor = entry.find("cursor"); cursor != entry.end()) {
                    // The test is on the JSON type, not the value: 2 passes, while 2.0 is a
                    // floating-point number and is refused.
                    if (!cursor->is_number_integer() || cursor->get<int>() < 0) return fail("\"cursor\" must be a whole number, 0 or more");
                    composing.cursor = cursor->get<int>();
                }
                input.event = composing;
            }
            events.push_back(std::move(input));
            continue;
        }
        if (name == "key") {
            auto key = entry.find("key");
            if (key == entry.end() || !key->is_string()) return fail("of type \"key\" needs a \"key\" name");
            auto found = KeyNamed(key->get_ref<const std::string&>());
            if (!found) return fail("has the key \"" + key->get<std::string>() + "\"; it must be one of " + KeyNames());
            Platform::Input::KeyInput pressed {*found, false};
            if (auto shift = entry.find("shift"); shift != entry.end()) {
                if (!shift->is_boolean()) return fail("\"shift\" must be true or false");
                pressed.shift = shift->get<bool>();
            }
            input.event = pressed;
            events.push_back(std::move(input));
            continue;
        }
        Platform::Input::PointerInput pointer;
        if (name == "down")
            pointer.action = Platform::Input::PointerAction::Down;
        else if (name == "move")
            pointer.action = Platform::Input::PointerAction::Move;
        else if (name == "up")
            pointer.action = Platform::Input::PointerAction::Up;
        else
            return fail("has the type \"" + name + "\"; it must be \"down\", \"move\", \"up\", \"text\", \"composition\" or \"key\"");
        double x = 0, y = 0;
        // The || stops at the first fault, so when both coordinates are missing the message names
        // "x".
        if (!Number(entry, "x", x, fault) || !Number(entry, "y", y, fault)) return fail(fault);
        if (auto id = entry.find("pointer"); id != entry.end()) {
            if (!id->is_number_integer() || id->get<int>() < 0) return fail("\"pointer\" must be a whole number, 0 or more");
            pointer.pointerId = id->get<int>();
        }
        pointer.position = {static_cast<float>(x), static_cast<float>(y)};
        input.event = pointer;
        events.push_back(std::move(input));
    }
    // Run walks the list with a single index and stops at the first event not yet due, so an
    // unsorted early event would wait behind a later one. Stability keeps a "down" ahead of an
    // "up" written after it with the same time. Entries timed 2, 1, 1 come out as the file's
    // second, third and first.
    std::stable_sort(events.begin(), events.end(), [](const TimedInput& a, const TimedInput& b) { return a.time < b.time; });
    return events;
}

std::optional<std::vector<TimedInput>> ReadInputScript(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the input file " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then reports as invalid JSON.
    text << in.rdbuf();
    return ParseInputScript(text.str(), file, error);
}

} // namespace Tandorel::App

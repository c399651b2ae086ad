#include "App/InputScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Tandorel::App {

namespace {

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

} // namespace

std::optional<std::vector<TimedInput>> ParseInputScript(const std::string& text, const std::string& source, std::string& error)
{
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
        auto fail = [&](const std::string& fault) {
            error = "the input file " + source + ": event " + std::to_string(i) + " " + fault;
            return std::nullopt;
        };
        if (!entry.is_object()) return fail("must be an object");
        TimedInput input;
        std::string fault;
        double x = 0, y = 0;
        if (!Number(entry, "t", input.time, fault) || !Number(entry, "x", x, fault) || !Number(entry, "y", y, fault))
            return fail(fault);
        if (input.time < 0) return fail("has a negative time");
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) return fail("needs a \"type\" of \"down\", \"move\" or \"up\"");
        const auto& name = type->get_ref<const std::string&>();
        if (name == "down")
            input.event.action = Platform::Input::PointerAction::Down;
        else if (name == "move")
            input.event.action = Platform::Input::PointerAction::Move;
        else if (name == "up")
            input.event.action = Platform::Input::PointerAction::Up;
        else
            return fail("has the type \"" + name + "\"; it must be \"down\", \"move\" or \"up\"");
        if (auto pointer = entry.find("pointer"); pointer != entry.end()) {
            if (!pointer->is_number_integer() || pointer->get<int>() < 0) return fail("\"pointer\" must be a whole number, 0 or more");
            input.event.pointerId = pointer->get<int>();
        }
        input.event.position = {static_cast<float>(x), static_cast<float>(y)};
        events.push_back(input);
    }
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
    text << in.rdbuf();
    return ParseInputScript(text.str(), file, error);
}

} // namespace Tandorel::App

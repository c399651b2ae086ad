#pragma once

// The JSON rules of every stored record and built-in resource, in one place:
//  - records are objects holding every member of their table, in table order;
//  - member names are matched exactly, else ignoring case; unknown members are skipped and
//    missing ones keep the record's defaults;
//  - enumeration values are written as integers and read as integers or names; enumeration
//    map keys are written as names and read as names (any case) or integers written as text;
//  - date-times and durations use the text forms of TimeText.h;
//  - sets and lists are arrays, a Grid<bool> is an array of equally long row arrays;
//  - null reads as no value for optional members and pointers, as empty for text and
//    containers, and is an error where a number, a flag or a record is required.

#include "Platform/Containers/Grid.h"
#include "Platform/Containers/OrderedMap.h"
#include "Platform/Containers/OrderedSet.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Json/Record.h"
#include "Platform/Json/TimeText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Platform::Json {

using Document = nlohmann::ordered_json;

// What reading and writing need besides the value: the device's time zone, and the place
// being read, for messages.
class Context {
public:
    explicit Context(const TimeZone& zone) : zone(zone) {}

    const TimeZone& Zone() const { return zone; }
    [[noreturn]] void Fail(std::string_view what) const;
    std::string Where() const;

    // Marks the place being read while it lives. Names are views: the member tables and the
    // document being read outlive every step. The path is only turned into text on a fault.
    class Step {
    public:
        Step(Context& context, std::string_view name, size_t index, bool isIndex) : context(context)
        {
            context.path.push_back({name, index, isIndex});
        }
        ~Step() { context.path.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Context& context;
    };
    Step Enter(std::string_view memberName) { return Step(*this, memberName, 0, false); }
    Step Enter(size_t index) { return Step(*this, {}, index, true); }

private:
    struct Segment {
        std::string_view name;
        size_t index;
        bool isIndex;
    };
    const TimeZone& zone;
    std::vector<Segment> path;
};

std::string_view KindName(const Document& value);

template <class T> struct Codec;

template <class T>
void WriteValue(Writer& out, const T& value, Context& context)
{
    Codec<T>::Write(out, value, context);
}

template <class T>
void ReadValue(const Document& in, T& value, Context& context)
{
    Codec<T>::Read(in, value, context);
}

// ---- Scalars -------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static void Write(Writer& out, bool v, Context&) { out.Bool(v); }
    static void Read(const Document& in, bool& v, Context& c)
    {
        if (!in.is_boolean()) c.Fail("expected true or false, found " + std::string(KindName(in)));
        v = in.get<bool>();
    }
};

int64_t ReadInteger(const Document& in, int64_t min, int64_t max, Context& c);

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static void Write(Writer& out, T v, Context&) { out.Int(static_cast<int64_t>(v)); }
    static void Read(const Document& in, T& v, Context& c)
    {
        v = static_cast<T>(ReadInteger(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), c));
    }
};

template <>
struct Codec<std::string> {
    static void Write(Writer& out, const std::string& v, Context&) { out.String(v); }
    static void Read(const Document& in, std::string& v, Context& c)
    {
        if (in.is_null()) {
            v.clear();
            return;
        }
        if (!in.is_string()) c.Fail("expected text, found " + std::string(KindName(in)));
        v = in.get_ref<const std::string&>();
    }
};

template <>
struct Codec<DateTime> {
    static void Write(Writer& out, DateTime v, Context& c) { out.String(FormatDateTime(v, c.Zone())); }
    static void Read(const Document& in, DateTime& v, Context& c);
};

template <>
struct Codec<TimeSpan> {
    static void Write(Writer& out, TimeSpan v, Context&) { out.String(FormatTimeSpan(v)); }
    static void Read(const Document& in, TimeSpan& v, Context& c);
};

template <NamedEnum E>
struct Codec<E> {
    static void Write(Writer& out, E v, Context&) { out.Int(static_cast<int64_t>(v)); }
    static void Read(const Document& in, E& v, Context& c)
    {
        using U = std::underlying_type_t<E>;
        if (in.is_string()) {
            const auto& name = in.get_ref<const std::string&>();
            auto value = EnumFromName<E>(name);
            if (!value) c.Fail("unknown value \"" + name + "\"");
            v = *value;
            return;
        }
        v = static_cast<E>(ReadInteger(in, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), c));
    }
};

// ---- Nullable holders ----------------------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
    static void Write(Writer& out, const std::optional<T>& v, Context& c)
    {
        if (v) WriteValue(out, *v, c);
        else out.Null();
    }
    static void Read(const Document& in, std::optional<T>& v, Context& c)
    {
        if (in.is_null()) {
            v.reset();
            return;
        }
        T value {};
        ReadValue(in, value, c);
        v = std::move(value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Write(Writer& out, const std::shared_ptr<T>& v, Context& c)
    {
        if (v) WriteValue(out, *v, c);
        else out.Null();
    }
    static void Read(const Document& in, std::shared_ptr<T>& v, Context& c)
    {
        if (in.is_null()) {
            v.reset();
            return;
        }
        auto value = std::make_shared<T>();
        ReadValue(in, *value, c);
        v = std::move(value);
    }
};

// ---- Containers ----------------------------------------------------------------------------

void ExpectArray(const Document& in, Context& c);
void ExpectObject(const Document& in, Context& c);

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Records held in lists and maps are never null; a null entry there is a broken text.
template <class T>
void ReadElement(const Document& in, T& value, Context& c)
{
    if constexpr (IsSharedPtr<T>::value)
        if (in.is_null()) c.Fail("null where a record is required");
    ReadValue(in, value, c);
}

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static void Write(Writer& out, const std::vector<T, A>& v, Context& c)
    {
        out.BeginArray();
        for (const auto& item : v) WriteValue(out, static_cast<const T&>(item), c);
        out.EndArray();
    }
    static void Read(const Document& in, std::vector<T, A>& v, Context& c)
    {
        v.clear();
        if (in.is_null()) return;
        ExpectArray(in, c);
        v.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            auto step = c.Enter(i);
            T item {};
            ReadElement(in[i], item, c);
            v.push_back(std::move(item));
        }
    }
};

template <class T, class H>
struct Codec<OrderedSet<T, H>> {
    static void Write(Writer& out, const OrderedSet<T, H>& v, Context& c)
    {
        out.BeginArray();
        for (const auto& item : v) WriteValue(out, item, c);
        out.EndArray();
    }
    static void Read(const Document& in, OrderedSet<T, H>& v, Context& c)
    {
        v.clear();
        if (in.is_null()) return;
        ExpectArray(in, c);
        for (size_t i = 0; i < in.size(); ++i) {
            auto step = c.Enter(i);
            T item {};
            ReadValue(in[i], item, c);
            v.insert(item);
        }
    }
};

template <>
struct Codec<Grid<bool>> {
    static void Write(Writer& out, const Grid<bool>& v, Context& c);
    static void Read(const Document& in, Grid<bool>& v, Context& c);
};

// Map keys: text as it stands, enumerations by name.
template <class K> struct KeyCodec;

template <>
struct KeyCodec<std::string> {
    static const std::string& Write(const std::string& key) { return key; }
    static std::string Read(const std::string& key, Context&) { return key; }
};

std::optional<int64_t> ParseIntegerKey(std::string_view key);

template <NamedEnum E>
struct KeyCodec<E> {
    static std::string Write(E key) { return EnumName(key); }
    static E Read(const std::string& key, Context& c)
    {
        if (auto value = EnumFromName<E>(key)) return *value;
        using U = std::underlying_type_t<E>;
        auto number = ParseIntegerKey(key);
        if (!number || *number < std::numeric_limits<U>::min() || *number > std::numeric_limits<U>::max())
            c.Fail("unknown key \"" + key + "\"");
        return static_cast<E>(*number);
    }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Write(Writer& out, const OrderedMap<K, V>& v, Context& c)
    {
        out.BeginObject();
        for (const auto& [key, value] : v) {
            out.Key(KeyCodec<K>::Write(key));
            WriteValue(out, value, c);
        }
        out.EndObject();
    }
    static void Read(const Document& in, OrderedMap<K, V>& v, Context& c)
    {
        v.clear();
        if (in.is_null()) return;
        ExpectObject(in, c);
        for (const auto& [key, item] : in.items()) {
            auto step = c.Enter(key);
            V value {};
            ReadElement(item, value, c);
            v.Set(KeyCodec<K>::Read(key, c), std::move(value));
        }
    }
};

// ---- Types written in another's form -------------------------------------------------------

// A class written as one of its bases (a named container, say) says so with `using JsonForm =
// Base;` and needs no codec of its own, so its header needs none of this one.
template <class T>
concept HasJsonForm = requires { typename T::JsonForm; } && std::is_base_of_v<typename T::JsonForm, T>;

template <HasJsonForm T>
struct Codec<T> : Codec<typename T::JsonForm> {};

// ---- Records -------------------------------------------------------------------------------

template <JsonRecord R>
struct Codec<R> {
    static void Write(Writer& out, const R& record, Context& c)
    {
        out.BeginObject();
        std::apply([&](const auto&... m) { (WriteMember(out, record, m, c), ...); }, R::JsonMembers());
        out.EndObject();
    }

    static void Read(const Document& in, R& record, Context& c)
    {
        if (!in.is_object()) c.Fail("expected an object, found " + std::string(KindName(in)));
        constexpr auto members = R::JsonMembers();
        for (const auto& entry : in.items()) {
            // Plain references, not a structured binding: the lambdas below capture them.
            const std::string& key = entry.key();
            const Document& item = entry.value();
            bool matched = false;
            // Exact names first; only then a name that differs in case.
            std::apply([&](const auto&... m) { ((matched = matched || ReadIfNamed(key, item, record, m, c, false)), ...); },
                       members);
            if (!matched)
                std::apply([&](const auto&... m) { ((matched = matched || ReadIfNamed(key, item, record, m, c, true)), ...); },
                           members);
        }
    }

private:
    template <class T>
    static void WriteMember(Writer& out, const R& record, const Member<R, T>& m, Context& c)
    {
        out.Key(m.name);
        WriteValue(out, record.*(m.field), c);
    }

    template <class T>
    static bool ReadIfNamed(const std::string& key, const Document& item, R& record, const Member<R, T>& m, Context& c,
                            bool ignoreCase)
    {
        if (ignoreCase ? !EqualsIgnoringCase(key, m.name) : key != m.name) return false;
        auto step = c.Enter(m.name);
        ReadValue(item, record.*(m.field), c);
        return true;
    }
};

} // namespace Platform::Json

#pragma once
// Saved records as JSON text.
//
// A record lists its saved fields once, inside its class body, in declaration order:
//
//     class Jiami {
//         int64_t xorKey = 0;
//         int64_t encryptedValue = 0;
//     public:
//         ENGINE_JSON(xorKey, encryptedValue)
//     };
//
// The macro opens a `public:` section (it declares a static member template), so put it
// where public members follow, or restate the access after it. Nothing is instantiated
// until a record is actually written or read, so a record may hold a list of another
// record whose header only the serialising source includes.
//
// Writing never produces null and never fails; reading never throws: malformed text or
// text that is not an object gives no result, and members that are missing, null or of
// the wrong type leave the field as it was.
//
// A record may also declare `void OnJsonRead()`: it runs once the record's members have
// been read, so the record can put right what a damaged text left in it (a list entry
// that was not an object reads as an empty pointer, for instance).

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Vector.h"

namespace engine {

// A read alias: the member `member` may also be read from the JSON name `accepted`.
struct JsonAlias {
    const char* member;
    const char* accepted;
};

}  // namespace engine

// Each rescan peels one field off the list; the nested expansions below give a record
// room for 342 fields (a longer list fails to compile, it is never cut silently).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) \
    ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

#define ENGINE_JSON_VISIT_FIELD(field) engineJsonVisitor(#field, engineJsonSelf.field);

#define ENGINE_JSON(...)                                                                                \
public:                                                                                                 \
    using EngineJsonRecordTag = void;                                                                   \
    template <class EngineJsonSelf, class EngineJsonVisitor>                                            \
    static void EngineJsonVisit(EngineJsonSelf& engineJsonSelf, EngineJsonVisitor& engineJsonVisitor) { \
        (void)engineJsonSelf;                                                                           \
        (void)engineJsonVisitor;                                                                        \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                                      \
    }

// ENGINE_JSON_ALIASES({"Nengliang", "Teshuzhi1"}, ...): read-only alternative member
// names. The exact name wins when both are present.
#define ENGINE_JSON_ALIASES(...)                                                  \
public:                                                                           \
    static std::span<const ::engine::JsonAlias> EngineJsonAliases() {             \
        static constexpr ::engine::JsonAlias engineJsonAliases[] = {__VA_ARGS__}; \
        return engineJsonAliases;                                                 \
    }

namespace engine::detail {

using JsonNode = nlohmann::ordered_json;

template <class T>
inline constexpr bool kJsonUnsupported = false;

template <class T>
concept JsonRecord = requires {
    typename T::EngineJsonRecordTag;
};

template <class T>
struct JsonVectorOf : std::false_type {};
template <class E, class A>
struct JsonVectorOf<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class T>
struct JsonPointerOf : std::false_type {};
template <class R, class D>
struct JsonPointerOf<std::unique_ptr<R, D>> : std::true_type {
    using Target = R;
    static std::unique_ptr<R, D> Make() { return std::unique_ptr<R, D>(new R()); }
};
template <class R>
struct JsonPointerOf<std::shared_ptr<R>> : std::true_type {
    using Target = R;
    static std::shared_ptr<R> Make() { return std::make_shared<R>(); }
};

template <class T>
struct JsonPairOf : std::false_type {};
template <class A, class B>
struct JsonPairOf<std::pair<A, B>> : std::true_type {};

// Compact text writer. Numbers and strings are formatted in Json.cpp so that this header
// stays free of the parser.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void AppendEscaped(std::string_view value);

    std::string out_;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
    std::string lastKey_;
};

// Reading primitives over a parsed node: each answers false (and leaves `out` alone) when
// the node does not hold a value of that kind.
const JsonNode* FindMember(const JsonNode& object, std::string_view name);
bool IsObject(const JsonNode& node);
bool IsArray(const JsonNode& node);
size_t ArraySize(const JsonNode& node);
const JsonNode& ArrayAt(const JsonNode& node, size_t index);
bool ReadBool(const JsonNode& node, bool& out);
// Integers saturate into [lo, hi]; a float member is truncated toward zero first.
bool ReadInteger(const JsonNode& node, int64_t lo, int64_t hi, int64_t& out);
bool ReadFloat(const JsonNode& node, float& out);
bool ReadDouble(const JsonNode& node, double& out);
bool ReadString(const JsonNode& node, std::string& out);

// Parses `text` and, when it is an object, hands the root to `read`. False for malformed
// text, too deep a nesting or a root that is not an object.
bool ReadDocument(std::string_view text, void* record, void (*read)(const JsonNode&, void*));

template <class T>
void WriteValue(JsonWriter& writer, const T& value);
template <class T>
void ReadValue(const JsonNode& node, T& value);

struct JsonRecordWriter {
    JsonWriter& writer;
    template <class F>
    void operator()(const char* name, const F& field) {
        writer.Key(name);
        WriteValue(writer, field);
    }
};

template <class T>
struct JsonRecordReader {
    const JsonNode& object;
    template <class F>
    void operator()(const char* name, F& field) {
        const JsonNode* member = FindMember(object, name);
        if constexpr (requires { T::EngineJsonAliases(); }) {
            if (member == nullptr) {
                for (const JsonAlias& alias : T::EngineJsonAliases()) {
                    if (std::string_view(alias.member) != name) continue;
                    member = FindMember(object, alias.accepted);
                    if (member != nullptr) break;
                }
            }
        }
        if (member != nullptr) ReadValue(*member, field);
    }
};

template <class T>
constexpr int64_t JsonIntegerHigh() {
    // Unsigned 64-bit fields are read within the signed range: the text side is int64.
    if constexpr (std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    else
        return static_cast<int64_t>(std::numeric_limits<T>::max());
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Int(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            writer.Int(value);
        else
            writer.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        writer.BeginObject();
        writer.Key("x");
        writer.Float(value.x);
        writer.Key("y");
        writer.Float(value.y);
        writer.EndObject();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        writer.BeginObject();
        writer.Key("x");
        writer.Float(value.x);
        writer.Key("y");
        writer.Float(value.y);
        writer.Key("z");
        writer.Float(value.z);
        writer.EndObject();
    } else if constexpr (JsonPairOf<T>::value) {
        writer.BeginObject();
        writer.Key("x");
        WriteValue(writer, value.first);
        writer.Key("y");
        WriteValue(writer, value.second);
        writer.EndObject();
    } else if constexpr (JsonVectorOf<T>::value) {
        using E = typename JsonVectorOf<T>::Element;
        writer.BeginArray();
        for (const auto& element : value) WriteValue(writer, static_cast<const E&>(element));
        writer.EndArray();
    } else if constexpr (JsonPointerOf<T>::value) {
        using R = typename JsonPointerOf<T>::Target;
        if (value) {
            WriteValue(writer, *value);
        } else {
            // Never null: an absent record is written as a fresh one.
            const R fresh{};
            WriteValue(writer, fresh);
        }
    } else if constexpr (JsonRecord<T>) {
        writer.BeginObject();
        JsonRecordWriter visitor{writer};
        T::EngineJsonVisit(value, visitor);
        writer.EndObject();
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be saved as JSON");
    }
}

template <class T>
void ReadValue(const JsonNode& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        ReadBool(node, value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        int64_t number = 0;
        if (ReadInteger(node, std::numeric_limits<U>::min(), JsonIntegerHigh<U>(), number))
            value = static_cast<T>(static_cast<U>(number));
    } else if constexpr (std::is_integral_v<T>) {
        int64_t number = 0;
        if (ReadInteger(node, std::numeric_limits<T>::min(), JsonIntegerHigh<T>(), number))
            value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float>) {
        ReadFloat(node, value);
    } else if constexpr (std::is_same_v<T, double>) {
        ReadDouble(node, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(node, value);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (!IsObject(node)) return;
        if (const JsonNode* x = FindMember(node, "x")) ReadFloat(*x, value.x);
        if (const JsonNode* y = FindMember(node, "y")) ReadFloat(*y, value.y);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (!IsObject(node)) return;
        if (const JsonNode* x = FindMember(node, "x")) ReadFloat(*x, value.x);
        if (const JsonNode* y = FindMember(node, "y")) ReadFloat(*y, value.y);
        if (const JsonNode* z = FindMember(node, "z")) ReadFloat(*z, value.z);
    } else if constexpr (JsonPairOf<T>::value) {
        if (!IsObject(node)) return;
        if (const JsonNode* x = FindMember(node, "x")) ReadValue(*x, value.first);
        if (const JsonNode* y = FindMember(node, "y")) ReadValue(*y, value.second);
    } else if constexpr (JsonVectorOf<T>::value) {
        using E = typename JsonVectorOf<T>::Element;
        if (!IsArray(node)) return;
        // A present list is rebuilt from fresh elements, never merged into the old ones.
        T rebuilt;
        const size_t count = ArraySize(node);
        rebuilt.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            E element{};
            ReadValue(ArrayAt(node, i), element);
            rebuilt.push_back(std::move(element));
        }
        value = std::move(rebuilt);
    } else if constexpr (JsonPointerOf<T>::value) {
        if (!IsObject(node)) return;
        if (!value) value = JsonPointerOf<T>::Make();
        ReadValue(node, *value);
    } else if constexpr (JsonRecord<T>) {
        if (!IsObject(node)) return;
        JsonRecordReader<T> visitor{node};
        T::EngineJsonVisit(value, visitor);
        if constexpr (requires { value.OnJsonRead(); }) value.OnJsonRead();
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be read from JSON");
    }
}

template <class T>
void ReadRecordErased(const JsonNode& node, void* record) {
    ReadValue(node, *static_cast<T*>(record));
}

}  // namespace engine::detail

namespace engine::Json {

// Compact UTF-8 text of a record (or of any supported value); also the form for logs.
template <class T>
std::string ToText(const T& value) {
    detail::JsonWriter writer;
    detail::WriteValue(writer, value);
    return writer.Take();
}

// Reads `text` into an existing record: members present replace fields, nested records
// are read into the ones already there, present lists are rebuilt. False (and `into`
// untouched) when the text is malformed or not an object.
template <class T>
bool Overwrite(std::string_view text, T& into) {
    return detail::ReadDocument(text, &into, &detail::ReadRecordErased<T>);
}

// A new record read from `text`; nothing when the text is malformed or not an object.
template <class T>
std::optional<T> FromText(std::string_view text) {
    T value{};
    if (!Overwrite(text, value)) return std::nullopt;
    return std::optional<T>(std::move(value));
}

// Deep copy through the saved form: fields that are not saved come from a fresh record.
template <class T>
T Copy(const T& source) {
    T copy{};
    Overwrite(ToText(source), copy);
    return copy;
}

}  // namespace engine::Json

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

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Vector.h"

namespace engine {

// A read alias: the member `member` may also be read from the JSON name `accepted`.
struct JsonAlias {
    const char* member;
    const char* accepted;
};

// A saved field's name, and the same as it opens its member in JSON text ("name":).
// Field names are identifiers: nothing in them needs escaping.
struct JsonFieldName {
    std::string_view name;
    std::string_view key;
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

// The visitor sees each field's name with that field of every record it was given (one
// to write or read, two to copy from one into the other).
#define ENGINE_JSON_VISIT_FIELD(field)                                                                  \
    engineJsonVisitor(                                                                                  \
        ::engine::JsonFieldName{{#field, sizeof(#field) - 1}, {"\"" #field "\":", sizeof(#field) + 2}}, \
        engineJsonSelves.field...);

#define ENGINE_JSON(...)                                                 \
public:                                                                  \
    using EngineJsonRecordTag = void;                                    \
    template <class EngineJsonVisitor, class... EngineJsonSelves>        \
    static void EngineJsonVisit(EngineJsonVisitor& engineJsonVisitor,    \
                                EngineJsonSelves&... engineJsonSelves) { \
        ((void)engineJsonSelves, ...);                                   \
        (void)engineJsonVisitor;                                         \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)       \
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

// The parsed tree of the reads that need one (Overwrite, and a text whose members a
// record cannot take one by one, see JsonReader). Members are found by name, so the tree
// need not keep their order.
using JsonNode = nlohmann::json;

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

inline constexpr JsonFieldName kJsonX{"x", "\"x\":"};
inline constexpr JsonFieldName kJsonY{"y", "\"y\":"};
inline constexpr JsonFieldName kJsonZ{"z", "\"z\":"};

// Compact text writer. Numbers and strings are formatted in Json.cpp so that this header
// stays free of the parser.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member name of a record. The name outlives the writer (field names do).
    void Key(const JsonFieldName& field);
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    std::string Take() {
        Flush();
        return std::move(out_);
    }

private:
    static constexpr size_t kBuffer = 1 << 14;

    void BeforeValue();
    void AppendEscaped(std::string_view value);
    // Room for `n` (at most kBuffer) more bytes at the end of the text.
    char* Room(size_t n) {
        if (kBuffer - used_ < n) Flush();
        return buffer_ + used_;
    }
    void Put(char c) {
        if (used_ == kBuffer) Flush();
        buffer_[used_++] = c;
    }
    void Put(std::string_view text) {
        if (text.size() > kBuffer - used_) {
            Flush();
            if (text.size() > kBuffer) {
                out_.append(text);
                return;
            }
        }
        std::memcpy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Flush() {
        out_.append(buffer_, used_);
        used_ = 0;
    }
    size_t Size() const { return out_.size() + used_; }
    void Truncate(size_t size) {
        Flush();
        out_.resize(size);
    }

    // The text is out_ followed by the first used_ bytes of buffer_: small pieces are
    // gathered there and added to the text in blocks.
    std::string out_;
    char buffer_[kBuffer];
    size_t used_ = 0;
    // A value was written in the open container: the next one needs a comma first.
    bool needComma_ = false;
    bool afterKey_ = false;
    // For the warning of a NaN or infinite member.
    std::string_view lastKey_;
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
    void operator()(const JsonFieldName& name, const F& field) {
        writer.Key(name);
        WriteValue(writer, field);
    }
};

template <class T>
struct JsonRecordReader {
    const JsonNode& object;
    template <class F>
    void operator()(const JsonFieldName& field, F& value) {
        const std::string_view name = field.name;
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
        if (member != nullptr) ReadValue(*member, value);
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
        writer.Key(kJsonX);
        writer.Float(value.x);
        writer.Key(kJsonY);
        writer.Float(value.y);
        writer.EndObject();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        writer.BeginObject();
        writer.Key(kJsonX);
        writer.Float(value.x);
        writer.Key(kJsonY);
        writer.Float(value.y);
        writer.Key(kJsonZ);
        writer.Float(value.z);
        writer.EndObject();
    } else if constexpr (JsonPairOf<T>::value) {
        writer.BeginObject();
        writer.Key(kJsonX);
        WriteValue(writer, value.first);
        writer.Key(kJsonY);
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
        T::EngineJsonVisit(visitor, value);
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
        T::EngineJsonVisit(visitor, value);
        if constexpr (requires { value.OnJsonRead(); }) value.OnJsonRead();
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be read from JSON");
    }
}

template <class T>
void ReadRecordErased(const JsonNode& node, void* record) {
    ReadValue(node, *static_cast<T*>(record));
}

// --- reading straight from the parser's events -----------------------------------------
//
// The load of a save file reads records as the parser meets their members, with no tree
// in between: each value goes to the field its member names, found by the record's field
// list. The rules are those of ReadValue above; where reading one member at a time could
// not give the same record (a member named twice, or under both its name and an alias:
// the tree keeps the last one, or the exact name), the read stops and the caller reads
// the text through the tree instead.

class JsonReader;

// How one kind of field takes each kind of value. A null entry: that value leaves the
// field as it is (an object or array there is skipped whole).
struct JsonReadOps {
    void (*boolean)(void* field, bool value) = nullptr;
    void (*integer)(void* field, int64_t value) = nullptr;
    void (*unsignedInteger)(void* field, uint64_t value) = nullptr;
    void (*floating)(void* field, double value) = nullptr;
    void (*string)(void* field, const std::string& value) = nullptr;
    // Opens the field's members (a record, pair or pointed-to record) on the reader.
    void (*object)(void* field, JsonReader& reader) = nullptr;
    // Opens the field's elements (a list) on the reader.
    void (*array)(void* field, JsonReader& reader) = nullptr;
};

// Where the next value goes; no ops: nowhere (an unknown member).
struct JsonSlot {
    void* field = nullptr;
    const JsonReadOps* ops = nullptr;
};

// The field names of one record type, with its read aliases, for finding the field a
// member names.
class JsonNames {
public:
    static constexpr int kNone = -1;
    // A name that would feed two fields, or one field twice.
    static constexpr int kAmbiguous = -2;

    JsonNames(std::vector<std::string_view> names, std::span<const JsonAlias> aliases);

    // The index of the field `key` names. Members come in field order in the files the
    // game writes, so the field after the last one found is tried first.
    int Find(std::string_view key, size_t expected) const {
        if (guessable_ && expected < names_.size() && names_[expected] == key)
            return static_cast<int>(expected);
        return Lookup(key);
    }

private:
    int Lookup(std::string_view key) const;

    std::vector<std::string_view> names_;
    std::unordered_map<std::string_view, int> byName_;
    // False when some name is ambiguous: then every name is looked up, never guessed.
    bool guessable_ = true;
};

// The open records and lists of one read, fed by the parser's events (Json.cpp).
class JsonReader {
public:
    enum class Outcome {
        Read,
        // Malformed, not an object, holding a NUL or nested too deeply.
        Refused,
        // A member named twice, or under its name and an alias: read it through the tree.
        Ambiguous,
    };

    // Reads `text` into the root; on anything but Read the root may be half read.
    static Outcome Run(std::string_view text, JsonSlot root);

    // For the ops: a record's fields are pushed by the caller right after this call.
    // `close`, when given, runs on `record` once its object has been read whole.
    void OpenRecord(const JsonNames& names, void* record = nullptr, void (*close)(void*) = nullptr);
    void AddField(JsonSlot field) { fields_.push_back({field, false}); }
    // `append` adds a fresh element to the list and answers where its value goes.
    void OpenList(void* list, JsonSlot (*append)(void* list));
    // The object or array just begun is not read.
    void SkipContainer() { ++skipDepth_; }

    // Parser events; false stops the parse.
    bool OnNull();
    bool OnBool(bool value);
    bool OnInteger(int64_t value);
    bool OnUnsigned(uint64_t value);
    bool OnFloat(double value);
    bool OnString(const std::string& value);
    bool OnStartObject();
    bool OnKey(std::string_view key);
    bool OnEndObject();
    bool OnStartArray();
    bool OnEndArray();

private:
    struct Field {
        JsonSlot slot;
        bool seen;
    };
    struct Frame {
        bool isList = false;
        void* list = nullptr;
        JsonSlot (*append)(void*) = nullptr;
        const JsonNames* names = nullptr;
        void* record = nullptr;
        void (*close)(void*) = nullptr;
        uint32_t fieldsBegin = 0;
        uint32_t expected = 0;
        JsonSlot member;  // the value of the member whose key came last
    };

    explicit JsonReader(JsonSlot root) : root_(root) {}
    // Where the value that starts now goes.
    JsonSlot Next();

    JsonSlot root_;
    bool started_ = false;
    bool ambiguous_ = false;
    int64_t skipDepth_ = 0;
    std::vector<Frame> frames_;
    std::vector<Field> fields_;
};

void ReadBoolValue(void* field, bool value);
void ReadStringValue(void* field, const std::string& value);
// The conversions of ReadInteger, ReadFloat and ReadDouble for the value kinds of events.
int64_t IntegerOfUnsigned(uint64_t value);
int64_t IntegerOfDouble(double value);
float FloatOfDouble(double value);

template <class T>
const JsonReadOps& ReadOpsOf();

template <class T>
JsonSlot SlotOf(T& value) {
    return {&value, &ReadOpsOf<T>()};
}

// The members of a record, pair or vector, as (name, field) to `sink`.
template <class T, class Sink>
void VisitFields(T& value, Sink& sink) {
    if constexpr (std::is_same_v<T, Vec2>) {
        sink(kJsonX, value.x);
        sink(kJsonY, value.y);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        sink(kJsonX, value.x);
        sink(kJsonY, value.y);
        sink(kJsonZ, value.z);
    } else if constexpr (JsonPairOf<T>::value) {
        sink(kJsonX, value.first);
        sink(kJsonY, value.second);
    } else {
        T::EngineJsonVisit(sink, value);
    }
}

struct JsonNameSink {
    std::vector<std::string_view> names;
    template <class F>
    void operator()(const JsonFieldName& field, F&) {
        names.push_back(field.name);
    }
};

struct JsonFieldSink {
    JsonReader& reader;
    template <class F>
    void operator()(const JsonFieldName&, F& field) {
        reader.AddField(SlotOf(field));
    }
};

template <class T>
const JsonNames& NamesOf(T& record) {
    // Built from the first record read; the names are the same for every record of T.
    static const JsonNames names = [&record] {
        JsonNameSink sink;
        VisitFields(record, sink);
        if constexpr (requires { T::EngineJsonAliases(); })
            return JsonNames(std::move(sink.names), T::EngineJsonAliases());
        else
            return JsonNames(std::move(sink.names), {});
    }();
    return names;
}

template <class T>
void CloseRecord(void* record) {
    static_cast<T*>(record)->OnJsonRead();
}

template <class T>
void OpenMembers(void* field, JsonReader& reader) {
    T& record = *static_cast<T*>(field);
    if constexpr (requires { record.OnJsonRead(); })
        reader.OpenRecord(NamesOf(record), &record, &CloseRecord<T>);
    else
        reader.OpenRecord(NamesOf(record));
    JsonFieldSink sink{reader};
    VisitFields(record, sink);
}

template <class L>
JsonSlot AppendFresh(void* list) {
    L& elements = *static_cast<L*>(list);
    using E = typename JsonVectorOf<L>::Element;
    // Growing the list moves the elements read so far; a copy would give every masked
    // amount in them a new key, as no read through the tree does.
    static_assert(std::is_nothrow_move_constructible_v<E> || !std::is_copy_constructible_v<E>,
                  "list elements read from JSON must move without throwing");
    elements.emplace_back();
    return SlotOf(elements.back());
}

// Elements of a list of bools have no address: the value goes to the last element.
inline void ReadLastBool(void* list, bool value) {
    static_cast<std::vector<bool>*>(list)->back() = value;
}
inline constexpr JsonReadOps kLastBoolOps{.boolean = &ReadLastBool};
inline JsonSlot AppendFreshBool(void* list) {
    static_cast<std::vector<bool>*>(list)->push_back(false);
    return {list, &kLastBoolOps};
}

template <class L>
void OpenElements(void* field, JsonReader& reader) {
    L& list = *static_cast<L*>(field);
    // A present list is rebuilt from fresh elements, never merged into the old ones.
    list.clear();
    if constexpr (std::is_same_v<L, std::vector<bool>>)
        reader.OpenList(&list, &AppendFreshBool);
    else
        reader.OpenList(&list, &AppendFresh<L>);
}

template <class P>
void OpenPointee(void* field, JsonReader& reader) {
    P& pointer = *static_cast<P*>(field);
    using R = typename JsonPointerOf<P>::Target;
    if (!pointer) pointer = JsonPointerOf<P>::Make();
    if (const auto open = ReadOpsOf<R>().object)
        open(pointer.get(), reader);
    else
        reader.SkipContainer();
}

template <class T>
void ReadSignedInto(void* field, int64_t value) {
    if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        const int64_t lo = std::numeric_limits<U>::min();
        const int64_t hi = JsonIntegerHigh<U>();
        *static_cast<T*>(field) = static_cast<T>(static_cast<U>(value < lo ? lo : (value > hi ? hi : value)));
    } else {
        const int64_t lo = std::numeric_limits<T>::min();
        const int64_t hi = JsonIntegerHigh<T>();
        *static_cast<T*>(field) = static_cast<T>(value < lo ? lo : (value > hi ? hi : value));
    }
}

template <class T>
void ReadUnsignedInto(void* field, uint64_t value) {
    ReadSignedInto<T>(field, IntegerOfUnsigned(value));
}

template <class T>
void ReadDoubleAsInteger(void* field, double value) {
    ReadSignedInto<T>(field, IntegerOfDouble(value));
}

template <class T>
void ReadFloatFromSigned(void* field, int64_t value) {
    if constexpr (std::is_same_v<T, float>)
        *static_cast<float*>(field) = FloatOfDouble(static_cast<double>(value));
    else
        *static_cast<double*>(field) = static_cast<double>(value);
}

template <class T>
void ReadFloatFromUnsigned(void* field, uint64_t value) {
    if constexpr (std::is_same_v<T, float>)
        *static_cast<float*>(field) = FloatOfDouble(static_cast<double>(value));
    else
        *static_cast<double*>(field) = static_cast<double>(value);
}

template <class T>
void ReadFloatFromDouble(void* field, double value) {
    if constexpr (std::is_same_v<T, float>)
        *static_cast<float*>(field) = FloatOfDouble(value);
    else
        *static_cast<double*>(field) = value;
}

template <class T>
constexpr JsonReadOps MakeReadOps() {
    JsonReadOps ops;
    if constexpr (std::is_same_v<T, bool>) {
        ops.boolean = &ReadBoolValue;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        ops.integer = &ReadSignedInto<T>;
        ops.unsignedInteger = &ReadUnsignedInto<T>;
        ops.floating = &ReadDoubleAsInteger<T>;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        ops.integer = &ReadFloatFromSigned<T>;
        ops.unsignedInteger = &ReadFloatFromUnsigned<T>;
        ops.floating = &ReadFloatFromDouble<T>;
    } else if constexpr (std::is_same_v<T, std::string>) {
        ops.string = &ReadStringValue;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || JsonPairOf<T>::value ||
                         JsonRecord<T>) {
        ops.object = &OpenMembers<T>;
    } else if constexpr (JsonVectorOf<T>::value) {
        ops.array = &OpenElements<T>;
    } else if constexpr (JsonPointerOf<T>::value) {
        ops.object = &OpenPointee<T>;
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be read from JSON");
    }
    return ops;
}

template <class T>
const JsonReadOps& ReadOpsOf() {
    static constexpr JsonReadOps ops = MakeReadOps<T>();
    return ops;
}

// --- copying through the saved form without its text ------------------------------------
//
// Json::Copy gives what writing then reading would: values that the text would change
// (NaN and infinite numbers, -0, unsigned amounts past the signed range, invalid UTF-8)
// come out changed the same way, with the same warnings; absent records arrive as fresh
// ones, and fields that are not saved come from the fresh record copied into.
//
// It also makes records in the same order: the writer makes a fresh record for every
// absent one before the reader makes any, and a record may draw a key for a masked
// amount when made, so the fresh records are all made first, in writing order, and
// taken in that order by the copy.

class JsonCopier {
public:
    void Key(const JsonFieldName& field) { lastKey_ = field.name; }
    // The value the text of `value` reads back as.
    float Float(float value) const;
    double Double(double value) const;
    void String(const std::string& from, std::string& to) const;

    // The first pass: containers entered and left, to refuse what the text would nest
    // too deeply, and the fresh records the writer would make.
    void Enter() {
        if (++depth_ > maxDepth_) maxDepth_ = depth_;
    }
    void Leave() { --depth_; }
    bool TooDeep() const;
    template <class R>
    const R& MakeFresh() {
        auto made = std::make_shared<const R>();
        const R& fresh = *made;
        fresh_.push_back(std::move(made));
        return fresh;
    }
    // The second pass takes them back in the same order.
    template <class R>
    const R& TakeFresh() {
        return *static_cast<const R*>(fresh_[nextFresh_++].get());
    }

private:
    std::string_view lastKey_;
    int depth_ = 0;
    int maxDepth_ = 0;
    std::vector<std::shared_ptr<const void>> fresh_;
    size_t nextFresh_ = 0;
};

// Whether the saved form of T is an object: only then does a pointer field read it.
template <class T>
constexpr bool JsonWritesObject() {
    if constexpr (JsonPointerOf<T>::value)
        return JsonWritesObject<typename JsonPointerOf<T>::Target>();
    else
        return std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || JsonPairOf<T>::value || JsonRecord<T>;
}

template <class T>
void GatherFresh(JsonCopier& copier, const T& value);

struct JsonGatherVisitor {
    JsonCopier& copier;
    template <class F>
    void operator()(const JsonFieldName&, const F& value) {
        GatherFresh(copier, value);
    }
};

// The first pass, walking `value` as the writer does.
template <class T>
void GatherFresh(JsonCopier& copier, const T& value) {
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        copier.Enter();
        copier.Leave();
    } else if constexpr (JsonPairOf<T>::value) {
        copier.Enter();
        GatherFresh(copier, value.first);
        GatherFresh(copier, value.second);
        copier.Leave();
    } else if constexpr (JsonRecord<T>) {
        copier.Enter();
        JsonGatherVisitor visitor{copier};
        T::EngineJsonVisit(visitor, value);
        copier.Leave();
    } else if constexpr (JsonVectorOf<T>::value) {
        copier.Enter();
        if constexpr (!std::is_same_v<T, std::vector<bool>>) {
            for (const auto& element : value) GatherFresh(copier, element);
        }
        copier.Leave();
    } else if constexpr (JsonPointerOf<T>::value) {
        using R = typename JsonPointerOf<T>::Target;
        if (value)
            GatherFresh(copier, *value);
        else
            GatherFresh(copier, copier.MakeFresh<R>());
    }
}

template <class T>
void CopyValue(JsonCopier& copier, const T& from, T& to);

struct JsonCopyVisitor {
    JsonCopier& copier;
    template <class F>
    void operator()(const JsonFieldName& name, const F& from, F& to) {
        copier.Key(name);
        CopyValue(copier, from, to);
    }
};

// The second pass: `from` read into `to` as its text would be.
template <class T>
void CopyValue(JsonCopier& copier, const T& from, T& to) {
    if constexpr (std::is_same_v<T, bool>) {
        to = from;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        const auto written = static_cast<int64_t>(static_cast<U>(from));
        const int64_t lo = std::numeric_limits<U>::min();
        const int64_t hi = JsonIntegerHigh<U>();
        to = static_cast<T>(static_cast<U>(written < lo ? lo : (written > hi ? hi : written)));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            to = from;
        else
            to = static_cast<T>(std::min<uint64_t>(from, static_cast<uint64_t>(JsonIntegerHigh<T>())));
    } else if constexpr (std::is_same_v<T, float>) {
        to = copier.Float(from);
    } else if constexpr (std::is_same_v<T, double>) {
        to = copier.Double(from);
    } else if constexpr (std::is_same_v<T, std::string>) {
        copier.String(from, to);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || JsonPairOf<T>::value ||
                         JsonRecord<T>) {
        JsonCopyVisitor visitor{copier};
        if constexpr (std::is_same_v<T, Vec2>) {
            visitor(kJsonX, from.x, to.x);
            visitor(kJsonY, from.y, to.y);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            visitor(kJsonX, from.x, to.x);
            visitor(kJsonY, from.y, to.y);
            visitor(kJsonZ, from.z, to.z);
        } else if constexpr (JsonPairOf<T>::value) {
            visitor(kJsonX, from.first, to.first);
            visitor(kJsonY, from.second, to.second);
        } else {
            T::EngineJsonVisit(visitor, from, to);
            // A copy is a write then a read: the read's last step runs here too.
            if constexpr (requires { to.OnJsonRead(); }) to.OnJsonRead();
        }
    } else if constexpr (JsonVectorOf<T>::value) {
        T rebuilt;
        rebuilt.reserve(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            rebuilt.emplace_back();
            if constexpr (std::is_same_v<T, std::vector<bool>>)
                rebuilt.back() = static_cast<bool>(from[i]);
            else
                CopyValue(copier, from[i], rebuilt.back());
        }
        to = std::move(rebuilt);
    } else if constexpr (JsonPointerOf<T>::value) {
        using R = typename JsonPointerOf<T>::Target;
        const R& source = from ? *from : copier.TakeFresh<R>();
        // A pointer reads only an object; any other saved form leaves it as it was.
        if constexpr (JsonWritesObject<R>()) {
            if (!to) to = JsonPointerOf<T>::Make();
            CopyValue(copier, source, *to);
        }
    } else {
        static_assert(kJsonUnsupported<T>, "this field type cannot be copied as JSON");
    }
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
// The same record as Overwrite would give a fresh one, read without a tree when it can.
template <class T>
std::optional<T> FromText(std::string_view text) {
    T value{};
    switch (detail::JsonReader::Run(text, detail::SlotOf(value))) {
        case detail::JsonReader::Outcome::Read:
            return std::optional<T>(std::move(value));
        case detail::JsonReader::Outcome::Refused:
            return std::nullopt;
        case detail::JsonReader::Outcome::Ambiguous:
            break;
    }
    T again{};
    if (!Overwrite(text, again)) return std::nullopt;
    return std::optional<T>(std::move(again));
}

// Deep copy through the saved form: fields that are not saved come from a fresh record,
// saved ones read back as their text would.
template <class T>
T Copy(const T& source) {
    T copy{};
    detail::JsonCopier copier;
    detail::GatherFresh(copier, source);
    // The text would nest too deeply to be read: nothing of it comes through.
    if (copier.TooDeep()) return copy;
    detail::CopyValue(copier, source, copy);
    return copy;
}

}  // namespace engine::Json

#include "engine/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Utf8.h"

namespace engine::detail {

namespace {

// Deeper documents are refused before the parser sees them: its recursion (and ours while
// reading) must not run off the stack on a damaged or hostile file. A NUL byte is never
// valid JSON, but the parser takes it for the end of the text and would accept whatever
// came before it, so it is refused here too.
constexpr int kMaxDepth = 512;

bool Prescan(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\0') {
            Log::Warning("Json: text holds a NUL byte, not read");
            return false;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '{':
            case '[':
                if (++depth > kMaxDepth) {
                    Log::Warning("Json: text nested too deeply, not read");
                    return false;
                }
                break;
            case '}':
            case ']':
                --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

// JSON has no NaN or infinity, and null is never written: NaN becomes 0 and an infinity
// the largest finite value of its sign, with a warning naming the member.
template <class F>
F Finite(F value, std::string_view member, const char* type) {
    if (std::isnan(value)) {
        Log::Warning("Json: NaN in member \"" + std::string(member) + "\" written as 0");
        return F(0);
    }
    if (std::isinf(value)) {
        Log::Warning("Json: infinity in member \"" + std::string(member) + "\" written as the largest " +
                     type);
        return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    }
    return value;
}

// What a byte of a string becomes in JSON text: itself (0), a short escape letter, or
// 'u' for \u00XX. Bytes from 0x80 up start UTF-8 sequences and are checked apart.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[static_cast<size_t>(c)] = 'u';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}();

}  // namespace

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needComma_) Put(',');
}

void JsonWriter::BeginObject() {
    BeforeValue();
    Put('{');
    needComma_ = false;
}

void JsonWriter::EndObject() {
    Put('}');
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    Put('[');
    needComma_ = false;
}

void JsonWriter::EndArray() {
    Put(']');
    needComma_ = true;
}

void JsonWriter::Key(const JsonFieldName& field) {
    if (needComma_) Put(',');
    Put(field.key);
    afterKey_ = true;
    lastKey_ = field.name;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Put(value ? std::string_view("true") : std::string_view("false"));
    needComma_ = true;
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    char* at = Room(24);
    used_ = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - buffer_);
    needComma_ = true;
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    char* at = Room(24);
    used_ = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - buffer_);
    needComma_ = true;
}

void JsonWriter::Float(float value) {
    BeforeValue();
    // Shortest text that reads back as the same single-precision value.
    const float finite = Finite(value, lastKey_, "float");
    char* at = Room(64);
    used_ = static_cast<size_t>(std::to_chars(at, at + 64, finite).ptr - buffer_);
    needComma_ = true;
}

void JsonWriter::Double(double value) {
    BeforeValue();
    const double finite = Finite(value, lastKey_, "double");
    char* at = Room(64);
    used_ = static_cast<size_t>(std::to_chars(at, at + 64, finite).ptr - buffer_);
    needComma_ = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(value);
    needComma_ = true;
}

void JsonWriter::AppendEscaped(std::string_view value) {
    // Valid UTF-8 is copied as it is, with the escapes of the library's own writer
    // (short ones where JSON has them, lower-case \u00XX for other control characters,
    // nothing else escaped). Text that is not valid UTF-8 goes through the library, which
    // replaces each bad sequence with U+FFFD as it always has.
    static constexpr char kHex[] = "0123456789abcdef";
    const size_t start = Size();
    Put('"');
    size_t run = 0;  // start of the bytes not yet copied
    size_t i = 0;
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            const char escape = kEscapes[c];
            if (escape == 0) {
                ++i;
                continue;
            }
            Put(value.substr(run, i - run));
            if (escape == 'u') {
                const char text[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                Put(std::string_view(text, sizeof text));
            } else {
                const char text[] = {'\\', escape};
                Put(std::string_view(text, sizeof text));
            }
            run = ++i;
            continue;
        }
        const size_t begin = i;
        const char32_t cp = Utf8::Next(value, i);
        if (cp == Utf8::kReplacement && value.substr(begin, i - begin) != "\xEF\xBF\xBD") {
            Truncate(start);
            Put(JsonNode(std::string(value)).dump(-1, ' ', false, JsonNode::error_handler_t::replace));
            return;
        }
    }
    Put(value.substr(run));
    Put('"');
}

const JsonNode* FindMember(const JsonNode& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool IsObject(const JsonNode& node) {
    return node.is_object();
}

bool IsArray(const JsonNode& node) {
    return node.is_array();
}

size_t ArraySize(const JsonNode& node) {
    return node.is_array() ? node.size() : 0;
}

const JsonNode& ArrayAt(const JsonNode& node, size_t index) {
    return node[index];
}

bool ReadBool(const JsonNode& node, bool& out) {
    if (!node.is_boolean()) return false;
    out = node.get<bool>();
    return true;
}

int64_t IntegerOfUnsigned(uint64_t value) {
    return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
               ? std::numeric_limits<int64_t>::max()
               : static_cast<int64_t>(value);
}

int64_t IntegerOfDouble(double value) {
    return TruncToInt64(value);
}

float FloatOfDouble(double value) {
    // A double past the float range saturates: the plain conversion would be undefined.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::max();
    if (value < -kMax) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

bool ReadInteger(const JsonNode& node, int64_t lo, int64_t hi, int64_t& out) {
    int64_t value = 0;
    if (node.is_number_unsigned()) {
        value = IntegerOfUnsigned(node.get<uint64_t>());
    } else if (node.is_number_integer()) {
        value = node.get<int64_t>();
    } else if (node.is_number_float()) {
        value = IntegerOfDouble(node.get<double>());
    } else {
        return false;
    }
    out = value < lo ? lo : (value > hi ? hi : value);
    return true;
}

bool ReadFloat(const JsonNode& node, float& out) {
    double value = 0;
    if (!ReadDouble(node, value)) return false;
    out = FloatOfDouble(value);
    return true;
}

bool ReadDouble(const JsonNode& node, double& out) {
    if (node.is_number_unsigned())
        out = static_cast<double>(node.get<uint64_t>());
    else if (node.is_number_integer())
        out = static_cast<double>(node.get<int64_t>());
    else if (node.is_number_float())
        out = node.get<double>();
    else
        return false;
    return true;
}

bool ReadString(const JsonNode& node, std::string& out) {
    if (!node.is_string()) return false;
    out = node.get_ref<const std::string&>();
    return true;
}

bool ReadDocument(std::string_view text, void* record, void (*read)(const JsonNode&, void*)) {
    if (!Prescan(text)) return false;
    JsonNode root;
    try {
        root = JsonNode::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Json: text not read: ") + e.what());
        return false;
    }
    if (!root.is_object()) return false;
    read(root, record);
    return true;
}

// --- copying -------------------------------------------------------------------------

namespace {

// The number a shortest text reads back as: the parser takes a text without a point or
// exponent ("16777216", "-0") as an integer when it fits, and the field converts that.
template <class F>
double ReadBack(F value) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::string_view written(text, static_cast<size_t>(end - text));
    if (written.find_first_of(".eE") == std::string_view::npos) {
        if (written.front() == '-') {
            int64_t i = 0;
            if (std::from_chars(text, end, i).ec == std::errc()) return static_cast<double>(i);
        } else {
            uint64_t u = 0;
            if (std::from_chars(text, end, u).ec == std::errc()) return static_cast<double>(u);
        }
    }
    double d = 0;
    std::from_chars(text, end, d);
    return d;
}

}  // namespace

float JsonCopier::Float(float value) const {
    return FloatOfDouble(ReadBack(Finite(value, lastKey_, "float")));
}

double JsonCopier::Double(double value) const {
    return ReadBack(Finite(value, lastKey_, "double"));
}

void JsonCopier::String(const std::string& from, std::string& to) const {
    if (Utf8::IsValid(from)) {
        to = from;
        return;
    }
    // Whatever the writer puts in place of the bad sequences.
    JsonWriter writer;
    writer.String(from);
    to = JsonNode::parse(writer.Take()).get<std::string>();
}

bool JsonCopier::TooDeep() const {
    return maxDepth_ > kMaxDepth;
}

// --- reading from the parser's events --------------------------------------------------

void ReadBoolValue(void* field, bool value) {
    *static_cast<bool*>(field) = value;
}

void ReadStringValue(void* field, const std::string& value) {
    static_cast<std::string*>(field)->assign(value);
}

JsonNames::JsonNames(std::vector<std::string_view> names, std::span<const JsonAlias> aliases)
    : names_(std::move(names)) {
    byName_.reserve(names_.size() + aliases.size());
    for (size_t i = 0; i < names_.size(); ++i) {
        // A field listed twice reads the same member twice.
        auto [at, added] = byName_.emplace(names_[i], static_cast<int>(i));
        if (!added) {
            at->second = kAmbiguous;
            guessable_ = false;
        }
    }
    for (const JsonAlias& alias : aliases) {
        const auto member = byName_.find(alias.member);
        if (member == byName_.end() || member->second < 0) continue;
        auto [at, added] = byName_.emplace(alias.accepted, member->second);
        // An alias that is also a field's name (or another alias) feeds two fields.
        if (!added) {
            at->second = kAmbiguous;
            guessable_ = false;
        }
    }
}

int JsonNames::Lookup(std::string_view key) const {
    const auto found = byName_.find(key);
    return found == byName_.end() ? kNone : found->second;
}

namespace {

// The parser's event interface, handed on to the reader.
class EventAdapter {
public:
    using number_integer_t = JsonNode::number_integer_t;
    using number_unsigned_t = JsonNode::number_unsigned_t;
    using number_float_t = JsonNode::number_float_t;
    using string_t = JsonNode::string_t;
    using binary_t = JsonNode::binary_t;

    explicit EventAdapter(JsonReader& reader) : reader_(reader) {}

    bool null() { return reader_.OnNull(); }
    bool boolean(bool value) { return reader_.OnBool(value); }
    bool number_integer(number_integer_t value) { return reader_.OnInteger(value); }
    bool number_unsigned(number_unsigned_t value) { return reader_.OnUnsigned(value); }
    bool number_float(number_float_t value, const string_t&) { return reader_.OnFloat(value); }
    bool string(string_t& value) { return reader_.OnString(value); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return reader_.OnStartObject(); }
    bool key(string_t& value) { return reader_.OnKey(value); }
    bool end_object() { return reader_.OnEndObject(); }
    bool start_array(std::size_t) { return reader_.OnStartArray(); }
    bool end_array() { return reader_.OnEndArray(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    JsonReader& reader_;
};

}  // namespace

JsonReader::Outcome JsonReader::Run(std::string_view text, JsonSlot root) {
    if (!Prescan(text)) return Outcome::Refused;
    JsonReader reader(root);
    EventAdapter adapter(reader);
    bool parsed = false;
    try {
        parsed = JsonNode::sax_parse(text.begin(), text.end(), &adapter);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Json: text not read: ") + e.what());
        return Outcome::Refused;
    }
    if (reader.ambiguous_) return Outcome::Ambiguous;
    return parsed && reader.started_ ? Outcome::Read : Outcome::Refused;
}

void JsonReader::OpenRecord(const JsonNames& names, void* record, void (*close)(void*)) {
    Frame frame;
    frame.names = &names;
    frame.record = record;
    frame.close = close;
    frame.fieldsBegin = static_cast<uint32_t>(fields_.size());
    frames_.push_back(frame);
}

void JsonReader::OpenList(void* list, JsonSlot (*append)(void*)) {
    Frame frame;
    frame.isList = true;
    frame.list = list;
    frame.append = append;
    frames_.push_back(frame);
}

JsonSlot JsonReader::Next() {
    if (frames_.empty()) return {};  // inside a root that reads no members
    Frame& top = frames_.back();
    if (top.isList) return top.append(top.list);
    return std::exchange(top.member, JsonSlot{});
}

bool JsonReader::OnNull() {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    // In a list a null is still an element, a fresh one.
    Next();
    return true;
}

bool JsonReader::OnBool(bool value) {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->boolean != nullptr) slot.ops->boolean(slot.field, value);
    return true;
}

bool JsonReader::OnInteger(int64_t value) {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->integer != nullptr) slot.ops->integer(slot.field, value);
    return true;
}

bool JsonReader::OnUnsigned(uint64_t value) {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->unsignedInteger != nullptr)
        slot.ops->unsignedInteger(slot.field, value);
    return true;
}

bool JsonReader::OnFloat(double value) {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->floating != nullptr) slot.ops->floating(slot.field, value);
    return true;
}

bool JsonReader::OnString(const std::string& value) {
    if (skipDepth_ > 0) return true;
    if (!started_) return false;  // the root must be an object
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->string != nullptr) slot.ops->string(slot.field, value);
    return true;
}

bool JsonReader::OnStartObject() {
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    JsonSlot slot;
    if (!started_) {
        started_ = true;
        slot = root_;
    } else {
        slot = Next();
    }
    if (slot.ops != nullptr && slot.ops->object != nullptr)
        slot.ops->object(slot.field, *this);
    else
        ++skipDepth_;
    return true;
}

bool JsonReader::OnKey(std::string_view key) {
    if (skipDepth_ > 0 || frames_.empty()) return true;
    Frame& top = frames_.back();
    const int found = top.names->Find(key, top.expected);
    if (found == JsonNames::kNone) {
        top.member = {};
        return true;
    }
    if (found == JsonNames::kAmbiguous) {
        ambiguous_ = true;
        return false;
    }
    Field& field = fields_[top.fieldsBegin + static_cast<uint32_t>(found)];
    if (field.seen) {
        ambiguous_ = true;
        return false;
    }
    field.seen = true;
    top.member = field.slot;
    top.expected = static_cast<uint32_t>(found) + 1;
    return true;
}

bool JsonReader::OnEndObject() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return true;
    }
    if (frames_.empty()) return true;
    const Frame done = frames_.back();
    fields_.resize(done.fieldsBegin);
    frames_.pop_back();
    if (done.close != nullptr) done.close(done.record);
    return true;
}

bool JsonReader::OnStartArray() {
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return true;
    }
    // The root must be an object.
    if (!started_) return false;
    const JsonSlot slot = Next();
    if (slot.ops != nullptr && slot.ops->array != nullptr)
        slot.ops->array(slot.field, *this);
    else
        ++skipDepth_;
    return true;
}

bool JsonReader::OnEndArray() {
    if (skipDepth_ > 0) {
        --skipDepth_;
        return true;
    }
    frames_.pop_back();
    return true;
}

}  // namespace engine::detail

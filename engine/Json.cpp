#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Log.h"
#include "engine/Num.h"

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

template <class F>
void AppendShortest(std::string& out, F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// JSON has no NaN or infinity, and null is never written: NaN becomes 0 and an infinity
// the largest finite value of its sign, with a warning naming the member.
template <class F>
F Finite(F value, const std::string& member, const char* type) {
    if (std::isnan(value)) {
        Log::Warning("Json: NaN in member \"" + member + "\" written as 0");
        return F(0);
    }
    if (std::isinf(value)) {
        Log::Warning("Json: infinity in member \"" + member + "\" written as the largest " + type);
        return value > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
    }
    return value;
}

}  // namespace

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInContainer_.empty()) {
        if (!firstInContainer_.back()) out_ += ',';
        firstInContainer_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndObject() {
    out_ += '}';
    firstInContainer_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    firstInContainer_.push_back(true);
}

void JsonWriter::EndArray() {
    out_ += ']';
    firstInContainer_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendEscaped(name);
    out_ += ':';
    afterKey_ = true;
    lastKey_.assign(name);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    AppendShortest(out_, value);
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    AppendShortest(out_, value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    // Shortest text that reads back as the same single-precision value.
    AppendShortest(out_, Finite(value, lastKey_, "float"));
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendShortest(out_, Finite(value, lastKey_, "double"));
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(value);
}

void JsonWriter::AppendEscaped(std::string_view value) {
    // The library's escaping, with invalid UTF-8 replaced by U+FFFD instead of an error.
    out_ += JsonNode(std::string(value)).dump(-1, ' ', false, JsonNode::error_handler_t::replace);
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

bool ReadInteger(const JsonNode& node, int64_t lo, int64_t hi, int64_t& out) {
    int64_t value = 0;
    if (node.is_number_unsigned()) {
        const uint64_t u = node.get<uint64_t>();
        value = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                    ? std::numeric_limits<int64_t>::max()
                    : static_cast<int64_t>(u);
    } else if (node.is_number_integer()) {
        value = node.get<int64_t>();
    } else if (node.is_number_float()) {
        value = TruncToInt64(node.get<double>());
    } else {
        return false;
    }
    out = value < lo ? lo : (value > hi ? hi : value);
    return true;
}

bool ReadFloat(const JsonNode& node, float& out) {
    double value = 0;
    if (!ReadDouble(node, value)) return false;
    // A double past the float range saturates: the plain conversion would be undefined.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax)
        out = std::numeric_limits<float>::max();
    else if (value < -kMax)
        out = std::numeric_limits<float>::lowest();
    else
        out = static_cast<float>(value);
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

}  // namespace engine::detail

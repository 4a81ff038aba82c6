#include "engine/JsonCut.h"

#include <string>

namespace engine::Json {

namespace {

// As deep as the JSON reader itself reads: a cut never makes a text readable that was
// refused for its depth, nor the other way round.
constexpr int kMaxDepth = 512;

// Walks a JSON text by its structure: strings with their escapes, brackets that must
// match, commas and colons. Numbers and literals are taken as they come, up to the next
// character of structure; the reader checks those of what is kept.
class Structure {
public:
    explicit Structure(std::string_view text) : text_(text) {}

    std::size_t Pos() const { return pos_; }
    bool AtEnd() {
        SkipSpace();
        return pos_ >= text_.size();
    }
    // Takes `c` after optional white space.
    bool Take(char c) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool Next(char c) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    // A string; `raw` gets what stands between its quotes, escapes as written.
    bool String(std::string_view* raw) {
        if (!Take('"')) return false;
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\0') return false;
            if (c == '\\') {
                pos_ += 2;
                continue;
            }
            if (c == '"') {
                if (raw != nullptr) *raw = text_.substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            ++pos_;
        }
        return false;
    }

    // One value of any kind inside `depth` open containers.
    bool Value(int depth) {
        SkipSpace();
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        if (c == '"') return String(nullptr);
        if (c == '{' || c == '[') return Container(depth);
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !IsStructure(text_[pos_])) {
            if (text_[pos_] == '\0') return false;
            ++pos_;
        }
        return pos_ > start;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsStructure(char c) {
        return IsSpace(c) || c == ',' || c == ':' || c == '"' || c == '{' || c == '}' || c == '[' || c == ']';
    }
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    // A whole object or array, without recursion: the closing brackets it waits for.
    bool Container(int depth) {
        std::string closers;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                if (!String(nullptr)) return false;
                continue;
            }
            if (c == '\0') return false;
            if (c == '{' || c == '[') {
                closers.push_back(c == '{' ? '}' : ']');
                if (depth + static_cast<int>(closers.size()) > kMaxDepth) return false;
            } else if (c == '}' || c == ']') {
                if (closers.empty() || closers.back() != c) return false;
                closers.pop_back();
                if (closers.empty()) {
                    ++pos_;
                    return true;
                }
            }
            ++pos_;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<ArrayCut> KeepFirstElements(std::string_view text, std::string_view name, std::size_t keep) {
    Structure walk(text);
    if (!walk.Take('{') || walk.Next('}')) return std::nullopt;
    bool found = false;
    std::size_t elements = 0;
    std::size_t cutFrom = 0;  // just after the last element kept
    std::size_t closing = 0;  // the array's "]"
    do {
        std::string_view key;
        if (!walk.String(&key) || !walk.Take(':')) return std::nullopt;
        if (key != name) {
            if (!walk.Value(1)) return std::nullopt;
            continue;
        }
        // Twice: which one counts is the reader's affair.
        if (found) return std::nullopt;
        found = true;
        if (!walk.Take('[')) {
            if (!walk.Value(1)) return std::nullopt;
            continue;
        }
        cutFrom = walk.Pos();
        if (!walk.Next(']')) {
            do {
                if (!walk.Value(2)) return std::nullopt;
                if (++elements == keep) cutFrom = walk.Pos();
            } while (walk.Take(','));
        }
        if (!walk.Next(']')) return std::nullopt;
        closing = walk.Pos();
        walk.Take(']');
    } while (walk.Take(','));
    if (!walk.Take('}') || !walk.AtEnd()) return std::nullopt;
    if (!found || elements <= keep) return std::nullopt;

    ArrayCut cut;
    cut.elements = elements;
    cut.text.reserve(cutFrom + (text.size() - closing));
    cut.text.append(text.substr(0, cutFrom));
    cut.text.append(text.substr(closing));
    return cut;
}

}  // namespace engine::Json

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Json {

// A text whose long array was cut to its first elements.
struct ArrayCut {
    std::string text;
    // Elements the array held before the cut.
    std::size_t elements = 0;
};

// When the root object of `text` has the member `name` once, holding an array of more
// than `keep` elements: the same text without the elements past the first `keep`, found
// by the text's structure alone (strings, nesting, commas), so that a reader never builds
// records it would throw away. Nothing when the array is short enough, or when the
// structure up to its end is not sound (the reader then decides about the whole text as
// it is). Only the structure of the dropped elements is looked at, not their values.
std::optional<ArrayCut> KeepFirstElements(std::string_view text, std::string_view name, std::size_t keep);

}  // namespace engine::Json

#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Json.h"

namespace engine {
class Context;
}

// Golden files: saved forms and seeded outcomes checked in under tests/data/ as pretty
// JSON, so that a change to them reads as a diff of fields and is reviewed like code.
namespace golden {

using Tree = nlohmann::ordered_json;

// Compares the JSON text `json`, pretty-printed, with the whole file tests/data/`name`.
// With XINGTU_UPDATE_GOLDEN=1 in the environment the file is written instead, so that
// `XINGTU_UPDATE_GOLDEN=1 ./test` regenerates every golden file. A missing file fails.
::testing::AssertionResult Matches(std::string_view name, std::string_view json);

// Every cryptographic byte becomes 0x5A, so each Jiami key is the same whatever number of
// keys was drawn before it: masked amounts then write the same pair in every run.
void FixCryptoBytes(engine::Context& context);

// The saved form of a record or a value as a tree, to build a dump out of several. A
// float keeps the shortest text that reads back as the same single-precision value.
template <class T>
Tree SavedForm(const T& value) {
    return Tree::parse(engine::Json::ToText(value));
}

}  // namespace golden

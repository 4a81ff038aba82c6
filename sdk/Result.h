#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace sdk {

// Why a platform call gave no value. Nothing throws across the SDK layer: every call
// answers a Result instead.
struct Error {
    enum class Kind {
        Platform,   // the platform refused: a numeric code and its message
        Cancelled,  // the player cancelled (the login page)
        Other,      // anything else, with a message
    };
    Kind kind = Kind::Other;
    int32_t code = 0;
    std::string message;

    static Error Platform(int32_t code, std::string message) {
        return {Kind::Platform, code, std::move(message)};
    }
    static Error Cancelled() { return {Kind::Cancelled, 0, "cancelled"}; }
    static Error Other(std::string message) { return {Kind::Other, 0, std::move(message)}; }

    bool IsPlatform() const { return kind == Kind::Platform; }
    bool IsCancelled() const { return kind == Kind::Cancelled; }
    // "[code] message" for a platform error; the message alone otherwise.
    std::string LogText() const {
        return kind == Kind::Platform ? "[" + std::to_string(code) + "] " + message : message;
    }
};

// A value, or the Error that came instead.
template <class T>
class Result {
public:
    // No answer at all: an Other error.
    Result() : state_(Error::Other("no answer")) {}
    Result(T value) : state_(std::move(value)) {}      // NOLINT: a value is a successful result
    Result(Error error) : state_(std::move(error)) {}  // NOLINT: so is an error a failed one

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

// Success, or an Error.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}  // NOLINT: an error is a failed result
    static Result Success() {
        Result done;
        done.error_.reset();
        return done;
    }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_ = Error::Other("no answer");
};

}  // namespace sdk

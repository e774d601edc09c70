#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The outcome of an engine or save-file operation that can fail: either a value (possibly with a
// warning worth logging, such as ignored trailing bytes) or an error message meant for a log or the
// player. Result<void> is the form for operations that produce nothing.
template <typename T> class [[nodiscard]] Result {
  public:
    static Result success(T value, std::string warning = {}) {
        Result r;
        r._value.emplace(std::move(value));
        r._warning = std::move(warning);
        return r;
    }
    static Result failure(std::string error) {
        Result r;
        r._error = std::move(error);
        return r;
    }

    bool ok() const noexcept { return _value.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    // Only valid when ok().
    const T& value() const& {
        assert(ok());
        return *_value;
    }
    T& value() & {
        assert(ok());
        return *_value;
    }
    T&& value() && {
        assert(ok());
        return std::move(*_value);
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // Empty when ok().
    const std::string& error() const noexcept { return _error; }
    // Empty unless something unusual but harmless happened.
    const std::string& warning() const noexcept { return _warning; }

  private:
    Result() = default;
    std::optional<T> _value;
    std::string _error;
    std::string _warning;
};

// The outcome of an operation that produces nothing but can fail.
template <> class [[nodiscard]] Result<void> {
  public:
    static Result success() { return Result(true, {}); }
    static Result failure(std::string error) { return Result(false, std::move(error)); }

    bool ok() const noexcept { return _ok; }
    explicit operator bool() const noexcept { return _ok; }
    const std::string& error() const noexcept { return _error; }
    // The same text, under the name the engine's status checks read best with.
    const std::string& message() const noexcept { return _error; }

  private:
    Result(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}
    bool _ok;
    std::string _error;
};

} // namespace engine

namespace engine {
using Status = Result<void>;
} // namespace engine

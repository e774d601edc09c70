#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace KestrowUtility {

// The outcome of an operation that can fail: either a value (possibly with a warning worth
// logging, such as ignored trailing bytes) or an error message meant for a log or the player.
template <typename T> class [[nodiscard]] Result {
  public:
    static Result success(T value, std::string warning = {}) {
        Result r;
        r.value_.emplace(std::move(value));
        r.warning_ = std::move(warning);
        return r;
    }
    static Result failure(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const noexcept { return value_.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    // Only valid when ok().
    const T& value() const& {
        assert(ok());
        return *value_;
    }
    T& value() & {
        assert(ok());
        return *value_;
    }
    T&& value() && {
        assert(ok());
        return std::move(*value_);
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // Empty when ok().
    const std::string& error() const noexcept { return error_; }
    // Empty unless something unusual but harmless happened.
    const std::string& warning() const noexcept { return warning_; }

  private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
    std::string warning_;
};

// The outcome of an operation that produces nothing but can fail.
template <> class [[nodiscard]] Result<void> {
  public:
    static Result success() { return Result(true, {}); }
    static Result failure(std::string error) { return Result(false, std::move(error)); }

    bool ok() const noexcept { return ok_; }
    explicit operator bool() const noexcept { return ok_; }
    const std::string& error() const noexcept { return error_; }

  private:
    Result(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}
    bool ok_;
    std::string error_;
};

} // namespace KestrowUtility

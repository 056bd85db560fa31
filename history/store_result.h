#pragma once
// What a call of the history store gives: its value, or the reason it failed, for the caller
// to show. The program works on without the store.

#include <optional>
#include <string>
#include <utility>

namespace vorlane::history {

enum class StoreErrorKind {
    Unavailable, // the folder or the file cannot be made, opened or written (permissions, a read-only disk)
    Full,        // the disk is full
    Locked,      // another program held the store past the busy timeout
    Damaged,     // the file is damaged and no new one could be started
    Newer,       // written by a newer Vorlane: left as it is
};

struct StoreError {
    StoreErrorKind kind = StoreErrorKind::Unavailable;
    std::string message; // for the user: names the file and says why
};

template <class T>
class StoreResult {
public:
    StoreResult(T value) : m_value(std::move(value)) {}
    StoreResult(StoreError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }
    // Meaningful when !ok().
    const StoreError& error() const { return m_error; }

private:
    std::optional<T> m_value;
    StoreError m_error;
};

} // namespace vorlane::history

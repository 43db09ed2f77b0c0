// The preference store: everything that the game remembers between runs.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/service.h"

namespace engine {

/// Integers, floats and texts by key, in one SQLite file. Writes are seen at once and reach the disk together at the
/// next commit, which the engine makes at the end of each frame: a price and what it bought land together or not at
/// all. Every failure is a FatalError that names the file or key, and leaves the file as it was, except running out of
/// memory, which is a std::bad_alloc.
class Prefs : public Service<Prefs> {
public:
    using Value = std::variant<int, float, std::string>;

    Prefs();
    /// Drops what was not committed.
    ~Prefs();

    /// Loads the store, or makes a new one, and keeps other games out of it. Until then values live in memory only.
    void open(const std::filesystem::path& file);

    bool has(const std::string& key) const { return values_.contains(key); }
    int getInt(const std::string& key, int absent = 0) const;
    /// A stored integer counts as a float.
    float getFloat(const std::string& key, float absent = 0) const;
    std::string getString(const std::string& key, const std::string& absent = "") const;
    const std::map<std::string, Value>& all() const { return values_; }

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    void removeAll();

    void commit();

    /// Stops the game over a stored value that its reader cannot use.
    [[noreturn]] void refuse(const std::string& key, const std::string& expected) const;

private:
    class Database;

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;
};

}  // namespace engine

/*
 * Keeps the preferences in memory and carries their changes into an SQLite file. Prefs answers
 * reads from its map and notes changed keys in a set; commit gives both to Database, which writes
 * them in one transaction. Changes reach the disk only after open, which also replaces whatever
 * the map held before. The statuses that check sees either pass or become exceptions, so the code
 * after a check can count on success.
 */
#include "engine/io/prefs.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <string_view>
#include <utility>

#include "engine/core/errors.h"

namespace engine {

class Prefs::Database {
public:
    explicit Database(const std::filesystem::path& file) : file_(file) {
        refuseLongPath();
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. Taking ownership before
        // the check lets it be closed and gives check its error message.
        connection_.reset(opened);
        check(status);

        // Nothing is written, not even the last run's journal on closing, before the store has proved sound.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        run("PRAGMA locking_mode = EXCLUSIVE");
        if (firstText("PRAGMA quick_check") != "ok") fail("is damaged");
        // A file with no schema entries is new and passes. Any other must have a prefs table with
        // these two columns: preparing the query fails otherwise, and the statement is dropped
        // without being run.
        if (firstText("SELECT count(*) FROM sqlite_schema") != "0") prepare("SELECT key, value FROM prefs");
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        // The first write takes the lock, which the exclusive mode then keeps.
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; COMMIT");
        write_ = prepare("REPLACE INTO prefs VALUES (?, ?)");
        erase_ = prepare("DELETE FROM prefs WHERE key = ?");
    }

    std::map<std::string, Value> readAll() {
        std::map<std::string, Value> values;
        const Statement rows = prepare("SELECT key, value FROM prefs");
        while (step(rows)) values.emplace(textAt(rows, 0), valueOf(rows));
        return values;
    }

    void write(const std::set<std::string>& keys, const std::map<std::string, Value>& values) {
        // An exception before COMMIT leaves the transaction unfinished, and closing the connection
        // rolls it back, so the file gets all of these changes or none.
        run("BEGIN");
        for (const std::string& key : keys) {
            const auto value = values.find(key);
            // A changed key without a value was removed. With a and b changed and only a in the
            // map, a is replaced and b deleted.
            const Statement& statement = value == values.end() ? erase_ : write_;
            bind(statement, 1, key);
            if (value != values.end()) std::visit([&](const auto& each) { bind(statement, 2, each); }, value->second);
            step(statement);
            // A statement that has been stepped must be reset before it can be bound again for the
            // next key.
            sqlite3_reset(statement.get());
        }
        run("COMMIT");
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    /// SQLite names the store's journal by adding to its path, and opens no path longer than its system allows, which
    /// it would report only as a store that cannot be opened.
    void refuseLongPath() const {
        constexpr std::string_view kLongestJournalEnding = "-journal";
        const size_t length = std::filesystem::absolute(file_).string().size();
        // The ending takes 8 bytes, so where the system allows 512, a path may have 504.
        const size_t longest = size_t(sqlite3_vfs_find(nullptr)->mxPathname) - kLongestJournalEnding.size();
        if (length > longest)
            fail(fmt::format("cannot be kept here: its path is {} bytes long, and the store takes one of at most {}",
                             length, longest));
    }

    [[noreturn]] void fail(const std::string& complaint) const {
        throw FatalError(fmt::format("{}: the saved game {}", file_.string(), complaint));
    }

    void check(int status) const {
        // A step ends well with SQLITE_ROW or SQLITE_DONE. SQLITE_ERROR, which preparing a query
        // on a missing table or column gives, counts as damage.
        switch (status) {
            case SQLITE_OK:
            case SQLITE_ROW:
            case SQLITE_DONE: return;
            case SQLITE_NOMEM: throw std::bad_alloc();
            case SQLITE_BUSY: fail("is in use by another running game");
            case SQLITE_ERROR:
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB: fail(fmt::format("is damaged ({})", sqlite3_errmsg(connection_.get())));
            default: fail(fmt::format("cannot be written ({}); the last save is kept", whyUnwritable(status)));
        }
    }

    /// To SQLite a quota or a limit on the size of files is an I/O error like any other.
    const char* whyUnwritable(int status) const {
        // errno must still be the one that the failed SQLite call left, so nothing that may change
        // it can run before this line.
        const bool limitReached = status == SQLITE_IOERR && (errno == EDQUOT || errno == EFBIG);
        if (status == SQLITE_FULL || limitReached) return "the disk is full";
        return isReadOnly(status) ? "it is read-only or locked" : sqlite3_errmsg(connection_.get());
    }

    /// Whether the store, or the folder where its journal goes, may not be written. SQLite opens a store that it may
    /// not write as read-only, and tries to open a journal that it may not make as it is, so that the error that it
    /// keeps is often the second one's, and the system is asked too.
    bool isReadOnly(int status) const {
        if (status == SQLITE_READONLY || status == SQLITE_PERM) return true;
        if (status != SQLITE_CANTOPEN && status != SQLITE_IOERR) return false;
        const auto refused = [](int cause) { return cause == EPERM || cause == EACCES || cause == EROFS; };
        sqlite3* connection = connection_.get();
        if (connection && (refused(sqlite3_system_errno(connection)) || sqlite3_db_readonly(connection, "main") == 1))
            return true;
        const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
        // A path that does not exist fails with ENOENT, which is not a refusal, so for a store not
        // yet made the folder decides.
        return std::ranges::any_of(std::array{file_, folder}, [&](const std::filesystem::path& path) {
            return ::access(path.c_str(), W_OK) != 0 && refused(errno);
        });
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool step(const Statement& statement) {
        const int status = sqlite3_step(statement.get());
        check(status);
        return status == SQLITE_ROW;
    }

    std::string firstText(const char* sql) {
        const Statement rows = prepare(sql);
        return step(rows) ? textAt(rows, 0) : "";
    }

    static std::string textAt(const Statement& row, int column) {
        // The text is fetched before its length, since fetching may convert the column, as it does
        // for the count that firstText reads. Using the length keeps zero bytes inside a text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
    }

    Value valueOf(const Statement& row) const {
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_TEXT) return textAt(row, 1);
        if (type == SQLITE_FLOAT) return float(sqlite3_column_double(row.get(), 1));
        // Nulls, blobs and integers beyond int end in the failure below: 3000000000 is over
        // 2147483647 and is refused rather than cut short.
        const sqlite3_int64 number = sqlite3_column_int64(row.get(), 1);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return int(number);
        fail(fmt::format("holds an unreadable value under \"{}\"", textAt(row, 0)));
    }

    static void bind(const Statement& to, int index, int value) { sqlite3_bind_int(to.get(), index, value); }
    static void bind(const Statement& to, int index, float value) { sqlite3_bind_double(to.get(), index, value); }
    static void bind(const Statement& to, int index, const std::string& value) {
        // SQLITE_STATIC makes no copy, so the text must stay unchanged until the step is done. In
        // write it does, since the keys and values outlive the loop.
        sqlite3_bind_text(to.get(), index, value.data(), int(value.size()), SQLITE_STATIC);
    }

    std::filesystem::path file_;
    // Declared before the statements so that it is destroyed after them: sqlite3_close refuses a
    // connection that still has statements.
    std::unique_ptr<sqlite3, Close> connection_;
    Statement write_;
    Statement erase_;
};

Prefs::Prefs() = default;
Prefs::~Prefs() = default;

void Prefs::open(const std::filesystem::path& file) {
    file_ = file;
    database_ = std::make_unique<Database>(file);
    values_ = database_->readAll();
    changed_.clear();
}

int Prefs::getInt(const std::string& key, int absent) const {
    if (!has(key)) return absent;
    if (const int* value = std::get_if<int>(&values_.at(key))) return *value;
    refuse(key, "a whole number");
}

float Prefs::getFloat(const std::string& key, float absent) const {
    if (!has(key)) return absent;
    if (const float* value = std::get_if<float>(&values_.at(key))) return *value;
    if (const int* value = std::get_if<int>(&values_.at(key))) return float(*value);
    refuse(key, "a number");
}

std::string Prefs::getString(const std::string& key, const std::string& absent) const {
    if (!has(key)) return absent;
    if (const std::string* value = std::get_if<std::string>(&values_.at(key))) return *value;
    refuse(key, "a text");
}

void Prefs::set(const std::string& key, Value value) {
    // Equality includes the type, so float 3 over int 3 is a change, while int 3 over int 3 adds
    // nothing to the commit.
    if (has(key) && values_.at(key) == value) return;
    values_[key] = std::move(value);
    changed_.insert(key);
}

void Prefs::remove(const std::string& key) {
    // Only a key that was present is noted; commit then finds it in changed_ but not in values_,
    // and its row is deleted.
    if (values_.erase(key)) changed_.insert(key);
}

void Prefs::removeAll() {
    for (const auto& [key, value] : std::exchange(values_, {})) changed_.insert(key);
}

void Prefs::commit() {
    // If the write throws, changed_ keeps its keys. Without a database the marks are dropped and
    // the values stay in memory.
    if (database_ && !changed_.empty()) database_->write(changed_, values_);
    changed_.clear();
}

void Prefs::refuse(const std::string& key, const std::string& expected) const {
    throw FatalError(fmt::format("{}: the saved value of \"{}\" is not {}", file_.string(), key, expected));
}

}  // namespace engine

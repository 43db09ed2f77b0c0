/*
 * Reads the installer's JSON file into Settings, and works out the folders that the game uses.
 * Settings::read gets the parsed object from readJsonObject, and runs a Reader over the links and
 * then over the top level. The Reader matches each key with a table of fields, checks its text by
 * kind and stores it. A fault ends the reading with a FatalError, so a caller gets complete
 * settings or none.
 */
#include "app/settings.h"

#include <fmt/core.h>
#include <sys/auxv.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>

#include "app/json_file.h"
#include "engine/core/errors.h"

namespace app {
namespace fs = std::filesystem;
using engine::FatalError;
namespace {

constexpr const char* kDataFolderName = "cuebright";

// Decides what a value must look like: Name may not be empty, Service must be a base address, Link
// may be an address of any scheme, and Text is taken as it is.
enum class Kind { Text, Name, Service, Link };

struct Field {
    std::string* value;
    Kind kind;
};
using Fields = std::map<std::string, Field>;

bool isAddress(const std::string& text) {
    constexpr std::string_view kAfterScheme = "://";
    const size_t schemeEnd = text.find(kAfterScheme);
    return schemeEnd != text.npos && schemeEnd > 0 && text.find_first_of(" \t\r\n") == text.npos &&
           text.find_first_not_of('/', schemeEnd + kAfterScheme.size()) != text.npos;
}

// A query or fragment is refused, because a path put after it would become part of it.
bool isBaseAddress(const std::string& text) {
    return isAddress(text) && (text.starts_with("http://") || text.starts_with("https://")) &&
           text.find_first_of("?#") == text.npos;
}

class Reader {
public:
    explicit Reader(fs::path file) : file_(std::move(file)) {}

    // Stores each value through the pointer in its field. A refusal may come after other fields
    // were written, which does no harm in read, as its half-filled Settings goes with the
    // exception. The prefix serves the messages alone: "site" is reported as "links.site".
    void fill(const Fields& fields, const nlohmann::json& object, const std::string& prefix = "") const {
        for (const auto& [key, value] : object.items()) {
            const auto field = fields.find(key);
            if (field == fields.end()) refuse(prefix + key, "is not a setting");
            if (!value.is_string()) refuse(prefix + key, "must be a text");
            *field->second.value = checked(prefix + key, value.get<std::string>(), field->second.kind);
        }
    }

    [[noreturn]] void refuse(const std::string& key, std::string_view complaint) const {
        throw FatalError(fmt::format("{}: \"{}\" {}", file_.string(), key, complaint));
    }

private:
    std::string checked(const std::string& key, std::string text, Kind kind) const {
        if (kind == Kind::Name && text.empty()) refuse(key, "must not be empty");
        // An empty text is accepted for everything but a Name, and leaves that service or link
        // unset.
        if (text.empty()) return text;
        if (kind == Kind::Link && !isAddress(text)) refuse(key, "must be an address such as https://example.com/page");
        if (kind != Kind::Service) return text;
        if (!isBaseAddress(text)) refuse(key, "must be a base address such as https://example.com");
        return text.erase(text.find_last_not_of('/') + 1);
    }

    fs::path file_;
};

/// The folder of the running program's file, through any links to it. The kernel hands a program the path that it was
/// started by, which holds without /proc, as in a container that mounts none; the game never changes its working
/// folder, against which a relative one is read.
fs::path programFolder() {
    // The kernel's auxiliary vector holds the path's address as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const char* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    // getauxval gives 0 when the vector has no such entry.
    if (!started) throw FatalError("the game cannot tell where its program lies");
    return fs::canonical(started).parent_path();
}

}  // namespace

// An absent key keeps the default from the Settings struct; an unknown one is refused, so a
// misspelt key does not go unnoticed.
Settings Settings::read(const fs::path& file) {
    Settings settings;
    const Reader reader(file);
    nlohmann::json object = readJsonObject(file);

    if (const auto given = object.find("links"); given != object.end()) {
        if (!given->is_object()) reader.refuse("links", "must be an object");
        OutsideLinks& links = settings.links;
        reader.fill({{"site", {&links.site, Kind::Link}},
                     {"socialPage", {&links.socialPage, Kind::Link}},
                     {"microblog", {&links.microblog, Kind::Link}},
                     {"videoChannel", {&links.videoChannel, Kind::Link}},
                     {"freeEdition", {&links.freeEdition, Kind::Link}},
                     {"paidEdition", {&links.paidEdition, Kind::Link}},
                     {"moreGames", {&links.moreGames, Kind::Link}}},
                    *given, "links.");
        // The table below has no "links", so the key would be refused there if it stayed in the
        // object.
        object.erase(given);
    }
    reader.fill({{"channel", {&settings.channel, Kind::Name}},
                 {"resourceServer", {&settings.resourceServer, Kind::Service}},
                 {"timeService", {&settings.timeService, Kind::Service}},
                 {"scoreService", {&settings.scoreService, Kind::Service}},
                 {"promoService", {&settings.promoService, Kind::Service}},
                 {"scoreSecret", {&settings.scoreSecret, Kind::Text}}},
                object);
    return settings;
}

fs::path defaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute and so is passed over like a
    // relative one.
    const auto folderNamedBy = [](const char* variable) {
        const char* value = std::getenv(variable);
        return fs::path(value ? value : "");
    };
    if (const fs::path data = folderNamedBy("XDG_DATA_HOME"); data.is_absolute()) return data / kDataFolderName;
    // With HOME=/home/player and no usable XDG_DATA_HOME, this gives
    // /home/player/.local/share/cuebright.
    if (const fs::path home = folderNamedBy("HOME"); home.is_absolute()) return home / ".local/share" / kDataFolderName;
    throw FatalError("HOME is not set; name a folder for the saved game with --data");
}

// A program at /opt/game/bin/cuebright finds its content in /opt/game/content.
fs::path packagedContent() { return programFolder().parent_path() / "content"; }

fs::path checkProgram() { return programFolder() / "cuebright-check"; }

}  // namespace app

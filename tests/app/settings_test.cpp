/*
 * Writes short JSON texts to a file and reads them back as settings. Keys that are left out keep
 * their defaults, while an unknown key, a wrong type or an unusable address is refused with a
 * message that names the file and the key.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/failure.h"

namespace app {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SettingsFile : public testing::Test {
protected:
    Settings read(const std::string& text) {
        engine::writeFile(folder.path() / "my.json", text);
        return Settings::read(folder.path() / "my.json");
    }

    engine::TemporaryFolder folder;
};

TEST_F(SettingsFile, SetsWhatItNamesAndLeavesTheRest) {
    const Settings settings = read(R"({"timeService": "http://127.0.0.1:80/", "links": {"socialPage": "app://p/1"}})");
    // The closing slash of a service's address is dropped.
    EXPECT_EQ(settings.timeService, "http://127.0.0.1:80");
    EXPECT_EQ(settings.links.socialPage, "app://p/1");
    EXPECT_EQ(settings.channel, "common");
    EXPECT_EQ(settings.scoreService, "");
}

TEST_F(SettingsFile, IsRefusedByFileAndKey) {
    // Keys inside "links" are named with their parent. A syntax error has no key, so it is given
    // by place: column 13 of the second line is the closing quote of "x", where a colon was due.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"chanel": "x"})", "\"chanel\""},
        {R"({"channel": 3})", "\"channel\""},
        {R"({"channel": ""})", "\"channel\""},
        {R"({"resourceServer": "ftp://example.com"})", "\"resourceServer\""},
        {R"({"timeService": "https://"})", "\"timeService\""},
        {R"({"links": []})", "\"links\""},
        {R"({"links": {"home": "https://example.com"}})", "\"links.home\""},
        {R"({"links": {"site": "example.com"}})", "\"links.site\""},
        {"{\n\"channel\" \"x\"}", "my.json:2:13: "},
        {"[]", "object"},
    };
    for (const auto& [text, named] : cases) {
        // The copy turns the structured binding into a plain variable, which a lambda can capture
        // under any compiler.
        EXPECT_THAT(fatalMessageOf([&, text = text] { read(text); }), AllOf(HasSubstr("my.json"), HasSubstr(named)));
    }
}

}  // namespace
}  // namespace app

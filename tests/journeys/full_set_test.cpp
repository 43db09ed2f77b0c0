// A downloaded set that holds at once all that the caps let it hold, and sets just past them. The full set installs,
// and neither a start on it, nor any screen, nor its check needs much more memory than the release does; the sets past
// a cap are refused with the file, and for a table the row and column, at fault, and the old content plays on.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "app/checks/check_totals.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "engine/io/element.h"
#include "engine/io/files.h"
#include "engine/render/image_file.h"
#include "engine/render/picture.h"
#include "framework/tables/csv_loader.h"
#include "framework/update/set_check.h"
#include "journeys/update_journey.h"
#include "support/players.h"
#include "support/repeated.h"
#include "support/shell.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using Limits = TableLimits;
namespace fs = std::filesystem;

namespace {

constexpr long kMegabyte = 1L << 20;
/// What a set within every cap may cost over the release, at a start and on any screen. Under AddressSanitizer what a
/// screen holds of a set's pictures costs some fifth more besides, in red zones and shadow (the level map with the
/// largest picture: 43 MB over the release, and 50 MB under the sanitizer).
#ifdef __SANITIZE_ADDRESS__
constexpr long kMostExtra = 60 * kMegabyte;
#else
constexpr long kMostExtra = 50 * kMegabyte;
#endif
/// What the check of a set within every cap may need: about half of what it may hold (it takes 64 MB), of which the
/// check of an ordinary update already takes some 40 MB. Under AddressSanitizer the check's process holds some 190 MB
/// before it reads anything, for the sanitizer's shadow and its own records, and what it holds is some times more
/// besides.
constexpr long kMostForTheCheck = long(update::kCheckMemory) * 55 / 100;
#ifdef __SANITIZE_ADDRESS__
constexpr long kSanitizerFactor = 3;
#else
constexpr long kSanitizerFactor = 1;
#endif
constexpr long kMostOverAnOrdinaryCheck = kSanitizerFactor * (kMostForTheCheck - 40 * kMegabyte);

constexpr int kCells = Limits::kMostCells;
constexpr int kLevelsInAChapter = 10;
constexpr int kLevels = kCells * kLevelsInAChapter;
constexpr int kFirstItem = 101, kStarter = 10001, kShippedCues = 12;
constexpr int kFirstAchievement = 1001, kFirstTitle = 2001;
constexpr int kShippedAchievements = 12;
/// The release's pictures of the kind, which the set's new rows take under new names.
constexpr int kShippedItems = 6, kShippedTitlePictures = 8, kShippedChapters = 3;

/// `bytes` bytes of text that any free field may hold: Chinese characters, few of them alike, so that a screen that
/// shows them draws many glyphs, and letters for the rest. No comma, bar, semicolon or quote.
std::string text(size_t bytes, int seed) {
    constexpr char32_t kFirst = 0x4E00;
    constexpr int kCharacters = 20'000;
    std::string out;
    for (size_t i = 0; out.size() + 3 <= bytes; ++i) {
        const char32_t c = kFirst + char32_t((seed * 7919 + int(i) * 13) % kCharacters);
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out + std::string(bytes - out.size(), 'a');
}

/// A markup comment of exactly `bytes` bytes, at least seven.
std::string comment(size_t bytes) { return "<!--" + std::string(bytes - 7, 'x') + "-->"; }

/// The rows of a shipped table, each as its fields.
std::vector<std::vector<std::string>> shippedRows(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    const auto lines = split(trim(shippedFiles("csv.bundle").at(table)), '\n');
    for (size_t i = 2; i < lines.size(); ++i) rows.push_back(split(trim(lines[i]), ','));
    return rows;
}

/// A table's text: a caption, the columns and the rows.
std::string table(const std::string& columns, const std::vector<std::string>& rows) {
    return "填充\n" + columns + "\n" + join(rows, "\n") + "\n";
}

/// How far a set goes past its caps, one at a time; the full set goes past none.
struct Past {
    /// The bytes of all tables, of all level texts and of all markup, and the elements of all markup.
    int tableBytes = 0, levelBytes = 0, markupBytes = 0, markupElements = 0;
    /// Offers on the item shelf.
    int offers = 0;
    /// The bytes of an item's name, and of a level's.
    int itemName = 0, levelName = 0;
};

/// What a set brings, by bundle.
using Set = std::map<std::string, Bundle::Files>;

/// The items that the shop's first shelf offers, and the cues, all on the second.
std::vector<int> items(const Past& past) {
    std::vector<int> ids;
    for (int i = 0; i < kCells + past.offers; ++i) ids.push_back(kFirstItem + i);
    return ids;
}

std::vector<int> cues() {
    std::vector<int> ids;
    for (int i = 0; i < kCells; ++i) ids.push_back(kStarter + i);
    return ids;
}

std::string model(int cue) { return fmt::format("stick{}", cue - kStarter + 1); }

/// Every table at its caps: each free text as long as its rule lets it be, and as many rows as each rule and the lists
/// that show them let it have; the nicknames take what is left of the tables' total.
Bundle::Files tables(const Past& past) {
    Bundle::Files files = shippedFiles("csv.bundle");
    int seed = 0;
    const auto name = [&] { return text(Limits::kLongestName, ++seed); };
    const auto free = [&] { return text(Limits::kLongestText, ++seed); };

    std::vector<std::string> rows;
    for (int chapter = 1; chapter <= kCells; ++chapter)
        rows.push_back(fmt::format("{},{},{}", chapter, free(), kLevelsInAChapter));
    files["chapter.csv"] = table("ID,chapterName,chapterNumber", rows);

    const auto shippedItems = shippedRows("item.csv");
    rows.clear();
    for (const int currency : {1, 2})
        rows.push_back(fmt::format("{},{},{},0,{},{}", currency, name(), currency, free(), free()));
    for (const int item : items(past)) {
        const std::string named =
            item == kFirstItem ? text(Limits::kLongestName + size_t(past.itemName), ++seed) : name();
        const std::string price =
            item < kFirstItem + kShippedItems ? shippedItems.at(item - kFirstItem + 2).at(3) : "100";
        rows.push_back(fmt::format("{},{},0,{},{},{}", item, named, price, free(), free()));
    }
    for (const int cue : cues()) rows.push_back(fmt::format("{},{},3,0,{},{}", cue, name(), free(), free()));
    files["item.csv"] = table("ID,name,type,price,resources,describe", rows);

    rows.clear();
    for (const int item : items(past)) rows.push_back(fmt::format("{},{},1,100,0,0", item, free()));
    // Each of the three prices, in turn.
    for (const int cue : cues()) {
        const int way = cue % 3;
        rows.push_back(
            fmt::format("{},{},2,{},{},{}", cue, free(), way == 0 ? 1000 : 0, way == 1 ? 100 : 0, way == 2 ? 3 : 0));
    }
    files["shopEquipment.csv"] = table("ID,note,type,coinPrice,diamondPrice,ADPrice", rows);

    // All of them kept for good, so that every one is on the second shelf.
    const auto shippedCues = shippedRows("equipment.csv");
    rows.clear();
    for (const int cue : cues()) {
        const auto& like = shippedCues.at((cue - kStarter) % kShippedCues);
        rows.push_back(fmt::format("{},{},1,{},{},{},{},{},{},0,0,{}", cue, name(), free(), like[4], like[5], like[6],
                                   like[7], like[8], model(cue)));
    }
    files["equipment.csv"] = table(
        "ID,name,type,note,score,initialPower,initialRotate,initialLine,initialTime,energy,repair,resources", rows);

    // Every rung may bring any cue.
    std::vector<std::string> everyCue;
    for (const int cue : cues()) everyCue.push_back(std::to_string(cue));
    rows.clear();
    for (const auto& rung : shippedRows("PVPAI.csv"))
        rows.push_back(fmt::format("{},{},{},{},{}", rung[0], rung[1], rung[2], rung[3], join(everyCue, "|")));
    files["PVPAI.csv"] = table("ID,win,deviation,probability,pole", rows);

    const auto shippedAchievements = shippedRows("achievement.csv");
    rows.clear();
    for (int i = 0; i < kCells; ++i) {
        const int id = kFirstAchievement + i;
        if (i < kShippedAchievements) {
            const auto& row = shippedAchievements[size_t(i)];
            rows.push_back(fmt::format("{},{},{},{},{},{},{},{},{},{}{{0}},{},{}", id, name(), row[2], row[3], row[4],
                                       row[5], row[6], row[7], row[8], text(Limits::kLongestText - 3, ++seed), row[10],
                                       row[11]));
        } else {
            rows.push_back(fmt::format("{},{},{},1,10,2,20,3,30,{}{{0}},ach{}_,1", id, name(), 1 + i % 3,
                                       text(Limits::kLongestText - 3, ++seed), id));
        }
    }
    files["achievement.csv"] =
        table("ID,name,type,value1,integral1,value2,integral2,value3,integral3,describe,icon,isFinishLevel", rows);

    rows.clear();
    for (int i = 0; i < kCells; ++i) {
        rows.push_back(fmt::format("{},{},{},{}", kFirstTitle + i, name(), 20 + i, i + 1 < kCells ? "1|300;2|20" : ""));
    }
    files["designation.csv"] = table("ID,name,integral,rewards", rows);

    rows.clear();
    for (auto row : shippedRows("guide.csv")) {
        row[3] = free();
        row[8] = free();
        rows.push_back(join(row, ","));
    }
    files["guide.csv"] =
        table("ID,TaskLine,IsRoleImg,Msg,TxtPos,HandsPos,Level,Type,TypeDesc,IsAuto,DelayTime,ClickDesktop", rows);

    for (const char* week : {"circulateSign.csv", "disposableSign.csv"}) {
        rows.clear();
        for (auto row : shippedRows(week)) {
            row[1] = free();
            rows.push_back(join(row, ","));
        }
        files[week] = table("ID,name,rewards,showNums", rows);
    }

    rows.clear();
    for (auto row : shippedRows("global.csv")) {
        row[3] = free();
        rows.push_back(join(row, ","));
    }
    files["global.csv"] = table("ID,type,value,remarks", rows);

    // One in a hundred each, of the release's prizes in turn.
    const auto prizes = shippedRows("randomReward.csv");
    rows.clear();
    for (int i = 0; i < kCells; ++i) {
        const auto& prize = prizes[size_t(i) % prizes.size()];
        rows.push_back(fmt::format("{},{},{},1,{}", i + 1, free(), prize[2], prize[4]));
    }
    files["randomReward.csv"] = table("ID,remarks,rewards,weight,frame", rows);

    // The nicknames fill the rest, to the byte.
    size_t used = 0;
    for (const auto& [file, bytes] : files) {
        if (file != "name.csv") used += bytes.size();
    }
    std::string names = "编号,昵称\nID,name\n";
    const size_t total = KV::Scripts::module::Game::CSVLoader::kLargestTables + size_t(past.tableBytes);
    if (used + names.size() + Limits::kLongestName > total) throw std::logic_error("the other tables hold too much");
    for (int id = 1;; ++id) {
        const size_t left = total - used - names.size();
        const std::string key = std::to_string(id) + ",";
        const size_t full = key.size() + Limits::kLongestName + 1;
        if (left <= full) {
            names += key + text(left - key.size() - 1, ++seed) + "\n";
            break;
        }
        // Room is left for the next row, of a longer key and no name.
        const size_t row = std::min(full, left - (key.size() + 3));
        names += key + text(row - key.size() - 1, ++seed) + "\n";
    }
    files["name.csv"] = names;
    return files;
}

/// A level's text with its number, a name of `nameBytes` and, after its first tag, `padding` bytes of comment.
std::string level(const std::string& shipped, int number, size_t nameBytes, size_t padding, int seed) {
    std::string bare = std::regex_replace(shipped, std::regex(R"( _source="[^"]*")"), "");
    const size_t tagEnd = bare.find('>');
    std::string tag = bare.substr(0, tagEnd);
    tag = std::regex_replace(tag, std::regex(R"( (number|name)="[^"]*")"), "");
    tag += fmt::format(R"( number="{}" name="{}")", number, text(nameBytes, seed));
    return tag + ">" + (padding > 0 ? comment(padding) : "") + bare.substr(tagEnd + 1);
}

/// A thousand levels, ten to each of the hundred chapters, whose texts fill the total that all levels may hold: the
/// release's levels over again under new numbers, each named to the length of a name and padded with a comment.
Bundle::Files levels(const Past& past) {
    const Bundle::Files shipped = shippedFiles("level.bundle");
    const Element list = Element::parse(shipped.at("Levels.asset"), "Levels.asset");
    Bundle::Files files;
    std::string entries = "<levels>";
    std::vector<std::string> bare;
    for (int number = 1; number <= kLevels; ++number) {
        const Element& like = list.children.at(size_t(number - 1) % list.children.size());
        const std::string file = fmt::format("level{:04}", number);
        const std::string extra = like.text("extra", "");
        entries += fmt::format(R"(<level file="{}" reward="{}"{}/>)", file, like.text("reward"),
                               extra.empty() ? "" : fmt::format(R"( extra="{}")", extra));
        const size_t nameBytes = Limits::kLongestName + size_t(number == 1 ? past.levelName : 0);
        bare.push_back(level(shipped.at(like.text("file") + ".asset"), number, nameBytes, 0, number));
    }
    files["Levels.asset"] = entries + "</levels>";

    size_t used = files["Levels.asset"].size();
    for (const std::string& text : bare) used += text.size();
    const size_t left = app::kLargestLevelsInAll + size_t(past.levelBytes) - used;
    for (int number = 1; number <= kLevels; ++number) {
        const Element& like = list.children.at(size_t(number - 1) % list.children.size());
        const size_t share = left / kLevels + (number <= int(left % kLevels) ? 1 : 0);
        const size_t nameBytes = Limits::kLongestName + size_t(number == 1 ? past.levelName : 0);
        files[fmt::format("level{:04}.asset", number)] =
            level(shipped.at(like.text("file") + ".asset"), number, nameBytes, share, number);
    }
    return files;
}

/// A picture in Icon for every new item, cue, achievement's star and title; the release's, taken again.
Bundle::Files icons(const Past& past) {
    Bundle::Files pictures = shippedFiles("icon_res.bundle");
    for (const int item : items(past)) {
        copyPicture(pictures, std::to_string(kFirstItem + (item - kFirstItem) % kShippedItems), std::to_string(item));
    }
    for (const int cue : cues()) {
        copyPicture(pictures, std::to_string(kStarter + (cue - kStarter) % kShippedCues), std::to_string(cue));
    }
    for (int i = kShippedAchievements; i < kCells; ++i) {
        for (int star = 1; star <= 3; ++star) {
            copyPicture(pictures, fmt::format("ach{}_{}", kFirstAchievement + i % kShippedAchievements, star),
                        fmt::format("ach{}_{}", kFirstAchievement + i, star));
        }
    }
    for (int title = kShippedTitlePictures + 1; title <= kCells; ++title)
        copyPicture(pictures, fmt::format("Level{}", (title - 1) % kShippedTitlePictures + 1),
                    fmt::format("Level{}", title));
    return pictures;
}

/// A picture for the card of every chapter on the map.
Bundle::Files mapPictures() {
    Bundle::Files pictures = shippedFiles("levelui_res.bundle");
    for (int chapter = kShippedChapters + 1; chapter <= kCells; ++chapter)
        copyPicture(pictures, fmt::format("MapIcon{}", (chapter - 1) % kShippedChapters + 1),
                    fmt::format("MapIcon{}", chapter));
    return pictures;
}

/// The largest picture that a set may hold, noise that no compression makes smaller, in place of the map's largest
/// backdrop; and the longest clip, in place of the table's music.
void addMediaAtTheirCaps(Set& set) {
    constexpr int kWidth = 2520, kHeight = int(kMostPicturePixels / kWidth);
    Bitmap bitmap({kWidth, kHeight});
    std::uint32_t state = 1;
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bitmap.pixels[i] = i % 4 == 3 ? std::uint8_t{255} : std::uint8_t(state >> 24);
    }
    set.at("levelui_res.bundle")["land1.png"] = encodePng(bitmap);

    const TemporaryFolder folder;
    const fs::path clip = folder.path() / "long.mp3";
    const std::string encode =
        fmt::format("ffmpeg -loglevel error -f lavfi -i sine=frequency=220:duration={} -ac 2 -ar 44100 -b:a 128k '{}'",
                    kLongestClipSeconds - 1, clip.string());
    EXPECT_EQ(std::system(encode.c_str()), 0) << encode;
    Bundle::Files sounds = shippedFiles("sounds.bundle");
    sounds.at("ballbgm.mp3") = readFile(clip).value_or("");
    set["sounds.bundle"] = std::move(sounds);
}

/// A model for every new cue: the release's, under the cue's own name.
void addModels(Set& set) {
    for (const int cue : cues()) {
        if (cue < kStarter + kShippedCues) continue;
        const std::string like = model(kStarter + (cue - kStarter) % kShippedCues), name = model(cue);
        Bundle::Files shipped = shippedFiles(like + ".bundle");
        Bundle::Files files;
        for (const char* ending : {".png", ".picture"})
            files["cue-" + name + ending] = shipped.at("cue-" + like + ending);
        files[name + ".prefab"] = replaceAll(shipped.at(like + ".prefab"), like, name);
        set[name + ".bundle"] = std::move(files);
    }
}

bool isMarkup(const std::string& name) {
    return name.ends_with(".xml") || name.ends_with(".prefab") || name.ends_with(".scene") || name.ends_with(".asset");
}

/// The packages whose screens are measured, which take the spare components.
constexpr const char* kPackages[] = {"shopui_des.bundle", "levelui_des.bundle", "gameui_des.bundle",
                                     "mainui_des.bundle"};
/// Widgets in a spare component, within the 10000 of one.
constexpr int kSpareWidgets = 999;

/// Spare components in the measured packages, so that all markup of the set, the release's that it keeps and its
/// own, holds just what all markup may: the check builds each of them, and every start holds them.
void fillMarkup(Set& set, const Past& past) {
    size_t bytes = 0;
    int elements = 0;
    const auto count = [&](const std::string& name, const std::string& markup) {
        if (!isMarkup(name)) return;
        bytes += markup.size();
        elements += countMarkupElements(markup);
    };
    for (const fs::path& file : filesIn(shippedContent(), ".bundle")) {
        const std::string name = file.filename().string();
        if (set.contains(name) || std::ranges::find(kPackages, name) != std::end(kPackages)) continue;
        const Bundle bundle(file);
        for (const std::string& entry : bundle.names()) count(entry, bundle.read(entry));
    }
    for (const auto& [bundle, files] : set) {
        for (const auto& [name, markup] : files) count(name, markup);
    }
    std::vector<std::string> packages;
    for (const char* bundle : kPackages) {
        packages.push_back(shippedFiles(bundle).at("package.xml"));
        count("package.xml", packages.back());
    }

    const int spare = app::kMostMarkupElementsInAll + past.markupElements - elements;
    if (spare < 1) throw std::logic_error("the set's own markup holds too many elements");
    std::vector<std::string> components(std::size(kPackages));
    int component = 0;
    for (int made = 0; made < spare;) {
        const int widgets = std::min(kSpareWidgets, spare - made - 1);
        std::string group = fmt::format(R"(<group name="Spare{}" size="1080 1080">)", component);
        for (int i = 0; i < widgets; ++i) {
            group += i % 2 == 0 ? fmt::format(R"(<image picture="CommonUI/paper-card" x="{}" y="{}" size="40 40"/>)",
                                              i % 27 * 40, i / 27 * 40)
                                : fmt::format(R"(<text x="{}" y="{}" size="40 40" fontSize="20" text="{}"/>)",
                                              i % 27 * 40, i / 27 * 40, text(6, component * kSpareWidgets + i));
        }
        components[size_t(component) % components.size()] += group + "</group>";
        made += widgets + 1;
        ++component;
    }
    size_t spareBytes = 0;
    for (const std::string& markup : components) spareBytes += markup.size();
    if (bytes + spareBytes + 7 * std::size(kPackages) > app::kLargestMarkupInAll)
        throw std::logic_error("the set's own markup holds too many bytes");
    const size_t left = app::kLargestMarkupInAll + size_t(past.markupBytes) - bytes - spareBytes;
    for (size_t i = 0; i < std::size(kPackages); ++i) {
        std::string& package = packages[i];
        const size_t share = left / std::size(kPackages) + (i < left % std::size(kPackages) ? 1 : 0);
        package.insert(package.rfind("</package>"), components[i] + comment(share));
        set[kPackages[i]] = {{"package.xml", package}};
    }
}

/// A set at every cap at once, or past one of them as `past` says.
Set fullSet(const Past& past = {}) {
    Set set{{"csv.bundle", tables(past)},
            {"level.bundle", levels(past)},
            {"icon_res.bundle", icons(past)},
            {"levelui_res.bundle", mapPictures()}};
    addModels(set);
    fillMarkup(set, past);
    addMediaAtTheirCaps(set);
    return set;
}

/// The release's set with one table changed, as an ordinary update brings.
Set ordinarySet() {
    Bundle::Files files = shippedFiles("csv.bundle");
    files["global.csv"] = replaceAll(files.at("global.csv"), "PVPWinGold,200", "PVPWinGold,250");
    return {{"csv.bundle", files}};
}

/// A player at home who owns every cue that the full set has, with the starter in use, and gold to spend.
playtest::PrefValues playerPrefs() {
    std::vector<std::string> owned;
    for (const int cue : cues()) owned.push_back(fmt::format("{}|-1|{}", cue, cue == kStarter ? 1 : 0));
    return {{"gold", 4321}, {"diamond", 321}, {"equipDatas", join(owned, ";")}};
}

/// Readies a shell for that player, whose memory is counted as it is held.
void playBefore(Shell& shell) {
    // Under AddressSanitizer, what is freed is held back for a while to catch a late use, and would count as held.
    shell.environment += " ASAN_OPTIONS=quarantine_size_mb=0";
    playtest::Driver(atHome({.dataFolder = shell / "data", .prefs = playerPrefs()})).wait(2);
}

/// The game draws only for a screenshot, and a screen costs what it draws too.
constexpr const char* kLook = "screenshot shown.png\n";

/// Drags a list of two lanes, that fills the lower part of the screen, up by most of a screenful `times` times, and
/// looks at it after every few.
std::string scrolled(int times) {
    constexpr int kDragsBetweenLooks = 3;
    std::string commands;
    for (int i = 1; i <= times; ++i) {
        commands += "touch down 640 650\n";
        for (int y = 600; y >= 250; y -= 50) commands += fmt::format("touch move 640 {}\n", y);
        commands += "touch up 640 250\nwait 0.3\n";
        if (i % kDragsBetweenLooks == 0) commands += kLook;
    }
    return commands;
}

constexpr int kScrolls = 30;

/// What a later start does on each screen that is measured; each ends by listing the widgets shown.
struct Visit {
    const char* screen;
    std::string commands;
    /// What its answers must hold on the full set.
    std::string shows;
};

/// `lastLevel` is the last of the content's levels, which the match plays after a stroke of 8-ball.
std::vector<Visit> visits(int lastLevel) {
    const std::string home = std::string("wait 4\n") + kLook;
    const auto widget = [](const char* path) { return fmt::format(R"("path":"{}")", path); };
    return {
        {"a start", home, widget("LoginUI/mallBtn")},
        {"the level map", home + "tap LoginUI/LevelBtn\nwait 2\n" + kLook, widget("EnterLevelUI/cityList/0")},
        {"the shop",
         home + "tap LoginUI/mallBtn\nwait 2\ntap ShopUI/permanentTab\nwait 2\n" + kLook + scrolled(kScrolls),
         widget("ShopUI/list2/list/99")},
        {"the bag", home + "tap LoginUI/bagBtn\nwait 2\n" + kLook + scrolled(kScrolls), widget("BagUI/list2/list/99")},
        {"a match",
         home + "tap LoginUI/eightBallBtn\nsettle\n" + kLook + "aim 0\nshoot 0.7\nsettle\n" + kLook + "start 7 0 " +
             std::to_string(lastLevel) + "\nsettle\n" + kLook,
         R"("gameMode":7)"},
    };
}

/// A start of the player against a server; its ending and the warnings that it wrote.
struct Start {
    Ending ending;
    std::string log;
};

Start startAgainst(const Shell& shell, const Publication& publication, const std::string& commands) {
    shell.write("config.json", fmt::format(R"({{"resourceServer": "{}"}})", publication.server().url()));
    const fs::path log = shell / "data/cuebright.log";
    const size_t from = fs::exists(log) ? size_t(fs::file_size(log)) : 0;
    Start start{shell.play("--data data --config config.json", commands + "state\nwidgets\n"), ""};
    start.log = readFile(log).value_or("").substr(from);
    return start;
}

/// The check's own peak, which it gives as it passes a set, in bytes; 0 when it gave none.
long checkPeak(const std::string& log) {
    std::smatch found;
    if (!std::regex_search(log, found, std::regex(R"(passed, at a peak of (\d+) kB)"))) return 0;
    return std::stol(found[1]) * 1024;
}

std::string megabytes(long bytes) { return fmt::format("{:.1f} MB", double(bytes) / double(kMegabyte)); }

TEST(FullSet, InstallsAndCostsEveryStartAndScreenAndItsCheckLittleMoreThanTheRelease) {
    const Publication release(Publication::Bytes{});
    std::optional<Publication> published;
    published.emplace(fullSet());
    const Publication& full = *published;

    Shell onRelease, onFull;
    playBefore(onRelease);
    playBefore(onFull);

    const Start installing = startAgainst(onFull, full, "wait 4\n");
    ASSERT_EQ(installing.ending.status, 0) << installing.ending.err;
    ASSERT_THAT(installing.log, Not(HasSubstr("refused"))) << installing.log;
    const long checked = checkPeak(installing.log);
    ASSERT_GT(checked, 0) << "the check passed the set:\n" << installing.log;
    {
        const Publication update(ordinarySet());
        Shell ordinary;
        playBefore(ordinary);
        const long ordinaryCheck = checkPeak(startAgainst(ordinary, update, "wait 4\n").log);
        ASSERT_GT(ordinaryCheck, 0) << "the check passed an ordinary update";
        EXPECT_LE(checked, ordinaryCheck + kMostOverAnOrdinaryCheck)
            << "the check's peak is " << megabytes(checked) << ", and for an ordinary update "
            << megabytes(ordinaryCheck);
        std::cout << "the check's peak for an ordinary update: " << megabytes(ordinaryCheck) << "\n";
    }
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(checked, kMostForTheCheck) << "the check's peak is " << megabytes(checked);
#endif
    for (const char* bundle : {"csv.bundle", "level.bundle", "icon_res.bundle", "stick100.bundle"})
        EXPECT_TRUE(fs::exists(onFull / "data/Android" / bundle)) << bundle << " is installed";
    std::cout << "the check's peak: " << megabytes(checked) << "\n";

    const std::vector<Visit> onTheRelease =
        visits(int(Element::parse(shippedFiles("level.bundle").at("Levels.asset"), "Levels.asset").children.size()));
    const std::vector<Visit> onTheFullSet = visits(kLevels);
    for (size_t i = 0; i < onTheFullSet.size(); ++i) {
        const Visit& visit = onTheFullSet[i];
        SCOPED_TRACE(visit.screen);
        const Start before = startAgainst(onRelease, release, onTheRelease[i].commands);
        const Start after = startAgainst(onFull, full, visit.commands);
        for (const Start* start : {&before, &after}) {
            EXPECT_EQ(start->ending.status, 0) << start->ending.err;
            EXPECT_THAT(start->ending.out, HasSubstr(R"("errors":0)"));
            ASSERT_GT(start->ending.processPeak, 0) << "the game's peak is read";
        }
        EXPECT_THAT(after.ending.out, HasSubstr(visit.shows));
        EXPECT_THAT(after.log, Not(HasSubstr("set aside")));
        EXPECT_LE(after.ending.processPeak, before.ending.processPeak + kMostExtra)
            << "the release's peak is " << megabytes(before.ending.processPeak) << ", and the full set's "
            << megabytes(after.ending.processPeak);
        std::cout << visit.screen << ": the release " << megabytes(before.ending.processPeak) << ", the full set "
                  << megabytes(after.ending.processPeak) << "\n";
    }
}

/// The release's tables, seven of them each made nearly as large as a table may be by a column that the game does not
/// read.
Set sevenLargeTables() {
    constexpr size_t kNearly = (size_t{1} << 20) - 1024;
    Bundle::Files files = shippedFiles("csv.bundle");
    int padded = 0;
    for (auto& [name, bytes] : files) {
        if (padded++ == 7) break;
        const auto lines = split(bytes, '\n');
        std::vector<std::string> wider;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string line(trim(lines[i]));
            wider.push_back(i == 1   ? line + ",pad"
                            : i == 2 ? line + "," + std::string(kNearly - bytes.size(), 'p')
                                     : line);
        }
        bytes = join(wider, "\n");
    }
    return {{"csv.bundle", files}};
}

/// The release's levels, each named with nearly a megabyte.
Set levelsOfLongNames() {
    Bundle::Files files = shippedFiles("level.bundle");
    for (auto& [name, bytes] : files) {
        if (name != "Levels.asset")
            bytes =
                std::regex_replace(bytes, std::regex(R"( name="[^"]*")"), R"( name=")" + repeated("名", 349'000) + "\"",
                                   std::regex_constants::format_first_only);
    }
    return {{"level.bundle", files}};
}

/// The release's tables with 1900 items on the shop's first shelf.
Set aShelfOf1900() {
    constexpr int kOffers = 1900;
    Bundle::Files files = shippedFiles("csv.bundle");
    for (int i = 0; i < kOffers; ++i) {
        files["item.csv"] += fmt::format("{},物品{},0,100,,\n", 1000 + i, i);
        files["shopEquipment.csv"] += fmt::format("{},物品{},1,100,0,0\n", 1000 + i, i);
    }
    return {{"csv.bundle", files}};
}

struct PastACap {
    const char* name;
    Set (*set)();
    /// What the warning that refuses it says.
    const char* warning;
};

void PrintTo(const PastACap& set, std::ostream* out) { *out << set.name; }

const PastACap kPastCaps[] = {
    {"SixtyLevelNamesOfNearlyAMegabyte", levelsOfLongNames, "level.bundle: the"},
    {"SevenTablesOfNearlyAMegabyteEach", sevenLargeTables, "csv.bundle: its tables hold more than the 1048576 bytes"},
    {"AShelfOf1900Offers", aShelfOf1900,
     R"(shopEquipment.csv:[0-9]+: column "type" puts more than 100 offers on a shelf)"},
    {"TheFullSetWithOneByteMoreOfTables", [] { return fullSet({.tableBytes = 1}); },
     "csv.bundle: its tables hold more than"},
    {"TheFullSetWithOneByteMoreOfLevels", [] { return fullSet({.levelBytes = 1}); },
     "level.bundle: the levels hold more than"},
    {"TheFullSetWithOneByteMoreOfMarkup", [] { return fullSet({.markupBytes = 1}); },
     "_des.bundle: the set's markup holds more than"},
    {"TheFullSetWithOneElementMoreOfMarkup", [] { return fullSet({.markupElements = 1}); },
     "_des.bundle: the set's markup holds more than"},
    {"TheFullSetWithOneOfferMoreOnAShelf", [] { return fullSet({.offers = 1}); },
     R"(shopEquipment.csv:[0-9]+: column "type" puts more than 100 offers on a shelf)"},
    {"TheFullSetWithAnItemNameOfOneByteMore", [] { return fullSet({.itemName = 1}); },
     R"(item.csv:[0-9]+: column "name" is 121 bytes, more than the 120)"},
    {"TheFullSetWithALevelNameOfOneByteMore", [] { return fullSet({.levelName = 1}); },
     R"(level0001.asset[^\n]*"name" is 121 bytes, more than the 120)"},
};

/// What the save holds of the player's own, as the game's answers give it.
std::string playersSave(const std::string& answers) {
    std::string found;
    for (const auto& [key, value] : playerPrefs()) {
        std::smatch field;
        if (std::regex_search(answers, field, std::regex(fmt::format(R"("{}":("[^"]*"|-?\d+))", key))))
            found += field.str() + "\n";
    }
    return found;
}

class SetPastACap : public testing::TestWithParam<PastACap> {};

TEST_P(SetPastACap, IsRefusedWithWhatItWentPastAndTheOldContentPlaysOnTheSaveUntouched) {
    std::vector<std::string> bundles;
    std::optional<Publication> published;
    {
        const Set set = GetParam().set();
        for (const auto& [bundle, files] : set) bundles.push_back(bundle);
        published.emplace(set);
    }
    Shell shell;
    playBefore(shell);
    const std::string saved = playersSave(shell.play("--data data", "prefs\n").out);
    const Start start = startAgainst(
        shell, *published,
        "wait 4\ntap LoginUI/eightBallBtn\nsettle\naim 0\nshoot 0.7\nsettle\nstate\nstart 7 0 1\nsettle\nprefs\n");
    EXPECT_EQ(start.ending.status, 0) << start.ending.err;
    EXPECT_THAT(start.log, testing::ContainsRegex(std::string("warning: [^\n]*refused[^\n]*") + GetParam().warning));
    EXPECT_THAT(start.ending.out, testing::ContainsRegex(R"("strikeCount":[1-9])")) << "8-ball takes a stroke";
    EXPECT_THAT(start.ending.out, HasSubstr(R"("gameMode":7)")) << "a level opens";
    ASSERT_EQ(std::ranges::count(saved, '\n'), std::ssize(playerPrefs()));
    EXPECT_EQ(playersSave(start.ending.out), saved);
    for (const std::string& bundle : bundles) EXPECT_FALSE(fs::exists(shell / "data/Android" / bundle)) << bundle;
}

/// A case's own name, so that a failure says which.
auto nameOf = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Downloads, SetPastACap, testing::ValuesIn(kPastCaps), nameOf);

}  // namespace

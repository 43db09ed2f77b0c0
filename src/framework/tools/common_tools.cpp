/*
 * Works out where the native ad goes as a share of the screen, hands that rectangle to the ad
 * opener, and gathers small helpers for random text, logging and conversions. The ad's size and
 * position are each measured on first use and then kept in the single instance, and OpenNativeAd
 * uses these kept values. GetNativeAdSize and GetNativeAdPos measure the screen at each call
 * instead. The other helpers keep no state here.
 */
#include "framework/tools/common_tools.h"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/random.h"

using namespace engine;

namespace {

/// Each UTF-8 character as a text of its own.
std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A UTF-8 continuation byte has 10 as its top bits and joins the character before it: 61
        // C3 A9 gives "a" and "é". One at the very start has nothing to join and becomes an entry
        // of its own.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

}  // namespace

Vec2 CommonTools::NativeAdSize() {
    if (!get().nativeSize) get().nativeSize = GetNativeAdSize();
    return *get().nativeSize;
}

Vec2 CommonTools::NativeAdPos() {
    if (!get().nativePos) get().nativePos = GetNativeAdPos();
    return *get().nativePos;
}

Vec2 CommonTools::GetNativeAdSize() {
    constexpr int kTenthsOfWidth = 9;
    constexpr double kHeightPerWidth = 0.56;
    // The whole division comes first, so a width of 1085 gives 108 * 9 = 972, and the height is
    // then 544.
    const int width = Device::get().screenSize.x / 10 * kTenthsOfWidth;
    return Vec2(width, int(width * kHeightPerWidth));
}

Vec2 CommonTools::GetNativeAdPos(double ratio) {
    const PixelSize screen = Device::get().screenSize;
    const PixelSize size = GetNativeAdSize();
    // Whole pixels, as the SDK places views.
    const int tenth = screen.y / 10;
    // Centred across, and measured from the top: on 1080 by 1920 the ad is 972 by 544, so x is 54
    // and y is 1920 - 192 * 1.7 - 544, cut to 1049.
    return Vec2((screen.x - size.x) / 2, int(screen.y - tenth * ratio - size.y));
}

std::array<int, 4> CommonTools::GetNativeAdPosAndSize() {
    const PixelSize size = NativeAdSize();
    const PixelSize position = NativeAdPos();
    return {size.x, size.y, position.x, position.y};
}

void CommonTools::OpenNativeAd() {
    const auto [width, height, x, y] = GetNativeAdPosAndSize();
    get().nativeAdOpener("load_msg", width, height, x, y);
    logInfo("打开信息流,宽：{}高{}X坐标{}Y坐标{}", width, height, x, y);
}

std::string CommonTools::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                         std::string_view custom) {
    // A character that is in `custom` and also in a chosen set stands in the alphabet twice, and
    // so has two entries to be picked by.
    std::string alphabet(custom);
    if (useNum) alphabet += "0123456789";
    if (useLow) alphabet += "abcdefghijklmnopqrstuvwxyz";
    if (useUpp) alphabet += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (useSpe) alphabet += R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";

    // Split into characters first, so that `length` counts characters and no pick cuts a
    // multi-byte one of `custom` in half.
    const std::vector<std::string> characters = charactersOf(alphabet);
    std::string text;
    for (int i = 0; i < length; ++i) text += Random::get().pick(characters);
    return text;
}

bool CommonTools::RandomProbability(float probability) { return Random::get().uniform(1, 100) < probability; }

void CommonTools::Log(std::string_view log, int type) {
    constexpr const char* kPrefixes[] = {"", "=====> ", "@@@@@@ ", "###### "};
    // A `type` outside the table writes nothing at all, not even the text without a prefix.
    if (type >= 0 && type < std::ssize(kPrefixes)) logInfo("{}{}", kPrefixes[type], log);
}

int CommonTools::StringConverInt(std::string_view text) {
    const auto number = parseInt(text);
    if (!number) logError("string can't convert to int");
    return number.value_or(0);
}

float CommonTools::StringConverFloat(std::string_view text) {
    const auto number = parseNumber(text);
    if (!number) logError("string can't convert to float");
    return float(number.value_or(0));
}

std::string CommonTools::DoubleSecondToTime(double count) {
    // Fractions of a second are cut and minutes run on past the hour: 3725.9 gives "62:05".
    return fmt::format("{:02}:{:02}", int(count) / 60, int(count) % 60);
}

std::string CommonTools::NumberToChinese(int number) {
    constexpr const char* kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    constexpr const char* kUnitByFollowingDigits[] = {"", "十", "百", "千", "万", "十", "百"};

    const std::string digits = std::to_string(number);
    const std::string rest = digits.substr(1);
    std::string text = kNumerals[number < 0 ? 0 : digits.front() - '0'];
    if (rest.size() < std::size(kUnitByFollowingDigits)) text += kUnitByFollowingDigits[rest.size()];
    // The leading digit and its unit are written, and the rest is handled the same way: 345 gives
    // "三百", then "四十", then "五".
    return rest.empty() ? text : text + NumberToChinese(parseInt(rest).value_or(0));
}

std::string CommonTools::nameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
    // null when it fails, and the raw name is then used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

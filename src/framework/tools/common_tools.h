// Where the native ad goes on the screen, and small general tools.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "framework/time/date_time.h"

class CommonTools : public engine::Service<CommonTools> {
public:
    // The native ad's rectangle, in pixels

    /// The gap under the ad, in tenths of the screen's height.
    static constexpr double kNativeAdRatio = 1.7;

    /// As first measured.
    static engine::Vec2 NativeAdSize();
    static engine::Vec2 NativeAdPos();
    /// For the screen as it is now.
    static engine::Vec2 GetNativeAdSize();
    static engine::Vec2 GetNativeAdPos(double ratio = kNativeAdRatio);
    /// Width, height, x, y.
    static std::array<int, 4> GetNativeAdPosAndSize();
    static void OpenNativeAd();

    /// The way to the ads manager: (placement, width, height, x, y). Until it is set no ad opens.
    engine::Callback<const std::string&, int, int, int, int> nativeAdOpener;

    // Chance

    /// Drawn from the characters of `custom` and of the chosen sets. Not for secrets.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom);
    static std::string RandomNumbers(int length) { return GetRandomString(length, true, false, false, false, ""); }
    static std::string RandomString(int length) { return GetRandomString(length, false, true, true, false, ""); }
    /// `probability` is in percent.
    static bool RandomProbability(float probability);

    // The log

    /// `type`, from 0 to 3, chooses a prefix that is easy to search for.
    static void Log(std::string_view log, int type);
    template <class T>
    static void ShowNullRefErrorLogs(const T* value, std::string_view msg) {
        if (!value) engine::logError("{} {} is null", nameOf(typeid(T)), msg);
    }

    // Conversions

    static engine::Vec2 Vector2X(engine::Vec2 vector, float x) { return {x, vector.y}; }
    static engine::Vec2 Vector2Y(engine::Vec2 vector, float y) { return {vector.x, y}; }
    static engine::Vec3 Vector3X(engine::Vec3 vector, double x) { return {x, vector.y, vector.z}; }
    static engine::Vec3 Vector3Y(engine::Vec3 vector, double y) { return {vector.x, y, vector.z}; }
    static engine::Vec3 Vector3Z(engine::Vec3 vector, double z) { return {vector.x, vector.y, z}; }

    /// A text that is no number is logged and counts as 0.
    static int StringConverInt(std::string_view text);
    static float StringConverFloat(std::string_view text);
    static bool StringConverBool(std::string_view text) { return engine::toLower(text) == "true"; }
    /// The one of `members` that the text names, in any letter case.
    template <class T>
    static T StringConvertEnum(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> members) {
        for (const auto& [name, member] : members) {
            if (engine::toLower(name) == engine::toLower(text)) return member;
        }
        throw std::invalid_argument(nameOf(typeid(T)) + " has no " + std::string(text));
    }

    /// "02:05".
    static std::string DoubleSecondToTime(double count);
    static std::string NumberToChinese(int number);

    // Dates

    static bool IsSameDay(DateTime a, DateTime b) { return dateOf(a) == dateOf(b); }
    /// Whether 24 hours have passed, whatever the calendar says.
    static bool IsNewDay(DateTime before, DateTime after) { return after - before >= std::chrono::days(1); }
    static double InverseHours(DateTime before, DateTime after) { return (after - before) / kHour; }
    static float InverseMinute(DateTime before, DateTime after) { return float((after - before) / kMinute); }

    /// Pictures are never saved.
    template <class RenderTexture>
    static void SaveRenderToTex2D(const RenderTexture&, std::string_view /*path*/) {}

private:
    static constexpr std::chrono::duration<double> kMinute = std::chrono::minutes(1);
    static constexpr std::chrono::duration<double> kHour = std::chrono::hours(1);

    static std::string nameOf(const std::type_info& type);

    std::optional<engine::Vec2> nativeSize;
    std::optional<engine::Vec2> nativePos;
};

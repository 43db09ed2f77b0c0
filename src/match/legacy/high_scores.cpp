#include "match/legacy/high_scores.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "framework/service_addresses.h"

using namespace engine;

namespace {

constexpr const char* kIdKey = "kzUniqueUID";
constexpr int kLargestId = 9'999'998;
constexpr const char* kNameless = "Player";
constexpr const char* kPleaseWait = "Please Wait...";
constexpr size_t kLongestLoggedAnswer = 200;
/// The service answers a report with a line, and a fetch with 25 short rows.
constexpr size_t kLargestAnswer = 16 << 10;

const std::string& serviceAddress() { return ServiceAddresses::get().scoreService; }
bool online() { return !serviceAddress().empty(); }

std::string loadOrMakeId() {
    Prefs& prefs = Prefs::get();
    if (prefs.has(kIdKey)) return prefs.getString(kIdKey);
    std::string id = std::to_string(Random::get().between(0, kLargestId));
    prefs.setString(kIdKey, id);
    // The service knows the player by it, so it must be the same at the next start even if this run is killed now.
    prefs.commit();
    return id;
}

/// The byte that "%XY" at the start of a text stands for, its hex digits in either case.
std::optional<char> percentDecoded(std::string_view text) {
    constexpr size_t kLength = 3;
    constexpr int kHex = 16;
    if (text.size() < kLength || text[0] != '%') return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + kLength;
    const auto parsed = std::from_chars(text.data() + 1, end, value, kHex);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(char(value)) : std::nullopt;
}

/// Where a spelling of the secret that starts at `at` ends, if one does. A form decoder reads each byte of the
/// secret as itself or percent-encoded, and a space also as "+"; so a service may echo the secret as the game sent
/// it, in its own encoding or decoded, and every one of those is a spelling. Of several, the longest is taken, so
/// that nothing of the secret is left beside the mask.
std::optional<size_t> endOfSpelling(std::string_view text, size_t at, std::string_view secret) {
    constexpr size_t kEncodedLength = 3;
    std::vector<size_t> ends{at};
    for (const char wanted : secret) {
        std::vector<size_t> further;
        for (const size_t end : ends) {
            if (end >= text.size()) continue;
            if (text[end] == wanted || (wanted == ' ' && text[end] == '+')) further.push_back(end + 1);
            if (percentDecoded(text.substr(end)) == wanted) further.push_back(end + kEncodedLength);
        }
        std::ranges::sort(further);
        further.erase(std::ranges::unique(further).begin(), further.end());
        if (further.empty()) return std::nullopt;
        ends = std::move(further);
    }
    return ends.back();
}

/// What of the service's answer goes into the log: never the secret, in any spelling of it, and no more than a line's
/// worth.
std::string forTheLog(std::string_view answer) {
    std::string text;
    const std::string& secret = ServiceAddresses::get().scoreSecret;
    for (size_t at = 0; at < answer.size();) {
        const auto end = secret.empty() ? std::nullopt : endOfSpelling(answer, at, secret);
        if (end) {
            text += "***";
            at = *end;
        } else {
            text += answer[at++];
        }
    }
    // Trimming comes after, as it would leave the rest of a secret that begins or ends with white space.
    text = std::string(trim(text));
    if (text.size() <= kLongestLoggedAnswer) return text;
    size_t cut = kLongestLoggedAnswer;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // Not inside a character.
    return text.substr(0, cut) + "...";
}

}  // namespace

std::string kzHighScoresScript::phpSubmitUrl() { return serviceAddress() + "/games/highscores/submit-score.php"; }

std::string kzHighScoresScript::phpGetScoresUrl() {
    return fmt::format("{}/games/highscores/get-scores.php?id={}", serviceAddress(), kGameId);
}

void kzHighScoresScript::init(int score, const std::string& name) {
    takeScore(score, name);
    // A game without a service has no use for an id, and drawing one would change how a seeded game plays out.
    if (online()) kzUniqueUID = loadOrMakeId();
}

void kzHighScoresScript::submitScore(int score, const std::string& name) {
    takeScore(score, name);
    if (!online()) return;
    // A report that is still waiting for its answer carries an older score.
    if (submitting_) submitting_->stop();
    submitting_ = startRoutine(kzSubmitScore());
}

void kzHighScoresScript::getScores() {
    if (!online()) return;
    // Only the newest list is of use.
    if (fetching_) fetching_->stop();
    fetching_ = startRoutine(kzGetHighScores());
}

void kzHighScoresScript::takeScore(int score, const std::string& name) {
    scoreToSubmit = score;
    playerNameString = name.empty() ? kNameless : name;
}

Routine kzHighScoresScript::kzSubmitScore() {
    if (scoreToSubmit <= kzHighScoresMinScoreVal) {
        lastReport_ = Report::HeldBack;
        // The list that says so may be out of date; the next attempt decides by a fresh one.
        if (kzHighScoresGetError) getScores();
        co_return;
    }
    formText = kPleaseWait;
    lastReport_ = Report::Waiting;
    const HttpRequest request({.url = phpSubmitUrl(),
                               .form = HttpForm{{"secretKey", ServiceAddresses::get().scoreSecret},
                                                {"playerName", playerNameString},
                                                {"gameScore", std::to_string(scoreToSubmit)},
                                                {"gameId", std::to_string(kGameId)},
                                                {"uid", kzUniqueUID}},
                               // The form carries the secret, which must reach the service's own host and no other.
                               .followRedirects = false,
                               .sizeLimit = kLargestAnswer});
    co_await request.finished();
    reached_ = request.ok();
    if (request.ok()) {
        formText = request.body();
        lastReport_ = Report::Sent;
        logInfo("The score service answers: {}", forTheLog(formText));
    } else {
        lastReport_ = Report::Failed;
        logWarning("The score was not sent: {}", request.error());
    }
    getScores();
}

Routine kzHighScoresScript::kzGetHighScores() {
    const HttpRequest request({.url = phpGetScoresUrl(), .sizeLimit = kLargestAnswer});
    co_await request.finished();
    reached_ = request.ok();
    if (!request.ok()) {
        logWarning("No high-score list: {}", request.error());
        kzHighScoresGetError = true;
        co_return;
    }
    takeList(request.body());
}

void kzHighScoresScript::takeList(const std::string& text) {
    // Around the list, and at the ends of its lines, white space is only the way the service writes it.
    const std::vector<std::string> lines = split(trim(text), '\n');
    std::array<Row, kListLength> rows;
    bool whole = lines.size() == kListLength;
    for (size_t i = 0; whole && i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string> fields = split(line, ',');
        whole = fields.size() >= kFieldsPerRow;
        if (whole) std::copy_n(fields.begin(), kFieldsPerRow, rows[i].begin());
    }
    const std::optional<int> lowest = whole ? parseInt(rows.back().back()) : std::nullopt;
    kzHighScoresGetError = !lowest;
    if (!lowest) return logWarning("The high-score list is not {} rows of {} fields", kListLength, kFieldsPerRow);
    kzHighScoresArray = rows;
    kzHighScoresMinScoreVal = *lowest;
}

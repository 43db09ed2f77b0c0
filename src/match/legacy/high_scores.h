// The studio's online list of the players who have won the most games.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

/// Reports the player's games won to the score service, and fetches the service's top 25 only to learn whether the
/// next report could place at all; no screen shows the list. The game scene owns it on "HighScoresScriptObj"
/// (<kzHighScoresScript/>), and the table calls it. With no service address it sends, fetches and stores nothing.
///
/// The service may never answer: a request waits without a time limit, but at most one report and one list fetch are
/// on their way at a time, and whatever is still waiting goes with the scene.
class kzHighScoresScript : public engine::Behaviour {
public:
    static constexpr int kGameId = 34;
    static constexpr int kListLength = 25;
    static constexpr int kFieldsPerRow = 3;
    using Row = std::array<std::string, kFieldsPerRow>;

    /// What became of the last report: none yet, held back as one that would not place, on its way, or answered with
    /// the service's text or with an error.
    enum class Report { None, HeldBack, Waiting, Sent, Failed };

    /// Takes the score and the name, and loads or makes the player's id.
    void init(int score, const std::string& name);
    /// Sends the score with the name, unless the last list says that it would not place.
    void submitScore(int score, const std::string& name);
    void getScores();

    static std::string phpSubmitUrl();
    static std::string phpGetScoresUrl();

    /// The player's anonymous id, as decimal text; empty until `init`.
    const std::string& uniqueId() const { return kzUniqueUID; }
    /// "Please Wait..." while a report is on its way, and then the service's answer to it.
    const std::string& answer() const { return formText; }
    const std::array<Row, kListLength>& list() const { return kzHighScoresArray; }
    /// The score on the list's last row: one that is not higher is not sent. 0 until a list has come.
    int lowestListed() const { return kzHighScoresMinScoreVal; }
    bool lastFetchFailed() const { return kzHighScoresGetError; }
    Report lastReport() const { return lastReport_; }
    /// Whether the service answered the last request that has come back: empty before any has.
    std::optional<bool> reached() const { return reached_; }
    /// A report or a list is on its way.
    bool busy() const { return submitting_ || fetching_; }

private:
    engine::Routine kzSubmitScore();
    engine::Routine kzGetHighScores();
    /// Takes the list from the answer's text, or marks the fetch as failed and keeps the list that was there.
    void takeList(const std::string& text);
    void takeScore(int score, const std::string& name);

    std::string kzUniqueUID;
    int scoreToSubmit = 0;
    std::string playerNameString;
    std::string formText;
    std::array<Row, kListLength> kzHighScoresArray;
    int kzHighScoresMinScoreVal = 0;
    bool kzHighScoresGetError = false;
    Report lastReport_ = Report::None;
    std::optional<bool> reached_;

    engine::Handle<engine::RunningRoutine> submitting_;
    engine::Handle<engine::RunningRoutine> fetching_;
};

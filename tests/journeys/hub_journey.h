// The fixture of journeys through the home screen and the level map.
#pragma once

#include "engine/io/files.h"
#include "framework/player/user_data.h"
#include "journeys/journey.h"

class HubJourney : public Journey {
protected:
    static KV::Scripts::module::Game::UserData& user() { return KV::Scripts::module::Game::UserData::GetInstance(); }

    /// A tap, and time for what it opens and for the click guard.
    void press(const std::string& path) {
        player->tap(path);
        player->wait(0.6);
    }

    static std::string textAt(const std::string& path) { return widget(path).value().text; }

    /// How often analytics have been sent this attribute.
    int timesReported(const std::string& key, int value) const {
        const std::string events = engine::readFile(dataFolder() / "analytics.jsonl").value_or("");
        const std::string attribute = fmt::format(R"("{}":"{}")", key, value);
        int times = 0;
        for (size_t at = 0; (at = events.find(attribute, at)) != std::string::npos; ++at) ++times;
        return times;
    }
};

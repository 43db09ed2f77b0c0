// A player on the shipped tables and a real store.
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "support/test_engine.h"

namespace game = KV::Scripts::module::Game;

struct PlayerFixture : testing::Test, TestEngine {
    PlayerFixture() { load(); }

    static game::UserData& user() { return game::UserData::GetInstance(); }
    static engine::Prefs& prefs() { return engine::Prefs::get(); }
    /// Any row of the shipped tables, whether the game may read it by its id or not.
    template <class Row>
    static const Row& row(int id) {
        const Row* found = game::CSVLoader::GetCSV<Row>().find(id);
        if (!found) throw std::out_of_range(std::string(Row::kFile) + " has no row " + std::to_string(id));
        return *found;
    }

    static void load() {
        game::CSVLoader::LoadCSV();
        user().Init();
    }

    /// Ends the frame, and starts the game again from what was saved.
    void relaunch() {
        frame();
        restart();
        load();
    }
};

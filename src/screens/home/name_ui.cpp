/*
 * Takes a nickname, typed or drawn from the name table, stores it and tells the listeners. The
 * event goes out after the name is stored, because the home screen reads it from there.
 */
#include "screens/home/name_ui.h"

#include "engine/core/random.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {

NameUI::NameUI() { createUIAsync("NameUI", "NameUI", {this, &NameUI::OnUIComplete}); }

void NameUI::OnUIComplete() {
    csvData = CSVLoader::GetCSV<NameCSV>();
    mainView->at("randomBtn").onClick.add({this, &NameUI::OnRandomName});
    mainView->at("btn").onClick.add({this, &NameUI::OnName});
}

void NameUI::OnRandomName() {
    constexpr int kNeverDrawn = 2;
    // With 100 rows the bounds are 1 and 98, which keeps the table's end out of the draw.
    mainView->at("txt").setText(csvData[engine::Random::get().between(1, csvData.size() - kNeverDrawn)].name);
}

void NameUI::OnName() {
    std::string name = mainView->at("txt").text();
    // An empty field leaves the popup open and the old name untouched.
    if (name.empty()) return;

    playEffect(&SoundConfig::NorBtn);
    UserData& user = UserData::GetInstance();
    user.myName = std::move(name);
    user.SetMyName();
    EventManager::GetInstance().DispatchEvent(kRenamed);
    dispose();
}

}  // namespace KV::Scripts::module::Game

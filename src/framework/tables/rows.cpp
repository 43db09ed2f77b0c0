#include "framework/tables/rows.h"

#include "framework/tables/csv_text.h"

// Spells each column once, as both its name and its field.
#define COLUMNS(...) #__VA_ARGS__, __VA_ARGS__

namespace KV::Scripts::module::CSV {

void ChapterCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, chapterName, chapterNumber)); }

void ItemCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, name, type, price, resources, describe)); }

void ShopCoinCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, coins, discount, price)); }

void ShopDiamondCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, diamonds, discount, price)); }

void ShopEquipCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, note, type, coinPrice, diamondPrice, ADPrice)); }

void PVPAICSV::read(const CsvLine& line) { line.read(COLUMNS(ID, win, deviation, probability, pole)); }

void EquipmentCSV::read(const CsvLine& line) {
    line.read(COLUMNS(ID, name, type, note, score, initialPower, initialRotate, initialLine, initialTime, energy,
                      repair, resources));
}

void CoinLevelCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, up, down, coin, grow, growRatio)); }

void AchievementCSV::read(const CsvLine& line) {
    line.read(COLUMNS(ID, name, type, value1, integral1, value2, integral2, value3, integral3, describe, icon,
                      isFinishLevel));
}

void DesignationCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, name, integral, rewards)); }

void GuideCSV::read(const CsvLine& line) {
    line.read(COLUMNS(ID, TaskLine, IsRoleImg, Msg, TxtPos, HandsPos, Level, Type, TypeDesc, IsAuto, DelayTime,
                      ClickDesktop));
}

void CirculateSignCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, name, rewards, showNums)); }

void DisposableSignCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, name, rewards, showNums)); }

void NameCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, name)); }

void GlobalCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, type, value, remarks)); }

void RandomRewardCSV::read(const CsvLine& line) { line.read(COLUMNS(ID, remarks, rewards, weight, frame)); }

}  // namespace KV::Scripts::module::CSV

void LevelEditorCSV::read(const CsvLine& line) {
    line.read(
        COLUMNS(ID, levelID, levelType, step, time, aimingNumber, aimingInterval, normalOutput, additionalOutput));
}

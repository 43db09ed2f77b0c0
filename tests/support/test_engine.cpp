/*
 * Gives tests the shipped content and an engine that they step by hand. Time moves only through
 * frames of a fixed length, and a touch is reported just before the frame that handles it.
 */
#include "support/test_engine.h"

#include <cmath>

std::filesystem::path shippedContent() { return CUEBRIGHT_CONTENT; }

engine::Bundle::Files shippedFiles(const std::string& bundle) {
    engine::Bundle::Files files;
    const engine::Bundle shipped(shippedContent() / "Android" / bundle);
    for (const std::string& name : shipped.names()) files[name] = shipped.read(name);
    return files;
}

void copyPicture(engine::Bundle::Files& pictures, const std::string& from, const std::string& to) {
    for (const char* ending : {".png", ".jpg", ".picture"}) {
        if (pictures.contains(from + ending)) pictures[to + ending] = pictures.at(from + ending);
    }
}

std::filesystem::path testVideo() { return CUEBRIGHT_TEST_VIDEO; }

void TestEngine::restart() {
    // The old engine is destroyed before its successor is made, while the data folder, a separate
    // member, outlives both.
    engine_.reset();
    engine_.emplace(engine::EngineOptions{.dataFolder = dataFolder(), .assetsFolder = shippedContent(), .seed = 1});
}

void TestEngine::run(double seconds) {
    // Rounded, since a sixtieth has no exact binary form: 0.5 seconds gives 30 frames, and less
    // than half a frame gives none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

void TestEngine::touch(engine::TouchPhase phase, engine::Vec2 position) {
    engine::Input::get().report(phase, position);
    frame();
}

std::filesystem::path TestEngine::writeBundle(const std::string& name, const engine::Bundle::Files& files) const {
    engine::writeFile(dataFolder() / name, engine::Bundle::archive(files));
    return dataFolder() / name;
}

// The SDK's own pages (content/ui/Desktop), shown one at a time over the paused game. The Phone owns them.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/ui/group.h"

namespace desktop {

struct Sheet {
    /// A component of the package "Desktop". Its child "card" is the popup in which the names below are found.
    std::string component;
    std::map<std::string, std::string> texts;
    /// Every one of them closes the sheet.
    std::map<std::string, engine::Action> buttons;
};

class Sheets : public engine::Tracked {
public:
    /// Registers the UI package of that name.
    using PackageLoader = engine::Callback<const std::string&>;

    explicit Sheets(PackageLoader loadPackage) : loadPackage_(std::move(loadPackage)) {}

    /// At once, or after those that came before it.
    void open(Sheet sheet);

private:
    void showNext();
    void close(const engine::Action& answer);
    void animate(double seconds);

    PackageLoader loadPackage_;
    std::deque<Sheet> waiting_;
    engine::Handle<engine::ui::Group> view_;
    double secondsShown_ = 0;
};

}  // namespace desktop

#include "engine/core/service.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

bool scopeStands = false;
std::vector<void (*)()> releases;

}  // namespace

ServiceScope::ServiceScope() {
    if (scopeStands) throw std::logic_error("only one game can run in a process at a time");
    scopeStands = true;
}

ServiceScope::~ServiceScope() {
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    scopeStands = false;
}

void ServiceScope::atEnd(void (*release)()) { releases.push_back(release); }

}  // namespace engine

/*
 * Keeps the list of services that belong to the innermost scope. Making a scope moves the outer
 * list and its instances aside; ending it frees its own services, then puts the outer ones back.
 */
#include "engine/core/service.h"

#include <cstddef>

namespace engine {
namespace {

/// The services of the scope that was made last.
std::vector<ServiceScope::Entry> entries;

}  // namespace

ServiceScope::ServiceScope() : outer_(std::exchange(entries, {})) {
    setAside_.reserve(outer_.size());
    for (const Entry& entry : outer_) setAside_.push_back(entry.exchange(nullptr));
}

ServiceScope::~ServiceScope() {
    while (!entries.empty()) {
        // Taken off the list before it is freed, as its destructor may make another service, which
        // this loop then frees too.
        const Entry entry = entries.back();
        entries.pop_back();
        entry.release();
    }
    entries = std::move(outer_);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].exchange(setAside_[i]);
}

void ServiceScope::atEnd(Entry entry) { entries.push_back(entry); }

}  // namespace engine

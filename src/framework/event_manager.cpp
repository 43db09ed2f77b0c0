/*
 * Keeps the listeners in a list of entries by event name, where an entry is made for the first
 * listener and dropped with the last.
 */
#include "framework/event_manager.h"

EventArg* EventDispatcher::find(const std::string& name) {
    const auto entry = std::ranges::find(eventArgs, name, &EventArg::ArgName);
    return entry == eventArgs.end() ? nullptr : &*entry;
}

void EventDispatcher::AddEventListener(const std::string& name, const Event_CallBack& listener) {
    if (!find(name)) eventArgs.push_back({name});
    find(name)->CallBack.add(listener);
}

void EventDispatcher::RemoveEventListener(const std::string& name, const Event_CallBack& listener) {
    if (EventArg* entry = find(name)) entry->CallBack.remove(listener);
    // Sweeps out the emptied entry, so that a name without listeners is simply not found.
    std::erase_if(eventArgs, [](const EventArg& entry) { return entry.CallBack.empty(); });
}

void EventDispatcher::DispatchEvent(const std::string& name, const EventData& data) {
    if (const EventArg* entry = find(name)) entry->CallBack(data);
}

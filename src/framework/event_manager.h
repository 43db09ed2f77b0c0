// The event bus, by which screens, the player's record and the sound player tell each other what changed.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"

/// What an event carries. Read it with std::get, which fails on another kind.
using EventData = std::variant<std::monostate, int, bool, std::string>;

/// `{this, &Screen::Handler}`; the handler takes the data or nothing.
using Event_CallBack = engine::Callback<const EventData&>;

/// One event name with its listeners.
struct EventArg {
    std::string ArgName;
    engine::Listeners<const EventData&> CallBack;
};

/// Listeners by event name. A dispatch calls, at once and in order, the listeners that stood when it began.
class EventDispatcher {
public:
    /// Adding a listener again moves it to the end.
    void AddEventListener(const std::string& name, const Event_CallBack& listener);
    void RemoveEventListener(const std::string& name, const Event_CallBack& listener);
    /// A listener's failure ends the dispatch and reaches the caller.
    void DispatchEvent(const std::string& name, const EventData& data = {});
    void RemoveAllEvent() { eventArgs.clear(); }

private:
    EventArg* find(const std::string& name);

    std::vector<EventArg> eventArgs;
};

class EventManager : public EventDispatcher, public engine::Service<EventManager> {
public:
    static EventManager& GetInstance() { return get(); }
};

/// Base of state objects that have events of their own.
class BaseVo : public EventDispatcher, public engine::Tracked {
public:
    virtual void Dispose() { RemoveAllEvent(); }
};

/// The framework's events. Those of matches and results are named where they are used.
struct EventSet {
    static constexpr const char* REFRESH_MONEY = "REFRESH_MONEY";
    /// bool: whether the sign-in red dot shows.
    static constexpr const char* REFRESH_SIGN = "REFRESH_SIGN";
    static constexpr const char* REFRESH_ADGIFT = "REFRESH_ADGIFT";
    static constexpr const char* REFRESH_EQUIPINFO = "REFRESH_EQUIPINFO";
    /// int: the new cue's id.
    static constexpr const char* ADD_NEW_EQUIP = "ADD_NEW_EQUIP";
    static constexpr const char* AD_EQUIP_REPAIR = "AD_EQUIP_REPAIR";
    /// text: the shop id of the cue that a video was watched for.
    static constexpr const char* AD_EQUIP_SEETIME = "AD_EQUIP_SEETIME";
    /// int: 1 when a title can be claimed, else 0.
    static constexpr const char* REFRESH_ACHIEVE = "REFRESH_ACHIEVE";
    static constexpr const char* NEXT_DAY = "NEXY_DAY";
    /// bool, both: muted.
    static constexpr const char* SOUND_MUSIC = "SOUND_MUSIC";
    static constexpr const char* SOUND_EFFECT = "SOUND_EFFECT";
};

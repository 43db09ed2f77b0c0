// A developer's aid, placed in no scene that ships (<test/>): it drives the guard of the SDK's exit dialog from the
// keyboard.
#pragma once

#include "engine/scene/component.h"

/// Q asks for the exit dialog; R lets it be asked for again.
class Test : public engine::Behaviour {
public:
    void ExitPanelCallback();

private:
    void update() override;
};

// The splash. The start-up scene owns it (<logo/>), on the same node as the update.
#pragma once

#include <optional>

#include "engine/io/bundle.h"
#include "engine/scene/component.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

/// Fades the logo in and, when the start takes long, shows how far the update is. The update usually ends the scene
/// first; failing that the splash fades out and loads the game scene itself, but never while an update is running.
class logo : public engine::Behaviour {
public:
    /// Its two bundles lie beside the built-in one, out of an update's reach, and are closed with the scene.
    static constexpr const char* kPackage = "Splash";

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void animateLogo(double elapsed);
    void startLoading();
    double loadProgress() const;
    void checkLoading();

    std::optional<engine::Bundle> pictures_;
    engine::Handle<engine::ui::Group> canvas_;
    engine::Handle<engine::ui::Widget> loadingMark_;
    engine::Handle<engine::ui::Graphic> progressImage_;
    engine::Handle<engine::ui::Widget> logoImage_;
    engine::Handle<engine::ui::Widget> blackFade_;

    bool loading = false;
    double loadingSmoothValue = 0;
    double loadingSmoothVel = 0;
    double logoAnimValue = 0;
    double logoAnimVel = 0;
    double logoAnimTarget = 1;
    double logoAnimTime = 0.6;
    bool logoAnimScale = true;
    double logoScaleExtraVal = 0;
};

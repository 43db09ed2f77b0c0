/*
 * Works out what a camera sees and gathers it into a `Shot`. Cameras and lights enrol in a roster
 * whenever they are enabled, and the latest one still running is used. Projection and view are
 * computed afresh at each call, so changes to the node, the fields or the screen show at once. A
 * camera that has been given a texture drops out of the choice for the screen and takes its shot
 * only in `render`.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <ranges>

#include "engine/core/device.h"
#include "engine/io/element.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The components of one kind, in the order in which they last started running.
template <class T>
class Roster : public Service<Roster<T>> {
public:
    void enrol(T& newcomer) {
        // Dead handles go, so the list does not grow as components come and go. The newcomer's old
        // entry goes too, which moves a restarted component to the end instead of listing it
        // twice.
        std::erase_if(members_, [&](const Handle<T>& member) { return !member || member.get() == &newcomer; });
        members_.emplace_back(&newcomer);
    }

    template <class Test>
    T* latestRunning(Test suits) const {
        // Stopped components stay enrolled, so each candidate is asked whether it runs.
        for (const Handle<T>& member : members_ | std::views::reverse) {
            if (member && member->running() && suits(*member)) return member.get();
        }
        return nullptr;
    }

private:
    std::vector<Handle<T>> members_;
};

}  // namespace

Mat4 perspective(double fieldOfView, double aspect, double near, double far) {
    // Left-handed, with depth from -1 to 1; `rayThrough` counts on that range.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far);
}

Mat4 orthographic(double left, double right, double bottom, double top, double near, double far) {
    return glm::orthoLH_NO(left, right, bottom, top, near, far);
}

Camera::Camera(const Element& data) {
    fieldOfView = data.get("fieldOfView", fieldOfView);
    near = data.get("near", near);
    far = data.get("far", far);
    fitAspect = data.get("fitAspect", fitAspect);
    fitMargin = data.get("fitMargin", fitMargin);
    background = data.get("background", background);
    if (const auto names = data.find<std::vector<std::string>>("layers")) {
        // A list replaces the default mask, and an empty one leaves no layers.
        layers = 0;
        for (const std::string& name : *names) layers |= layerNamed(name);
    }
    if (near <= 0 || far <= near) data.fail("a camera needs 0 < near < far");
    if (const auto across = data.find<Vec2>("flatAcross")) {
        const auto upward = data.get<Vec2>("flatUpward");
        // `near` and `far` are fixed into the matrix here, so later changes to those fields have
        // no effect on it.
        projection_ = orthographic(across->x, across->y, upward.x, upward.y, near, far);
    }
}

Camera* Camera::main() {
    return Roster<Camera>::get().latestRunning([](const Camera& camera) { return !camera.texture_; });
}

void Camera::onEnable() { Roster<Camera>::get().enrol(*this); }

Mat4 Camera::projection() const {
    if (projection_) return *projection_;
    const PixelSize size = texture_ ? texture_->bitmap().size : Device::get().screenSize;
    const double aspect = double(size.x) / size.y;
    // With `fitAspect` 1.8, `fitMargin` 0.3 and an aspect of 1.3, the free width is 1.0 and the
    // view grows 1.5 / 1.0 = 1.5 times taller. The floor of half the aspect keeps the divisor
    // above zero on very narrow screens.
    const double freeWidth = std::max(aspect - fitMargin, aspect / 2);
    const double halfHeight =
        std::tan(glm::radians(fieldOfView / 2)) * std::max(1.0, (fitAspect - fitMargin) / freeWidth);
    return perspective(2 * glm::degrees(std::atan(halfHeight)), aspect, near, far);
}

Mat4 Camera::view() const {
    // The inverse of the node's placing: a point is first shifted, then turned back. The node's
    // scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(node().rotation())), -node().position());
}

Vec3 Camera::worldToViewport(const Vec3& point) const {
    const glm::dvec4 seen = view() * glm::dvec4(point, 1);
    const glm::dvec4 clip = projection() * seen;
    // Depth is taken before projection, so it stays in scene units and is negative behind the
    // camera.
    return {glm::dvec2(clip) / clip.w / 2.0 + 0.5, seen.z};
}

Ray Camera::rayThrough(Vec2 viewport) const {
    const Mat4 toWorld = glm::inverse(projection() * view());
    const auto atDepth = [&](double depth) {
        const glm::dvec4 point = toWorld * glm::dvec4(glm::dvec2(viewport) * 2.0 - 1.0, depth, 1);
        return Vec3(point) / point.w;
    };
    return {atDepth(-1), directionOf(atDepth(1) - atDepth(-1))};
}

std::shared_ptr<const Texture> Camera::renderToTexture(PixelSize size) {
    // At least one pixel each way, so that the aspect never divides by zero. A second call makes a
    // new texture, and the earlier one gets no more shots.
    texture_ = std::make_shared<Texture>(glm::max(size, 1));
    texture_->shot = std::make_shared<const Shot>();
    return texture_;
}

void Camera::render() {
    if (texture_) texture_->shot = std::make_shared<const Shot>(shoot());
}

Shot Camera::shoot() const {
    Shot shot{.viewpoint = {.view = view(), .projection = projection(), .ambientLight = Scene::get().ambientLight}};
    if (!texture_) {
        shot.background = background;
        if (const Light* light = Roster<Light>::get().latestRunning([](const Light&) { return true; })) {
            // The light shines along its forward, so the way to it is the reverse. The 0 in w
            // keeps the camera's position out of a direction.
            shot.viewpoint.toLight = shot.viewpoint.view * glm::dvec4(-light->node().forward(), 0);
            shot.viewpoint.keyLight = light->color;
        }
    }
    shot.gather(Scene::get().root(), layers);
    return shot;
}

Light::Light(const Element& data)
    : color(data.get("color", Color(kKeyLightColor, 1)) * data.get("strength", kKeyLightStrength)) {}

void Light::onEnable() { Roster<Light>::get().enrol(*this); }

}  // namespace engine

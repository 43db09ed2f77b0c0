// What the scene is seen through, and by what light.
//
//     <camera fieldOfView="30" near="5" far="1000" fitAspect="1.778" fitMargin="0.3" background="#0B2230"
//             layers="Default balls"/>
//     <blur enabled="false"/>
//     <light color="#FFF2D9" strength="0.39"/>
//
// All attributes are optional. A camera looks, and a light shines, along its node's forward. With
// flatAcross="left right" and flatUpward="bottom top" a camera sees that rectangle, without perspective.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/shot.h"
#include "engine/scene/component.h"

namespace engine {

/// Projections for a viewer who looks along +z. The field of view is from bottom to top, in degrees.
Mat4 perspective(double fieldOfView, double aspect, double near, double far);
Mat4 orthographic(double left, double right, double bottom, double top, double near, double far);

/// Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Component {
public:
    Camera() = default;
    explicit Camera(const Element& data);

    /// The one that the screen shows: of the running cameras without a texture, the last to start. May be null.
    static Camera* main();

    double fieldOfView = 60;
    double near = 1;
    double far = 1000;
    /// On a screen narrower than this (width over height) the view grows taller, so that the same width still fits.
    double fitAspect = 0;
    /// The part of that width, in screen heights, that is kept for the UI and so does not shrink with the rest.
    double fitMargin = 0;
    LayerMask layers = kAllLayers;
    Color background{0, 0, 0, 1};

    /// Follows the fields above and the shape of the screen or texture, until one is set.
    Mat4 projection() const;
    void setProjection(const Mat4& projection) { projection_ = projection; }

    /// z is the distance ahead of the camera.
    Vec3 worldToViewport(const Vec3& point) const;
    /// Starts on the near plane.
    Ray rayThrough(Vec2 viewport) const;

    /// From now on the camera renders only when asked, into this texture, which is transparent where nothing is seen.
    std::shared_ptr<const Texture> renderToTexture(PixelSize size);
    /// Puts the scene as it is at this moment into the texture. Needs no GL, and works while disabled.
    void render();

    Shot shoot() const;

private:
    void onEnable() override;
    Mat4 view() const;

    std::optional<Mat4> projection_;
    std::shared_ptr<Texture> texture_;
};

/// On the main camera's node: while it is enabled, the scene behind the UI is blurred.
class Blur : public Component {};

/// The key light of the main camera's view; Scene::ambientLight fills in. Without one, and in textures and the UI, a
/// warm light comes over the viewer's left shoulder.
class Light : public Component {
public:
    explicit Light(const Element& data);

    glm::vec3 color;

private:
    void onEnable() override;
};

}  // namespace engine

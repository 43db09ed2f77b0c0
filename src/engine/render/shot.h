// What a camera sees at one moment, as plain values. Drawables fill a shot without GL, and the renderer paints it.
// Equal shots paint the same pixels, which is how the renderer knows what it need not paint again.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace engine {

class Node;

inline constexpr glm::vec3 kKeyLightColor{1, 0.95f, 0.85f};
inline constexpr float kKeyLightStrength = 0.39f;

struct Viewpoint {
    /// From the world to the viewer's space: x right, y up, z ahead.
    Mat4 view{1};
    Mat4 projection{1};
    /// The direction of the key light in the viewer's space; by default over the left shoulder.
    Vec3 toLight = glm::normalize(Vec3(-0.3, 0.45, -1));
    glm::vec3 keyLight = kKeyLightColor * kKeyLightStrength;
    glm::vec3 ambientLight{0, 0, 0};

    /// A direction in the viewer's space, in the world's.
    Vec3 toWorld(const Vec3& direction) const { return glm::dvec4(direction, 0) * view; }

    bool operator==(const Viewpoint&) const = default;
};

/// One thing to paint.
struct Figure {
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        Material material;

        bool operator==(const Surface& other) const {
            return material == other.material && (mesh == other.mesh || *mesh == *other.mesh);
        }
    };
    /// Of radius 1.
    struct Ball {
        std::shared_ptr<const Texture> texture;
        float gloss;

        bool operator==(const Ball&) const = default;
    };
    /// A tapering capsule in the plane y = 0, from the origin along +z.
    struct Shadow {
        float length;
        Vec2 radii;
        float blur;

        bool operator==(const Shadow&) const = default;
    };
    using Form = std::variant<Surface, Ball, Shadow>;

    Form form;
    Mat4 matrix{1};
    Color color = kWhite;
    int order = 0;
    bool still = false;

    /// Whether it hides what lies behind it from figures painted later.
    bool solid() const;

    bool operator==(const Figure&) const = default;
};

struct Shot {
    Viewpoint viewpoint;
    Color background = kClear;
    /// In the order of painting.
    std::vector<Figure> figures;

    /// Adds what `root` and the nodes below it show on these layers, with the origin at `root`'s parent.
    void gather(const Node& root, LayerMask layers = kAllLayers, Color tint = kWhite);
    /// Adds the textures that its figures show.
    void addPictures(std::vector<const Texture*>& pictures) const;

    bool operator==(const Shot&) const = default;
};

}  // namespace engine

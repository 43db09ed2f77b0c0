#include "match/table/table_colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"

namespace match {
using namespace engine;
namespace {

constexpr double kWallHeight = 2 * kBallRadius + 0.1;
constexpr double kLidHeight = kBallHeight + kWallHeight / 2;
/// What a falling ball touches when its pocket sounds, when it counts as potted, and when it can fall no further.
constexpr double kSoundHeight = kBedHeight - 0.6;
constexpr double kPotHeight = kBedHeight - 2 * kBallRadius;
constexpr double kPitHeight = kPotHeight - 0.2;
constexpr double kSlabThickness = 1;
/// How far the bed and the lid reach beyond the cushions.
constexpr double kOverhang = 4.5;

constexpr double kCushionRestitution = 0.8;
constexpr double kMouthRadius = 1.08;
/// The opening in the bed, before a pocket's centre and behind it.
constexpr double kDropRadius = 1.25;
constexpr double kShaftRadius = 2.6;
/// A pocket ends in a wedge of two dead walls, so sharp that a ball slides into it from whatever side it came.
constexpr double kWedgeHalfAngle = 25;
constexpr double kWedgeTip = 2.55;
constexpr double kShortestCheek = 0.1;
/// Its walls are open below a ball's centre, so that balls which arrive together squeeze each other down, not tight.
constexpr double kWedgeLift = kWallHeight / 2 - 0.01;

/// Narrow enough that a ball sent at the very edge of an aim point drops.
constexpr double kAimRadius = 0.25;
/// A corner's extra aim points, for balls that come along a cushion.
constexpr double kExtraAimBefore = 1.1;
constexpr double kExtraAimAside = 0.55;

/// Areas of any shape are covered by boxes on a grid of this size.
constexpr double kCell = 0.25;

struct Kind {
    const char* layer;
    const char* tag = "";
    ColliderRole role = ColliderRole::Solid;
    double restitution = 0;
};
constexpr Kind kCushion{"tableColLayer", "colSideTag", ColliderRole::Solid, kCushionRestitution};
constexpr Kind kJaw{"tableColLayer", "colSideEndTag", ColliderRole::Solid, kCushionRestitution};
constexpr Kind kCheek{"tableColLayer", "colSideEndTag"};
constexpr Kind kBackWall{"tableColLayer", "colHoleTag"};
constexpr Kind kSlab{"tableUnseen"};
constexpr Kind kTrigger{"tableUnseen", "", ColliderRole::Trigger};
constexpr Kind kFreeCloth{"checkBallInHand", "", ColliderRole::CastsOnly};
constexpr Kind kAimPoint{"autoHoles", "", ColliderRole::CastsOnly};

template <class Shape, class... Measures>
Node& addPart(Node& parent, const std::string& name, const Kind& kind, const Vec3& position, Measures... measures) {
    Node& part = parent.addChild(name);
    part.layer = layerNamed(kind.layer);
    part.tag = kind.tag;
    part.setLocalPosition(position);
    part.add<Shape>(measures..., kind.role, kind.restitution);
    return part;
}

void addSlab(Node& parent, const std::string& name, const Kind& kind, const Vec3& centre, const Vec3& size,
             double top) {
    addPart<BoxCollider>(parent, name, kind, centre + kUp * (top - kSlabThickness / 2),
                         Vec3(size.x, kSlabThickness, size.z));
}

/// A wall whose face runs clockwise from one point to another.
void addWall(Node& parent, const Kind& kind, const Vec3& from, const Vec3& to) {
    const Quat rotation = fromEuler({0, yawOf(to - from), 0});
    const Vec3 centre = (from + to - rotation * kRight * kJawRadius) / 2.0 + kUp * kBallHeight;
    const Vec3 size(kJawRadius, kWallHeight, glm::distance(from, to));
    addPart<BoxCollider>(parent, "wall", kind, centre, size).setLocalRotation(rotation);
}

void addJaw(Node& parent, const Vec3& centre) {
    addPart<CapsuleCollider>(parent, "jaw", kJaw, centre + kUp * kBallHeight, kJawRadius, kWallHeight);
}

void addWalls(Node& walls, const Outline& outline) {
    for (const Outline::Corner& corner : outline.corners) {
        const Vec3 toFace = corner.after * -kJawRadius;
        addWall(walls, kCushion, corner.post(1) + toFace, outline.next(corner).post(-1) + toFace);
        if (!corner.pocket && corner.turn < 0) addJaw(walls, corner.post(1));
    }
    for (const Outline::Pocket& pocket : outline.pockets()) {
        const auto mouth = [&](double side) { return pocket.at(-pocket.throat, side * pocket.halfGap); };
        const double wedgeStart = kWedgeTip - pocket.halfGap / std::tan(glm::radians(kWedgeHalfAngle));
        const auto shoulder = [&](double side) {
            return pocket.at(std::max(wedgeStart, kShortestCheek - pocket.throat), side * pocket.halfGap);
        };
        const Vec3 lift = kUp * kWedgeLift;
        addJaw(walls, pocket.jaw(-1));
        addWall(walls, kCheek, mouth(-1), shoulder(-1));
        addWall(walls, kBackWall, shoulder(-1) + lift, pocket.at(kWedgeTip, 0) + lift);
        addWall(walls, kBackWall, pocket.at(kWedgeTip, 0) + lift, shoulder(1) + lift);
        addWall(walls, kCheek, shoulder(1), mouth(1));
        addJaw(walls, pocket.jaw(1));
    }
}

/// Covers, at the height of the bed, the cells within `reach` whose centres pass the test.
template <class Test>
void pave(Node& parent, const Kind& kind, const Vec3& reach, Test covers) {
    /// A stretch of cells along x, repeated in every row since `firstRow`.
    struct Run {
        int from, to, firstRow;
    };
    const int columns = int(std::ceil(reach.x / kCell));
    const int rows = int(std::ceil(reach.z / kCell));
    std::vector<Run> growing;
    for (int row = -rows; row <= rows; ++row) {
        const auto covered = [&](int column) {
            return row < rows && column < columns && covers(Vec3(column + 0.5, 0, row + 0.5) * kCell);
        };
        std::vector<Run> grown;
        for (int column = -columns; column < columns; ++column) {
            Run run{column, column, row};
            while (covered(column)) run.to = ++column;
            if (run.to == run.from) continue;
            const auto above =
                std::ranges::find_if(growing, [&](const Run& old) { return old.from == run.from && old.to == run.to; });
            if (above != growing.end()) {
                run = *above;
                growing.erase(above);
            }
            grown.push_back(run);
        }
        for (const Run& ended : std::exchange(growing, grown)) {
            const Vec3 low = Vec3(ended.from, 0, ended.firstRow) * kCell;
            const Vec3 high = Vec3(ended.to, 0, row) * kCell;
            addSlab(parent, "slab", kind, (low + high) / 2.0, high - low, kBedHeight);
        }
    }
}

void addNumbered(Node& parent, const Kind& kind, const Vec3& point, double radius) {
    addPart<CapsuleCollider>(parent, "Capsule" + std::to_string(parent.children().size()), kind,
                             point + kUp * kBallHeight, radius, 2 * (radius + kBallRadius));
}

}  // namespace

void addTableColliders(Node& table, const Outline& outline) {
    const std::vector<Outline::Pocket> pockets = outline.pockets();
    const Vec3 reach = outline.halfSize() + kOverhang;

    addWalls(table.addChild("walls"), outline);
    addSlab(table, "lid", kSlab, kZero, reach * 2.0, kLidHeight + kSlabThickness);
    addSlab(table, "pit", kSlab, kZero, reach * 2.0, kPitHeight);
    pave(table.addChild("bed"), kSlab, reach, [&](const Vec3& point) {
        return std::ranges::none_of(pockets, [&](const Outline::Pocket& pocket) {
            const Vec3 offset = point - pocket.centre;
            return glm::length(offset) < (glm::dot(offset, pocket.outward) > 0 ? kShaftRadius : kDropRadius);
        });
    });
    pave(table.addChild("freeCloth"), kFreeCloth, outline.halfSize(),
         [&](const Vec3& point) { return outline.depthOf(point) >= kBallRadius; });

    Node& mouths = table.addChild("eachHolesForceTriggers");
    Node& aimPoints = table.addChild("AutoHoles");
    for (const Outline::Pocket& pocket : pockets) {
        addNumbered(mouths, kTrigger, pocket.centre, kMouthRadius);
        addNumbered(aimPoints, kAimPoint, pocket.centre, kAimRadius);
        addSlab(table, "holesSoundTrigger", kTrigger, pocket.centre, Vec3(2 * kShaftRadius), kSoundHeight);
        addSlab(table, "holesTrigger", kTrigger, pocket.centre, Vec3(2 * kShaftRadius), kPotHeight);
    }
    for (const Outline::Pocket& pocket : pockets) {
        if (!pocket.inCorner) continue;
        for (double side : {-1, 1})
            addNumbered(aimPoints, kAimPoint, pocket.at(-kExtraAimBefore, side * kExtraAimAside), kAimRadius);
    }
}

}  // namespace match

/*
 * Works out each frame's particles afresh from the clock. The constructor reads and checks the
 * attributes, and onEnable fixes the start time and the seed. From these, describe finds the
 * births that may still be alive, and addParticle adds a quad for each living particle. For
 * trails, onMoved records the node's path, and passedAt looks up where the node was at a birth.
 */
#include "engine/render/particles.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A node that has not moved for this long was at rest, and its next move is no continuous path.
constexpr double kLongestStride = 0.1;
/// Many times what the release's busiest effect keeps alive, a burst of 30.
constexpr int kMostAlive = 2000;

// One stream for all effects, from which each draws a new seed whenever it starts.
struct ParticleSeeds : RandomStream, Service<ParticleSeeds> {};

// Never returns an empty list, which overLife and the pick from the palette rely on.
std::vector<Color> readColors(const Element& data, std::string_view name) {
    std::vector<Color> colors;
    for (const std::string& text : data.get(name, std::vector<std::string>{})) {
        const auto color = parseColor(text);
        if (!color) data.fail("\"" + text + "\" is not a colour");
        colors.push_back(*color);
    }
    return colors.empty() ? std::vector{kWhite} : colors;
}

template <class T>
T overLife(const std::vector<T>& stops, float progress) {
    // With sizes "0 1 0.5" and progress 0.75, the place is 1.5: halfway from 1 to 0.5, so 0.75. A
    // single stop is mixed with itself.
    const float place = progress * float(stops.size() - 1);
    const auto index = size_t(place);
    return glm::mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - float(index));
}

/// The direction so many degrees clockwise from up.
Vec2 heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

}  // namespace

Particles::Particles(const Element& data, Bundle& bundle)
    : Drawable(data),
      material_(Material::readCard(data, bundle)),
      perBirth_(data.has("rate") ? 1 : data.get<int>("burst")),
      interval_(data.has("rate") ? 1 / data.get<double>("rate") : data.get("every", 0.0)),
      delay_(data.get("delay", 0.0)),
      duration_(data.get("duration", std::numeric_limits<double>::infinity())),
      life_(data.get("life", Vec2(1))),
      area_(data.get("area", Vec2(0))),
      direction_(data.get("direction", 0.0f)),
      spread_(data.get("spread", 360.0f)),
      speed_(data.get("speed", Vec2(0))),
      drag_(data.get("drag", 0.0f)),
      gravity_(data.get("gravity", 0.0f)),
      size_(data.get("size", Vec2(1))),
      angle_(data.get("angle", Vec2(0))),
      spin_(data.get("spin", Vec2(0))),
      align_(data.get("align", false)),
      flutter_(data.get("flutter", Vec2(0))),
      palette_(readColors(data, "palette")),
      sizes_(data.get("sizes", std::vector{1.0})),
      colors_(readColors(data, "colors")),
      trail_(data.get("trail", false)) {
    // A rate of 0 makes the interval infinite, which is why it must be finite. An interval of 0 is
    // allowed and means a single burst.
    if (perBirth_ < 1 || interval_ < 0 || !std::isfinite(interval_)) data.fail("burst, every and rate must be above 0");
    if (life_.x <= 0 || life_.y < life_.x) data.fail("life must be above 0, the shorter first");
    // Each one alive is drawn every frame, so a downloaded effect may not ask for more than a frame can afford.
    const double alive = perBirth_ * (interval_ > 0 ? std::floor(life_.y / interval_) + 1 : 1);
    // With burst="20" every="0.5" life="0.4 1", up to floor(1 / 0.5) + 1 = 3 births overlap, which
    // counts as 60.
    if (alive > kMostAlive)
        data.fail(
            fmt::format("this keeps {:.0f} particles alive, more than the {} that an effect may", alive, kMostAlive));
    // overLife subtracts 1 from the number of stops, which would wrap round for none.
    if (sizes_.empty()) data.fail("sizes needs a number");
    if (material_.texture) {
        const Vec2 extent = bundle.load<Picture>(data.text("picture"))->size;
        tallness_ = extent.y / extent.x;
    }
}

void Particles::onEnable() {
    start_ = Clock::get().gameTime();
    seed_ = ParticleSeeds::get().bits();
    // Otherwise a new trail could join on to the path of the last run.
    path_.clear();
}

void Particles::onMoved() {
    if (!trail_ || !running()) return;
    const Clock& clock = Clock::get();
    // What a fixed step moves is drawn there a step later.
    const double time = clock.inFixedStep() ? double(clock.fixedSteps() + 1) * Clock::kFixedStep : clock.gameTime();
    const Vec3 position = node().position();
    // passedAt searches by time, so times must rise strictly. Standing still adds no waypoint, and
    // the gap in time that this leaves is how passedAt knows of a rest.
    if (!path_.empty() && (time <= path_.back().time || position == path_.back().position)) return;
    // The new waypoint also ends the loop below, which never drops it. What stays covers the
    // longest life and one stride more, so that the oldest living birth still has a waypoint
    // before it.
    path_.push_back({time, position});
    while (path_.front().time < time - life_.y - kLongestStride) path_.pop_front();
}

std::optional<Vec3> Particles::passedAt(double time) const {
    const auto next = std::ranges::upper_bound(path_, time, {}, &Waypoint::time);
    // A time needs a waypoint on either side. A birth since the latest waypoint therefore stays
    // unseen until the node moves again.
    if (next == path_.begin() || next == path_.end()) return std::nullopt;
    const Waypoint& last = *std::prev(next);
    if (next->time - last.time > kLongestStride) return std::nullopt;
    return glm::mix(last.position, next->position, (time - last.time) / (next->time - last.time));
}

void Particles::addParticle(Mesh& mesh, std::uint64_t number, float age, glm::vec3 origin) const {
    // The same number gives the same draws in every frame, so the draws below must keep their
    // order and none may depend on age; otherwise a particle would jump about as it flies. Seeding
    // with a first draw keeps neighbouring numbers from using neighbouring seeds.
    RandomStream chance(RandomStream(seed_ + number).bits());
    const auto within = [&](Vec2 range) { return float(chance.uniform(range.x, range.y)); };
    const auto about = [&](float width) { return within({-width / 2, width / 2}); };
    const float progress = age / within(life_);
    // describe goes back by the longest life, so those that drew a shorter one are dropped here.
    // It also keeps progress below 1 for overLife.
    if (progress >= 1) return;

    // The braces matter: they fix the order of the two draws, which parentheses would leave open.
    const Vec2 birthplace{about(area_.x), about(area_.y)};
    const Vec2 course = heading(direction_ + about(spread_));
    const Vec2 launch = course * within(speed_);
    const Vec2 pull(0, -gravity_);
    // Motion under gravity and linear drag, in closed form.
    const float kept = std::exp(-drag_ * age);
    // `coasted` is the integral of `kept` over the age, and `fallen` that of `coasted`. With drag
    // 2 at age 1 they are about 0.43 and 0.28; without drag they are 1 and 0.5, taken separately
    // because the formulas would divide by 0.
    const float coasted = drag_ > 0 ? (1 - kept) / drag_ : age;
    const float fallen = drag_ > 0 ? (age - coasted) / drag_ : age * age / 2;
    const Vec2 centre = birthplace + launch * coasted + pull * fallen;
    const Vec2 velocity = launch * kept + pull * coasted;

    float angle = within(angle_);
    angle += within(spin_) * age;
    // x comes before y because angles run clockwise from up: flight to the right, (1, 0), gives
    // 90.
    if (align_) angle += glm::degrees(std::atan2(velocity.x, velocity.y));
    const float halfWidth = within(size_) * float(overLife(sizes_, progress)) / 2;
    const Vec2 top = heading(angle) * halfWidth * tallness_;
    // The cosine narrows the quad and then turns it over as it goes negative: with flutter 2 at
    // age 0.25 it is -1, the picture mirrored.
    const Vec2 right = heading(angle + 90) * halfWidth * std::cos(glm::radians(360 * within(flutter_) * age));
    const Color shade = chance.pick(palette_) * overLife(colors_, progress);

    const auto corner = [&](Vec2 offset, Vec2 uv) {
        return Vertex{.position = origin + glm::vec3(centre + offset, 0), .uv = uv, .color = shade};
    };
    mesh.addQuad(corner(top - right, {0, 0}), corner(top + right, {1, 0}), corner(right - top, {1, 1}),
                 corner(-right - top, {0, 1}));
}

bool Particles::describe(Figure& figure, const Viewpoint& viewpoint) const {
    // A negative delay adds to the time elapsed, so births that would have come before the start
    // are already under way.
    const double elapsed = Clock::get().gameTime() - start_ - delay_;
    if (!running() || elapsed < 0) return false;
    figure.matrix = facingViewer(figure.matrix, viewpoint);
    // Taken after the turn towards the viewer, since the quads are laid out in that turned space.
    const Mat4 fromWorld = glm::inverse(figure.matrix);

    // The number of the latest birth up to a time, counting from 0.
    const auto birthsBy = [&](double time) {
        return interval_ > 0 ? std::int64_t(std::max(time, 0.0) / interval_) : 0;
    };
    Mesh mesh;
    // With births every 0.5, life up to 1 and 2.2 elapsed, this runs from birth 2 to 4, aged 1.2,
    // 0.7 and 0.2; addParticle drops the first. Once the duration is over, the upper end stands
    // still and the lower one passes it.
    for (auto birth = birthsBy(elapsed - life_.y); birth <= birthsBy(std::min(elapsed, duration_)); ++birth) {
        const double age = std::max(elapsed - double(birth) * interval_, 0.0);
        Vec3 origin = kZero;
        if (trail_) {
            const auto passed = passedAt(Clock::get().gameTime() - age);
            // A skipped birth still uses up its numbers, so the other particles keep their looks.
            if (!passed) continue;
            origin = fromWorld * glm::dvec4(*passed, 1);
        }
        // Numbers do not overlap between births: with a burst of 20, birth 3 has 60 to 79.
        for (int i = 0; i < perBirth_; ++i) addParticle(mesh, birth * perBirth_ + i, float(age), origin);
    }
    if (mesh.indices.empty()) return false;
    figure.form = Figure::Surface{std::make_shared<const Mesh>(std::move(mesh)), material_};
    return true;
}

}  // namespace engine

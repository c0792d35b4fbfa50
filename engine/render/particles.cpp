/*
 * Works out sprites of light from settings, the clock and the node's present place. Emit
 * recomputes every particle from its index, its round and the seed, so nothing is carried from
 * frame to frame and a repeated call at the same moment gives the same sparks. The seed is set
 * when the component is enabled, which must come before Emit.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/assets/template.h"

namespace engine {
namespace {

// The same numbers for the same seed.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}

  float Between(Vec2 range) {
    std::uint32_t bits = state_ += 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
    bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
    // The top 24 bits make a fraction from 0 to just below 1, which a float holds exactly:
    // 0x80000000 gives 0.5, so the range {2, 4} yields 3.
    return glm::mix(range.x, range.y, static_cast<float>(bits >> 8) / (1 << 24));
  }
  Vec3 InBox() { return {Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})}; }
  // An even height and an even angle spread the directions evenly over the sphere.
  Vec3 Direction() {
    const float y = Between({-0.999f, 0.999f});
    const float angle = Between({0, glm::two_pi<float>()});
    const float round = std::sqrt(1 - y * y);
    return {round * std::cos(angle), y, round * std::sin(angle)};
  }

 private:
  std::uint32_t state_;
};

Vec3 LightOf(const Color& color) { return Vec3(color) * color.a; }

}  // namespace

void Particles::Emit(std::vector<Spark>& sparks) const {
  const double elapsed = SecondsRunning() - Delay;
  if (elapsed < 0 || (!Loop && elapsed > Life.y)) return;

  for (int i = 0; i < Count; ++i) {
    // In a stream the particles are born in turn, and each is a new one every time round.
    const double since_first_birth = Loop ? elapsed - Life.y * i / Count : elapsed;
    if (since_first_birth < 0) continue;
    // With Count 4, Life.y 2 and 3 seconds elapsed, particle 1 was first born at 0.5; 2.5 seconds
    // later it is in round 1 at age 0.5.
    const auto round = static_cast<std::uint32_t>(since_first_birth / Life.y);
    const auto age = static_cast<float>(since_first_birth - static_cast<double>(Life.y) * round);
    // A particle must draw the same numbers in every frame of its round. The order of the draws
    // below is therefore part of its look, and a draw that came and went with age would make it
    // jump.
    Scatter scatter(seed_ + static_cast<std::uint32_t>(i) * 7919u + round * 104729u);
    const float spent = age / scatter.Between(Life);
    if (spent >= 1) continue;

    // The small addend keeps normalize from dividing by zero when Spread is zero.
    const Vec3 direction = glm::normalize(scatter.Direction() * Spread + 1e-6f);
    Vec3 birthplace = direction * scatter.Between(Radius);
    birthplace += scatter.InBox() * Box;
    const Vec3 velocity = direction * scatter.Between(Speed) + Drift;
    const auto place_at = [&](float moment) {
      // Speed that decays with Drag covers a limited way: with Drag 2, travel approaches 0.5
      // however long the particle lives.
      const float travel = Drag > 0 ? (1 - std::exp(-Drag * moment)) / Drag : moment;
      return Owner().ToWorld(glm::angleAxis(glm::radians(Swirl * moment), kUp) *
                             (birthplace + velocity * travel));
    };

    const Vec3 position = place_at(age);
    // With FadeIn 0.05, the light is at half when spent is 0.025 and again at 0.525. FadeIn 0
    // never takes the first branch, and 1 never the second, so neither divides by zero.
    const float fade = spent < FadeIn ? spent / FadeIn : (1 - spent) / (1 - FadeIn);
    const float growth = 1 - (1 - spent) * (1 - spent);
    const float variety = Count > 1 ? scatter.Between({0.6f, 1.3f}) : 1;
    // The tail is where the particle was Stretch seconds ago, but no earlier than its birth.
    sparks.push_back({position, Stretch > 0 ? position - place_at(std::max(0.0f, age - Stretch)) : Vec3(0),
                      glm::mix(Size.x, Size.y, growth) * variety * Owner().WorldScale().x,
                      glm::mix(LightOf(StartColor), LightOf(EndColor), growth) * fade});
  }
}

void Particles::Read(const Settings& settings) {
  settings.Read("Texture", Texture);
  settings.Read("Backdrop", Backdrop);
  settings.Read("Count", Count);
  settings.Read("Loop", Loop);
  settings.Read("Delay", Delay);
  settings.Read("Life", Life);
  settings.Read("Radius", Radius);
  settings.Read("Spread", Spread);
  settings.Read("Box", Box);
  settings.Read("Speed", Speed);
  settings.Read("Drift", Drift);
  settings.Read("Drag", Drag);
  settings.Read("Swirl", Swirl);
  settings.Read("Stretch", Stretch);
  settings.Read("Size", Size);
  // A lone Color holds for the whole life, so EndColor must be read after it.
  if (settings.Read("Color", StartColor)) EndColor = StartColor;
  settings.Read("EndColor", EndColor);
  settings.Read("FadeIn", FadeIn);
  if (Life.x <= 0 || Life.y < Life.x) settings.Source.Fail("Life is the least and the most, above zero");
}

void Particles::WhenEnabled() {
  Rostered::WhenEnabled();
  // The base call has already added this one to Running, so components that start together in one
  // frame get different seeds as the list grows.
  seed_ = static_cast<std::uint32_t>(Current().FrameCount()) * 2654435761u +
          static_cast<std::uint32_t>(Running().size()) * 40503u;
}

Spark Halo::AsSpark() const {
  const Node& node = Owner();
  return {node.Position(), node.Forward() * Length * node.WorldScale().z, Size * node.WorldScale().x,
          LightOf(Tint)};
}

void Halo::Read(const Settings& settings) {
  settings.Read("Texture", Texture);
  settings.Read("Backdrop", Backdrop);
  settings.Read("Color", Tint);
  settings.Read("Size", Size);
  settings.Read("Length", Length);
}

}  // namespace engine

/*
 * Simulates and draws a fireworks show with one list that holds rockets and sparks alike. Play
 * resets the clock and seeds the generator; each OnFrame then launches the rockets that are due,
 * moves the particles, drops the expired ones and turns rockets that ended their climb into
 * sparks. Draw only reads that list. All chance comes from one generator, so adding or reordering
 * a Random call changes the whole show.
 */
#include "Platform/UI/ParticleEffect.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Painter.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float RocketSize = 6;
constexpr int TrailDots = 4;          // behind a rocket, ever smaller and fainter
constexpr float TrailSpacing = 0.012f; // seconds of flight between two dots
constexpr float HaloScale = 2.4f;      // a young spark's glow, times its radius
constexpr float HaloAlpha = 0.22f;
constexpr float HaloUntil = 0.45f;     // share of a spark's life

} // namespace

ParticleEffect::ParticleEffect()
{
    RaycastTarget = false;
    // Strong colours, so the show reads on a light background as on a dark one.
    Palette = {{0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.6f, 0.1f, 1},   {0.2f, 0.75f, 0.45f, 1}, {0.25f, 0.55f, 1.0f, 1},
               {0.65f, 0.35f, 0.95f, 1}, {1.0f, 0.4f, 0.7f, 1}, {0.95f, 0.75f, 0.1f, 1}};
}

float ParticleEffect::Random(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

void ParticleEffect::Play()
{
    // Each further show gets its own seed: with Seed 1 the first uses 1 and the second 7920.
    random.seed(Seed + static_cast<uint32_t>(plays++) * 7919u);
    particles.clear();
    time = 0;
    launched = 0;
    playing = true;
}

void ParticleEffect::Stop(bool clear)
{
    playing = false;
    if (clear) particles.clear();
}

void ParticleEffect::OnShown()
{
    if (PlayOnShown) Play();
}

void ParticleEffect::Launch()
{
    auto* rect = Object().GetComponent<RectTransform>();
    Rect area = rect ? rect->LocalRect() : Rect{-540, -960, 1080, 1920};
    Particle rocket;
    rocket.rocket = true;
    rocket.position = {area.x + area.width * Random(0.15f, 0.85f), area.y};
    // The bounds are sorted because uniform_real_distribution requires low not to exceed high.
    rocket.burstHeight = area.y + area.height * Random(std::min(BurstLow, BurstHigh), std::max(BurstLow, BurstHigh));
    rocket.velocity = {Random(-0.08f, 0.08f) * RocketSpeed, RocketSpeed};
    rocket.color = Palette.empty() ? Platform::Color::White : Palette[random() % Palette.size()];
    // Only an upper limit in seconds: a rocket normally goes earlier, by bursting.
    rocket.life = 10;
    rocket.size = RocketSize;
    particles.push_back(rocket);
}

void ParticleEffect::Burst(const Particle& rocket)
{
    for (int i = 0; i < SparksPerBurst; ++i) {
        Particle spark;
        // Each spark gets a random angle within its own slice of the circle, about 6.4 degrees
        // wide for 56 sparks, so the burst has no large gaps yet looks irregular.
        float angle = 2 * Pi * (static_cast<float>(i) + Random(0, 1)) / static_cast<float>(std::max(1, SparksPerBurst));
        float speed = SparkSpeed * Random(0.55f, 1.0f);
        spark.position = rocket.position;
        spark.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        spark.color = rocket.color;
        // A few sparks of each burst are white-hot.
        if (Random(0, 1) < 0.15f) spark.color = Platform::Color::Lerp(rocket.color, Platform::Color::White, 0.45f);
        spark.life = SparkLifetime * Random(0.7f, 1.0f);
        spark.size = SparkSize * Random(0.6f, 1.0f);
        particles.push_back(spark);
    }
}

void ParticleEffect::OnFrame(float dt)
{
    if (dt <= 0) return;
    if (playing) {
        time += dt;
        float interval = Rockets > 0 ? Duration / static_cast<float>(Rockets) : 0;
        while (Rockets > 0 && (launched < Rockets || Loop) && time >= launched * interval) {
            Launch();
            ++launched;
            if (Loop && launched >= Rockets) {
                // Moves the clock back one round rather than to zero. With 7 rockets in 2.5 s the
                // last leaves at about 2.14 s, time becomes about -0.36, and the next round starts
                // when it reaches 0.
                time -= Duration;
                launched = 0;
            }
        }
        if (!Loop && launched >= Rockets) playing = false;
    }
    // Bursting rockets are copied aside, since adding sparks to `particles` inside the loop would
    // invalidate its iterators.
    std::vector<Particle> bursts;
    // Clamped at 0 so that a long frame stops a spark instead of reversing it; with Drag 1.4 that
    // happens above about 0.71 s.
    float keep = std::max(0.0f, 1 - Drag * dt);
    for (auto& p : particles) {
        p.age += dt;
        if (!p.rocket) p.velocity = p.velocity * keep;
        p.velocity.y -= Gravity * dt * (p.rocket ? 0.35f : 1.0f);
        p.position += p.velocity * dt;
        // A rocket too slow to reach its height bursts at the top of its climb.
        if (p.rocket && (p.position.y >= p.burstHeight || p.velocity.y <= 0)) {
            bursts.push_back(p);
            p.age = p.life; // gone
        }
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    // Runs after the move and the clean-up, so new sparks are first drawn at age 0, exactly where
    // the rocket burst.
    for (const auto& rocket : bursts) Burst(rocket);
}

void ParticleEffect::Draw(const DrawContext& context)
{
    const Platform::Color tint = DrawnColor(context.alpha);
    const float scale = context.PixelScale();
    auto dot = [&](Vec2 position, float radius, Platform::Color color, float alpha) {
        Platform::Color drawn {tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a * alpha};
        if (drawn.a <= 0.01f) return;
        context.painter.FillCircle(context.ToPixels(position), std::max(0.75f, radius * scale), drawn);
    };
    for (const auto& p : particles) {
        if (p.rocket) {
            // Goes from the farthest dot to the nearest, so brighter ones cover fainter ones. For
            // k = 4 the share is 0.8, which gives 0.6 of the size and an alpha of 0.15.
            for (int k = TrailDots; k >= 1; --k) {
                float share = static_cast<float>(k) / (TrailDots + 1);
                dot(p.position - p.velocity * (TrailSpacing * static_cast<float>(k)), p.size * (1 - 0.5f * share),
                    Platform::Color::Lerp(p.color, Platform::Color::White, 0.3f), 0.75f * (1 - share));
            }
            dot(p.position, p.size, Platform::Color::Lerp(p.color, Platform::Color::White, 0.5f), 1);
            continue;
        }
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float fade = 1 - t * t;
        // Sparks twinkle as they burn out.
        if (t > 0.5f) fade *= 0.65f + 0.35f * std::sin(p.age * 40 + p.position.x);
        float radius = p.size * (1 - 0.5f * t);
        // Drawn before the spark so that it lies beneath. The last factor brings the glow to zero
        // at HaloUntil, so it ends without a jump.
        if (t < HaloUntil) dot(p.position, radius * HaloScale, p.color, fade * HaloAlpha * (1 - t / HaloUntil));
        dot(p.position, radius, p.color, fade);
    }
}

} // namespace Platform::UI

#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/UI/Graphic.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Platform::UI {

// Fireworks in the object's rectangle: over Duration seconds, Rockets rockets rise from its
// lower edge, each with a short fading trail, to a random point of its upper part and burst
// there into SparksPerBurst sparks, which glow as they fly out, slow down, fall, twinkle and
// fade. Play starts a show (again from the
// beginning); a looping show launches rockets for as long as it plays. Particles move in the
// object's own units, so the show follows its object; nothing of it is hit by the pointer.
// The same Seed gives the same show.
class ParticleEffect final : public GraphicOf<ParticleEffect> {
public:
    ParticleEffect();

    int Rockets = 7;
    float Duration = 2.5f;       // seconds over which the rockets are launched
    bool Loop = false;
    bool PlayOnShown = false;
    int SparksPerBurst = 56;
    float RocketSpeed = 1500;    // units per second
    float SparkSpeed = 600;      // units per second, at most
    float SparkLifetime = 1.5f;  // seconds
    float Gravity = 380;         // units per second squared, downwards
    float Drag = 1.4f;           // share of speed lost per second
    float SparkSize = 10;        // radius in units
    // Where rockets burst: between these shares of the rectangle's height, from its lower edge.
    float BurstLow = 0.55f;
    float BurstHigh = 0.85f;
    std::vector<Platform::Color> Palette;
    uint32_t Seed = 1;

    void Play();
    // Ends the show; with `clear` every particle goes at once, else they burn out.
    void Stop(bool clear = true);
    bool IsPlaying() const { return playing || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    void Draw(const DrawContext& context) override;

protected:
    void OnShown() override;
    void OnFrame(float frameSeconds) override;

private:
    struct Particle {
        Vec2 position; // own units, from the pivot
        Vec2 velocity;
        Platform::Color color;
        float age = 0;
        float life = 1;
        float size = 1;
        bool rocket = false;
        float burstHeight = 0;
    };

    void Launch();
    void Burst(const Particle& rocket);
    float Random(float low, float high);

    std::vector<Particle> particles;
    std::mt19937 random;
    float time = 0;
    int launched = 0;
    int plays = 0;
    bool playing = false;
};

} // namespace Platform::UI

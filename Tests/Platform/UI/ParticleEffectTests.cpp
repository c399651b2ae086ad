/*
 * Plays a firework effect frame by frame on the fixture's manual clock and checks its life cycle:
 * launch, bursts, burning out, stopping, looping and standing still while hidden. The assertions
 * rest on particle counts and IsPlaying, so they don't depend on where sparks fly.
 */
#include "UiFixture.h"

#include "Platform/UI/ParticleEffect.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class Fireworks : public TandorelTests::UiFixture {
protected:
    ParticleEffect& Show(uint32_t seed = 3)
    {
        auto& object = Box(Root(), "Fireworks", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        auto& effect = object.AddComponent<ParticleEffect>();
        effect.Seed = seed;
        return effect;
    }
    void Seconds(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
    }
};

} // namespace

TEST_F(Fireworks, RocketsRiseBurstIntoSparksAndBurnOut)
{
    auto& effect = Show();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    Frame();
    EXPECT_EQ(effect.ParticleCount(), 1u) << "the first rocket is off";
    size_t most = 0;
    float time = 0;
    // The 10 second cap keeps the loop finite should the show not end; the IsPlaying check after
    // it tells the two exits apart.
    for (; time < 10 && effect.IsPlaying(); time += 1.0f / 60) {
        Frame();
        most = std::max(most, effect.ParticleCount());
    }
    EXPECT_GT(most, static_cast<size_t>(effect.SparksPerBurst)) << "bursts of sparks";
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), 0u);
    EXPECT_LT(time, effect.Duration + 1.5f + effect.SparkLifetime) << "the show ends once its sparks burn out";
}

TEST_F(Fireworks, TheSameSeedGivesTheSameShowAndStopEndsIt)
{
    auto& a = Show(11);
    auto& b = Show(11);
    auto& c = Show(12);
    a.Play();
    b.Play();
    c.Play();
    Seconds(1.2f);
    EXPECT_EQ(a.ParticleCount(), b.ParticleCount());
    EXPECT_GT(a.ParticleCount(), 0u);
    a.Stop();
    EXPECT_EQ(a.ParticleCount(), 0u);
    EXPECT_FALSE(a.IsPlaying());
    // Passing false keeps the live particles, so the effect still counts as playing until they are
    // gone, while the plain Stop above clears its particles at once.
    b.Stop(false);
    EXPECT_TRUE(b.IsPlaying()) << "the sparks in the air burn out";
    Seconds(3);
    EXPECT_FALSE(b.IsPlaying());
    (void)c;
}

TEST_F(Fireworks, ALoopingShowGoesOnAndAHiddenOneStandsStill)
{
    auto& effect = Show();
    effect.Loop = true;
    effect.Play();
    Seconds(8);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_GT(effect.ParticleCount(), 0u);
    effect.Object().SetActive(false);
    size_t count = effect.ParticleCount();
    Seconds(2);
    EXPECT_EQ(effect.ParticleCount(), count);
}

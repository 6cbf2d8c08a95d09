/*
 * Counts the particles that emitters hold after a known number of frames, for bursts on a
 * schedule, for direct calls and for emission by distance moved. A frame lasts a sixtieth of a
 * second, which turns the effects' times into the frame counts used here.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/EngineFixture.h"

namespace Vorlan::Testing {
namespace {

class ParticleTest : public EngineFixture {
protected:
    ParticleTest() {
        WriteContent("effects/test/Burst.json", R"({"bursts": [{"time": 0, "count": 20},
            {"time": 0.5, "count": 8}], "lifetime": 1, "speed": 2, "gravity": 1})");
        WriteContent("effects/test/Trail.json", R"({"loop": true, "ratePerMetre": 4,
            "lifetime": 5, "maxParticles": 1000})");
        LoadScene("Fx", R"({"objects": [{"name": "Fx", "position": [0, 5, 0],
            "ParticleEmitter": {"effect": "test/Burst"}},
            {"name": "Trail", "ParticleEmitter": {"effect": "test/Trail"}}]})");
        emitter = Scenes::Find("Fx")->Roots()[0]->Get<ParticleEmitter>();
        trail = Scenes::Find("Fx")->Roots()[1]->Get<ParticleEmitter>();
    }

    Ref<ParticleEmitter> emitter, trail;
};

TEST_F(ParticleTest, BurstsOnScheduleThenEveryParticleDies) {
    // The quality is set outright because Low halves the scheduled bursts.
    Renderer::Get().SetQuality(Renderer::High);
    emitter->Play();
    RunFrames(1);
    EXPECT_EQ(emitter->Particles().size(), 20u);
    const Particle first = emitter->Particles()[0];
    EXPECT_LT(first.position.y, 5 + 2.f / 60 + 1e-3f);
    RunFrames(30);
    // After 31 frames, about 0.52 seconds, the burst at 0.5 has come and the first 20 are still
    // within their one second: 20 + 8 = 28.
    EXPECT_EQ(emitter->Particles().size(), 28u);
    EXPECT_TRUE(emitter->IsEmitting()); // until the effect's one second is up
    // At 91 frames, about 1.52 seconds, the second burst has outlived its second too.
    RunFrames(60);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_TRUE(emitter->Particles().empty());
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticleTest, LowQualityEmitsFewerScheduledParticlesButEmitIsExact) {
    Renderer::Get().SetQuality(Renderer::Low);
    emitter->Play();
    RunFrames(1);
    // The scheduled 20 are halved to 10, while the 3 asked for directly arrive in full and make
    // 13.
    EXPECT_EQ(emitter->Particles().size(), 10u);
    emitter->Emit(3);
    EXPECT_EQ(emitter->Particles().size(), 13u);
    emitter->Object().SetActive(false);
    EXPECT_TRUE(emitter->Particles().empty());
}

TEST_F(ParticleTest, EmissionByDistanceFollowsTheMetresMovedAndNoneWhileStill) {
    Renderer::Get().SetQuality(Renderer::High);
    trail->Play();
    RunFrames(120);
    EXPECT_TRUE(trail->Particles().empty()) << "standing still raises nothing";

    // Three metres in steps of 5 cm, the stride of a runner's frame.
    for (int step = 1; step <= 60; ++step) {
        trail->Object().SetPosition({0.05f * float(step), 0, 0});
        RunFrames(1);
    }
    // 60 steps of 0.05 make 3 metres, at 4 particles a metre. The whole test lasts about two
    // seconds of the five that a particle lives, so none has died.
    EXPECT_EQ(trail->Particles().size(), 12u);
    RunFrames(60);
    EXPECT_EQ(trail->Particles().size(), 12u) << "stopping again raises nothing more";

    // The jump from 3 to 40 would raise 148 particles if it counted as movement, well under the
    // effect's maximum, so the cap could not hide them.
    trail->Object().SetPosition({40, 0, 0});
    RunFrames(1);
    EXPECT_EQ(trail->Particles().size(), 12u) << "being placed far away is no run";
}

} // namespace
} // namespace Vorlan::Testing

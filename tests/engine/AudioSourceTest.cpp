/*
 * Checks an audio source through its record of plays, so no sound needs to be heard. Each test
 * builds its own context, puts a source on a scene object, and then reads the clip and frame
 * number kept for each one-shot, or the log. Frames advance only through RunFrame, which makes the
 * expected numbers exact.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {
namespace {

TEST(AudioSource, RecordsEveryOneShotWithItsClipAndFrame) {
    Context ctx;
    Scene& scene = ctx.GetScene();
    const AudioClip a = AudioClip::Create("音效A");
    const AudioClip b = AudioClip::Create("音效B");
    auto* source = scene.CreateObject("GameManager")->AddComponent<AudioSource>();
    EXPECT_FALSE(source->playOnAwake);

    source->PlayOneShot(a);
    scene.RunFrame(0.016f);
    scene.RunFrame(0.016f);
    source->PlayOneShot(b);
    source->PlayOneShot(a);  // overlaps the earlier one: its own record
    // An empty clip leaves no record, so four calls give three entries.
    source->PlayOneShot(AudioClip{});

    ASSERT_EQ(source->Plays().size(), 3u);
    EXPECT_EQ(source->Plays()[0].clip, a);
    EXPECT_EQ(source->Plays()[0].frame, 0);
    EXPECT_EQ(source->Plays()[1].clip, b);
    EXPECT_EQ(source->Plays()[1].frame, 2);
    EXPECT_EQ(source->Plays()[2].clip, a);
    EXPECT_TRUE(ctx.GetLog().Contains("音效B"));
}

TEST(AudioSource, HiddenOrDisabledSourcesPlayNothing) {
    Context ctx;
    Object* host = ctx.GetScene().CreateObject("host");
    auto* source = host->AddComponent<AudioSource>();
    const AudioClip a = AudioClip::Create("音效A");
    // Re-enabling the component before hiding its host keeps the two causes apart; each refused
    // call adds one warning naming the clip, two in all.
    source->enabled = false;
    source->PlayOneShot(a);
    source->enabled = true;
    host->SetActive(false);
    source->PlayOneShot(a);
    EXPECT_TRUE(source->Plays().empty());
    EXPECT_EQ(ctx.GetLog().Count(LogLevel::Warning, "音效A"), 2u);
}

TEST(AudioSource, PlayOnStartPlaysItsClipOnTheFirstFrame) {
    Context ctx;
    auto* source = ctx.GetScene().CreateObject("host")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("音效A");
    source->playOnAwake = true;
    EXPECT_TRUE(source->Plays().empty());
    ctx.GetScene().RunFrame(0.016f);
    ASSERT_EQ(source->Plays().size(), 1u);
    EXPECT_EQ(source->Plays()[0].clip, source->clip);
}

}  // namespace
}  // namespace engine

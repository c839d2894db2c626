/*
 * Drives the AudioEngine singleton through SDL's dummy audio driver, so the mixer backend runs
 * without real hardware. SetUp writes one playable and one broken file, redirects the log into
 * m_log and starts the engine; TearDown undoes this in reverse. Requests go to the engine, and the
 * tests then read back ids, volumes, log lines and the events gathered by m_recorder. One test
 * restarts the engine with an unknown driver to reach the silent backend.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/null/NullAudioEngine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV tone, so the mixer also has to convert it to its own format.
void writeTone(const fs::path& path, int sampleRate, float seconds) {
    // For 22050 Hz and 0.3 s this gives 6615 frames, thus 13230 bytes of sample data.
    const auto frames = static_cast<uint32_t>(sampleRate * seconds);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        // The peak of 8000 is well within the 16-bit range, so the cast cannot overflow.
        samples[i] = static_cast<int16_t>(8000 * std::sin(2.0 * M_PI * 440.0 * i / sampleRate));
    }
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value in the machine's own byte order, which is the order WAV expects
    // on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes, so 44100 at 22050 Hz. The next two fields are
    // bytes per frame and bits per sample.
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before startUp, which opens the device with the driver named here.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test processes running at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("pony_audio_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        writeTone(m_dir / "beep.wav", 22050, 0.3f);
        std::ofstream(m_dir / "broken.wav") << "this is no sound at all";
        // Installed before startUp so that lines logged while the engine starts are caught too.
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
        AudioEngine::startUp();
    }

    void TearDown() override {
        // The engine goes first, while the log sink and the sound files still exist. The sink
        // captures this fixture, so it has to be removed before the fixture is destroyed.
        AudioEngine::shutDown();
        setLogSink({});
        fs::remove_all(m_dir);
    }

    std::string file(const char* name) const { return (m_dir / name).string(); }

    int logLinesMentioning(const std::string& text) const {
        int count = 0;
        for (const std::string& line : m_log) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    AudioEngine& audio() { return AudioEngine::getInstance(); }

    fs::path m_dir;
    std::vector<std::string> m_log;
    AudioRecorder m_recorder;
};

TEST_F(AudioEngineTest, TheDummyDeviceGetsTheRealMixerBackend) {
    // A null cast result means the running engine is not the silent fallback.
    EXPECT_EQ(dynamic_cast<NullAudioEngine*>(&audio()), nullptr);
    EXPECT_EQ(logLinesMentioning("no sound device"), 0);
}

TEST_F(AudioEngineTest, EffectIdsAreDistinctAndStopOnlyTheirOwnEffect) {
    // Looping keeps the 0.3 s tone from ending by itself, so only a stop call can change the
    // results below.
    const int first = audio().playEffect(file("beep.wav"), true);
    const int second = audio().playEffect(file("beep.wav"), true, 1.5f, -0.5f, 0.5f);
    ASSERT_NE(first, AudioEngine::INVALID_EFFECT_ID);
    ASSERT_NE(second, AudioEngine::INVALID_EFFECT_ID);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));

    audio().stopEffect(first);
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));

    // A stale id must not stop the effect that took over its channel.
    const int third = audio().playEffect(file("beep.wav"), true);
    audio().stopEffect(first);
    audio().stopEffect(AudioEngine::INVALID_EFFECT_ID);
    EXPECT_TRUE(audio().isEffectPlaying(third));

    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(second));
    EXPECT_FALSE(audio().isEffectPlaying(third));
}

TEST_F(AudioEngineTest, ManyLoopingEffectsAtOnceAllGetChannels) {
    std::vector<int> ids;
    ids.reserve(40);
    // Looping effects never free their channel, so all 40 have to hold one at the same time.
    for (int i = 0; i < 40; ++i) {
        ids.push_back(audio().playEffect(file("beep.wav"), true));
    }
    for (int id : ids) {
        EXPECT_TRUE(audio().isEffectPlaying(id)) << id;
    }
}

TEST_F(AudioEngineTest, MissingOrUndecodableFilesPlayNothingAndAreLoggedOnce) {
    struct Case {
        const char* name;
        bool exists;
    };
    for (const Case& c : {Case{"nowhere.wav", false}, Case{"broken.wav", true}, Case{"", false}}) {
        SCOPED_TRACE(c.name);
        // An empty name stays an empty path; passing it through file() would give the folder
        // instead.
        const std::string path = *c.name ? file(c.name) : std::string();
        m_log.clear();
        m_recorder.clear();
        EXPECT_EQ(audio().playEffect(path), AudioEngine::INVALID_EFFECT_ID);
        EXPECT_EQ(audio().playEffect(path, true), AudioEngine::INVALID_EFFECT_ID);
        audio().preloadEffect(path);
        audio().playBackgroundMusic(path, true);
        // Four requests for the same bad path share one log line, yet each is recorded as an event
        // that did not play.
        EXPECT_EQ(m_log.size(), 1u);
        ASSERT_EQ(m_recorder.getEvents().size(), 4u);
        for (const AudioEvent& event : m_recorder.getEvents()) {
            EXPECT_FALSE(event.played);
            EXPECT_EQ(event.file, path);
        }
    }
    // Earlier failures must not keep a good file from playing.
    EXPECT_NE(audio().playEffect(file("beep.wav")), AudioEngine::INVALID_EFFECT_ID);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndRecordedWithEachRequest) {
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);

    audio().playBackgroundMusic(file("beep.wav"), true);
    audio().setBackgroundMusicVolume(0.2f);
    audio().setEffectsVolume(0.0f);
    audio().playEffect(file("beep.wav"), false, 1.0f, 0.25f, 0.5f);

    const AudioEvent* music = m_recorder.getLastMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->played);
    EXPECT_TRUE(music->loop);
    // The effect was requested last, so it is the last event. It counts as played even at an
    // effects volume of zero, and it carries both volumes as they were at the time of the request.
    const AudioEvent& effect = m_recorder.getEvents().back();
    EXPECT_EQ(effect.type, AudioEvent::Type::EffectPlayed);
    EXPECT_TRUE(effect.played);
    EXPECT_FALSE(effect.loop);
    EXPECT_FLOAT_EQ(effect.pan, 0.25f);
    EXPECT_FLOAT_EQ(effect.gain, 0.5f);
    EXPECT_FLOAT_EQ(effect.musicVolume, 0.2f);
    EXPECT_FLOAT_EQ(effect.effectsVolume, 0.0f);
    // The same file appears twice, once as music and once as an effect.
    EXPECT_EQ(m_recorder.getPlayedFiles(), (std::vector<std::string>{file("beep.wav"), file("beep.wav")}));

    struct Case {
        float set;
        float expected;
    };
    // NaN passes ordinary less-than and greater-than checks, so it is listed as its own case and
    // must end up as 0.
    for (const Case& c : {Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.75f, 0.75f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        audio().setBackgroundMusicVolume(c.set);
        audio().setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.expected) << c.set;
    }
}

TEST_F(AudioEngineTest, MusicControlsAreRecordedInOrder) {
    audio().playBackgroundMusic(file("beep.wav"), false);
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().stopBackgroundMusic();
    std::vector<AudioEvent::Type> types;
    for (const AudioEvent& event : m_recorder.getEvents()) {
        types.push_back(event.type);
    }
    EXPECT_EQ(types, (std::vector<AudioEvent::Type>{AudioEvent::Type::MusicPlayed, AudioEvent::Type::MusicPaused,
                                                    AudioEvent::Type::MusicResumed, AudioEvent::Type::MusicStopped}));
    EXPECT_EQ(m_recorder.countPlays(file("beep.wav")), 1);
}

TEST_F(AudioEngineTest, WithoutASoundDeviceTheSilentBackendTakesOverWithOneLogLine) {
    // SetUp has already started an engine, so it has to go before another driver can be tried.
    AudioEngine::shutDown();
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    m_log.clear();
    AudioEngine::startUp();
    // Put back right after startUp, before any check can end the test early, so that later tests
    // get the dummy driver again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    EXPECT_NE(dynamic_cast<NullAudioEngine*>(&audio()), nullptr);
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_EQ(logLinesMentioning("no sound device"), 1);

    // The silent backend hands out a valid id for a file that exists but never reports it as
    // playing. A missing file still fails as it does with the mixer.
    const int id = audio().playEffect(file("beep.wav"));
    EXPECT_NE(id, AudioEngine::INVALID_EFFECT_ID);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    EXPECT_EQ(audio().playEffect(file("nowhere.wav")), AudioEngine::INVALID_EFFECT_ID);
    audio().setBackgroundMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.2f);
    // The failed request for nowhere.wav does not add to the plays of beep.wav.
    EXPECT_EQ(m_recorder.countPlays(file("beep.wav")), 1);
}

}  // namespace
}  // namespace eng

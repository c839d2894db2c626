#include "engine/audio/sdl_mixer/SdlMixerAudio.h"

#include "engine/audio/sdl_mixer/PitchShift.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace eng {

namespace {

constexpr int SAMPLE_RATE = 44100;  // Hz
constexpr int CHANNELS = 2;
constexpr int FIRST_MIXING_CHANNELS = 16;
// Busy games seldom hold more than a dozen effects at once; the limit only stops a runaway loop from eating memory.
constexpr int MAX_MIXING_CHANNELS = 256;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// A chunk played faster or slower: the mixer has no pitch control, so the samples are resampled once and kept.
struct PitchedChunk {
    std::vector<int16_t> samples;
    ChunkPtr chunk;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlMixerAudioEngine final : public AudioEngine {
public:
    SdlMixerAudioEngine() {
        Mix_AllocateChannels(FIRST_MIXING_CHANNELS);
        m_channelIds.assign(FIRST_MIXING_CHANNELS, INVALID_EFFECT_ID);
        m_channelGains.assign(FIRST_MIXING_CHANNELS, 1.0f);
    }

    ~SdlMixerAudioEngine() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        m_music.reset();
        m_pitched.clear();
        m_chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    bool startMusic(const std::string& path, bool loop, std::string& error) override {
        Mix_HaltMusic();
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music) {
            error = Mix_GetError();
            return false;
        }
        Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
        // The mixer reads 1 as "once" and -1 as "forever".
        if (Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0) {
            error = Mix_GetError();
            m_music.reset();
            return false;
        }
        return true;
    }

    void stopMusic() override {
        Mix_HaltMusic();
        m_music.reset();
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void applyMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    bool startEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain,
                     std::string& error) override {
        Mix_Chunk* chunk = chunkFor(path, pitch, error);
        if (!chunk) {
            return false;
        }
        const int channel = playOnFreeChannel(chunk, loop);
        if (channel < 0) {
            error = Mix_GetError();
            return false;
        }
        m_channelIds[channel] = id;
        m_channelGains[channel] = gain;
        Mix_Volume(channel, mixerVolume(gain * getEffectsVolume()));
        // Full on both sides removes the panning effect, so a reused channel never keeps an old pan.
        const auto left = static_cast<Uint8>(std::lround(255.0f * (pan > 0.0f ? 1.0f - pan : 1.0f)));
        const auto right = static_cast<Uint8>(std::lround(255.0f * (pan < 0.0f ? 1.0f + pan : 1.0f)));
        Mix_SetPanning(channel, left, right);
        return true;
    }

    void stopEffectById(int id) override {
        for (size_t channel = 0; channel < m_channelIds.size(); ++channel) {
            if (m_channelIds[channel] == id) {
                Mix_HaltChannel(static_cast<int>(channel));
                m_channelIds[channel] = INVALID_EFFECT_ID;
            }
        }
    }

    void stopEveryEffect() override {
        Mix_HaltChannel(-1);
        m_channelIds.assign(m_channelIds.size(), INVALID_EFFECT_ID);
    }

    void applyEffectsVolume(float volume) override {
        for (size_t channel = 0; channel < m_channelGains.size(); ++channel) {
            Mix_Volume(static_cast<int>(channel), mixerVolume(m_channelGains[channel] * volume));
        }
    }

    bool loadEffect(const std::string& path, std::string& error) override { return chunkFor(path, 1.0f, error); }

    bool isPlaying(int id) const override {
        for (size_t channel = 0; channel < m_channelIds.size(); ++channel) {
            if (m_channelIds[channel] == id) {
                return Mix_Playing(static_cast<int>(channel)) != 0;
            }
        }
        return false;
    }

    Mix_Chunk* chunkFor(const std::string& path, float pitch, std::string& error) {
        auto found = m_chunks.find(path);
        if (found == m_chunks.end()) {
            ChunkPtr loaded(Mix_LoadWAV(path.c_str()));
            if (!loaded) {
                error = Mix_GetError();
                return nullptr;
            }
            found = m_chunks.emplace(path, std::move(loaded)).first;
        }
        // Pitches are kept to the hundredth so that a slowly changing pitch cannot fill memory with copies.
        const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
        if (hundredths == 100) {
            return found->second.get();
        }
        const auto key = std::make_pair(path, hundredths);
        auto pitched = m_pitched.find(key);
        if (pitched == m_pitched.end()) {
            const Mix_Chunk& original = *found->second;
            const size_t frames = original.alen / (sizeof(int16_t) * CHANNELS);
            PitchedChunk copy;
            copy.samples = pitchShift(reinterpret_cast<const int16_t*>(original.abuf), frames, CHANNELS,
                                      static_cast<float>(hundredths) / 100.0f);
            copy.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                               static_cast<Uint32>(copy.samples.size() * sizeof(int16_t))));
            if (!copy.chunk) {
                error = Mix_GetError();
                return nullptr;
            }
            copy.chunk->volume = original.volume;
            pitched = m_pitched.emplace(key, std::move(copy)).first;
        }
        return pitched->second.chunk.get();
    }

    // Plays on a free channel, adding channels when every one is busy.
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
        const int loops = loop ? -1 : 0;
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0 && m_channelIds.size() * 2 <= MAX_MIXING_CHANNELS) {
            const size_t count = m_channelIds.size() * 2;
            Mix_AllocateChannels(static_cast<int>(count));
            m_channelIds.resize(count, INVALID_EFFECT_ID);
            m_channelGains.resize(count, 1.0f);
            channel = Mix_PlayChannel(-1, chunk, loops);
        }
        return channel;
    }

    MusicPtr m_music;
    std::map<std::string, ChunkPtr> m_chunks;
    std::map<std::pair<std::string, int>, PitchedChunk> m_pitched;
    // Which effect each mixing channel plays (or last played), and its gain 0..1.
    std::vector<int> m_channelIds;
    std::vector<float> m_channelGains;
};

}  // namespace

std::unique_ptr<AudioEngine> openSdlMixerAudio(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    // Missing decoders are not fatal: WAV always works and a file of another kind reports its own failure.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // No format changes are allowed: SDL converts, so every chunk is 16-bit stereo, which the pitch shift relies on.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, 1024, nullptr, 0) != 0) {
        reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlMixerAudioEngine>();
}

}  // namespace eng

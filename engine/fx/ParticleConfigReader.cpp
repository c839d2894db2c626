/*
 * Turns a particle description held in a plist dictionary into a ParticleConfig. readFile() parses
 * the file and passes its root map to read(), which looks up every value through one Keys object,
 * so each lookup shares the same fallback and logging rules. read() settles the mode, the counts
 * and the timing first, because the emission rate may be derived from the particle count and the
 * life, and the mode decides which movement keys are read. Numbers from the map are checked for
 * being finite before any range test or conversion relies on them.
 */
#include "engine/fx/ParticleConfigReader.h"

#include "engine/assets/PlistReader.h"
#include "engine/core/Log.h"
#include "engine/fx/TextureImageData.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The game's busiest system has a few hundred places; a file asking for millions would reserve gigabytes.
constexpr float kMaxParticles = 10000.0f;
// Far above any burst the eye can follow, and low enough that a frame's births stay a small count.
constexpr float kMaxEmissionRate = 100000.0f;

// Walks one description; remembers the file name so every complaint can say where it comes from.
class Keys final {
public:
    // Only references are kept, so the map and the file name must outlive this object. read()
    // meets this by creating it as a local beside its own arguments.
    Keys(const ValueMap& root, const std::string& fileName) : m_root(root), m_fileName(fileName) {}

    // The pointer leads into the caller's map and is null for an absent key, which lets callers
    // tell a missing key from one that holds zero.
    const Value* find(const char* key) const {
        const auto it = m_root.find(key);
        return it == m_root.end() ? nullptr : &it->second;
    }

    // A key the system cannot do without: its absence is logged.
    float required(const char* key, float fallback, const char* expectation) const {
        const Value* value = find(key);
        if (value == nullptr) {
            complain(key, expectation, fallback);
            return fallback;
        }
        // The value itself may still be infinite or not a number, so a key that is present can end
        // up at the fallback too, with its own log line.
        return finite(key, value->asFloat(fallback), fallback);
    }

    // Editors leave out keys that do not apply (variances, the other mode's keys): they read as zero.
    float optional(const char* key, float fallback = 0.0f) const {
        const Value* value = find(key);
        // The fallback is returned unchecked when the key is absent, so a caller that computes its
        // fallback has to bound the result itself, as read() does with the emission rate.
        return value == nullptr ? fallback : finite(key, value->asFloat(fallback), fallback);
    }

    // An infinite or not-a-number value (or one too large for a float) would poison every particle's sums.
    float finite(const char* key, float number, float fallback) const {
        if (std::isfinite(number)) {
            return number;
        }
        complain(key, "a finite number", fallback);
        return fallback;
    }

    // Builds four key names from one prefix: "startColor" reads startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha. A missing channel reads as zero, alpha included, and
    // values are not limited to 0..1 here; the emitter clamps them at birth.
    Color4F color(const char* prefix) const {
        const std::string p(prefix);
        return {optional((p + "Red").c_str()), optional((p + "Green").c_str()), optional((p + "Blue").c_str()),
                optional((p + "Alpha").c_str())};
    }

    std::string string(const char* key) const {
        const Value* value = find(key);
        return value == nullptr ? std::string() : value->asString();
    }

    // Logs only. The caller must apply the fallback itself, and the number passed here should be
    // the one it then uses, or the log would mislead.
    void complain(const char* key, const char* expectation, float fallback) const {
        log("%s: key \"%s\": expected %s; using %g", m_fileName.c_str(), key, expectation,
            static_cast<double>(fallback));
    }

    const std::string& fileName() const { return m_fileName; }

private:
    const ValueMap& m_root;
    const std::string& m_fileName;
};

// An absent key takes the fallback silently, while a number that names no known factor takes it
// with a log line.
BlendFactor blendFactor(const Keys& keys, const char* key, BlendFactor fallback) {
    const Value* value = keys.find(key);
    if (value == nullptr) {
        return fallback;
    }
    // The default of -1 is none of the codes the message below lists.
    if (const auto factor = blendFactorFromCode(value->asInt(-1))) {
        return *factor;
    }
    // The enum's own number is printed, so the log shows the fallback in the same GL codes the
    // file uses. These small integers survive the conversion to float exactly.
    keys.complain(key, "a GL blend factor number (0, 1 or 768..775)",
                  static_cast<float>(static_cast<std::uint32_t>(fallback)));
    return fallback;
}

void readGravityMode(const Keys& keys, ParticleConfig& c) {
    c.gravity = {keys.optional("gravityx"), keys.optional("gravityy")};
    c.speed = keys.optional("speed");
    c.speedVariance = keys.optional("speedVariance");
    c.radialAcceleration = keys.optional("radialAcceleration");
    // Two spellings of the key are accepted. The inner call runs first and its result becomes the
    // fallback of the outer one, so the short spelling wins when both are present and zero remains
    // when neither is.
    c.radialAccelerationVariance = keys.optional("radialAccelVariance", keys.optional("radialAccelerationVariance"));
    c.tangentialAcceleration = keys.optional("tangentialAcceleration");
    c.tangentialAccelerationVariance =
        keys.optional("tangentialAccelVariance", keys.optional("tangentialAccelerationVariance"));
}

// The particle travels from maxRadius to minRadius over its life, whichever is larger; nothing
// here requires the start to be the outer one.
void readRadialMode(const Keys& keys, ParticleConfig& c) {
    c.startRadius = keys.optional("maxRadius");
    c.startRadiusVariance = keys.optional("maxRadiusVariance");
    c.endRadius = keys.optional("minRadius");
    c.endRadiusVariance = keys.optional("minRadiusVariance");
    c.rotatePerSecond = keys.optional("rotatePerSecond");
    c.rotatePerSecondVariance = keys.optional("rotatePerSecondVariance");
}

// Keeps both the file name and the decoded image when the file gives both; the choice between them
// is made when the node loads its texture. Embedded data that fails to decode is dropped, and the
// description stays usable.
void readTexture(const Keys& keys, ParticleConfig& c) {
    c.textureFileName = keys.string("textureFileName");
    const std::string embedded = keys.string("textureImageData");
    if (!embedded.empty()) {
        if (auto image = decodeTextureImageData(embedded)) {
            c.textureImageData = std::move(*image);
        } else {
            log("%s: key \"textureImageData\": expected base64 of a gzip-compressed image; ignoring it",
                keys.fileName().c_str());
        }
    }
    if (c.textureFileName.empty() && c.textureImageData.empty()) {
        log("%s: key \"textureFileName\": expected an image file name or embedded image data; drawing plain squares",
            keys.fileName().c_str());
    }
}

}  // namespace

std::optional<ParticleConfig> ParticleConfigReader::readFile(const std::string& fileName) {
    const Value root = PlistReader::readFile(fileName);
    if (root.getType() != Value::Type::Map) {
        // The plist reader has already named a missing or malformed file.
        if (!root.isNull()) {
            // A null root was logged by the plist reader, so this line is reserved for a plist
            // that parsed but has, say, an array at its top.
            log("%s: expected a dict of particle keys at the top; no particles", fileName.c_str());
        }
        return std::nullopt;
    }
    return read(root.asValueMap(), fileName);
}

ParticleConfig ParticleConfigReader::read(const ValueMap& root, const std::string& fileName) {
    const Keys keys(root, fileName);
    ParticleConfig c;

    // Truncation makes 1.7 count as mode 1 and 0.4 as mode 0, while 2 is reported and falls back
    // to gravity.
    const float mode = std::trunc(keys.optional("emitterType"));
    if (mode != 0.0f && mode != 1.0f) {
        keys.complain("emitterType", "0 (gravity) or 1 (radial)", 0.0f);
    }
    c.emitterMode = mode == 1.0f ? EmitterMode::Radial : EmitterMode::Gravity;

    const float maxParticles = keys.required("maxParticles", 0.0f, "a particle count");
    if (maxParticles < 0.0f) {
        keys.complain("maxParticles", "a count of at least 0", 0.0f);
    } else if (maxParticles > kMaxParticles) {
        // The limit is spelled out in the text, so it has to change together with kMaxParticles.
        keys.complain("maxParticles", "a count of at most 10000", kMaxParticles);
    }
    // Clamping comes before the cast because converting a float beyond the range of int is
    // undefined. A fraction is cut off: 20.9 gives 20 places.
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, kMaxParticles));
    c.duration = keys.optional("duration", ParticleConfig::kEndless);
    // Every negative duration means endless, so -0.5 is stored as kEndless. Zero is kept and is a
    // real, very short duration.
    if (c.duration < 0.0f) {
        c.duration = ParticleConfig::kEndless;
    }
    c.life = keys.required("particleLifespan", 0.0f, "seconds of particle life");
    c.lifeVariance = keys.optional("particleLifespanVariance");
    if (c.life < 0.0f) {
        keys.complain("particleLifespan", "seconds of at least 0", 0.0f);
        c.life = 0.0f;
    }
    // Without a rate of its own a system keeps its pool full: as many births per second as it has places per life.
    const float derivedRate = c.life > 0.0f ? static_cast<float>(c.maxParticles) / c.life : 0.0f;
    // With 250 places and a life of 2.5 seconds the derived rate is 100 per second. A zero life
    // derives zero, which avoids the division. A tiny life can derive a huge rate, which the clamp
    // below limits just like one from the file.
    const float emissionRate = keys.optional("emissionRate", derivedRate);
    if (emissionRate > kMaxEmissionRate) {
        keys.complain("emissionRate", "at most 100000 particles per second", kMaxEmissionRate);
    }
    // A negative rate becomes zero without a log line.
    c.emissionRate = std::clamp(emissionRate, 0.0f, kMaxEmissionRate);

    c.angle = keys.optional("angle");
    c.angleVariance = keys.optional("angleVariance");
    c.sourcePosition = {keys.optional("sourcePositionx"), keys.optional("sourcePositiony")};
    c.sourcePositionVariance = {keys.optional("sourcePositionVariancex"), keys.optional("sourcePositionVariancey")};

    c.startSize = keys.optional("startParticleSize");
    c.startSizeVariance = keys.optional("startParticleSizeVariance");
    // The fallback is the marker -1 and not zero: without this key particles keep their size,
    // whereas zero would shrink them to nothing.
    c.finishSize = keys.optional("finishParticleSize", ParticleConfig::kSameAsStart);
    c.finishSizeVariance = keys.optional("finishParticleSizeVariance");

    c.startColor = keys.color("startColor");
    c.startColorVariance = keys.color("startColorVariance");
    c.finishColor = keys.color("finishColor");
    c.finishColorVariance = keys.color("finishColorVariance");

    c.startSpin = keys.optional("rotationStart");
    c.startSpinVariance = keys.optional("rotationStartVariance");
    c.endSpin = keys.optional("rotationEnd");
    c.endSpinVariance = keys.optional("rotationEndVariance");

    // Only the chosen mode's keys are read. The other mode's members keep their zero defaults,
    // even if the file carries values for them.
    if (c.emitterMode == EmitterMode::Gravity) {
        readGravityMode(keys, c);
    } else {
        readRadialMode(keys, c);
    }

    c.blend.src = blendFactor(keys, "blendFuncSource", BlendFactor::One);
    c.blend.dst = blendFactor(keys, "blendFuncDestination", BlendFactor::OneMinusSrcAlpha);
    readTexture(keys, c);
    return c;
}

}  // namespace eng

/*
 * These tests check how a map of particle settings, built by hand or parsed from property list
 * text, becomes a ParticleConfig, and how an image embedded as base64 text is decoded. One shared
 * description supplies the valid values; the later tests copy it and change single keys, so a
 * failure points at the key that was changed. Log output is captured per test, because a bad value
 * is reported through the log and replaced rather than thrown. The same small byte pattern stands
 * in for a texture, compressed by the shared helper and compared byte for byte after decoding.
 */
#include "engine/fx/ParticleConfigReader.h"

#include "engine/assets/PlistReader.h"

#include "engine/core/Log.h"
#include "engine/fx/TextureImageData.h"
#include "tests/engine/fx/TextureImageDataEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Value;
using eng::ValueMap;

using eng::test::base64;
using eng::test::compress;

// Returns 308 bytes: the 8-byte PNG signature, then 300 bytes of i * 7 cut to 8 bits. The cut
// wraps for the first time at i = 37, where 259 becomes 3. As 7 shares no factor with 256, the
// first 256 of them take each byte value once. There is no picture behind the signature, so the
// result suits comparisons of bytes and not a PNG decoder.
std::vector<std::uint8_t> fakeImage() {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 300; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return bytes;
}

// Collects log lines for as long as the object lives. The sink holds a pointer to this object, so
// the destructor has to replace it before the string goes away. It installs an empty sink and does
// not bring back an earlier one, so captures are used one at a time.
class LogCapture {
public:
    LogCapture() {
        eng::setLogSink([this](const std::string& line) { lines += line + "\n"; });
    }
    ~LogCapture() { eng::setLogSink({}); }
    std::string lines;
};

// The same image comes back from three wrappings: gzip (15 + 16), zlib (15) and no compression, so
// the decoder has to tell them apart by the bytes themselves. The plain form is 412 base64
// characters with one padding sign and a line break after the first 64, which the decoder has to
// skip.
TEST(TextureImageData, DecodesGzipZlibAndPlainImagesAndRejectsBrokenText) {
    const auto image = fakeImage();
    EXPECT_EQ(eng::decodeTextureImageData(base64(compress(image, 15 + 16))), image);
    EXPECT_EQ(eng::decodeTextureImageData(base64(compress(image, 15))), image);
    EXPECT_EQ(eng::decodeTextureImageData(base64(image)), image);

    EXPECT_FALSE(eng::decodeTextureImageData("not*base64"));
    EXPECT_FALSE(eng::decodeTextureImageData(""));
    auto gzip = compress(image, 15 + 16);
    // Half a gzip stream is still valid base64, so this reaches the inflating step and fails there
    // because the stream has no end, unlike the two text failures above.
    gzip.resize(gzip.size() / 2);
    EXPECT_FALSE(eng::decodeTextureImageData(base64(gzip)));
}

// Pins the limit from both sides: exactly kMaxTextureImageBytes is accepted and one byte more is
// refused. The limit applies to the inflated size, since zeros shrink to a tiny stream whose own
// length says nothing about what comes out.
TEST(TextureImageData, AStreamInflatingPastTheLimitIsRefused) {
    const std::vector<std::uint8_t> atLimit(eng::kMaxTextureImageBytes, 0);
    EXPECT_EQ(eng::decodeTextureImageData(base64(compress(atLimit, 15 + 16)))->size(), atLimit.size());
    const std::vector<std::uint8_t> bomb(eng::kMaxTextureImageBytes + 1, 0);
    EXPECT_FALSE(eng::decodeTextureImageData(base64(compress(bomb, 15 + 16))));
}

// The valid gravity-mode description the other tests start from. It leaves out emissionRate, so
// that the reader has to derive it, and several colour and variance keys, so that the reader's
// silence about optional keys is tested too. It is returned by value, so a test may edit its copy
// freely.
ValueMap gravityDescription() {
    return ValueMap{
        {"emitterType", Value(0)},
        {"maxParticles", Value(120)},
        {"duration", Value(-1.0)},
        {"particleLifespan", Value(1.5)},
        {"particleLifespanVariance", Value(0.25)},
        {"angle", Value(90.0)},
        {"angleVariance", Value(20.0)},
        {"speed", Value(150.0)},
        {"speedVariance", Value(30.0)},
        {"gravityx", Value(5.0)},
        {"gravityy", Value(-300.0)},
        {"radialAcceleration", Value(10.0)},
        {"radialAccelVariance", Value(2.0)},
        {"tangentialAcceleration", Value(-4.0)},
        {"tangentialAccelVariance", Value(1.0)},
        {"startParticleSize", Value(32.0)},
        {"startParticleSizeVariance", Value(4.0)},
        {"finishParticleSize", Value(-1.0)},
        {"startColorRed", Value(1.0)},
        {"startColorGreen", Value(0.5)},
        {"startColorBlue", Value(0.25)},
        {"startColorAlpha", Value(1.0)},
        {"startColorVarianceAlpha", Value(0.1)},
        {"finishColorRed", Value(0.0)},
        {"finishColorAlpha", Value(0.0)},
        {"rotationStart", Value(15.0)},
        {"rotationEndVariance", Value(45.0)},
        {"sourcePositionx", Value(160.0)},
        {"sourcePositiony", Value(240.0)},
        {"sourcePositionVariancex", Value(12.0)},
        {"sourcePositionVariancey", Value(3.0)},
        {"blendFuncSource", Value(770)},
        {"blendFuncDestination", Value(1)},
        {"textureFileName", Value("spark.png")},
    };
}

TEST(ParticleConfigReader, ReadsEveryGravityKey) {
    LogCapture log;
    const auto c = eng::ParticleConfigReader::read(gravityDescription(), "fountain.plist");
    EXPECT_EQ(c.emitterMode, eng::EmitterMode::Gravity);
    EXPECT_EQ(c.maxParticles, 120);
    // The -1.0 in the description is a marker and not a length of time; it has to arrive as the
    // endless constant.
    EXPECT_EQ(c.duration, eng::ParticleConfig::kEndless);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.25f);
    EXPECT_FLOAT_EQ(c.emissionRate, 80.0f);  // derived: 120 places per 1.5 s of life
    EXPECT_FLOAT_EQ(c.angle, 90.0f);
    EXPECT_FLOAT_EQ(c.angleVariance, 20.0f);
    EXPECT_FLOAT_EQ(c.speed, 150.0f);
    EXPECT_FLOAT_EQ(c.speedVariance, 30.0f);
    EXPECT_FLOAT_EQ(c.gravity.x, 5.0f);
    EXPECT_FLOAT_EQ(c.gravity.y, -300.0f);
    EXPECT_FLOAT_EQ(c.radialAcceleration, 10.0f);
    EXPECT_FLOAT_EQ(c.radialAccelerationVariance, 2.0f);
    EXPECT_FLOAT_EQ(c.tangentialAcceleration, -4.0f);
    EXPECT_FLOAT_EQ(c.tangentialAccelerationVariance, 1.0f);
    EXPECT_FLOAT_EQ(c.startSize, 32.0f);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 4.0f);
    // Here too -1 is a marker: the particle keeps its start size, and no negative size reaches the
    // emitter.
    EXPECT_EQ(c.finishSize, eng::ParticleConfig::kSameAsStart);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.startColor.b, 0.25f);
    EXPECT_FLOAT_EQ(c.startColorVariance.a, 0.1f);
    EXPECT_FLOAT_EQ(c.finishColor.a, 0.0f);
    EXPECT_FLOAT_EQ(c.startSpin, 15.0f);
    EXPECT_FLOAT_EQ(c.endSpinVariance, 45.0f);
    EXPECT_FLOAT_EQ(c.sourcePosition.x, 160.0f);
    EXPECT_FLOAT_EQ(c.sourcePosition.y, 240.0f);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.x, 12.0f);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.y, 3.0f);
    // The two blend numbers are read as a pair: 770 with 1 has to give the additive blend.
    EXPECT_EQ(c.blend, eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(c.textureFileName, "spark.png");
    EXPECT_TRUE(c.textureImageData.empty());
    // An empty log shows that absent optional keys, such as finishColorGreen or emissionRate,
    // count as normal and not as bad input.
    EXPECT_EQ(log.lines, "");
}

// Switches the shared description to radial mode and adds the keys it lacks. maxRadius becomes the
// start radius and minRadius the end radius, so these particles travel inwards from 200 to 10.
TEST(ParticleConfigReader, ReadsRadialKeysAnExplicitRateAndEmbeddedTexture) {
    ValueMap d = gravityDescription();
    d["emitterType"] = Value(1);
    d["duration"] = Value(2.5);
    // An explicit rate wins over the derived one, which would be 120 / 1.5 = 80 with the values
    // left in the map.
    d["emissionRate"] = Value(33.0);
    d["maxRadius"] = Value(200.0);
    d["maxRadiusVariance"] = Value(20.0);
    d["minRadius"] = Value(10.0);
    d["minRadiusVariance"] = Value(1.0);
    d["rotatePerSecond"] = Value(180.0);
    d["rotatePerSecondVariance"] = Value(18.0);
    d["finishParticleSize"] = Value(8.0);
    d["finishParticleSizeVariance"] = Value(2.0);
    // The map still names spark.png as well, so this also covers a description that carries both a
    // file name and embedded data.
    d["textureImageData"] = Value(base64(compress(fakeImage(), 15 + 16)));

    const auto c = eng::ParticleConfigReader::read(d, "ring.plist");
    EXPECT_EQ(c.emitterMode, eng::EmitterMode::Radial);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_FLOAT_EQ(c.emissionRate, 33.0f);
    EXPECT_FLOAT_EQ(c.startRadius, 200.0f);
    EXPECT_FLOAT_EQ(c.startRadiusVariance, 20.0f);
    EXPECT_FLOAT_EQ(c.endRadius, 10.0f);
    EXPECT_FLOAT_EQ(c.endRadiusVariance, 1.0f);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 180.0f);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVariance, 18.0f);
    EXPECT_FLOAT_EQ(c.finishSize, 8.0f);
    EXPECT_FLOAT_EQ(c.finishSizeVariance, 2.0f);
    EXPECT_EQ(c.textureImageData, fakeImage());
}

// Breaks one key per case and checks two things: the log names the key and what was expected, and
// the resulting config stays within bounds that an emitter can work with.
TEST(ParticleConfigReader, BadValuesAreLoggedWithFileAndKeyAndGetSafeDefaults) {
    struct Case {
        const char* key;
        Value value;  // a null value removes the key
        const char* logged;
    };
    // The logged text is matched as a part of the log, so only the first case spells out the file
    // name and the others start at the key. Two cases for the same key can differ in the reason
    // alone: a missing maxParticles gives 0, while 20000000 is cut to 10000.
    const Case cases[] = {
        {"maxParticles", Value(), "burst.plist: key \"maxParticles\": expected a particle count; using 0"},
        {"maxParticles", Value(-3), "key \"maxParticles\": expected a count of at least 0"},
        {"particleLifespan", Value(), "key \"particleLifespan\": expected seconds of particle life"},
        {"emitterType", Value(4), "key \"emitterType\": expected 0 (gravity) or 1 (radial)"},
        {"blendFuncSource", Value(5000), "key \"blendFuncSource\": expected a GL blend factor"},
        {"textureImageData", Value("%%%"), "key \"textureImageData\": expected base64"},
        // Out of range: once an out-of-range float-to-int conversion, or a reservation of gigabytes.
        {"emitterType", Value(1e39), "key \"emitterType\": expected a finite number"},
        {"maxParticles", Value(20000000), "key \"maxParticles\": expected a count of at most 10000; using 10000"},
        {"maxParticles", Value(2000000000), "key \"maxParticles\": expected a count of at most 10000"},
        {"maxParticles", Value(1e12), "key \"maxParticles\": expected a count of at most 10000"},
        {"speed", Value(1e300), "key \"speed\": expected a finite number; using 0"},
        {"emissionRate", Value(1e30), "key \"emissionRate\": expected at most 100000 particles per second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ValueMap d = gravityDescription();
        if (c.value.isNull()) {
            d.erase(c.key);
        } else {
            d[c.key] = c.value;
        }
        // Created inside the loop so that each case sees its own messages; a shared capture could
        // let an earlier case satisfy a later one.
        LogCapture log;
        const auto config = eng::ParticleConfigReader::read(d, "burst.plist");
        EXPECT_NE(log.lines.find(c.logged), std::string::npos) << log.lines;
        EXPECT_GE(config.maxParticles, 0);
        EXPECT_LE(config.maxParticles, 10000);
        // This bound matters for derived rates too: 20000000 particles over 1.5 seconds would be
        // about 13 million per second if the count were used uncut.
        EXPECT_LE(config.emissionRate, 100000.0f);
        EXPECT_GE(config.life, 0.0f);
        EXPECT_GE(config.emissionRate, 0.0f);
        // No case touches blendFuncDestination, so it has to survive; a bad source factor must not
        // discard its valid partner.
        EXPECT_EQ(config.blend.dst, eng::BlendFactor::One);
    }
}

// Runs the whole path from XML text to config. The number types are mixed on purpose: emitterType
// is a real and particleLifespan a string, and both still have to convert. The rate is derived
// again, 40 / 2 = 20 per second.
TEST(ParticleConfigReader, ReadsAPropertyListAsEditorsWriteIt) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>emitterType</key><real>1</real>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><string>2</string>
  <key>maxRadius</key><real>64.5</real>
  <key>blendFuncSource</key><integer>1</integer>
  <key>blendFuncDestination</key><integer>771</integer>
  <key>textureFileName</key><string>star.png</string>
  <key>textureImageData</key><string>)" +
                            base64(compress(fakeImage(), 15 + 16)) + R"(</string>
</dict>
</plist>)";
    const eng::Value root = eng::PlistReader::parse(xml, "star.plist");
    const auto c = eng::ParticleConfigReader::read(root.asValueMap(), "star.plist");
    EXPECT_EQ(c.emitterMode, eng::EmitterMode::Radial);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.life, 2.0f);
    EXPECT_FLOAT_EQ(c.emissionRate, 20.0f);
    EXPECT_FLOAT_EQ(c.startRadius, 64.5f);
    EXPECT_EQ(c.blend, eng::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(c.textureFileName, "star.png");
    EXPECT_EQ(c.textureImageData, fakeImage());
}

// A file that cannot be read gives an empty result instead of a default config, so callers can
// tell the two apart, and the log names the file.
TEST(ParticleConfigReader, AMissingFileGivesNothing) {
    LogCapture log;
    EXPECT_FALSE(eng::ParticleConfigReader::readFile("no_such_particles.plist"));
    EXPECT_NE(log.lines.find("no_such_particles.plist"), std::string::npos);
}

}  // namespace

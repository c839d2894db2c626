/*
 * Builds shader programs from files and from strings, draws sprites with them and reads the screen
 * back to see which colours arrived. The two drawing tests share one shader pair, whose colour
 * comes from two integer uniforms while the texture supplies only alpha. Uniform values pass
 * through a GLProgramState, which belongs either to the program, and so to its sprites together,
 * or to a single node. The last test covers builds that fail, which give null and leave a log
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Draws a node's texels in (u_color_red, 0, u_color_blue) / 255 with the texture's alpha as coverage.
constexpr const char* kSolidVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
}
)";

// The colour is multiplied by alpha, so the output is premultiplied: u_color_red = 255 over an
// opaque texel gives (1, 0, 0, 1).
constexpr const char* kSolidFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
    float alpha = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = vec4(float(u_color_red) / 255.0 * alpha, 0.0, float(u_color_blue) / 255.0 * alpha, alpha);
}
)";

using ProgramRenderTest = RenderFixture;

TEST_F(ProgramRenderTest, AProgramFromFilesWithIntUniformsColoursASprite) {
    writeFile("Solid.vsh", kSolidVertex);
    writeFile("Solid.fsh", kSolidFragment);
    GLProgram* program = GLProgram::createWithFilenames("Solid.vsh", "Solid.fsh");
    ASSERT_NE(program, nullptr);
    // OpenGL applies attribute bindings at the next link, so these three calls have to come before
    // link().
    program->bindAttribLocation(GLProgram::ATTRIBUTE_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    ASSERT_TRUE(program->link());

    // The shader's green output is fixed at 0, so these green texels cannot show while it is in
    // use. Green at the end of the test therefore proves that the standard program is back.
    Sprite* first = Sprite::createWithTexture(Texture2D::createWithImage(solidImage(20, 20, {0, 255, 0, 255})));
    first->setPosition(Vec2(100.0f, 100.0f));
    Sprite* second = Sprite::createWithTexture(first->getTexture());
    second->setPosition(Vec2(200.0f, 100.0f));
    first->setGLProgram(program);
    second->setGLProgram(program);
    scene().addChild(first);
    scene().addChild(second);

    // Both share the program's state; commands in the draw order set its uniforms just before each node draws.
    auto setColour = [program](int red, int blue) {
        GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
        state->setUniformInt("u_color_red", red);
        state->setUniformInt("u_color_blue", blue);
    };
    Renderer& renderer = *Renderer::getInstance();
    CustomCommand command;
    command.init(0.0f);
    command.func = [&] { setColour(255, 0); };
    renderer.addCommand(command);
    first->visit(renderer, Mat4::IDENTITY, 0);
    // The same command object is queued twice. The red expected at the first sprite depends on the
    // first queued entry keeping its own function after this assignment.
    command.func = [&] { setColour(0, 255); };
    renderer.addCommand(command);
    second->visit(renderer, Mat4::IDENTITY, 0);
    // The queued functions hold setColour by reference, so they have to run before this scope
    // ends.
    renderer.render();
    EXPECT_TRUE(near(screenAt(100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(near(screenAt(200, 100), {0, 0, 255, 255}));

    // Put back on the standard program, the sprite shows its own texels again.
    first->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR));
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), {0, 255, 0, 255}));
}

TEST_F(ProgramRenderTest, ANodeOfItsOwnStateKeepsItsUniformsApartFromOthers) {
    GLProgram* program = GLProgram::createWithByteArrays(kSolidVertex, kSolidFragment);
    ASSERT_NE(program, nullptr);
    Texture2D* texture = Texture2D::createWithImage(solidImage(20, 20, {255, 255, 255, 255}));
    const int colours[][2] = {{255, 0}, {0, 255}};
    for (int i = 0; i < 2; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        // The sprites sit at x = 100 and x = 200 and are 20 wide, so they do not overlap.
        sprite->setPosition(Vec2(100.0f + 100.0f * i, 100.0f));
        GLProgramState* state = GLProgramState::create(program);
        state->setUniformInt("u_color_red", colours[i][0]);
        state->setUniformInt("u_color_blue", colours[i][1]);
        sprite->setGLProgramState(state);
        scene().addChild(sprite);
    }
    drawFrame();
    EXPECT_TRUE(near(screenAt(100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(near(screenAt(200, 100), {0, 0, 255, 255}));
    // The sprites share texture and program, but their states hold different uniform values, so
    // one draw call cannot serve both.
    EXPECT_EQ(Renderer::getInstance()->getDrawCallsLastFrame(), 2u);
}

TEST_F(ProgramRenderTest, ProgramsThatDoNotBuildGiveNullAndSayWhy) {
    std::vector<std::string> lines;
    // The sink writes to a local vector. It is replaced before the first ASSERT, which could leave
    // the function early and let the sink outlive the vector.
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(GLProgram::createWithByteArrays(kSolidVertex, "void main() { not glsl }"), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("Missing.vsh", "Missing.fsh"), nullptr);
    setLogSink({});
    // front() and back() are undefined on an empty vector, so the count is checked with ASSERT
    // first.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.front().find("fragment shader"), std::string::npos);
    EXPECT_NE(lines.back().find("Missing.vsh"), std::string::npos);
}

}  // namespace
}  // namespace eng::test

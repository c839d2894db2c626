"""Shader programs the game loads by file name: "SolidColorShader" draws a node's pixels in one solid colour for the
pixel-exact hit tests.

The colour is (u_color_red / 255, 0, u_color_blue / 255); the texel's alpha times the vertex alpha is its coverage,
and texels with no coverage are discarded, so a transparent pixel never counts. Drawn with additive blending
(source alpha, one), a pixel where a red node and a blue node both draw ends up with red, blue and the summed alpha.
"""

FOLDER = "shaders"

VERTEX = """\
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
"""

FRAGMENT = """\
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
    float coverage = texture2D(u_texture, v_texCoord).a * v_color.a;
    if (coverage <= 0.0) {
        discard;
    }
    gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, coverage);
}
"""


def build(out):
    out.text("SolidColorShader.vsh", VERTEX)
    out.text("SolidColorShader.fsh", FRAGMENT)

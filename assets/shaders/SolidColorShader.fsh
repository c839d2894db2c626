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

/*
 * One vertex shader serves every program: it maps pixels to clip space and multiplies colours by
 * their alpha. Each fragment body is appended to `fragmentHead` and reads `uv` and `measures` in
 * its own way, as offsets from the centre for a plate and as texture coordinates for pictures and
 * distance fields.
 */
#pragma once

/// The screen layer's shaders. All give premultiplied alpha. Each does one job, because a software rasteriser pays for
/// both sides of a branch.
namespace engine::screenShader {

// The version line must be the very first, so the text starts right after the parenthesis. On a
// screen 1000 wide, x = 750 becomes 0.5.
inline constexpr const char* vertex = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inBorder;
layout(location = 3) in vec4 inMeasures;
out vec2 uv;
out vec4 color, border, measures;
void main() {
    gl_Position = vec4(corner.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = corner.zw;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    border = vec4(inBorder.rgb * inBorder.a, inBorder.a);
    measures = inMeasures;
})";

inline constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color, border, measures;
out vec4 result;
)";

inline constexpr const char* flat = "void main() { result = color; }";

// `outside` is the distance past the rounded edge, negative within. With half sizes of 50 and 20
// and a radius of 10, the point (50, 0) gives 10 - 10 = 0, where coverage is one half.
inline constexpr const char* plate = R"(void main() {
    vec2 beyond = abs(uv) - measures.xy + measures.z;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - measures.z;
    vec4 rim = border * clamp(outside + measures.w + 0.5, 0.0, 1.0);
    result = (rim + color * (1.0 - rim.a)) * clamp(0.5 - outside, 0.0, 1.0);
})";

inline constexpr const char* picture = R"(void main() {
    vec4 texel = texture(picture, uv);
    result = vec4(texel.rgb * texel.a, texel.a) * color;
})";

// The shadow reaches full strength at a field of 0.5 (0.25 * 4 = 1) and fades outwards, filling
// only what the ink leaves free.
inline constexpr const char* distanceField = R"(void main() {
    float field = texture(picture, uv).a;
    float ink = clamp((field - 0.5) * measures.x + 0.58, 0.0, 1.0) * step(0.02, field) * measures.z;
    float shadow = min(field * field * 4.0, 1.0) * measures.y * color.a;
    result = color * ink + vec4(0.0, 0.0, 0.0, shadow * (1.0 - ink));
})";

}  // namespace engine::screenShader

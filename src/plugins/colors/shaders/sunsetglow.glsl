#version 120
// A sunset glow: the tints of HSL hue 240 (blue) and 0 (red), saturation 1, lightness
// 0.8 L, where L is the pixel's HSL lightness; blue for L up to treshold - transition / 2,
// red from treshold + transition / 2 on, a linear cross-fade inside; laid over the colour
// at 0.75 x strength. Only the selection and the edited channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float strength;
uniform float treshold;
uniform float transition;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 c = colour.rgb;
    float lightness = (max(max(c.r, c.g), c.b) + min(min(c.r, c.g), c.b)) / 2.0;
    float dimmed = 0.8 * lightness;
    float rise = 2.0 * dimmed;
    float fall = 2.0 * dimmed - 1.0;
    vec3 blue = dimmed < 0.5 ? vec3(0.0, 0.0, rise) : vec3(fall, fall, 1.0);
    vec3 red = dimmed < 0.5 ? vec3(rise, 0.0, 0.0) : vec3(1.0, fall, fall);
    vec3 tint;
    if (lightness <= treshold - transition / 2.0) {
        tint = blue;
    } else if (lightness >= treshold + transition / 2.0) {
        tint = red;
    } else {
        float across = (lightness - treshold) / transition;
        tint = (0.5 - across) * blue + (0.5 + across) * red;
    }
    float weight = strength * 0.75;
    vec3 filtered = clamp(weight * tint + (1.0 - weight) * c, 0.0, 1.0);
    gl_FragColor = vec4(mix(c, filtered, channelMask.rgb * selected), colour.a);
}

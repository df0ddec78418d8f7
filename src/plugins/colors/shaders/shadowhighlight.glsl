#version 120
// Shadow lift and highlight compression on the HSL lightness, as the tool's icon preview
// computes it: L + shadow (1 - L)^2, then that minus highlight times its square. Only the
// selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float shadow;
uniform float highlight;

vec3 rgbToHsl(vec3 c)
{
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float l = (high + low) / 2.0;
    if (high == low)
        return vec3(0.0, 0.0, l);
    float d = high - low;
    float s = l < 0.5 ? d / (high + low) : d / (2.0 - high - low);
    vec3 delta = ((high - c) / 6.0 + d / 2.0) / d;
    float h;
    if (c.r == high)
        h = delta.b - delta.g + (c.b >= c.g ? 1.0 : 0.0);
    else if (c.g == high)
        h = 1.0 / 3.0 + delta.r - delta.b;
    else
        h = 2.0 / 3.0 + delta.g - delta.r;
    if (h < 0.0)
        h += 1.0;
    if (h >= 1.0)
        h -= 1.0;
    return vec3(h, s, l);
}

float hueToRgb(float u, float t, float x)
{
    if (x < 0.0)
        x += 1.0;
    if (x > 1.0)
        x -= 1.0;
    if (6.0 * x < 1.0)
        return u + (t - u) * 6.0 * x;
    if (2.0 * x < 1.0)
        return t;
    if (3.0 * x < 2.0)
        return u + (t - u) * (0.666666666 - x) * 6.0;
    return u;
}

vec3 hslToRgb(vec3 hsl)
{
    float h = hsl.x;
    if (h < 0.0)
        h += 1.0;
    if (h > 1.0)
        h -= 1.0;
    h = clamp(h, 0.0, 1.0);
    float s = clamp(hsl.y, 0.0, 1.0);
    float l = clamp(hsl.z, 0.0, 1.0);
    if (s == 0.0)
        return vec3(l);
    float t = l < 0.5 ? l * (1.0 + s) : l + s - s * l;
    float u = 2.0 * l - t;
    return vec3(hueToRgb(u, t, h + 0.333333333), hueToRgb(u, t, h), hueToRgb(u, t, h - 0.333333333));
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 hsl = rgbToHsl(colour.rgb);
    float lifted = hsl.z + shadow * (1.0 - hsl.z) * (1.0 - hsl.z);
    vec3 adjusted = clamp(hslToRgb(vec3(hsl.xy, lifted - highlight * lifted * lifted)), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

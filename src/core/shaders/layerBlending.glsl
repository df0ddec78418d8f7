#version 120
// Blends one layer over the composite below it. "srcTex" is the layer (set 0 of the
// texture coordinates), "dstTex" a copy of the composite under it (set 1) and, with
// "hasLayerMask" 1, "layerMaskTex" the layer's mask (set 2, 255 = shown). "mode" is the
// blend-mode key (0 Normal, 10 Dissolve, ... 240 Luminosity). Colours are straight
// (not premultiplied). GL blending is off: the output replaces the framebuffer pixel,
// so it is the whole composite, the blended colour laid over the destination with the
// layer's coverage (its alpha x opacity x mask).

uniform sampler2D srcTex;
uniform sampler2D dstTex;
uniform sampler2D layerMaskTex;
uniform int hasLayerMask;
uniform int mode;
uniform float opacity;

float lum(vec3 c)
{
    return dot(c, vec3(0.3, 0.59, 0.11));
}

float maxOf(vec3 c)
{
    return max(max(c.r, c.g), c.b);
}

float minOf(vec3 c)
{
    return min(min(c.r, c.g), c.b);
}

vec3 clipColor(vec3 c)
{
    float l = lum(c);
    float n = minOf(c);
    float x = maxOf(c);
    if (n < 0.0)
        c = l + (c - l) * l / max(l - n, 1e-6);
    if (x > 1.0)
        c = l + (c - l) * (1.0 - l) / max(x - l, 1e-6);
    return c;
}

vec3 setLum(vec3 c, float l)
{
    return clipColor(c + (l - lum(c)));
}

float sat(vec3 c)
{
    return maxOf(c) - minOf(c);
}

vec3 setSat(vec3 c, float s)
{
    float n = minOf(c);
    float x = maxOf(c);
    if (x <= n)
        return vec3(0.0);
    return (c - n) * s / (x - n);
}

// The separable modes work on the three channels at once; conditions per channel are
// step() masks, which also keeps the program free of per-channel branches.
vec3 screen(vec3 b, vec3 s)
{
    return b + s - b * s;
}

vec3 colorDodge(vec3 b, vec3 s)
{
    vec3 r = min(vec3(1.0), b / max(1.0 - s, 1e-6));
    r = mix(r, vec3(1.0), step(1.0, s));
    return mix(r, vec3(0.0), step(b, vec3(0.0)));
}

vec3 colorBurn(vec3 b, vec3 s)
{
    vec3 r = 1.0 - min(vec3(1.0), (1.0 - b) / max(s, 1e-6));
    r = mix(r, vec3(0.0), step(s, vec3(0.0)));
    return mix(r, vec3(1.0), step(1.0, b));
}

// Where s is above one half; at one half both sides of every mode below agree.
vec3 upper(vec3 s)
{
    return step(0.5, s);
}

vec3 hardLight(vec3 b, vec3 s)
{
    return mix(b * 2.0 * s, screen(b, 2.0 * s - 1.0), upper(s));
}

vec3 softLight(vec3 b, vec3 s)
{
    vec3 d = mix(sqrt(b), ((16.0 * b - 12.0) * b + 4.0) * b, step(b, vec3(0.25)));
    return mix(b - (1.0 - 2.0 * s) * b * (1.0 - b), b + (2.0 * s - 1.0) * (d - b), upper(s));
}

vec3 vividLight(vec3 b, vec3 s)
{
    return mix(colorBurn(b, 2.0 * s), colorDodge(b, 2.0 * s - 1.0), upper(s));
}

vec3 pinLight(vec3 b, vec3 s)
{
    return mix(min(b, 2.0 * s), max(b, 2.0 * s - 1.0), upper(s));
}

// Keys below 110 darken or lighten channel by channel; 110 and above are the contrast,
// inversion and component modes.
vec3 blend(vec3 b, vec3 s)
{
    if (mode < 110) {
        if (mode < 70) {
            if (mode == 20)
                return min(b, s);
            if (mode == 30)
                return b * s;
            if (mode == 40)
                return colorBurn(b, s);
            if (mode == 50)
                return max(vec3(0.0), b + s - 1.0);
            if (mode == 60)
                return s.r + s.g + s.b < b.r + b.g + b.b ? s : b;
            return s;
        }
        if (mode == 70)
            return max(b, s);
        if (mode == 80)
            return screen(b, s);
        if (mode == 90)
            return colorDodge(b, s);
        if (mode == 100)
            return min(vec3(1.0), b + s);
        return s;
    }
    if (mode < 180) {
        if (mode == 110)
            return s.r + s.g + s.b > b.r + b.g + b.b ? s : b;
        if (mode == 120)
            return hardLight(s, b);
        if (mode == 130)
            return softLight(b, s);
        if (mode == 140)
            return hardLight(b, s);
        if (mode == 150)
            return vividLight(b, s);
        if (mode == 160)
            return clamp(b + 2.0 * s - 1.0, 0.0, 1.0);
        if (mode == 170)
            return pinLight(b, s);
        return s;
    }
    if (mode == 180)
        return step(1.0, b + s);
    if (mode == 190)
        return abs(b - s);
    if (mode == 200)
        return b + s - 2.0 * b * s;
    if (mode == 210)
        return setLum(setSat(s, sat(b)), lum(b));
    if (mode == 220)
        return setLum(setSat(b, sat(s)), lum(b));
    if (mode == 230)
        return setLum(s, lum(b));
    if (mode == 240)
        return setLum(b, lum(s));
    return s;
}

// A fixed per-pixel threshold in [0, 1) for Dissolve.
float noise()
{
    return fract(52.9829189 * fract(dot(floor(gl_FragCoord.xy), vec2(0.06711056, 0.00583715))));
}

void main()
{
    vec4 src = texture2D(srcTex, gl_TexCoord[0].st);
    vec4 dst = texture2D(dstTex, gl_TexCoord[1].st);
    float a = src.a * opacity;
    if (hasLayerMask == 1)
        a *= texture2D(layerMaskTex, gl_TexCoord[2].st).r;
    if (mode == 10)
        a = noise() < a ? 1.0 : 0.0;
    // Where the composite below is transparent the layer shows as it is.
    vec3 mixed = mix(src.rgb, clamp(blend(dst.rgb, src.rgb), 0.0, 1.0), dst.a);
    float outAlpha = a + dst.a * (1.0 - a);
    vec3 colour = outAlpha > 0.0 ? (a * mixed + (1.0 - a) * dst.a * dst.rgb) / outAlpha : vec3(0.0);
    gl_FragColor = vec4(colour, outAlpha);
}

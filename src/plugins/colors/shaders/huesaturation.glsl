#version 120
// Hue, saturation and lightness: each pixel's gain is the gain of all colours plus, for
// a pixel with any colour at all, the gains of the six hue ranges (centred on red,
// yellow, green, cyan, blue and magenta, a sixth of the circle apart) weighted by how
// far the pixel's hue lies inside each: fully inside within a twelfth less the overlap
// of a range's centre, fading linearly to nothing a twelfth plus the overlap away, so
// that two neighbours' weights add up to one. The gain's x turns the hue, y scales the
// saturation by 1 + y, z moves the lightness toward white (above 0) or black (below 0).
// Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec3 allGain;
uniform vec3 Gain[6];
uniform float overlap; // 0 to one twelfth

vec3 toHsl(vec3 c)
{
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float l = 0.5 * (high + low);
    float chroma = high - low;
    if (chroma <= 0.0)
        return vec3(0.0, 0.0, l);
    float s = chroma / (1.0 - abs(2.0 * l - 1.0));
    float h;
    if (high == c.r)
        h = (c.g - c.b) / chroma;
    else if (high == c.g)
        h = (c.b - c.r) / chroma + 2.0;
    else
        h = (c.r - c.g) / chroma + 4.0;
    return vec3(fract(h / 6.0), s, l);
}

float hueChannel(float p, float q, float t)
{
    t = fract(t);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 toRgb(vec3 hsl)
{
    float l = hsl.z;
    float q = l < 0.5 ? l * (1.0 + hsl.y) : l + hsl.y - l * hsl.y;
    float p = 2.0 * l - q;
    return vec3(hueChannel(p, q, hsl.x + 1.0 / 3.0), hueChannel(p, q, hsl.x), hueChannel(p, q, hsl.x - 1.0 / 3.0));
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 hsl = toHsl(colour.rgb);
    vec3 gain = allGain;
    if (colour.r != colour.g || colour.g != colour.b) {
        float ramp = max(overlap, 0.0001);
        for (int i = 0; i < 6; ++i) {
            float d = abs(hsl.x - float(i) / 6.0);
            d = min(d, 1.0 - d);
            gain += Gain[i] * clamp((1.0 / 12.0 + ramp - d) / (2.0 * ramp), 0.0, 1.0);
        }
    }
    hsl.x = fract(hsl.x + gain.x);
    hsl.y = clamp(hsl.y * (1.0 + gain.y), 0.0, 1.0);
    hsl.z = gain.z >= 0.0 ? hsl.z + (1.0 - hsl.z) * gain.z : hsl.z * (1.0 + gain.z);
    hsl.z = clamp(hsl.z, 0.0, 1.0);
    vec3 adjusted = clamp(toRgb(hsl), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

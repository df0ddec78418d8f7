#version 120
// The colour tools of the raw develop dialog in one pass: each of red, green and blue goes
// through the RGB lookup table, then hue, saturation and lightness through the HSL table.
// A table holds tableDimension entries of three channels; its texture is 4096 entries
// wide, each segment of 4096 entries in two identical rows, so that sampling on the
// border between the two rows reads one entry whatever the vertical filtering.
// changeFlag: bit 0 the RGB table changes something, bit 1 the HSL table.
uniform sampler2D image;
uniform sampler2D rgbTable;
uniform sampler2D hslTable;
uniform int tableDimension;
uniform int changeFlag;

const float kSegment = 4096.0;

// The table texture coordinate of the entry nearest to v (0 to 1).
vec2 entryAt(float v)
{
    float last = float(tableDimension) - 1.0;
    float entry = floor(clamp(v, 0.0, 1.0) * last + 0.5);
    float segment = floor(entry / kSegment);
    float x = entry - segment * kSegment;
    float rows = 2.0 * float(tableDimension) / kSegment;
    return vec2((x + 0.5) / kSegment, (2.0 * segment + 1.0) / rows);
}

vec3 rgbToHsl(vec3 c)
{
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float l = (high + low) * 0.5;
    float d = high - low;
    if (d <= 0.0)
        return vec3(0.0, 0.0, l);
    float s = l > 0.5 ? d / (2.0 - high - low) : d / (high + low);
    float h;
    if (high == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6.0 : 0.0);
    else if (high == c.g)
        h = (c.b - c.r) / d + 2.0;
    else
        h = (c.r - c.g) / d + 4.0;
    return vec3(h / 6.0, s, l);
}

float hueToChannel(float p, float q, float t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 hslToRgb(vec3 hsl)
{
    if (hsl.y <= 0.0)
        return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    return vec3(hueToChannel(p, q, hsl.x + 1.0 / 3.0), hueToChannel(p, q, hsl.x),
                hueToChannel(p, q, hsl.x - 1.0 / 3.0));
}

void main()
{
    vec4 pixel = texture2D(image, gl_TexCoord[0].st);
    vec3 c = pixel.rgb;
    if (changeFlag == 1 || changeFlag == 3) {
        c = vec3(texture2D(rgbTable, entryAt(c.r)).r, texture2D(rgbTable, entryAt(c.g)).g,
                 texture2D(rgbTable, entryAt(c.b)).b);
    }
    if (changeFlag >= 2) {
        vec3 hsl = rgbToHsl(c);
        hsl = vec3(texture2D(hslTable, entryAt(hsl.x)).r, texture2D(hslTable, entryAt(hsl.y)).g,
                   texture2D(hslTable, entryAt(hsl.z)).b);
        c = hslToRgb(hsl);
    }
    gl_FragColor = vec4(c, pixel.a);
}

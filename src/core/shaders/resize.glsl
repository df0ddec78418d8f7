#version 120
// Resamples "image" at the interpolated texture coordinate with the kernel "filter":
// 0 nearest, 1 bilinear, 2 bicubic (Mitchell-Netravali), 3 Catmull-Rom, 4 Lanczos3,
// 5 Lanczos4. When the target is smaller than the source the kernel widens by the size
// ratio, so that every source texel contributes. With "sampleAlpha" set (draws that
// cover the target partly) texels outside the source count as transparent, which
// softens the drawn edges, and colours are weighted by their alpha; otherwise the
// source's edge texels repeat.
// A rectangle resize can also go in two passes ("pass"), the same sums taken one axis
// at a time: 1 resamples across into a float texture holding source rows at the
// target's columns, 2 resamples that texture down ("rows", its coordinate set 1 giving
// the column). Each pass takes a few taps where the single pass takes their product.

uniform sampler2D image;
uniform int srcwidth;
uniform int srcheight;
uniform int dstwidth;
uniform int dstheight;
uniform int filter;
uniform int sampleAlpha;
uniform int pass;
uniform sampler2D rows;
uniform float firstRow; // the source row in the float texture's first row
uniform float rowCount; // and the rows it holds

const float PI = 3.14159265358979;
const int MAX_TAPS = 17; // per axis: a kernel radius of at most 8 source texels

float cubic(float x, float b, float c)
{
    x = abs(x);
    if (x < 1.0)
        return ((12.0 - 9.0 * b - 6.0 * c) * x * x * x + (-18.0 + 12.0 * b + 6.0 * c) * x * x
                + (6.0 - 2.0 * b)) / 6.0;
    if (x < 2.0)
        return ((-b - 6.0 * c) * x * x * x + (6.0 * b + 30.0 * c) * x * x
                + (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c)) / 6.0;
    return 0.0;
}

float sinc(float x)
{
    if (abs(x) < 1e-5)
        return 1.0;
    x *= PI;
    return sin(x) / x;
}

float lanczos(float x, float a)
{
    return abs(x) < a ? sinc(x) * sinc(x / a) : 0.0;
}

float support()
{
    if (filter == 1)
        return 1.0;
    if (filter == 4)
        return 3.0;
    if (filter == 5)
        return 4.0;
    return 2.0;
}

float kernel(float x)
{
    if (filter == 1)
        return max(0.0, 1.0 - abs(x));
    if (filter == 2)
        return cubic(x, 1.0 / 3.0, 1.0 / 3.0);
    if (filter == 3)
        return cubic(x, 0.0, 0.5);
    if (filter == 4)
        return lanczos(x, 3.0);
    return lanczos(x, 4.0);
}

// The texel at an integer index; outside the source it is transparent or the edge.
vec4 texel(vec2 index, vec2 size)
{
    bool outside = any(lessThan(index, vec2(0.0))) || any(greaterThanEqual(index, size));
    if (outside && sampleAlpha != 0)
        return vec4(0.0);
    index = clamp(index, vec2(0.0), size - 1.0);
    return texture2D(image, (index + 0.5) / size);
}

void main()
{
    vec2 size = vec2(float(srcwidth), float(srcheight));
    vec2 coord = gl_TexCoord[0].st * size;

    if (filter <= 0 || filter > 5) {
        gl_FragColor = texel(floor(coord), size);
        return;
    }

    float radius = support();
    vec2 scale = max(vec2(1.0), size / vec2(float(dstwidth), float(dstheight)));
    scale = min(scale, vec2(float(MAX_TAPS / 2) / radius));
    vec2 centre = coord - 0.5;
    vec2 first = ceil(centre - radius * scale);
    vec2 last = floor(centre + radius * scale);

    if (pass == 1) {
        // One source row, unclamped: the float texture keeps what the second pass sums.
        // The sampler's clamping to the edge repeats the edge texels.
        float t = (floor(coord.y) + 0.5) / size.y;
        float step = 1.0 / size.x;
        float reach = 1.0 / scale.x;
        vec4 across = vec4(0.0);
        float weights = 0.0;
        for (int i = 0; i < MAX_TAPS; ++i) {
            float x = first.x + float(i);
            if (x > last.x)
                break;
            float w = kernel((x - centre.x) * reach);
            across += w * texture2D(image, vec2((x + 0.5) * step, t));
            weights += w;
        }
        gl_FragColor = weights != 0.0 ? across / weights : vec4(0.0);
        return;
    }
    if (pass == 2) {
        vec4 down = vec4(0.0);
        float weights = 0.0;
        float step = 1.0 / rowCount;
        float reach = 1.0 / scale.y;
        for (int j = 0; j < MAX_TAPS; ++j) {
            float y = first.y + float(j);
            if (y > last.y)
                break;
            float w = kernel((y - centre.y) * reach);
            float row = clamp(y, 0.0, size.y - 1.0);
            down += w * texture2D(rows, vec2(gl_TexCoord[1].s, (row - firstRow + 0.5) * step));
            weights += w;
        }
        gl_FragColor = clamp(weights != 0.0 ? down / weights : vec4(0.0), 0.0, 1.0);
        return;
    }

    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int j = 0; j < MAX_TAPS; ++j) {
        float y = first.y + float(j);
        if (y > last.y)
            break;
        float wy = kernel((y - centre.y) / scale.y);
        for (int i = 0; i < MAX_TAPS; ++i) {
            float x = first.x + float(i);
            if (x > last.x)
                break;
            float w = wy * kernel((x - centre.x) / scale.x);
            vec4 c = texel(vec2(x, y), size);
            if (sampleAlpha != 0)
                c.rgb *= c.a;
            sum += w * c;
            weights += w;
        }
    }
    vec4 result = weights != 0.0 ? sum / weights : vec4(0.0);
    if (sampleAlpha != 0)
        result.rgb = result.a > 0.0 ? result.rgb / result.a : vec3(0.0);
    gl_FragColor = clamp(result, 0.0, 1.0);
}

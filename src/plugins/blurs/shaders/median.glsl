// The median of the (2 radius + 1)² neighbourhood, radius 1 to 5, found by halving the
// range eight times per component. Luma (bit 0 of "space") and chroma (bit 1) are the
// Y and the Cb, Cr parts of the colour; a part whose bit is clear is kept. The loops are
// bounded by the largest radius whatever "radius" holds.
uniform int radius;
uniform float x_distance;
uniform float y_distance;
uniform int space;

const int kMaxRadius = 5;

vec3 toYCbCr(vec3 c)
{
    float y = luminance(c);
    return vec3(y, (c.b - y) * 0.564 + 0.5, (c.r - y) * 0.713 + 0.5);
}

vec3 toRgb(vec3 ycc)
{
    float cb = ycc.y - 0.5;
    float cr = ycc.z - 0.5;
    return vec3(ycc.x + 1.403 * cr, ycc.x - 0.344 * cb - 0.714 * cr, ycc.x + 1.773 * cb);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    int r = int(clamp(float(radius), 1.0, float(kMaxRadius)));
    vec3 samples[121];
    int n = 0;
    for (int j = -kMaxRadius; j <= kMaxRadius; ++j) {
        for (int i = -kMaxRadius; i <= kMaxRadius; ++i) {
            if (i < -r || i > r || j < -r || j > r)
                continue;
            samples[n] = toYCbCr(layerAt(at + vec2(float(i) * x_distance, float(j) * y_distance)).rgb);
            ++n;
        }
    }
    vec3 low = vec3(-0.5);
    vec3 high = vec3(1.5);
    float halfCount = float(n) * 0.5;
    for (int pass = 0; pass < 10; ++pass) {
        vec3 middle = (low + high) * 0.5;
        vec3 below = vec3(0.0);
        for (int k = 0; k < 121; ++k) {
            if (k >= n)
                break;
            below += step(samples[k], middle);
        }
        vec3 enough = step(vec3(halfCount), below);
        high = mix(high, middle, enough);
        low = mix(middle, low, enough);
    }
    vec3 median = (low + high) * 0.5;
    vec3 own = toYCbCr(original.rgb);
    vec3 result = vec3((space / 1) - (space / 2) * 2 == 1 ? median.x : own.x,
                       (space / 2) - (space / 4) * 2 == 1 ? median.yz : own.yz);
    gl_FragColor = keepUnselected(original, vec4(clamp(toRgb(result), 0.0, 1.0), original.a));
}

// Non-local means: every pixel within "radius" (1 to 5) counts by how much its 3 x 3
// neighbourhood looks like the pixel's own ("noise" is 0.25 / threshold²); the result
// is drawn back towards the pixel by "lerp". The loops are bounded by the largest radius.
uniform int radius;
uniform float x_distance;
uniform float y_distance;
uniform float noise;
uniform float lerp;

const int kMaxRadius = 5;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 pixel = vec2(x_distance, y_distance);
    vec4 original = texture2D(image, at);
    float r = clamp(float(radius), 1.0, float(kMaxRadius));
    // A threshold of 0 gives an endless "noise": the pixel alone then counts.
    float likeness = clamp(noise, 0.0, 1.0e6);
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int j = -kMaxRadius; j <= kMaxRadius; ++j) {
        for (int i = -kMaxRadius; i <= kMaxRadius; ++i) {
            vec2 offset = vec2(float(i), float(j));
            if (abs(offset.x) > r || abs(offset.y) > r)
                continue;
            vec2 other = at + offset * pixel;
            float gap = 0.0;
            for (int v = -1; v <= 1; ++v) {
                for (int u = -1; u <= 1; ++u) {
                    vec2 near = vec2(float(u), float(v)) * pixel;
                    vec3 difference = layerAt(other + near).rgb - layerAt(at + near).rgb;
                    gap += dot(difference, difference);
                }
            }
            float weight = exp(-gap / 3.0 * likeness);
            sum += layerAt(other).rgb * weight;
            weights += weight;
        }
    }
    vec3 filtered = sum / weights;
    gl_FragColor = keepUnselected(original, vec4(mix(filtered, original.rgb, clamp(lerp, 0.0, 1.0)), original.a));
}

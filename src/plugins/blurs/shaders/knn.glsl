// K-nearest-neighbours denoising: the neighbours within "radius" (1 to 10) weighted by
// their colour likeness ("noise" is 1 / threshold²) and their distance, the result then
// drawn back towards the pixel by "lerp". The loops are bounded by the largest radius.
uniform int radius;
uniform float x_distance;
uniform float y_distance;
uniform float noise;
uniform float lerp;

const int kMaxRadius = 10;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    float r = clamp(float(radius), 1.0, float(kMaxRadius));
    float spread = 1.0 / (r * r);
    // A threshold of 0 gives an endless "noise": the pixel alone then counts.
    float likeness = clamp(noise, 0.0, 1.0e6);
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int j = -kMaxRadius; j <= kMaxRadius; ++j) {
        for (int i = -kMaxRadius; i <= kMaxRadius; ++i) {
            vec2 offset = vec2(float(i), float(j));
            if (abs(offset.x) > r || abs(offset.y) > r)
                continue;
            vec3 colour = layerAt(at + offset * vec2(x_distance, y_distance)).rgb;
            vec3 difference = colour - original.rgb;
            float weight = exp(-dot(difference, difference) * likeness - dot(offset, offset) * spread);
            sum += colour * weight;
            weights += weight;
        }
    }
    vec3 filtered = sum / weights;
    gl_FragColor = keepUnselected(original, vec4(mix(filtered, original.rgb, clamp(lerp, 0.0, 1.0)), original.a));
}

// Luminance smoothing that keeps edges: a bilateral mean of the luminance over about two
// "sigmas" pixels, neighbours counting less the more their luminance differs, on a
// scale of "sigmar" tenths. The colour differences to the luminance are kept. The 17 x
// 17 samples spread over the radius, so a wide one costs no more than a narrow one.
uniform float x_distance;
uniform float y_distance;
uniform float sigmar;
uniform float sigmas;

const int kReach = 8;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    float own = luminance(original.rgb);
    float spatial = clamp(sigmas, 0.25, 50.0);
    float range = max(sigmar * 0.1, 1.0e-3);
    float stride = max(1.0, 2.0 * spatial / float(kReach));
    float sum = 0.0;
    float weights = 0.0;
    for (int j = -kReach; j <= kReach; ++j) {
        for (int i = -kReach; i <= kReach; ++i) {
            vec2 offset = vec2(float(i), float(j)) * stride;
            if (dot(offset, offset) > 4.0 * spatial * spatial + 0.5)
                continue;
            float level = luminance(layerAt(at + offset * vec2(x_distance, y_distance)).rgb);
            float d = (level - own) / range;
            float weight = exp(-dot(offset, offset) / (2.0 * spatial * spatial) - 0.5 * d * d);
            sum += level * weight;
            weights += weight;
        }
    }
    float smoothed = sum / weights;
    gl_FragColor = keepUnselected(original, vec4(clamp(original.rgb + (smoothed - own), 0.0, 1.0), original.a));
}

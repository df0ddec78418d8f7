// Oil painting: the samples on a grid around the pixel ("stepX" and "stepY" apart, 2, 4
// or 6 steps each way for "sampleLevel" 1, 2 or 3) fall into eight brightness bands; the
// pixel takes the mean colour of the fullest band. The loops are bounded by level 3.
uniform float stepX;
uniform float stepY;
uniform int sampleLevel;

const int kMaxReach = 6;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    int reach = 2 * int(clamp(float(sampleLevel), 1.0, 3.0));
    float counts[8];
    vec3 sums[8];
    for (int b = 0; b < 8; ++b) {
        counts[b] = 0.0;
        sums[b] = vec3(0.0);
    }
    for (int j = -kMaxReach; j <= kMaxReach; ++j) {
        for (int i = -kMaxReach; i <= kMaxReach; ++i) {
            if (i < -reach || i > reach || j < -reach || j > reach)
                continue;
            vec3 colour = layerAt(at + vec2(float(i) * stepX, float(j) * stepY)).rgb;
            int band = int(clamp(luminance(colour) * 8.0, 0.0, 7.0));
            counts[band] += 1.0;
            sums[band] += colour;
        }
    }
    float most = 0.0;
    vec3 result = original.rgb;
    for (int b = 0; b < 8; ++b) {
        if (counts[b] > most) {
            most = counts[b];
            result = sums[b] / counts[b];
        }
    }
    gl_FragColor = keepUnselected(original, vec4(result, original.a));
}

// Averages the layer along a line through each pixel. The line reaches k = 2 x
// (sample_num + 1) steps ("cos" across, "sin" up the picture, in texture coordinates)
// either way, about half the blur's length; it is sampled every half step, which stays
// within about a pixel of the picture seen, so that linear filtering leaves no gaps.
// Colours are averaged weighted by their alpha.
uniform int sample_num;
uniform float cos;
uniform float sin;

// The panel's longest blur, 999 pixels, takes 8 x (999 / 8 + 1) + 1 samples: a stored
// value beyond it samples only the middle of its line, in the same time.
const int kMostSamples = 1001;
const float kMostHalfSteps = 500.0;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    float halfSteps = min(4.0 * (max(float(sample_num), 0.0) + 1.0), kMostHalfSteps);
    vec2 halfStep = 0.5 * vec2(cos, -sin);
    vec4 sum = vec4(0.0);
    float taken = 0.0;
    for (int j = 0; j < kMostSamples; ++j) {
        float along = float(j) - halfSteps;
        if (along > halfSteps)
            break;
        vec4 colour = layerAt(at + along * halfStep);
        sum += alphaWeighted(colour);
        taken += 1.0;
    }
    vec4 blurred = alphaAverage(sum, taken, original);
    gl_FragColor = keepUnselected(original, blurred);
}

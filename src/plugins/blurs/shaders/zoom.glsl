// Zoom blur: each pixel averages the picture along the ray from the centre
// ("center_x", "center_y": fractions of the picture from its top left corner) through
// it, from 1 + a / 3 to 1 - 2a / 3 times its distance from the centre, a being
// "amount" (0.01 to 1), as the panel's sketch draws it. Samples lie about "quality"
// pixels apart on the picture as shown ("scale" picture pixels to a shown pixel). The
// picture is "height" pixels high and "wvh" times as wide. Colours are averaged
// weighted by alpha.
uniform float wvh;
uniform float quality;
uniform float scale;
uniform int height;
uniform float amount;
uniform float center_x;
uniform float center_y;

const int kMostSamples = 400;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 size = vec2(float(height) * wvh, float(height));
    vec2 center = vec2(center_x, center_y) * size;
    vec2 offset = at * size - center;
    float reach = length(offset) * abs(amount);
    float steps = stepsOver(reach, quality, scale, float(kMostSamples));
    vec4 sum = vec4(0.0);
    float taken = 0.0;
    for (int k = 0; k <= kMostSamples; ++k) {
        if (float(k) > steps)
            break;
        float factor = 1.0 + amount * (1.0 / 3.0 - float(k) / steps);
        vec4 colour = layerAt((center + offset * factor) / size);
        sum += alphaWeighted(colour);
        taken += 1.0;
    }
    vec4 blurred = alphaAverage(sum, taken, original);
    gl_FragColor = keepUnselected(original, blurred);
}

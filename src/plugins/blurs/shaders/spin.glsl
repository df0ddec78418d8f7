// Spin blur: each pixel averages the picture along the arc of the circle around the
// centre ("center_x", "center_y": fractions of the picture from its top left corner)
// through it, over "amount" x 100 degrees, centred on the pixel. Samples lie about
// "quality" pixels apart on the picture as shown ("scale" picture pixels to a shown
// pixel), so best (1) takes three times the samples of draft (3). The picture is
// "height" pixels high and "wvh" times as wide. Colours are averaged weighted by alpha.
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
    float sweep = radians(100.0 * amount);
    float arc = length(offset) * abs(sweep);
    float steps = stepsOver(arc, quality, scale, float(kMostSamples));
    vec4 sum = vec4(0.0);
    float taken = 0.0;
    for (int k = 0; k <= kMostSamples; ++k) {
        if (float(k) > steps)
            break;
        float angle = sweep * (float(k) / steps - 0.5);
        float c = cos(angle);
        float s = sin(angle);
        vec2 turned = vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
        vec4 colour = layerAt((center + turned) / size);
        sum += alphaWeighted(colour);
        taken += 1.0;
    }
    vec4 blurred = alphaAverage(sum, taken, original);
    gl_FragColor = keepUnselected(original, blurred);
}

#version 120
// Luminance denoising of the colour-mapped picture: an edge-preserving (bilateral) mean of
// the luminance over 9 x 9 taps spread to twice the spatial width "sigmas" (texels), each
// weighted by its distance and by its luminance difference against the range width
// "sigmar" (in hundredths of full scale). The pixel's colour moves with its luminance.
// Taps are clamped to the picture, so the edges are filtered as well.
uniform sampler2D image;
uniform float x_distance;
uniform float y_distance;
uniform float sigmas;
uniform float sigmar;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main()
{
    vec2 texel = vec2(x_distance, y_distance);
    vec2 low = 0.5 * texel;
    vec2 high = vec2(1.0) - 0.5 * texel;
    vec2 at = gl_TexCoord[0].st;
    vec4 centre = texture2D(image, clamp(at, low, high));
    float own = dot(centre.rgb, kLuminance);
    float spatial = max(sigmas, 0.05);
    float range = max(sigmar, 0.05) / 100.0;
    float spacing = max(1.0, spatial * 0.5);
    float spatialFactor = -0.5 / (spatial * spatial);
    float rangeFactor = -0.5 / (range * range);
    float sum = 0.0;
    float weights = 0.0;
    for (int j = -4; j <= 4; ++j) {
        for (int i = -4; i <= 4; ++i) {
            vec2 offset = vec2(float(i), float(j)) * spacing;
            float value = dot(texture2D(image, clamp(at + offset * texel, low, high)).rgb, kLuminance);
            float difference = value - own;
            float weight = exp(spatialFactor * dot(offset, offset) + rangeFactor * difference * difference);
            sum += weight * value;
            weights += weight;
        }
    }
    float filtered = sum / weights;
    gl_FragColor = vec4(clamp(centre.rgb + vec3(filtered - own), 0.0, 1.0), centre.a);
}

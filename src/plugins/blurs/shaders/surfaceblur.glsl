// Surface blur: each pixel averages its neighbours within a circle of "radius" steps of
// ("x_distance", "y_distance") each, a neighbour weighing the less the more its colour
// differs from the pixel's, nothing from 2.5 times the threshold (100 / "treshold_inv"
// levels) on. The neighbours come from the blurred pyramid levels on units 2 and 3,
// mixed by "distToBlurImage0", so that steps of several pixels leave no gaps; the pixel
// itself comes from the picture.
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float distToBlurImage0;
uniform int radius;
uniform float x_distance;
uniform float y_distance;
uniform float treshold_inv;

const int kMostSteps = 16;

vec4 smoothedAt(vec2 at)
{
    vec2 held = clamp(at, 0.0, 1.0);
    return mix(texture2D(blurImage0, held), texture2D(blurImage1, held), clamp(distToBlurImage0, 0.0, 1.0));
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 pyramidAt = gl_TexCoord[2].st;
    vec4 original = texture2D(image, at);
    int n = radius < 1 ? 1 : (radius > kMostSteps ? kMostSteps : radius);
    float reach = float(n) + 0.5;
    // Levels (0 to 1) a weight falls by per level of difference.
    float falloff = max(treshold_inv, 0.0) * 255.0 / 250.0;
    vec4 sum = original;
    float weights = 1.0;
    for (int j = -n; j <= n; ++j) {
        for (int i = -n; i <= n; ++i) {
            if ((i == 0 && j == 0) || length(vec2(float(i), float(j))) > reach)
                continue;
            vec4 neighbour = smoothedAt(pyramidAt + vec2(float(i) * x_distance, float(j) * y_distance));
            float difference = dot(abs(neighbour.rgb - original.rgb), vec3(1.0 / 3.0));
            float weight = clamp(1.0 - difference * falloff, 0.0, 1.0);
            sum += neighbour * weight;
            weights += weight;
        }
    }
    gl_FragColor = keepUnselected(original, sum / weights);
}

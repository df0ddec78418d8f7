// Film looks: the picture overlaid with its blurred copy (the copy's brightness darkens the
// shadows and lights the highlights), each colour channel through its tone curve with the
// look's weights (a, b, c), mixed into the picture by "amount". Alpha is kept.
uniform float amount;
uniform vec3 redParams;
uniform vec3 greenParams;
uniform vec3 blueParams;

// a lifts the upper tones (negative: pulls down the lower ones), b the middle tones, c the
// lower tones (negative: pulls down the upper ones).
float movieCurve(float v, vec3 w)
{
    float k = 1.075 - 1.0 / (16.0 * v + 1.0);
    float m = 0.667 * (1.0 - 4.0 * (v - 0.5) * (v - 0.5));
    float result = v + w.x * (w.x > 0.0 ? 1.0 + k : 1.0 - k);
    result += w.y * m;
    return result + w.z * (w.z > 0.0 ? 1.0 - k : 1.0 + k);
}

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 blurred = blurredLayer(original).rgb;
    float light = layerLuminance(blurred);
    vec3 overlaid = mix(2.0 * light * original.rgb, 1.0 - 2.0 * (1.0 - light) * (1.0 - blurred),
                        step(0.5 + 1e-6, original.rgb));
    overlaid = clamp(overlaid, 0.0, 1.0);
    vec3 graded = vec3(movieCurve(overlaid.r, redParams), movieCurve(overlaid.g, greenParams),
                       movieCurve(overlaid.b, blueParams));
    gl_FragColor = keepUnselectedColour(original, clamp(mix(original.rgb, graded, amount), 0.0, 1.0));
}

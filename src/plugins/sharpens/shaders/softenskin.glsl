// Skin softening: where the picture's brightness differs little from its blurred copy's
// (pores, small blemishes) it takes the copy, fully at no difference and not at all from
// "strength" on, so edges and features stay; then "treshold" lifts the colour by that
// fraction of its way to white.
uniform float strength;
uniform float treshold;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 blurred = blurredLayer(original).rgb;
    float difference = abs(layerLuminance(original.rgb) - layerLuminance(blurred));
    vec3 smoothed = mix(original.rgb, blurred, clamp(1.0 - difference / max(strength, 0.0001), 0.0, 1.0));
    gl_FragColor = keepUnselectedColour(original, smoothed + treshold * (1.0 - smoothed));
}

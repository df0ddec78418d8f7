// Fringe removal: pixels whose hue lies within 30 degrees of "hue" (fully at it) and whose
// brightness leaves the blurred copy's by more than "threshold" (fully from 0.05 beyond
// it, so along edges) fade to their own grey. Alpha is kept.
uniform float threshold;
uniform float hue;

// The HSL hue of a colour as a fraction of the circle; 0 for a grey.
float fringeHueOf(vec3 c)
{
    float top = max(c.r, max(c.g, c.b));
    float bottom = min(c.r, min(c.g, c.b));
    float range = top - bottom;
    if (range <= 0.0)
        return 0.0;
    float h;
    if (top == c.r)
        h = (c.g - c.b) / range;
    else if (top == c.g)
        h = 2.0 + (c.b - c.r) / range;
    else
        h = 4.0 + (c.r - c.g) / range;
    return fract(h / 6.0 + 1.0);
}

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 blurred = blurredLayer(original).rgb;
    float apart = abs(fringeHueOf(original.rgb) - hue);
    apart = min(apart, 1.0 - apart);
    float ofHue = clamp(1.0 - apart * 12.0, 0.0, 1.0);
    float edge = abs(layerLuminance(original.rgb) - layerLuminance(blurred));
    float onEdge = clamp((edge - threshold) * 20.0, 0.0, 1.0);
    vec3 grey = vec3(layerLuminance(original.rgb));
    gl_FragColor = keepUnselectedColour(original, mix(original.rgb, grey, ofHue * onEdge));
}

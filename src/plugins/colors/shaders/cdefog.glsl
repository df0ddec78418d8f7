#version 120
// Haze removal: each channel through the contrast curve (half slope below 0.25 and
// above 0.75, 1.5 between), then the HSL saturation raised by 0.04 at the same hue and
// lightness, which moves each channel away from the lightness by the ratio of the new
// saturation to the old. A grey stays grey; a saturation past 1 keeps the curve's
// colour. Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

vec3 curve(vec3 x)
{
    vec3 low = 0.5 * x;
    vec3 middle = (x - 0.25) * 1.5 + 0.125;
    vec3 high = (x - 0.75) * 0.5 + 0.875;
    return mix(mix(low, middle, step(0.25, x)), high, step(0.75, x));
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 c = curve(colour.rgb);
    float high = max(c.r, max(c.g, c.b)), low = min(c.r, min(c.g, c.b));
    float lightness = 0.5 * (high + low), chroma = high - low;
    vec3 defogged = c;
    if (chroma > 0.0) {
        float saturation = chroma / (1.0 - abs(2.0 * lightness - 1.0));
        float raised = saturation + 0.04;
        if (raised <= 1.0)
            defogged = lightness + (c - lightness) * (raised / saturation);
    }
    defogged = clamp(defogged, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, defogged, channelMask.rgb * selected), colour.a);
}

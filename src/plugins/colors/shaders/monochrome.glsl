#version 120
// Monochrome: every pixel keeps its HSL lightness, moved toward white (gain above 0) or
// black (below 0) by the gain, and takes the one hue and saturation given. With all
// three inputs at 0, the value unset uniforms have, it gives a neutral grey of the
// pixel's lightness. Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float hue;        // 0 to 1
uniform float saturation; // 0 to 1
uniform float lGain;      // -1 to 1

float hueChannel(float p, float q, float t)
{
    t = fract(t);
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float lightness = 0.5 * (max(colour.r, max(colour.g, colour.b)) + min(colour.r, min(colour.g, colour.b)));
    lightness = lGain >= 0.0 ? lightness + (1.0 - lightness) * lGain : lightness * (1.0 + lGain);
    float q = lightness < 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    float p = 2.0 * lightness - q;
    vec3 toned = vec3(hueChannel(p, q, hue + 1.0 / 3.0), hueChannel(p, q, hue), hueChannel(p, q, hue - 1.0 / 3.0));
    toned = clamp(toned, 0.0, 1.0);
    // Weighted sum rather than mix(): a fully edited channel gets the toned value exactly,
    // so a grey stays equal in all three channels.
    vec3 weight = channelMask.rgb * selected;
    gl_FragColor = vec4(weight * toned + (1.0 - weight) * colour.rgb, colour.a);
}

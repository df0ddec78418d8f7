#version 120
// Cross processing: red burnt by itself (1 - (1 - r) / r, black below every level),
// green and blue bent (0.2 g (1 - g) + 0.8 g and 0.5 b (1 - b) + 0.5 b), then each
// through levels with a gamma: ((255 v - black) / range) ^ exponent, 0 below the black
// point. `redalpha` and `greenalpha` blend the red and the green curve with the original
// channel. Only the selection and the edited channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float redalpha;
uniform float greenalpha;

float levels(float value, float black, float range, float exponent)
{
    float base = (255.0 * value - black) / range;
    return base > 0.0 ? pow(base, exponent) : 0.0;
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 c = colour.rgb;
    float burnt = c.r > 0.0 ? 1.0 - (1.0 - c.r) / c.r : -1.0;
    float bentGreen = 0.2 * c.g * (1.0 - c.g) + 0.8 * c.g;
    float bentBlue = 0.5 * c.b * (1.0 - c.b) + 0.5 * c.b;
    vec3 curved = vec3(levels(burnt, 50.0, 205.0, 1.0 / 1.3), levels(bentGreen, 40.0, 180.0, 1.0 / 1.2),
                       levels(bentBlue, 25.0, 125.0, 1.0 / 0.75));
    vec3 filtered = clamp(vec3(mix(c.r, curved.r, redalpha), mix(c.g, curved.g, greenalpha), curved.b), 0.0, 1.0);
    gl_FragColor = vec4(mix(c, filtered, channelMask.rgb * selected), colour.a);
}

#version 120
// Selective colour: a pixel belongs to the target range by a weight from 0 to 1: for
// red, green and blue how far that channel stands above the other two; for cyan,
// magenta and yellow how far the lower of the two channels stands above the third;
// for whites and blacks how far the darkest channel lies above, or the brightest below,
// the middle; for middle tones how close the mean of the brightest and darkest channel
// is to the middle. The cyan, magenta and yellow content (one less the red, green and
// blue) then moves by the amounts times that weight, in relative mode also times the
// content itself. Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec3 params; // cyan, magenta, yellow amounts, black included
uniform int color;   // 0 red, 1 green, 2 blue, 3 cyan, 4 magenta, 5 yellow, 6 white, 7 middle, 8 black
uniform int isRelative;

float membership(vec3 c)
{
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    if (color == 0)
        return c.r - max(c.g, c.b);
    if (color == 1)
        return c.g - max(c.r, c.b);
    if (color == 2)
        return c.b - max(c.r, c.g);
    if (color == 3)
        return min(c.g, c.b) - c.r;
    if (color == 4)
        return min(c.r, c.b) - c.g;
    if (color == 5)
        return min(c.r, c.g) - c.b;
    if (color == 6)
        return 2.0 * low - 1.0;
    if (color == 7)
        return 1.0 - abs(high + low - 1.0);
    return 1.0 - 2.0 * high;
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float weight = clamp(membership(colour.rgb), 0.0, 1.0);
    vec3 ink = 1.0 - colour.rgb;
    vec3 change = params * weight;
    if (isRelative != 0)
        change *= ink;
    vec3 adjusted = 1.0 - clamp(ink + change, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

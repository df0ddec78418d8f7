#version 120
// Ruddy skin: the cyan, magenta and yellow content (one less the red, green and blue)
// each grows or shrinks by its amount in proportion to itself, so white stays white and
// a colour's ink rises by at most as much as it already holds. Only the selection and
// the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec3 params; // cyan, magenta, yellow amounts, black included

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 ink = 1.0 - colour.rgb;
    vec3 adjusted = 1.0 - clamp(ink * (1.0 + params), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

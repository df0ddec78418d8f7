#version 120
// Each colour becomes its inverse (1 - c, so 255 - x at 8 bits and 65535 - x at 16), only
// inside the selection and in the edited channels; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    gl_FragColor = vec4(mix(colour.rgb, vec3(1.0) - colour.rgb, channelMask.rgb * selected), colour.a);
}

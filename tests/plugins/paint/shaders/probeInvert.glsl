#version 120
// Inverts the edited channels where selected; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    vec3 weight = channelMask.rgb * texture2D(selection, gl_TexCoord[1].st).r;
    gl_FragColor = vec4(weight * (1.0 - colour.rgb) + (1.0 - weight) * colour.rgb, colour.a);
}

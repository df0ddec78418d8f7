#version 120
// Writes the edited channels as the colour: (channelMask.r, .g, .b, channelMask.a).
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

void main()
{
    gl_FragColor = channelMask + 0.0 * (texture2D(image, gl_TexCoord[0].st) + texture2D(selection, gl_TexCoord[1].st));
}

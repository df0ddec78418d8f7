#version 120
// Shows the CPU-processed copy of the layer within the selection.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D newimage;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    gl_FragColor = vec4(mix(colour.rgb, texture2D(newimage, gl_TexCoord[0].st).rgb, selected), colour.a);
}

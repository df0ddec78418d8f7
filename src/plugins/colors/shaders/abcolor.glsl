#version 120
// Pulls blue toward green by alpha; red, green and alpha stay. Only the selection and
// the editable channels change.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float alpha;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 adjusted = vec3(colour.rg, mix(colour.b, colour.g, alpha));
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

#version 120
// level tone levels per colour: the range is cut into level equal bands, band i showing
// i / (level - 1), so black and white stay. Only the selection and the editable channels
// change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform int level;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float bands = float(level);
    vec3 band = min(floor(colour.rgb * bands), bands - 1.0);
    vec3 adjusted = band / (bands - 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

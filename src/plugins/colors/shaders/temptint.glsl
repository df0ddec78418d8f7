#version 120
// White balance: each channel times its multiplier in "mul" (a grey keeps its luma),
// clamped to the range. Only the selection and the editable channels change; alpha is
// kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec3 mul;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 balanced = clamp(colour.rgb * mul, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, balanced, channelMask.rgb * selected), colour.a);
}

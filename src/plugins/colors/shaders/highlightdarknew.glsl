#version 120
// Shadow and highlight detail per colour: low lifts the dark tones by 2 low c (1 - c)^2,
// which leaves black and white in place; high then pulls the bright tones down by
// 2 high c^2 (1 - c). Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float low;
uniform float high;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 c = colour.rgb;
    vec3 lifted = c + 2.0 * low * c * (1.0 - c) * (1.0 - c);
    vec3 adjusted = clamp(lifted - 2.0 * high * lifted * lifted * (1.0 - lifted), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

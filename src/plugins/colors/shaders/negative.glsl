#version 120
// A film-negative contrast curve on each colour c: c (1 - high - low) + high o(c) +
// low f(c), where f(c) = 2c - c^3 lifts the shadows and o(c) = (2c - 1) + (1 - c)^3, its
// point reflection, keeps the highlights' detail. Only the selection and the edited
// channels change; alpha is kept.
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
    vec3 lifted = 2.0 * c - c * c * c;
    vec3 inverse = 1.0 - c;
    vec3 darkened = (2.0 * c - 1.0) + inverse * inverse * inverse;
    vec3 curved = clamp(c * (1.0 - high - low) + high * darkened + low * lifted, 0.0, 1.0);
    gl_FragColor = vec4(mix(c, curved, channelMask.rgb * selected), colour.a);
}

#version 120
// Each output channel from its mixer: weights of the source red, green and blue, plus a
// constant (w), clamped to 0 to 1. Only the selection and the editable channels change;
// alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec4 redMixer;
uniform vec4 greenMixer;
uniform vec4 blueMixer;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 source = vec4(colour.rgb, 1.0);
    vec3 mixed = clamp(vec3(dot(redMixer, source), dot(greenMixer, source), dot(blueMixer, source)), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, mixed, channelMask.rgb * selected), colour.a);
}

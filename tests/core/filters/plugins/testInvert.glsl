#version 120
// Mixes each colour towards its inverse by "amount", within the selection and the
// editable channels.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float amount;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 inverted = mix(colour.rgb, vec3(1.0) - colour.rgb, amount);
    gl_FragColor = vec4(mix(colour.rgb, inverted, channelMask.rgb * selected), colour.a);
}

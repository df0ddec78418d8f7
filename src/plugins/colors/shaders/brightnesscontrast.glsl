#version 120
// Brightness scales each colour; contrast then stretches it about the middle grey.
// Both factors at 1 leave the picture as it is. Only the selection and the editable
// channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float brightness;
uniform float contrast;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 adjusted = clamp((colour.rgb * brightness - 0.5) * contrast + 0.5, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

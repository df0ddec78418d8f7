#version 120
// An HDR look with halos: the half-size copy of the layer on Texture1 stands for the
// local mean, and each colour is pushed away from it by k times the difference after an
// S curve of strength (k - 0.5) / 3. Only the selection and the editable channels
// change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D Texture1;
uniform vec4 channelMask;
uniform float k;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 halo = texture2D(Texture1, gl_TexCoord[0].st).rgb;
    vec3 c = colour.rgb;
    vec3 curved = mix(c, c * c * (3.0 - 2.0 * c), (k - 0.5) / 3.0);
    vec3 adjusted = clamp(curved + k * (c - halo), 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

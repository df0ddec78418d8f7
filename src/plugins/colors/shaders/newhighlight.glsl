#version 120
// Shadow and highlight detail on the luminance, keeping the hue: the luminance Y moves
// up by shader Y (1 - Y)^2 and down by highLight Y^2 (1 - Y), and the colour is scaled
// with it. Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float shader;
uniform float highLight;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float y = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    float moved = y + shader * y * (1.0 - y) * (1.0 - y) - highLight * y * y * (1.0 - y);
    vec3 adjusted = y > 0.0 ? clamp(colour.rgb * (moved / y), 0.0, 1.0) : colour.rgb;
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

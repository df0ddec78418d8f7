#version 120
// The luminance (0.299 R + 0.587 G + 0.114 B), stretched about the middle grey by
// 1 + contrast: 0 gives the plain grey, -1 a flat middle grey, 1 twice the contrast.
// Only the selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float contrast;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    grey = clamp((grey - 0.5) * (1.0 + contrast) + 0.5, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, vec3(grey), channelMask.rgb * selected), colour.a);
}

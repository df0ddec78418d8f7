#version 120
// Colour balance: each pixel weighs the shadows, midtones and highlights by its
// luminance (shadows fading out by the middle grey, highlights fading in from it,
// midtones the rest) and moves each channel by the weighted shifts of its axis. With
// preserveLuminsity the shift's own luminance is taken off again, so the pixel keeps
// its luminance. All-zero shifts leave the picture as it is. Only the selection and the
// editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec3 redParams;   // cyan to red in the shadows, midtones, highlights
uniform vec3 greenParams; // magenta to green
uniform vec3 blueParams;  // yellow to blue
uniform int preserveLuminsity;

const vec3 luma = vec3(0.299, 0.587, 0.114);

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    float lightness = dot(colour.rgb, luma);
    float shadows = 1.0 - smoothstep(0.0, 0.5, lightness);
    float highlights = smoothstep(0.5, 1.0, lightness);
    vec3 weights = vec3(shadows, 1.0 - shadows - highlights, highlights);
    vec3 shift = vec3(dot(redParams, weights), dot(greenParams, weights), dot(blueParams, weights));
    if (preserveLuminsity != 0)
        shift -= dot(shift, luma);
    vec3 adjusted = clamp(colour.rgb + shift, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

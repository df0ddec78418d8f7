#version 120
// What every blur, stylise and distortion program starts with (the build puts it before
// the plug-in's own prelude and the program's text): the layer on unit 0, the selection
// on unit 1, the editable channels, and how a filtered colour joins the picture.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;

// The filtered colour where selected, in the editable channels; alpha moves only when
// every colour channel may.
vec4 keepUnselected(vec4 original, vec4 filtered)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 editable = vec4(channelMask.rgb, channelMask.r * channelMask.g * channelMask.b);
    return mix(original, filtered, editable * selected);
}

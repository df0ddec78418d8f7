#version 120
// What every blur and stylise program starts with (the build puts it before each
// program's own text): the layer on unit 0, the selection on unit 1, the editable
// channels, and how a filtered colour joins the picture.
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

// The layer at `at`, held inside its edges.
vec4 layerAt(vec2 at)
{
    return texture2D(image, clamp(at, 0.0, 1.0));
}

float luminance(vec3 colour)
{
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// A pseudo-random number in [0, 1) for a point, the same at every render.
float hash(vec2 point)
{
    return fract(sin(dot(mod(point, 4096.0), vec2(12.9898, 78.233))) * 43758.5453);
}

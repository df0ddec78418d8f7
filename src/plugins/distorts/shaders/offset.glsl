#version 120
// Moves the picture by fractions of its size, positive to the right and down. Mode 0
// wraps round the edges; any other mode repeats the edge pixels. Only the selection and
// the editable channels change; alpha moves when every colour channel may.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float horizental;
uniform float vertical;
uniform int mode;

vec4 keepUnselected(vec4 original, vec4 warped)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 editable = vec4(channelMask.rgb, channelMask.r * channelMask.g * channelMask.b);
    return mix(original, warped, editable * selected);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 from = at - vec2(horizental, vertical);
    from = mode == 0 ? fract(from) : clamp(from, 0.0, 1.0);
    gl_FragColor = keepUnselected(texture2D(image, at), texture2D(image, from));
}

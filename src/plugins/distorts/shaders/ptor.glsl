#version 120
// Polar to rectangular coordinates over the work rectangle ("center" and "scale": its
// middle and size in fractions of the layer): its columns run once round the middle,
// clockwise from straight up, and its rows from the middle (top) out to the ellipse
// inside the rectangle (bottom). Outside the rectangle nothing changes. Only the
// selection and the editable channels change; alpha moves when every colour channel may.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec2 center;
uniform vec2 scale;

vec4 keepUnselected(vec4 original, vec4 warped)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 editable = vec4(channelMask.rgb, channelMask.r * channelMask.g * channelMask.b);
    return mix(original, warped, editable * selected);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    if (scale.x > 0.0 && scale.y > 0.0) {
        vec2 box = (at - center) / scale + 0.5; // 0 to 1 across the rectangle
        if (box.x >= 0.0 && box.x <= 1.0 && box.y >= 0.0 && box.y <= 1.0) {
            float turn = 6.2831853 * box.x;
            vec2 from = center + 0.5 * scale * box.y * vec2(sin(turn), -cos(turn));
            warped = texture2D(image, from);
        }
    }
    gl_FragColor = keepUnselected(original, warped);
}

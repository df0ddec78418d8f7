// Rectangular to polar coordinates over the work rectangle ("center" and "scale": its
// middle and size in fractions of the layer): the ellipse inside it shows the whole
// rectangle, its columns once round the middle, clockwise from straight up, and its
// rows from the middle (top row) out to the rim (bottom row). Outside the ellipse
// nothing changes.
uniform vec2 center;
uniform vec2 scale;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    vec2 box;
    if (inRectangle(at, center, scale, box)) {
        vec2 d = 2.0 * box - 1.0; // the ellipse is the unit circle
        float r = length(d);
        if (r <= 1.0) {
            float turn = fract(atan(d.x, -d.y) / 6.2831853);
            warped = texture2D(image, center + (vec2(turn, r) - 0.5) * scale);
        }
    }
    gl_FragColor = keepUnselected(original, warped);
}

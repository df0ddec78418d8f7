// Polar to rectangular coordinates over the work rectangle ("center" and "scale": its
// middle and size in fractions of the layer): its columns run once round the middle,
// clockwise from straight up, and its rows from the middle (top) out to the ellipse
// inside the rectangle (bottom). Outside the rectangle nothing changes.
uniform vec2 center;
uniform vec2 scale;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    vec2 box;
    if (inRectangle(at, center, scale, box)) {
        float turn = 6.2831853 * box.x;
        warped = texture2D(image, center + 0.5 * scale * box.y * vec2(sin(turn), -cos(turn)));
    }
    gl_FragColor = keepUnselected(original, warped);
}

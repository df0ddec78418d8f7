// Twirls the ellipse inside the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) by "angle" (radians, clockwise on screen for a
// positive one) at its middle, less outwards, not at all at its rim.
uniform vec2 center;
uniform vec2 scale;
uniform float angle;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    vec2 box;
    if (inRectangle(at, center, scale, box)) {
        vec2 d = 2.0 * box - 1.0; // the ellipse is the unit circle
        float r = length(d);
        if (r < 1.0) {
            float turn = angle * (1.0 - r) * (1.0 - r);
            float c = cos(turn), s = sin(turn);
            vec2 from = vec2(c * d.x + s * d.y, c * d.y - s * d.x);
            warped = texture2D(image, at + 0.5 * scale * (from - d));
        }
    }
    gl_FragColor = keepUnselected(original, warped);
}

// Pinches the ellipse inside the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) towards its middle for a positive amount, swells it
// for a negative one; the ellipse's rim and everything outside it stay.
uniform vec2 center;
uniform vec2 scale;
uniform float amount;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    vec2 box;
    if (inRectangle(at, center, scale, box)) {
        vec2 d = 2.0 * box - 1.0; // the ellipse is the unit circle
        float r = length(d);
        if (r > 0.0 && r < 1.0) {
            // Points come from further out (pinch) or nearer in (swell), never from
            // beyond the rim: sin(r * pi / 2) >= r on the way out.
            float factor = pow(sin(1.5707963 * r), -amount);
            warped = texture2D(image, center + 0.5 * d * factor * scale);
        }
    }
    gl_FragColor = keepUnselected(original, warped);
}

// Spherize, Vertical only: the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) as a horizontal cylinder, whose rows only move:
// bulging out for a positive "amount" (up to 1), drawn in for a negative one.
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
        float d = 2.0 * box.y - 1.0;
        float r = abs(d);
        if (r > 0.0 && r < 1.0)
            warped = texture2D(image, at + 0.5 * scale * vec2(0.0, 1.0) * d * (sphereSource(r, amount) / r - 1.0));
    }
    gl_FragColor = keepUnselected(original, warped);
}

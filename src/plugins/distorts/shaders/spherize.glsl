// Spherize, Normal: the ellipse inside the work rectangle ("center" and "scale": its
// middle and size in fractions of the layer) as a sphere, bulging out for a positive
// "amount" (up to 1) and drawn in for a negative one.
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
        if (r > 0.0 && r < 1.0)
            warped = texture2D(image, at + 0.5 * scale * d * (sphereSource(r, amount) / r - 1.0));
    }
    gl_FragColor = keepUnselected(original, warped);
}

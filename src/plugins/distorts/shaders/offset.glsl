// Moves the picture by fractions of its size, positive to the right and down. Mode 0
// wraps round the edges; any other mode repeats the edge pixels.
uniform float horizental;
uniform float vertical;
uniform int mode;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 from = at - vec2(horizental, vertical);
    from = mode == 0 ? fract(from) : clamp(from, 0.0, 1.0);
    gl_FragColor = keepUnselected(texture2D(image, at), texture2D(image, from));
}

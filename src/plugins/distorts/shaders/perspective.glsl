// Turns the picture by "angle" (radians, clockwise on screen), grows it by 1 / "scale"
// about its centre and tilts it: a positive "horizontal" makes the right side recede,
// a positive "vertical" the bottom. What comes from outside the picture is transparent.
uniform float wvh;
uniform float srcwidth;
uniform float srcheight;
uniform float angle;
uniform float scale;
uniform float horizontal;
uniform float vertical;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 p = (at - 0.5) * vec2(wvh, 1.0); // picture heights from the centre
    // Depth 1 at the centre, 0.5 to 1.5 at the edges for the full tilt.
    float depth = 1.0 - horizontal * p.x / wvh - vertical * p.y;
    vec4 warped = vec4(0.0);
    if (depth > 0.001) {
        p /= depth;
        float c = cos(angle), s = sin(angle);
        p = scale * vec2(c * p.x + s * p.y, c * p.y - s * p.x);
        warped = picture(p / vec2(wvh, 1.0) + 0.5, vec2(srcwidth, srcheight));
    }
    gl_FragColor = keepUnselected(texture2D(image, at), warped);
}

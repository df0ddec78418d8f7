// Lens correction about the picture's centre: a positive distortion pulls the corners
// in (straightening barrel distortion), a negative one pushes them out; then the
// picture turns by "angle" (radians, clockwise on screen) and grows by 1 / "scale".
// What comes from outside the picture is transparent.
uniform float wvh;
uniform float distortion;
uniform float angle;
uniform float scale;
uniform float srcwidth;
uniform float srcheight;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 p = (at - 0.5) * vec2(wvh, 1.0); // picture heights from the centre
    float c = cos(angle), s = sin(angle);
    p = vec2(c * p.x + s * p.y, c * p.y - s * p.x);
    float corner = dot(p, p) / (0.25 * (wvh * wvh + 1.0)); // 1 in the corners
    p *= scale * (1.0 - 0.5 * distortion * corner);
    vec4 warped = picture(p / vec2(wvh, 1.0) + 0.5, vec2(srcwidth, srcheight));
    gl_FragColor = keepUnselected(texture2D(image, at), warped);
}

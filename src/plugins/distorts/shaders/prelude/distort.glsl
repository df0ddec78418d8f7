// What the distortion programs share beyond the filters' common head: sampling the
// picture at a warped point, and the work rectangle.

// The picture at a point given in fractions of its size (`pixels` wide and high),
// fading to transparent over half a pixel beyond its edges.
vec4 picture(vec2 at, vec2 pixels)
{
    vec2 beyond = max(-at, at - 1.0) * pixels;
    float cover = clamp(0.5 - max(beyond.x, beyond.y), 0.0, 1.0);
    vec4 colour = texture2D(image, clamp(at, 0.0, 1.0));
    return vec4(colour.rgb, colour.a * cover);
}

// Inside the work rectangle ("center" and "size" in fractions of the layer): the point
// in fractions of the rectangle, or false for an empty rectangle or a point outside.
bool inRectangle(vec2 at, vec2 center, vec2 size, out vec2 box)
{
    box = (at - center) / max(size, vec2(1e-9)) + 0.5;
    return size.x > 0.0 && size.y > 0.0 && all(greaterThanEqual(box, vec2(0.0))) && all(lessThanEqual(box, vec2(1.0)));
}

// A textured frame: "borders" (left, top, right, bottom) in pixels of the picture,
// which is "width" by "height" pixels, filled from "frameTexture" over the picture by
// the texture's alpha. Stretched ("tiled" 0), the texture is a whole frame whose outer
// quarter on each side maps to the frame's side: corners to corners, the middle
// stretched along the side. Tiled ("tiled" 1), the texture is a square piece repeated
// along each side in squares as thick as the side, its top row outermost.
uniform vec4 borders;
uniform int tiled;
uniform float width;
uniform float height;
uniform sampler2D frameTexture;

// Where along one axis of the stretched frame texture a position falls: `near` and
// `far` are the frame's widths at both ends of an axis `length` long.
float stretchedAt(float at, float near, float far, float length)
{
    if (at < near)
        return 0.25 * at / near;
    if (at > length - far)
        return 0.75 + 0.25 * (at - (length - far)) / far;
    return 0.25 + 0.5 * (at - near) / max(length - near - far, 1.0);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 b = max(borders, vec4(0.0));
    vec2 size = vec2(max(width, 1.0), max(height, 1.0));
    vec2 p = at * size;
    // Depth into the frame from each side, as a share of that side's width.
    vec4 depth = vec4(p.x, p.y, size.x - p.x, size.y - p.y) / max(b, vec4(1.0e-6));
    if (all(greaterThanEqual(depth, vec4(1.0)))) {
        gl_FragColor = original;
        return;
    }
    vec2 uv;
    if (tiled == 0) {
        uv = vec2(stretchedAt(p.x, b.x, b.z, size.x), stretchedAt(p.y, b.y, b.w, size.y));
    } else {
        // The side the pixel is deepest outside of: the smallest share.
        float nearest = min(min(depth.x, depth.y), min(depth.z, depth.w));
        if (nearest == depth.x)
            uv = vec2(fract(p.y / b.x), depth.x);
        else if (nearest == depth.z)
            uv = vec2(fract(p.y / b.z), depth.z);
        else if (nearest == depth.y)
            uv = vec2(fract(p.x / b.y), depth.y);
        else
            uv = vec2(fract(p.x / b.w), depth.w);
    }
    vec4 frame = texture2D(frameTexture, clamp(uv, 0.0, 1.0));
    gl_FragColor = keepUnselected(original, vec4(mix(original.rgb, frame.rgb, frame.a), max(original.a, frame.a)));
}

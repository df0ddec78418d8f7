#version 120
// Lens correction about the picture's centre: a positive distortion pulls the corners
// in (straightening barrel distortion), a negative one pushes them out; then the
// picture turns by "angle" (radians, clockwise on screen) and grows by 1 / "scale".
// What comes from outside the picture is transparent. Only the selection and the
// editable channels change; alpha moves when every colour channel may.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float wvh;
uniform float distortion;
uniform float angle;
uniform float scale;
uniform float srcwidth;
uniform float srcheight;

vec4 keepUnselected(vec4 original, vec4 warped)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 editable = vec4(channelMask.rgb, channelMask.r * channelMask.g * channelMask.b);
    return mix(original, warped, editable * selected);
}

// The picture at a point given in fractions of its size, fading out over half a pixel
// beyond its edges.
vec4 picture(vec2 at)
{
    vec2 beyond = max(-at, at - 1.0) * vec2(srcwidth, srcheight);
    float cover = clamp(0.5 - max(beyond.x, beyond.y), 0.0, 1.0);
    vec4 colour = texture2D(image, clamp(at, 0.0, 1.0));
    return vec4(colour.rgb, colour.a * cover);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 p = (at - 0.5) * vec2(wvh, 1.0); // picture heights from the centre
    float c = cos(angle), s = sin(angle);
    p = vec2(c * p.x + s * p.y, c * p.y - s * p.x);
    float corner = dot(p, p) / (0.25 * (wvh * wvh + 1.0)); // 1 in the corners
    p *= scale * (1.0 - 0.5 * distortion * corner);
    gl_FragColor = keepUnselected(texture2D(image, at), picture(p / vec2(wvh, 1.0) + 0.5));
}

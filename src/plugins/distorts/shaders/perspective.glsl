#version 120
// Turns the picture by "angle" (radians, clockwise on screen), grows it by 1 / "scale"
// about its centre and tilts it: a positive "horizontal" makes the right side recede,
// a positive "vertical" the bottom. What comes from outside the picture is transparent.
// Only the selection and the editable channels change; alpha moves when every colour
// channel may.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float wvh;
uniform float srcwidth;
uniform float srcheight;
uniform float angle;
uniform float scale;
uniform float horizontal;
uniform float vertical;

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
    // Depth 1 at the centre, 0.5 to 1.5 at the edges for the full tilt.
    float depth = 1.0 - horizontal * p.x / wvh - vertical * p.y;
    vec4 warped = vec4(0.0);
    if (depth > 0.001) {
        p /= depth;
        float c = cos(angle), s = sin(angle);
        p = scale * vec2(c * p.x + s * p.y, c * p.y - s * p.x);
        warped = picture(p / vec2(wvh, 1.0) + 0.5);
    }
    gl_FragColor = keepUnselected(texture2D(image, at), warped);
}

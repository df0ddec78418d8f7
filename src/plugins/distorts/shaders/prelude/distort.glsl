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

// The radius a point at radius `r` (0 to 1, the rim at 1) of a sphere or cylinder takes
// its colour from: nearer the middle for a positive amount (the middle bulges out, up
// to pi / 2 times larger), further out for a negative one (drawn in as much); the middle
// and the rim stay, amount 0 keeps r.
float sphereSource(float r, float amount)
{
    float curved = amount > 0.0 ? 0.63661977 * asin(r) : sin(1.5707963 * r);
    return mix(r, curved, abs(amount));
}

// A surface of waves over the picture, rising by `slope` (its height per unit of run)
// along the unit vector `along`: the picture seen through it is displaced against the
// slope by `shift` pixels (of `pixels`, the layer's size) and lit from `light`, which
// brightens the slopes facing it by up to `luminance` and darkens the others. A flat
// surface shows the picture unchanged.
vec4 throughWaves(vec2 at, vec2 pixels, vec2 along, float slope, float shift, vec3 light, float luminance)
{
    vec4 colour = texture2D(image, at - along * shift / pixels);
    vec3 normal = normalize(vec3(-slope * along, 1.0));
    float shade = luminance * (dot(normal, light) - light.z);
    return vec4(clamp(colour.rgb + shade, 0.0, 1.0), colour.a);
}

// Spherize in one direction ("axis" (1, 0) or (0, 1)) over the work rectangle ("center"
// and "size" in fractions of the layer), a cylinder across that direction: only the
// picture's points along the axis move, bulging out for a positive "amount".
vec4 spherizedAlong(vec2 axis, vec2 center, vec2 size, float amount)
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    vec2 box;
    if (inRectangle(at, center, size, box)) {
        float d = dot(2.0 * box - 1.0, axis);
        float r = abs(d);
        if (r > 0.0 && r < 1.0)
            warped = texture2D(image, at + 0.5 * size * axis * d * (sphereSource(r, amount) / r - 1.0));
    }
    return keepUnselected(original, warped);
}

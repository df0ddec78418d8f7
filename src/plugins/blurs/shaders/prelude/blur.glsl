// What the blur and stylise programs share beyond the filters' common head.

// The layer at `at`, held inside its edges.
vec4 layerAt(vec2 at)
{
    return texture2D(image, clamp(at, 0.0, 1.0));
}

float luminance(vec3 colour)
{
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// A pseudo-random number in [0, 1) for a point, the same at every render.
float hash(vec2 point)
{
    return fract(sin(dot(mod(point, 4096.0), vec2(12.9898, 78.233))) * 43758.5453);
}

// A colour to add up with others so that clear ones count for nothing: its colour
// times its alpha, and its alpha.
vec4 alphaWeighted(vec4 colour)
{
    return vec4(colour.rgb * colour.a, colour.a);
}

// The average of `taken` alpha-weighted colours; `original`'s colour, clear, where none
// had any alpha.
vec4 alphaAverage(vec4 sum, float taken, vec4 original)
{
    return sum.a > 0.0 ? vec4(sum.rgb / sum.a, sum.a / taken) : vec4(original.rgb, 0.0);
}

// How many steps to take over `length` picture pixels: one about every `quality` shown
// pixels, a shown pixel standing for `scale` picture pixels; 1 to `most`.
float stepsOver(float length, float quality, float scale, float most)
{
    return clamp(floor(length / (max(quality, 1.0) * max(scale, 1.0))), 1.0, most);
}

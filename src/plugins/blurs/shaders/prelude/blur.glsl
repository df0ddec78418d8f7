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

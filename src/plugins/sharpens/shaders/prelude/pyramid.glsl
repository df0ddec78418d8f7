// The layer blurred by the tool's radius, from the two pyramid levels on units 2 and 3
// and the weight of the upper one. Below the first level's blur the weight runs from -1
// (radius 0) to 0 (the first level), and the result moves from the picture itself to
// that level, so small radii blur a little instead of all alike.
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float distToBlurImage0;

vec4 blurredLayer(vec4 original)
{
    vec4 lower = texture2D(blurImage0, gl_TexCoord[2].st);
    if (distToBlurImage0 < 0.0)
        return mix(original, lower, clamp(1.0 + distToBlurImage0, 0.0, 1.0));
    return mix(lower, texture2D(blurImage1, gl_TexCoord[2].st), min(distToBlurImage0, 1.0));
}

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

// Brightness of a colour, for the filters that treat brightness and colour apart.
float layerLuminance(vec3 colour)
{
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

// For the filters that work on the colour as a whole: the filtered colour where selected,
// in all three colour channels whatever channels are chosen; alpha is kept.
vec4 keepUnselectedColour(vec4 original, vec3 filtered)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    return vec4(mix(original.rgb, filtered, selected), original.a);
}

// The pixel's place on the layer relative to `centre` (both in fractions of the layer's
// sides), measured in fractions of the layer's longer side, so that a length means the
// same across and down. The layer's proportions come from how fast the layer coordinates
// change from one pixel to the next, which previews and tiles share.
vec2 placeOnLayer(vec2 centre)
{
    vec2 fraction = gl_TexCoord[2].st;
    float aspect = abs(dFdy(fraction.t)) / abs(dFdx(fraction.s)); // width / height
    vec2 scale = aspect >= 1.0 ? vec2(1.0, 1.0 / aspect) : vec2(aspect, 1.0);
    return (fraction - centre) * scale;
}

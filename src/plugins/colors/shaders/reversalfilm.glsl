#version 120
// Reversal film: red, green and blue through their tone curves, blended with the picture
// by `alpha`. The table is 256 x 2 texels, texel L holding the curves' output levels of
// input level L: T3 in R (not used here), T0 (red) in G, T1 (green) in B, T2 (blue) in A.
// Levels between two entries (16-bit layers) take the straight line between them. Only
// the selection and the edited channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D table;
uniform vec4 channelMask;
uniform float alpha;

// Texel component `curve` of the table at `value` (0 to 1).
float curveAt(float value, vec4 curve)
{
    float level = clamp(value, 0.0, 1.0) * 255.0;
    float lower = floor(level);
    float upper = min(lower + 1.0, 255.0);
    vec4 below = texture2D(table, vec2((lower + 0.5) / 256.0, 0.25));
    vec4 above = texture2D(table, vec2((upper + 0.5) / 256.0, 0.25));
    return mix(dot(below, curve), dot(above, curve), level - lower);
}

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 toned = vec3(curveAt(colour.r, vec4(0.0, 1.0, 0.0, 0.0)), curveAt(colour.g, vec4(0.0, 0.0, 1.0, 0.0)),
                      curveAt(colour.b, vec4(0.0, 0.0, 0.0, 1.0)));
    vec3 filtered = mix(colour.rgb, toned, alpha);
    gl_FragColor = vec4(mix(colour.rgb, filtered, channelMask.rgb * selected), colour.a);
}

// Shears the layer sideways along the curve in "table" (unit 2): 8192 samples of a
// displacement, texel / 65536 - 0.5 (from -0.5 to +0.5 of the layer's width), sample 0
// at the layer's bottom row, in 8 bands of 1024 texels that fill 4 of the texture's 32
// rows each. A row takes its pixels from the point shifted by its displacement, so a
// negative one moves the picture right; the areas uncovered wrap around ("wrap" 0) or
// repeat the edge pixels (any other value). Between two samples the displacement runs
// linearly.
uniform sampler2D table;
uniform int wrap;

float displacement(float position)
{
    float band = floor(position / 1024.0);
    vec2 at = vec2((position - band * 1024.0 + 0.5) / 1024.0, (band * 4.0 + 2.0) / 32.0);
    // Back to the whole 16-bit texel, so that 32768 is exactly no shift.
    return floor(texture2D(table, at).r * 65535.0 + 0.5) / 65536.0 - 0.5;
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    float position = clamp((1.0 - at.t) * 8192.0 - 0.5, 0.0, 8191.0);
    float first = floor(position);
    float shift = mix(displacement(first), displacement(min(first + 1.0, 8191.0)), position - first);
    float x = at.s + shift;
    x = wrap == 0 ? fract(x) : clamp(x, 0.0, 1.0);
    gl_FragColor = keepUnselected(original, texture2D(image, vec2(x, at.t)));
}

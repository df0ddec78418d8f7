// Adds noise drawn from the random table on unit 2 ("randtable", 1024 x 64 texels, each
// a value 0 to 32767 in its blue and green bytes). Each picture pixel ("width" by
// "height") reads its own texels: uniform noise ("distribution" 0) spans ±amount / 2,
// gaussian noise (1) has a standard deviation of amount / 4. "mono" non-zero adds the
// same noise to the three channels; otherwise each takes its own.
uniform sampler2D randtable;
uniform float amount;
uniform int distribution;
uniform int mono;
uniform int width;
uniform int height;

const vec2 kTable = vec2(1024.0, 64.0);

// The table's value at texel `index` (wrapping), in [0, 1].
float tableAt(vec2 index)
{
    vec4 texel = texture2D(randtable, (mod(index, kTable) + 0.5) / kTable);
    return (texel.b * 255.0 + texel.g * 255.0 * 256.0) / 32767.0;
}

float noiseAt(vec2 pixel, float channel)
{
    // Rows of the picture start at scattered places of the table, so no pattern repeats
    // along a row or a column.
    vec2 index = vec2(pixel.x + floor(pixel.y / 64.0) * 331.0 + channel * 347.0,
                      pixel.y + floor(pixel.x / 1024.0) * 17.0 + channel * 23.0);
    float first = tableAt(index);
    if (distribution == 0)
        return (first - 0.5) * amount;
    float second = tableAt(index + vec2(512.0, 32.0));
    float gaussian = sqrt(-2.0 * log(max(first, 1.0e-5))) * cos(6.2831853 * second);
    return gaussian * amount * 0.25;
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 pixel = floor(at * vec2(float(width), float(height)));
    vec3 noise;
    if (mono != 0)
        noise = vec3(noiseAt(pixel, 0.0));
    else
        noise = vec3(noiseAt(pixel, 0.0), noiseAt(pixel, 1.0), noiseAt(pixel, 2.0));
    gl_FragColor = keepUnselected(original, vec4(clamp(original.rgb + noise, 0.0, 1.0), original.a));
}

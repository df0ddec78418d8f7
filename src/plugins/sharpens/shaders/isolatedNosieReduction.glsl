// Isolated noise points: where a channel of the pixel differs by more than "threshold"
// from that channel of every neighbour within "radius" pixels ("texel" apart), it takes
// the neighbours' mean. The loop covers at most 3 pixels each way, whatever the radius
// says. Alpha is kept.
uniform vec2 texel;
uniform int radius;
uniform float threshold;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    // Half a 16-bit level above the threshold, so that a difference of exactly the
    // threshold never counts, whatever the rounding.
    float limit = threshold + 0.5 / 65535.0;
    vec3 sum = vec3(0.0);
    vec3 isolated = vec3(1.0);
    float count = 0.0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if ((dx == 0 && dy == 0) || abs(float(dx)) > float(radius) || abs(float(dy)) > float(radius))
                continue;
            vec3 neighbour = texture2D(image, gl_TexCoord[0].st + vec2(float(dx), float(dy)) * texel).rgb;
            sum += neighbour;
            isolated *= step(limit, abs(original.rgb - neighbour));
            count += 1.0;
        }
    }
    vec3 mean = sum / max(count, 1.0);
    gl_FragColor = keepUnselected(original, vec4(mix(original.rgb, mean, isolated), original.a));
}

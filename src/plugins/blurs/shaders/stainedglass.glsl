// Glass cells: seeds scattered one to a square of "radius" pixels (the picture's full
// size is "width" by "height"), each pixel in the cell of its nearest seed and coloured
// as the picture at that seed. Where a pixel lies near the border between two cells
// (within "borderThickness" % of a cell) it takes "borderColor". The glass covers the
// picture by "alpha" %; the picture's own alpha is kept.
uniform float radius;
uniform float alpha;
uniform float borderThickness;
uniform vec4 borderColor;
uniform float width;
uniform float height;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 size = vec2(width, height);
    float unit = max(radius, 1.0);
    vec2 point = at * size;
    vec2 cell = floor(point / unit);
    float nearest = 1.0e9;
    float second = 1.0e9;
    vec2 seedAt = point;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            vec2 c = cell + vec2(float(i), float(j));
            vec2 seed = (c + 0.1 + 0.8 * vec2(hash(c), hash(c + vec2(31.0, 17.0)))) * unit;
            float d = distance(point, seed);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                seedAt = seed;
            } else if (d < second) {
                second = d;
            }
        }
    }
    vec4 glass = layerAt(seedAt / size);
    bool onBorder = 0.5 * (second - nearest) < 0.5 * unit * borderThickness / 100.0;
    vec3 stained = onBorder ? borderColor.rgb : glass.rgb;
    vec3 covered = mix(original.rgb, stained, clamp(alpha / 100.0, 0.0, 1.0));
    gl_FragColor = keepUnselected(original, vec4(covered, original.a));
}

// Square cells of "x" by "y" (the cell size in fractions of the picture's width and
// height) counted from the top left corner; each cell takes the mean of 4 x 4 points
// spread over it, weighted by their alpha.
uniform float x;
uniform float y;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 cell = max(vec2(x, y), vec2(1.0e-6));
    vec2 corner = floor(at / cell) * cell;
    vec4 sum = vec4(0.0);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            vec4 colour = layerAt(corner + (vec2(float(i), float(j)) + 0.5) * 0.25 * cell);
            sum += vec4(colour.rgb * colour.a, colour.a);
        }
    }
    vec4 tile = sum.a > 0.0 ? vec4(sum.rgb / sum.a, sum.a / 16.0) : vec4(original.rgb, 0.0);
    gl_FragColor = keepUnselected(original, tile);
}

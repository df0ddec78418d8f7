// Each pixel takes the colour of a neighbour up to two pixels away, picked at random
// but the same at every render: always (mode 1, and any mode but 2 and 3), only when
// the neighbour is darker (2) or only when it is lighter (3). "width" and "height" are
// the picture's full size, so previews scatter by whole picture pixels too.
uniform int mode;
uniform int width;
uniform int height;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 size = vec2(float(width), float(height));
    vec2 pixel = floor(at * size);
    vec2 offset = floor(vec2(hash(pixel), hash(pixel + vec2(57.0, 113.0))) * 5.0) - 2.0;
    vec4 neighbour = layerAt(at + offset / size);
    float darker = luminance(neighbour.rgb) - luminance(original.rgb);
    bool take = mode == 2 ? darker < 0.0 : mode == 3 ? darker > 0.0 : true;
    gl_FragColor = keepUnselected(original, take ? neighbour : original);
}

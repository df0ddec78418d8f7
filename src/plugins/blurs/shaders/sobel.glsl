// Edges: each colour channel becomes the length of its Sobel gradient over the 3 x 3
// pixels around ("x" and "y" are one pixel in texture coordinates); alpha is kept.
uniform float x;
uniform float y;

vec3 around(vec2 at, float dx, float dy)
{
    return layerAt(at + vec2(dx * x, dy * y)).rgb;
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec3 topLeft = around(at, -1.0, -1.0), top = around(at, 0.0, -1.0), topRight = around(at, 1.0, -1.0);
    vec3 left = around(at, -1.0, 0.0), right = around(at, 1.0, 0.0);
    vec3 bottomLeft = around(at, -1.0, 1.0), bottom = around(at, 0.0, 1.0), bottomRight = around(at, 1.0, 1.0);
    vec3 gx = (topRight + 2.0 * right + bottomRight) - (topLeft + 2.0 * left + bottomLeft);
    vec3 gy = (bottomLeft + 2.0 * bottom + bottomRight) - (topLeft + 2.0 * top + topRight);
    vec3 edges = clamp(sqrt(gx * gx + gy * gy), 0.0, 1.0);
    gl_FragColor = keepUnselected(original, vec4(edges, original.a));
}

// Background blur: sharp within a round lens area around ("x", "y") whose radius is
// "lensradius" of the layer's longer side (all fractions), blurred by the tool's radius
// outside it, through a soft edge that widens with the lens.
uniform float x;
uniform float y;
uniform float lensradius;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    float fromCentre = length(placeOnLayer(vec2(x, y)));
    float edge = 0.1 + 0.5 * lensradius;
    float blurred = smoothstep(lensradius, lensradius + edge, fromCentre);
    gl_FragColor = keepUnselected(original, mix(original, blurredLayer(original), blurred));
}

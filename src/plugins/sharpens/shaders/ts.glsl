// Tilt-shift: a sharp band through the layer, turned by "angle" (radians, counter-clockwise
// from the horizontal), "width" wide and its middle "offset" across from the centre (both
// fractions of the layer's longer side); beyond it the blur sets in over a fifth of the
// longer side.
uniform float angle;
uniform float width;
uniform float offset;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    float across = dot(placeOnLayer(vec2(0.5)), vec2(sin(angle), cos(angle))) - offset;
    float halfWidth = 0.5 * width;
    float blurred = smoothstep(halfWidth, halfWidth + 0.2, abs(across));
    gl_FragColor = keepUnselected(original, mix(original, blurredLayer(original), blurred));
}

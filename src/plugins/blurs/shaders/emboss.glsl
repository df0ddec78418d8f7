// Relief as lit from a direction: the brightness a step towards the light against the
// brightness a step away from it ("cos" across and "sin" up the picture, the step in
// texture coordinates), around middle grey. "amount" blends from the picture (0) to
// the grey relief (1), the colours fading as the relief takes over; alpha is kept.
uniform float amount;
uniform float cos;
uniform float sin;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 towardLight = vec2(cos, -sin);
    float lit = luminance(layerAt(at + towardLight).rgb) - luminance(layerAt(at - towardLight).rgb);
    vec3 relief = vec3(clamp(0.5 + 2.0 * lit, 0.0, 1.0));
    vec3 shaded = clamp(original.rgb + relief - 0.5, 0.0, 1.0);
    gl_FragColor = keepUnselected(original, vec4(mix(shaded, relief, amount), original.a));
}

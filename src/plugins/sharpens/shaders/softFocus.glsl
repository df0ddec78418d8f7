// Soft focus: the picture screened with its blurred copy, mixed in by "amount", so that
// light areas bloom into their surroundings while the detail stays beneath.
uniform float amount;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 blurred = blurredLayer(original).rgb;
    vec3 glow = 1.0 - (1.0 - original.rgb) * (1.0 - blurred);
    gl_FragColor = keepUnselectedColour(original, mix(original.rgb, glow, amount));
}

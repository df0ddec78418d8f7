// Colour denoising: the colour of the blurred copy under the picture's own brightness,
// so that colour blotches finer than the radius fade while detail in brightness stays.
void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 blurred = blurredLayer(original).rgb;
    vec3 denoised = blurred + layerLuminance(original.rgb) - layerLuminance(blurred);
    gl_FragColor = keepUnselectedColour(original, clamp(denoised, 0.0, 1.0));
}

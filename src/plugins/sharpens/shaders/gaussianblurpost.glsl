// Gaussian blur: the layer blurred by the radius, alpha included.
void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    gl_FragColor = keepUnselected(original, blurredLayer(original));
}

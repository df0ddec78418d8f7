// High pass: the detail finer than the radius, the picture minus its blurred copy,
// around middle grey. Alpha is kept.
void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 detail = original.rgb - blurredLayer(original).rgb;
    gl_FragColor = keepUnselected(original, vec4(clamp(detail + 0.5, 0.0, 1.0), original.a));
}

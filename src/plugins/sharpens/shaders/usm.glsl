// Unsharp masking: each colour channel moves away from its blurred value by `amount`
// times the part of their difference beyond `threshold` (a fraction of the full level),
// so differences within the threshold stay as they are and the result never jumps at
// it. Alpha is kept.
uniform float amount;
uniform float threshold;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    vec3 difference = original.rgb - blurredLayer(original).rgb;
    vec3 beyond = sign(difference) * max(abs(difference) - threshold, 0.0);
    vec4 sharpened = vec4(clamp(original.rgb + amount * beyond, 0.0, 1.0), original.a);
    gl_FragColor = keepUnselected(original, sharpened);
}

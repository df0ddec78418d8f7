// Haze removal by the dark channel: with the sky's brightness A ("skyLuminance") and the
// pixel's darkest colour channel d, the haze lets through t = 1 - "w0" * d / A of the
// scene, at least "t0"; the scene is (picture - A) / t + A, times "brightness". Without a
// sky (A = 0) there is no haze to measure and the picture stays as it is. Alpha is kept.
uniform float w0;
uniform float t0;
uniform float brightness;
uniform float skyLuminance;

void main()
{
    vec4 original = texture2D(image, gl_TexCoord[0].st);
    if (skyLuminance <= 0.0) {
        gl_FragColor = original;
        return;
    }
    float dark = min(original.r, min(original.g, original.b));
    float t = max(1.0 - w0 * dark / skyLuminance, t0);
    vec3 scene = ((original.rgb - skyLuminance) / max(t, 0.0001) + skyLuminance) * brightness;
    gl_FragColor = keepUnselected(original, vec4(clamp(scene, 0.0, 1.0), original.a));
}

#version 120
// Background blur: a 5 x 5 binomial blur whose taps lie two texels apart (a radius of
// four pixels), read from the whole layer so that tiles meet without seams. Only the
// selection and the edited channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec2 texelSize; // 1 / layer width, 1 / layer height

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 colour = texture2D(image, at);
    float weights[5];
    weights[0] = 1.0;
    weights[1] = 4.0;
    weights[2] = 6.0;
    weights[3] = 4.0;
    weights[4] = 1.0;
    vec3 sum = vec3(0.0);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            vec2 offset = vec2(float(i - 2), float(j - 2)) * 2.0 * texelSize;
            sum += weights[i] * weights[j] * texture2D(image, at + offset).rgb;
        }
    }
    vec3 blurred = sum / 256.0;
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 weight = channelMask.rgb * selected;
    gl_FragColor = vec4(weight * blurred + (1.0 - weight) * colour.rgb, colour.a);
}

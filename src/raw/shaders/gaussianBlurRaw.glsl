#version 120
// One blur level of a developed raw picture: a 5 x 5 binomial kernel sampled at multiples
// of the step. Each level blurs the one before with a step three times as long, so the
// levels widen geometrically while every pass stays small.
uniform sampler2D image;
uniform float stepX;
uniform float stepY;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    float weights[5];
    weights[0] = 1.0;
    weights[1] = 4.0;
    weights[2] = 6.0;
    weights[3] = 4.0;
    weights[4] = 1.0;
    vec4 sum = vec4(0.0);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            vec2 offset = vec2(float(i - 2) * stepX, float(j - 2) * stepY);
            sum += weights[i] * weights[j] * texture2D(image, at + offset);
        }
    }
    gl_FragColor = sum / 256.0;
}

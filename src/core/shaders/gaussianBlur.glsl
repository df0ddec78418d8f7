#version 120
// One blur pass: a 3 x 3 binomial kernel sampled at multiples of the step. Passes with
// steps growing threefold add up to a wide, smooth gaussian.
uniform sampler2D image;
uniform float stepX;
uniform float stepY;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 sum = vec4(0.0);
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            float weight = (2.0 - abs(float(i))) * (2.0 - abs(float(j)));
            sum += weight * texture2D(image, at + vec2(float(i) * stepX, float(j) * stepY));
        }
    }
    gl_FragColor = sum / 16.0;
}

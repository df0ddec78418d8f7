#version 120
// A blown-out HDR look: each colour is pushed away from the mean of its eight neighbours
// two pixels of the full picture away (width x height pixels, also in a smaller preview)
// by k times the difference, then brightened by (k - 0.5) / 6 towards white. Only the
// selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float k;
uniform int width;
uniform int height;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 colour = texture2D(image, at);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec2 step = 2.0 / vec2(float(width), float(height));
    vec3 around = vec3(0.0);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0)
                around += texture2D(image, at + vec2(float(dx), float(dy)) * step).rgb;
        }
    }
    around /= 8.0;
    vec3 detailed = colour.rgb + k * (colour.rgb - around);
    vec3 adjusted = clamp(detailed + (1.0 - detailed) * (k - 0.5) / 6.0, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

#version 120
// Fill light against the blurred layer: the blur between the two pyramid levels (their
// weight held to 0..1, so a tiny radius never extrapolates) gives each pixel's
// surroundings, whose luminance B steers the change. Dark surroundings lift the colour by
// low (1 - B)^2 (1 - c) c 2, bright ones pull it down by high B^2 c^2. Only the selection
// and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float distToBlurImage0;
uniform vec4 channelMask;
uniform float high;
uniform float low;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec3 blur = mix(texture2D(blurImage0, gl_TexCoord[2].st).rgb, texture2D(blurImage1, gl_TexCoord[2].st).rgb,
                    clamp(distToBlurImage0, 0.0, 1.0));
    float b = dot(blur, vec3(0.299, 0.587, 0.114));
    vec3 c = colour.rgb;
    vec3 adjusted = clamp(c + 2.0 * low * (1.0 - b) * (1.0 - b) * (1.0 - c) * c - high * b * b * c * c, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour.rgb, adjusted, channelMask.rgb * selected), colour.a);
}

#version 120
// Colour denoising of a developed raw picture: each pixel keeps its own luminance and takes
// its colour (the difference from luminance) from a blur between two pyramid levels, or
// between the picture itself and level 0 for small radii. "image" holds only the shown
// rectangle at the target's size and is read at the fragment's own place; the quad's
// texture coordinates address that rectangle within the whole picture for the levels.
uniform sampler2D image;
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float targetWidth;
uniform float targetHeight;
uniform float distToBlurImage0;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main()
{
    vec4 pixel = texture2D(image, gl_FragCoord.xy / vec2(targetWidth, targetHeight));
    vec2 at = gl_TexCoord[0].st;
    vec3 lower = texture2D(blurImage0, at).rgb;
    vec3 upper = texture2D(blurImage1, at).rgb;
    vec3 blurred = mix(lower, upper, distToBlurImage0);
    vec3 colour = blurred - vec3(dot(blurred, kLuminance));
    gl_FragColor = vec4(clamp(vec3(dot(pixel.rgb, kLuminance)) + colour, 0.0, 1.0), pixel.a);
}

#version 120
// Unsharp mask of a developed raw picture. The blur is read between two levels of the
// picture's blur pyramid at distToBlurImage0 (below 0 extrapolates past the lower level
// towards the picture itself); the picture moves away from it by amount times the
// difference wherever the difference's luminance passes the threshold.
uniform sampler2D image;
uniform sampler2D blurImage0;
uniform sampler2D blurImage1;
uniform float distToBlurImage0;
uniform float threshold;
uniform float amount;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 pixel = texture2D(image, at);
    vec3 lower = texture2D(blurImage0, at).rgb;
    vec3 upper = texture2D(blurImage1, at).rgb;
    vec3 blurred = lower + (upper - lower) * distToBlurImage0;
    vec3 detail = pixel.rgb - blurred;
    vec3 sharpened = pixel.rgb;
    if (abs(dot(detail, kLuminance)) > threshold)
        sharpened = clamp(pixel.rgb + amount * detail, 0.0, 1.0);
    gl_FragColor = vec4(sharpened, pixel.a);
}

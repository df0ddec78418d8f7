// Flood: water fills the picture below its waterline, (0.5 - "offset") of the height
// above the bottom edge (the layer's rows run down from its top edge at 0), and mirrors
// the picture above it. The water's surface is the relief of "heightimage"
// (256 x 256 texels, the height in blue, 128 / 255 flat) laid over the layer ("width" by
// "height" pixels) in tiles of 256 x "scale" pixels, squeezed in depth by "distance"
// towards the waterline; its slopes, times "amplitude", bend the mirrored point and are
// lit from ("lightdirx", "lightdiry", "lightdirz") by "luminance". With a "diffuse"
// angle the mirror is blurred: "sample_factor" points (at most 256) spread over that
// angle by the random words of "randtable" (1024 x 64), varied by "randseed". The water
// shows "reflection" of the mirrored picture over the picture itself.
uniform float amplitude;
uniform sampler2D heightimage;
uniform sampler2D randtable;
uniform int width;
uniform int height;
uniform float reflection;
uniform int sample_factor;
uniform int randseed;
uniform float diffuse;
uniform float offset;
uniform float scale;
uniform float distance;
uniform float lightdirx;
uniform float lightdiry;
uniform float lightdirz;
uniform float luminance;

float surface(vec2 at)
{
    return texture2D(heightimage, fract(at)).b;
}

// Two random numbers from 0 to 1 for the sample `i` of this pixel.
vec2 randomPair(int i)
{
    float n = mod(gl_FragCoord.x * 7.0 + gl_FragCoord.y * 131.0 + float(i) * 17.0 + float(randseed), 65536.0);
    vec2 texel = vec2(mod(n, 1024.0) + 0.5, floor(n / 1024.0) + 0.5) / vec2(1024.0, 64.0);
    vec4 word = texture2D(randtable, texel);
    return vec2(word.b, word.g * 255.0 / 127.0);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 pixels = vec2(float(width), float(height));
    float waterline = 0.5 + offset;
    vec4 seen = original;
    if (at.t > waterline) {
        float depth = (at.t - waterline) * pixels.y;
        vec2 map = vec2(at.s * pixels.x, depth * distance) / (256.0 * scale);
        const float texel = 1.0 / 256.0;
        vec2 gradient = vec2(surface(map + vec2(texel, 0.0)) - surface(map - vec2(texel, 0.0)),
                             surface(map + vec2(0.0, texel)) - surface(map - vec2(0.0, texel))) * (255.0 / 16.0);
        vec2 mirrored = vec2(at.s, 2.0 * waterline - at.t) + gradient * amplitude * 8.0 / pixels;
        vec4 reflected = picture(mirrored, pixels);
        if (diffuse > 0.0 && sample_factor > 1) {
            // The spread grows with the way from the waterline, as a rough mirror's does.
            float spread = tan(min(diffuse, 1.5)) * depth;
            vec4 sum = vec4(0.0);
            float count = 0.0;
            for (int i = 0; i < 256; ++i) {
                if (i >= sample_factor)
                    break;
                vec2 r = randomPair(i);
                vec2 shift = sqrt(r.x) * spread * vec2(cos(6.2831853 * r.y), sin(6.2831853 * r.y));
                sum += picture(mirrored + shift / pixels, pixels);
                count += 1.0;
            }
            reflected = sum / count;
        }
        vec3 normal = normalize(vec3(-gradient * amplitude, 1.0));
        vec3 light = vec3(lightdirx, lightdirz, lightdiry);
        float shade = luminance * (dot(normal, light) - light.z);
        seen = vec4(clamp(mix(original.rgb, reflected.rgb, reflection) + shade, 0.0, 1.0), original.a);
    }
    gl_FragColor = keepUnselected(original, seen);
}

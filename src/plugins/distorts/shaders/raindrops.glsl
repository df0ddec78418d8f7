// Rain drops: the streaks of "heightimage" (256 x 256 texels, the height in blue, from
// "minheight" to "maxheight", 128 / 255 flat) tiled over the layer ("width" by "height"
// pixels) in tiles of 256 x "scale" / 2.5 pixels. Where a drop stands above the flat
// level, its slopes displace the picture by up to "refraction" x 8 pixels per level of
// rise over 16, its body darkens the picture by up to "thickness" / 4 at its highest, and it is lit from
// ("lightdirx", "lightdiry", "lightdirz") by "luminance"; no drops leave the picture.
uniform float amount;
uniform float thickness;
uniform float maxheight;
uniform float minheight;
uniform float refraction;
uniform sampler2D heightimage;
uniform int width;
uniform int height;
uniform float scale;
uniform float lightdirx;
uniform float lightdiry;
uniform float lightdirz;
uniform float luminance;

float drop(vec2 at)
{
    return texture2D(heightimage, fract(at)).b;
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 pixels = vec2(float(width), float(height));
    vec2 map = at * pixels * 2.5 / (256.0 * scale);
    const float ground = 128.0 / 255.0;
    float rise = drop(map) - ground;
    vec4 seen = original;
    if (amount > 0.0 && rise > 0.5 / 255.0) {
        const float texel = 1.0 / 256.0;
        vec2 gradient = vec2(drop(map + vec2(texel, 0.0)) - drop(map - vec2(texel, 0.0)),
                             drop(map + vec2(0.0, texel)) - drop(map - vec2(0.0, texel))) * (255.0 / 16.0);
        float slope = length(gradient);
        vec2 along = slope > 0.0 ? gradient / slope : vec2(0.0);
        seen = throughWaves(at, pixels, along, slope, refraction * slope * 8.0, vec3(lightdirx, lightdiry, lightdirz),
                            luminance);
        float depth = (rise + ground - minheight) / max(maxheight - minheight, 1.0 / 255.0);
        seen.rgb *= 1.0 - 0.25 * thickness * clamp(depth, 0.0, 1.0);
    }
    gl_FragColor = keepUnselected(original, seen);
}

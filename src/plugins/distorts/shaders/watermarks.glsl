// Water marks: the relief "heightimage" (256 x 256 texels, the height in blue, from
// "minheight" to "maxheight") tiled over the layer ("width" by "height" pixels) in tiles
// of 256 x "scale" pixels. "amount" sets the water line: nothing at 0, the relief's top
// fraction "amount" under water above it. Under water the relief's slopes displace the
// picture by up to "refraction" x 8 pixels per level of rise over 16 and are lit from
// ("lightdirx", "lightdiry", "lightdirz") by "luminance", and the marks darken towards
// their rims by up to "thickness" / 4.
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

float relief(vec2 at)
{
    return texture2D(heightimage, fract(at)).b;
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec2 pixels = vec2(float(width), float(height));
    vec2 map = at * pixels / (256.0 * scale);
    float level = (relief(map) - minheight) / max(maxheight - minheight, 1.0 / 255.0);
    // 0 at the water line, 1 at the relief's top.
    float water = amount > 0.0 ? (level - (1.0 - amount)) / amount : -1.0;
    vec4 seen = original;
    if (water > 0.0) {
        const float texel = 1.0 / 256.0;
        vec2 gradient = vec2(relief(map + vec2(texel, 0.0)) - relief(map - vec2(texel, 0.0)),
                             relief(map + vec2(0.0, texel)) - relief(map - vec2(0.0, texel))) * (255.0 / 16.0);
        float slope = length(gradient);
        vec2 along = slope > 0.0 ? gradient / slope : vec2(0.0);
        seen = throughWaves(at, pixels, along, slope, refraction * slope * 8.0, vec3(lightdirx, lightdiry, lightdirz),
                            luminance);
        seen.rgb *= 1.0 - 0.25 * thickness * (1.0 - min(water, 1.0));
    }
    gl_FragColor = keepUnselected(original, seen);
}

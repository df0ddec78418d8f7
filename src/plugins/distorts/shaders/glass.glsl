// Glass: the relief of "heightimage" (256 x 256 texels, the height in blue, 128 / 255
// flat) tiled over the layer ("width" by "height" pixels) in tiles of 256 x "scale"
// pixels. Its slopes displace the picture by up to "refraction" x 8 pixels per level of
// rise across two texels over 16, and are lit from ("lightdirx", "lightdiry",
// "lightdirz") by "luminance"; a flat relief leaves the picture.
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
    vec2 pixels = vec2(float(width), float(height));
    vec2 map = at * pixels / (256.0 * scale);
    const float texel = 1.0 / 256.0;
    vec2 gradient = vec2(relief(map + vec2(texel, 0.0)) - relief(map - vec2(texel, 0.0)),
                         relief(map + vec2(0.0, texel)) - relief(map - vec2(0.0, texel))) * (255.0 / 16.0);
    float slope = length(gradient);
    vec2 along = slope > 0.0 ? gradient / slope : vec2(0.0);
    vec4 seen = throughWaves(at, pixels, along, slope, refraction * slope * 8.0, vec3(lightdirx, lightdiry, lightdirz),
                             luminance);
    gl_FragColor = keepUnselected(texture2D(image, at), seen);
}

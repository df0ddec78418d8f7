// Rings of waves spreading from "center" (fractions of the layer, "width" by "height"
// pixels): "density" rings per eighth of the longer side, shifted outwards by "offset"
// (a whole ring at 1), "amplitude" their steepness, "decay" how fast they flatten
// outwards (to e^-4 at a whole longer side for 1). Their slopes displace the picture by
// "refraction" and are lit from ("lightdirx", "lightdiry", "lightdirz") by "luminance".
uniform float amplitude;
uniform float decay;
uniform float refraction;
uniform float width;
uniform float height;
uniform vec2 center;
uniform float offset;
uniform float density;
uniform float lightdirx;
uniform float lightdiry;
uniform float lightdirz;
uniform float luminance;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 pixels = vec2(width, height);
    vec2 q = (at - center) * pixels;
    float r = length(q);
    float side = max(width, height);
    float wavelength = side / (8.0 * density);
    float slope = amplitude * exp(-4.0 * decay * r / side) * cos(6.2831853 * (r / wavelength - offset));
    vec2 along = r > 0.0 ? q / r : vec2(0.0);
    vec4 rippled = throughWaves(at, pixels, along, slope, refraction * slope * wavelength * 0.125,
                                vec3(lightdirx, lightdiry, lightdirz), luminance);
    gl_FragColor = keepUnselected(texture2D(image, at), rippled);
}

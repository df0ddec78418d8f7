// Straight waves running in the direction "angle" (radians, clockwise on screen from
// the right) over the layer ("width" by "height" pixels): "density" waves per eighth of
// the longer side, shifted along by "offset" (a whole wave at 1), "amplitude" their
// steepness. Their slopes displace the picture by "refraction" and are lit from
// ("lightdirx", "lightdiry", "lightdirz") by "luminance".
uniform float amplitude;
uniform float refraction;
uniform int width;
uniform int height;
uniform float angle;
uniform float offset;
uniform float density;
uniform float lightdirx;
uniform float lightdiry;
uniform float lightdirz;
uniform float luminance;

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec2 pixels = vec2(float(width), float(height));
    vec2 along = vec2(cos(angle), sin(angle));
    float wavelength = max(pixels.x, pixels.y) / (8.0 * density);
    float slope = amplitude * cos(6.2831853 * (dot(at * pixels, along) / wavelength - offset));
    vec4 waved = throughWaves(at, pixels, along, slope, refraction * slope * wavelength * 0.125,
                              vec3(lightdirx, lightdiry, lightdirz), luminance);
    gl_FragColor = keepUnselected(texture2D(image, at), waved);
}

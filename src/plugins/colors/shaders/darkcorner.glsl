#version 120
// A lens vignette by the cosine-fourth law: a pixel at distance d from the centre is
// seen at the angle atan(d / f) of a lens whose half diagonal spans half of |fov|, and
// keeps cos^4 of that angle of its light. A positive "fov" darkens towards black, a
// negative one lightens towards white; 0 changes nothing. "width" and "height" (pixels)
// give the corners their true distance on pictures that are not square. Only the
// selection and the editable channels change; alpha is kept.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform float fov;
uniform float width;
uniform float height;

void main()
{
    vec4 colour = texture2D(image, gl_TexCoord[0].st);
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec2 size = max(vec2(width, height), vec2(1.0));
    float distance = length((gl_TexCoord[0].st - 0.5) * size) / (0.5 * length(size));
    // Below a straight angle, so that the tangent stays finite.
    float t = distance * tan(0.5 * min(abs(fov), 3.1));
    float cos2 = 1.0 / (1.0 + t * t);
    float light = cos2 * cos2;
    vec3 shaded = fov >= 0.0 ? colour.rgb * light : 1.0 - (1.0 - colour.rgb) * light;
    gl_FragColor = vec4(mix(colour.rgb, shaded, channelMask.rgb * selected), colour.a);
}

#version 120
// Pinches the ellipse inside the work rectangle ("center" and "scale": its middle and
// size in fractions of the layer) towards its middle for a positive amount, swells it
// for a negative one; the ellipse's rim and everything outside it stay. Only the
// selection and the editable channels change; alpha moves when every colour channel may.
uniform sampler2D image;
uniform sampler2D selection;
uniform vec4 channelMask;
uniform vec2 center;
uniform vec2 scale;
uniform float amount;

vec4 keepUnselected(vec4 original, vec4 warped)
{
    float selected = texture2D(selection, gl_TexCoord[1].st).r;
    vec4 editable = vec4(channelMask.rgb, channelMask.r * channelMask.g * channelMask.b);
    return mix(original, warped, editable * selected);
}

void main()
{
    vec2 at = gl_TexCoord[0].st;
    vec4 original = texture2D(image, at);
    vec4 warped = original;
    if (scale.x > 0.0 && scale.y > 0.0) {
        vec2 radius = 0.5 * scale;
        vec2 d = (at - center) / radius; // the ellipse is the unit circle
        float r = length(d);
        if (r > 0.0 && r < 1.0) {
            // Points come from further out (pinch) or nearer in (swell), never from
            // beyond the rim: sin(r * pi / 2) >= r on the way out.
            float factor = pow(sin(1.5707963 * r), -amount);
            warped = texture2D(image, center + d * factor * radius);
        }
    }
    gl_FragColor = keepUnselected(original, warped);
}

#version 120
// Display passes over the composite "srcTex" (set 0 of the texture coordinates).
// "displayingChannel" other than 7 shows the chosen colour channels (bits 1 red,
// 2 green, 4 blue): one channel as grey, two in their colours with the third at 0, none
// as the composite itself. With 7, "layerMaskTex" (set 1) is a mask or the selection
// being edited: the composite shows through where it is 255 and turns towards red
// where it is lower, so that its values can be seen.

uniform sampler2D srcTex;
uniform sampler2D layerMaskTex;
uniform int displayingChannel;

void main()
{
    vec4 c = texture2D(srcTex, gl_TexCoord[0].st);
    if (displayingChannel == 7) {
        float m = texture2D(layerMaskTex, gl_TexCoord[1].st).r;
        gl_FragColor = vec4(mix(c.rgb, vec3(1.0, 0.0, 0.0), 0.5 * (1.0 - m)), c.a);
        return;
    }
    float bits = float(displayingChannel);
    vec3 chosen = vec3(mod(bits, 2.0), mod(floor(bits / 2.0), 2.0), mod(floor(bits / 4.0), 2.0));
    float count = chosen.r + chosen.g + chosen.b;
    if (count == 1.0)
        gl_FragColor = vec4(vec3(dot(c.rgb, chosen)), c.a);
    else if (count == 2.0)
        gl_FragColor = vec4(c.rgb * chosen, c.a);
    else
        gl_FragColor = c;
}

#version 120
// Maps each mask value through the 256-entry table: texel L of the one-dimensional
// "table" holds the new value of mask level L.
uniform sampler2D image;
uniform sampler1D table;

void main()
{
    float level = floor(texture2D(image, gl_TexCoord[0].st).r * 255.0 + 0.5);
    float mapped = texture1D(table, (level + 0.5) / 256.0).r;
    gl_FragColor = vec4(mapped, mapped, mapped, 1.0);
}

// The exposure-weighted merge of one band of 8-bit exposures.
//
// out:      rows x width pixels of the band (blue, green, red, alpha bytes)
// in:       the band of each exposure one after the other, rows x width pixels each
// covered:  per exposure the covered rectangle (left, top, right, bottom; right and
//           bottom exclusive) in whole-picture rows; pixels outside take no part,
//           except in the first exposure
// firstRow: the band's first row in the whole picture
__kernel void simpleHDRoclKerneluchar(__global uchar4 *out, __global const uchar4 *in, int width, int rows,
                                      int n, __global const int4 *covered, int firstRow)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    const int row = firstRow + y;
    float blue = 0.0f;
    float green = 0.0f;
    float red = 0.0f;
    float weights = 0.0f;
    for (int j = 0; j < n; ++j) {
        const int4 c = covered[j];
        if (j > 0 && (x < c.x || row < c.y || x >= c.z || row >= c.w))
            continue;
        const uchar4 p = in[(j * rows + y) * width + x];
        const int largest = max(max((int)p.x, (int)p.y), (int)p.z);
        const int smallest = min(min((int)p.x, (int)p.y), (int)p.z);
        const float lightness = ((float)(largest + smallest) * 0.5f) / 255.0f;
        const float distance = lightness - 0.5f;
        const float weight = exp(-(distance * distance) / 1.0f);
        blue += (float)p.x * weight;
        green += (float)p.y * weight;
        red += (float)p.z * weight;
        weights += weight;
    }
    out[y * width + x] = (uchar4)(convert_uchar_sat_rtz(blue / weights), convert_uchar_sat_rtz(green / weights),
                                  convert_uchar_sat_rtz(red / weights), (uchar)255);
}

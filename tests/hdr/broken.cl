// Not a valid kernel: the build must fail.
__kernel void simpleHDRoclKerneluchar(__global uchar4 *out

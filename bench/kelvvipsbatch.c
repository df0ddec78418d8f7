/* The batch run's fair peer: one libvips process doing the batch benchmark's work over
 * a folder of photos, each resized to half its size (linear kernel), then brightness
 * and contrast applied as Kelvari's filter does ((colour x brightness - 0.5) x contrast
 * + 0.5, clamped), written as JPEG at the given quality. libvips starts once; each run
 * goes over every input in order and prints a line "<wall ms> <processor ms>": its
 * time, and the processor time all threads spent on it.
 *
 *   kelvvipsbatch OUTPUT_FOLDER RUNS QUALITY BRIGHTNESS CONTRAST INPUT...
 *
 * Threads come from VIPS_CONCURRENCY, cores from the caller (taskset). The operation
 * cache is off, so that a second run does the work again. */
#include <vips/vips.h>

#include <sys/resource.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

/* User and system time of every thread of the process so far. */
static double processorMs(void)
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

/* The output of one input: the folder, then the input's name without its folder and
 * suffix, then ".jpg". */
static char *outputFor(const char *folder, const char *input)
{
    const char *name = strrchr(input, '/');
    name = name ? name + 1 : input;
    const char *dot = strrchr(name, '.');
    const size_t length = dot ? (size_t)(dot - name) : strlen(name);
    char *path = g_malloc(strlen(folder) + length + 6);
    sprintf(path, "%s/%.*s.jpg", folder, (int)length, name);
    return path;
}

static int processPhoto(const char *input, const char *output, int quality, double brightness, double contrast)
{
    VipsImage *photo = vips_image_new_from_file(input, "access", VIPS_ACCESS_SEQUENTIAL, NULL);
    if (!photo)
        return -1;
    VipsImage *half = NULL, *adjusted = NULL;
    /* On 0..255 values: c x brightness x contrast + 127.5 x (1 - contrast). */
    int failed = vips_resize(photo, &half, 0.5, "kernel", VIPS_KERNEL_LINEAR, NULL)
                 || vips_linear1(half, &adjusted, brightness * contrast, 127.5 * (1 - contrast), "uchar", TRUE, NULL)
                 || vips_jpegsave(adjusted, output, "Q", quality, NULL);
    if (adjusted)
        g_object_unref(adjusted);
    if (half)
        g_object_unref(half);
    g_object_unref(photo);
    return failed ? -1 : 0;
}

int main(int argc, char **argv)
{
    if (VIPS_INIT(argv[0]))
        vips_error_exit("libvips did not start");
    if (argc < 7) {
        fprintf(stderr, "usage: %s OUTPUT_FOLDER RUNS QUALITY BRIGHTNESS CONTRAST INPUT...\n", argv[0]);
        return 2;
    }
    const char *folder = argv[1];
    const int runs = atoi(argv[2]);
    const int quality = atoi(argv[3]);
    const double brightness = atof(argv[4]);
    const double contrast = atof(argv[5]);
    vips_cache_set_max(0);
    for (int run = 0; run < runs; ++run) {
        const double start = nowMs(), startProcessor = processorMs();
        for (int i = 6; i < argc; ++i) {
            char *output = outputFor(folder, argv[i]);
            const int result = processPhoto(argv[i], output, quality, brightness, contrast);
            g_free(output);
            if (result) {
                fprintf(stderr, "%s: %s\n", argv[i], vips_error_buffer());
                return 1;
            }
        }
        printf("%.1f %.1f\n", nowMs() - start, processorMs() - startProcessor);
        fflush(stdout);
    }
    vips_shutdown();
    return 0;
}

/*
 * Sums stage times field by field, so a new stage has to be added here and in total() alike.
 */
#include "KelvBatchPhoto.h"

KelvBatchPhoto::Timings &KelvBatchPhoto::Timings::operator+=(const Timings &other)
{
    read += other.read;
    upload += other.upload;
    actions += other.actions;
    readBack += other.readBack;
    encode += other.encode;
    exif += other.exif;
    write += other.write;
    return *this;
}

KelvBatchPhoto::KelvBatchPhoto(const QString &input, const QString &output)
    : m_input(input)
    , m_output(output)
{
}

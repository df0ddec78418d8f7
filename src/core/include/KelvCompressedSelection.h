#ifndef KELVCOMPRESSEDSELECTION_H
#define KELVCOMPRESSEDSELECTION_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

#include <memory>

// One saved state of a selection: its type and bounding box, and for a mask of its own
// (type 2) the whole buffer as maximal runs of value (quint8) and count (qint32,
// big-endian) that may cross row ends. The other types keep no bytes. Each state also
// knows the size of the selection it was taken from and whether a whole-picture state
// was Select All. The run data is booked with the memory budget while the state lives.
class KELVCORE_EXPORT KelvCompressedSelection
{
public:
    // Encodes `size` bytes of `buffer` when the type is 2; `canvas` is the selection's
    // width and height.
    KelvCompressedSelection(int type, QRectF boundBox, const unsigned char *buffer, qint64 size,
                            QSize canvas = QSize(), bool displayFull = false);
    ~KelvCompressedSelection();

    int getType() const { return m_type; }
    QRectF getBoundBox() const { return m_boundBox; }
    QSize getSize() const { return m_size; }
    bool getDisplayFull() const { return m_displayFull; }
    // Null unless the type is 2.
    const QByteArray *getRunData() const { return m_runData.get(); }
    // Writes the runs from the start of `buffer`, never past `size` bytes; false when
    // there is no run data.
    bool decode(unsigned char *buffer, qint64 size) const;

    static QByteArray encode(const unsigned char *buffer, qint64 size);

    KelvCompressedSelection(const KelvCompressedSelection &) = delete;
    KelvCompressedSelection &operator=(const KelvCompressedSelection &) = delete;

private:
    std::unique_ptr<QByteArray> m_runData;
    int m_type = 0;
    QRectF m_boundBox;
    QSize m_size;
    bool m_displayFull = false;
    qint64 m_booked = 0;
};

#endif // KELVCOMPRESSEDSELECTION_H
